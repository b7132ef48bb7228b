#pragma once

#include <QByteArray>
#include <QVector>

// One image of an icon file: its side in pixels and its PNG bytes.
struct IcoImage
{
    int size = 0;
    QByteArray png;
};

// A Windows icon file (ICONDIR, one ICONDIRENTRY per image, then the PNG data in order).
QByteArray icoFile(const QVector<IcoImage> &images);
