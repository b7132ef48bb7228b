#include "stillmodes.h"

#include "corvaneanimatedframe.h"
#include "downloadstate.h"
#include "failurereport.h"
#include "outputfile.h"
#include "ui_updater.h"
#include "waitms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

void freezeBackground(CorvaneAnimatedFrame *background, int timeMs)
{
    if (!background)
        return;
    background->fixedTimeMs = timeMs;
    background->update();
}

} // namespace

int runAnimationFramesMode(QWidget &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                           const DownloadState &download)
{
    progressTimer.stop();
    *download.progress = 68;
    updateDownloadUi(download);

    // A folder that cannot be made shows up as a failed save below.
    QDir().mkpath(QStringLiteral("animation-frames"));

    for (int index = 0, timeMs = 0; timeMs < 4800; ++index, timeMs += 100) {
        freezeBackground(background, timeMs);
        waitMs(8);
        const QString name = QStringLiteral("animation-frames/frame-%1.png").arg(index, 3, 10, QLatin1Char('0'));
        QString reason;
        if (!replaceFile(name, pngData(window.grab().toImage()), &reason)) {
            reportCannotWrite(name, reason);
            return 3;
        }
    }
    return 0;
}

int runSnapshotMode(QWidget &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                    const DownloadState &download)
{
    progressTimer.stop();
    freezeBackground(background, 1600);

    *download.progress = 68;
    *download.running = false;
    updateDownloadUi(download);
    download.ui->lblUpdateMsg1->setText(QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game"));
    download.ui->lblUpdateMsg2->setText(QStringLiteral("PREVIEW · Hiệu ứng động 25 FPS"));

    waitMs(50);
    const QByteArray still = pngData(window.grab().toImage());

    QFile file;
    QString reason;
    if (!claimSnapshotFile(file, &reason)) {
        reportCannotWrite(file.fileName(), reason);
        return 1;
    }
    if (!writeAndClose(file, still, &reason)) {
        // The name was ours alone: a still cut short is not left under it.
        file.remove();
        reportCannotWrite(file.fileName(), reason);
        return 1;
    }
    return 0;
}

bool claimSnapshotFile(QFile &file, QString *reason)
{
    for (int number = 1;; ++number) {
        file.setFileName(QStringLiteral("CORVANE_FERROW_demo_ver_%1.png").arg(number));
        // Created here or not at all: runs started together in one folder never share a name,
        // and a name that is taken, even by a link to nowhere, is never written through.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        const QFileInfo entry(file.fileName());
        if (!entry.exists() && !entry.isSymLink()) {
            if (reason)
                *reason = file.errorString();
            return false;
        }
    }
}
