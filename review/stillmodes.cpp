#include "stillmodes.h"

#include "corvaneanimatedframe.h"
#include "downloadstate.h"
#include "ui_updater.h"
#include "waitms.h"

#include <QDir>
#include <QFile>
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
        const QPixmap still = window.grab();
        if (!still.save(QStringLiteral("animation-frames/frame-%1.png").arg(index, 3, 10, QLatin1Char('0'))))
            return 3;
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
    const QString name = firstFreeSnapshotName();
    const QPixmap still = window.grab();
    return still.save(name) ? 0 : 1;
}

QString firstFreeSnapshotName()
{
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("CORVANE_FERROW_demo_ver_%1.png").arg(number);
        if (!QFile::exists(name))
            return name;
    }
}
