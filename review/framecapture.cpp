/*
 * One tick of the capture timer, which startReview starts only after collectReport has filled
 * textRegion. Each tick saves the grabbed window as a numbered PNG, blanks the text and control
 * areas, and hashes the rest into frameHashes, so the set's size counts distinct backgrounds. The
 * 24th tick stops the timer, adds the frame and icon results to the report, writes runtime.json
 * and ends the event loop with 0, or 3 or 4 when a file cannot be written.
 */
#include "tessarypreviewreview.h"

#include "failurereport.h"
#include "outputfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

void TessaryPreviewReview::captureFrame()
{
    const QImage frame = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // frameCount 0 gives frame-000.png and 23 gives frame-023.png.
    const QString framePath = outputDir + QStringLiteral("/frame-%1.png").arg(frameCount, 3, 10, QLatin1Char('0'));
    QString reason;
    if (!replaceFile(framePath, pngData(frame), &reason)) {
        reportCannotWrite(framePath, reason);
        // Returning here leaves frameCount unchanged, so a failed frame is never hashed or
        // counted.
        QCoreApplication::exit(3);
        return;
    }

    // Erase every text-bearing and control widget, so that only the background is compared.
    QImage masked = frame;
    QPainter painter(&masked);
    // The clip is exactly the union of padded widget rectangles, so only those areas are erased.
    painter.setClipRegion(textRegion, Qt::ReplaceClip);
    // Source mode writes the transparent fill over the pixels, whereas the default blending would
    // leave them unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(masked.rect(), Qt::transparent);
    painter.end();

    // No copy is made: pixels reads masked's memory directly, which stays alive until the hash is
    // taken.
    const QByteArray pixels = QByteArray::fromRawData(reinterpret_cast<const char *>(masked.constBits()),
                                                      int(masked.sizeInBytes()));
    frameHashes.insert(QCryptographicHash::hash(pixels, QCryptographicHash::Sha256));

    // Only the first frame also goes to snapshot.png.
    if (frameCount == 0)
        frame.save(outputDir + QStringLiteral("/snapshot.png"));

    ++frameCount;
    // With a 120 ms timer, 24 frames take about 2.9 seconds.
    if (frameCount < 24)
        return;

    captureTimer.stop();
    report.insert(QStringLiteral("frames"), frameCount);
    report.insert(QStringLiteral("background_unique_frames"), frameHashes.size());
    // One distinct hash means the background never changed between frames.
    report.insert(QStringLiteral("background_animated"), frameHashes.size() > 1);
    const QIcon icon = window->windowIcon();
    report.insert(QStringLiteral("window_icon"), !icon.isNull());

    if (!icon.isNull())
        icon.pixmap(64, 64, QIcon::Normal, QIcon::Off).save(outputDir + QStringLiteral("/window-icon.png"));

    // A report that did not reach the disk in full is a failure like one that did not open.
    const QString reportPath = outputDir + QStringLiteral("/runtime.json");
    // A report that was written but cut short fails here with code 4.
    if (!writeJsonReport(reportPath, report, &reason)) {
        reportCannotWrite(reportPath, reason);
        QCoreApplication::exit(4);
        return;
    }
    QCoreApplication::exit(0);
}
