#include "icofile.h"

#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray icoFile(const QVector<IcoImage> &images)
{
    QByteArray out;
    put16(out, 0);                       // reserved
    put16(out, 1);                       // type: icon
    put16(out, quint16(images.size()));  // image count
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const IcoImage &image : images) {
        // Width and height are one byte each; 0 stands for 256.
        out.append(char(image.size >= 256 ? 0 : image.size));
        out.append(char(image.size >= 256 ? 0 : image.size));
        out.append(char(0));  // no palette
        out.append(char(0));  // reserved
        put16(out, 1);        // colour planes
        put16(out, 32);       // bits per pixel
        put32(out, quint32(image.png.size()));
        put32(out, offset);
        offset += quint32(image.png.size());
    }
    for (const IcoImage &image : images)
        out.append(image.png);
    return out;
}
