#pragma once

// Reading the directory of a Windows icon file (ICONDIR and its ICONDIRENTRY records), for
// the tests of the icon file and of the compiled icon group.

#include <QByteArray>
#include <QVector>
#include <QtEndian>

struct IconFileEntry
{
    int width = 0;   // as stored: 0 stands for 256
    int height = 0;
    int colours = 0;
    int planes = 0;
    int bitCount = 0;
    QByteArray data;
};

// The entries of an .ico file, or an empty list when the directory is malformed.
inline QVector<IconFileEntry> readIconFile(const QByteArray &file)
{
    QVector<IconFileEntry> entries;
    if (file.size() < 6)
        return entries;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return entries;
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    if (file.size() < 6 + 16 * count)
        return entries;
    for (int i = 0; i < count; ++i) {
        const uchar *e = bytes + 6 + 16 * i;
        IconFileEntry entry;
        entry.width = e[0];
        entry.height = e[1];
        entry.colours = e[2];
        entry.planes = qFromLittleEndian<quint16>(e + 4);
        entry.bitCount = qFromLittleEndian<quint16>(e + 6);
        const quint32 size = qFromLittleEndian<quint32>(e + 8);
        const quint32 offset = qFromLittleEndian<quint32>(e + 12);
        if (quint64(offset) + size > quint64(file.size()))
            return {};
        entry.data = file.mid(int(offset), int(size));
        entries.push_back(entry);
    }
    return entries;
}
