/*
 * Drives the simulated download through a DownloadState, whose three pointers must all be
 * non-null. The tick and button handlers change progress or running, then updateDownloadUi
 * re-renders every bar and label from those two values.
 */
#include "downloadstate.h"

#include "ui_updater.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

void updateDownloadUi(const DownloadState &state)
{
    Ui_Updater &ui = *state.ui;
    const int progress = *state.progress;
    const bool running = *state.running;

    ui.downloadProgress_Total->setValue(progress);
    // The second bar cycles seven times faster and wraps. For example, progress 15 gives 105 % 101
    // = 4.
    ui.downloadProgress_Current->setValue((progress * 7) % 101);
    ui.btnStartStop->setText(running ? QStringLiteral("Dừng Lại") : QStringLiteral("Chạy Lại"));
    ui.lblUpdateMsg1->setText(running ? QStringLiteral("Đang cập nhật tài nguyên · %1%").arg(progress)
                                      : QStringLiteral("Đã dừng cập nhật"));
    ui.lblUpdateMsg2->setText(running ? QStringLiteral("data/world.pak · 8.6 MB/s · PREVIEW")
                                      : QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ"));
}

void advanceDownload(const DownloadState &state)
{
    if (!*state.running)
        return;
    *state.progress = (*state.progress + 1) % 101;
    updateDownloadUi(state);
}

void toggleDownload(const DownloadState &state)
{
    *state.running = !*state.running;
    updateDownloadUi(state);
}

void onStartGame(const DownloadState &state)
{
    *state.running = false;
    updateDownloadUi(state);
    // Replaces the first status line that updateDownloadUi has just written, so the ready message
    // wins.
    state.ui->lblUpdateMsg1->setText(QStringLiteral("Sẵn sàng vào game · PREVIEW"));
}

void showAutoPkReady(Ui_Updater &ui)
{
    ui.lblUpdateMsg2->setText(QStringLiteral("Auto PK đã sẵn sàng · PREVIEW"));
}

void showAutoTrainReady(Ui_Updater &ui)
{
    ui.lblUpdateMsg2->setText(QStringLiteral("Auto Train đã sẵn sàng · PREVIEW"));
}
