// Paints the launcher's pictures into the folder given on the command line:
// background-v1.png, news-1.png .. news-3.png, Icon.png, icon.png and icon.ico.
// Everything is drawn from code and the two bundled fonts, so every run writes the same
// images.

#include "artwork.h"
#include "emblems.h"
#include "icofile.h"
#include "outputfile.h"
#include "thumbnails.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

// Counts of the artwork's alpha values, printed so that a change of shape is noticed.
QString alphaSummary(const QImage &image)
{
    qint64 clear = 0, body = 0, soft = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                ++clear;
            else if (a == 255)
                ++opaque;
            else if (a >= 252)
                ++body;
            else
                ++soft;
        }
    }
    const double n = double(image.width()) * image.height() / 100.0;
    return QStringLiteral("alpha 0: %1 %, 252-254: %2 %, 1-251: %3 %, 255: %4 pixels")
        .arg(clear / n, 0, 'f', 2).arg(body / n, 0, 'f', 2).arg(soft / n, 0, 'f', 2).arg(opaque);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: cf_generate_assets <output-folder>\n";
        return 2;
    }
    const QDir dir(args.at(1));
    if (!QDir().mkpath(dir.absolutePath())) {
        err << "cannot create " << dir.absolutePath() << "\n";
        return 1;
    }

    struct Output { QString name; QByteArray bytes; };
    QVector<Output> outputs;

    const QImage artwork = paintArtwork();
    outputs.push_back({QStringLiteral("background-v1.png"), pngData(artwork)});
    for (int n = 1; n <= 3; ++n)
        outputs.push_back({QStringLiteral("news-%1.png").arg(n), pngData(paintNewsThumbnail(n))});
    outputs.push_back({QStringLiteral("Icon.png"), pngData(paintFormIcon())});

    // The 256-pixel emblem is both icon.png and, byte for byte, the largest image of icon.ico.
    QVector<IcoImage> icoImages;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icoImages.push_back({size, pngData(paintAppEmblem(size))});
    outputs.push_back({QStringLiteral("icon.png"), icoImages.last().png});
    outputs.push_back({QStringLiteral("icon.ico"), icoFile(icoImages)});

    for (const Output &o : outputs) {
        QString reason;
        if (!replaceFile(dir.filePath(o.name), o.bytes, &reason)) {
            err << "cannot write " << dir.filePath(o.name) << ": " << reason << "\n";
            return 1;
        }
        out << o.name << ": " << o.bytes.size() << " bytes\n";
    }
    out << "background-v1.png " << alphaSummary(artwork) << "\n";
    return 0;
}
