#pragma once

struct Ui_Updater;

// The simulated download shared by the handlers and the unattended modes. The pointers lead
// to variables owned by the launcher run; nothing here owns anything.
struct DownloadState
{
    Ui_Updater *ui = nullptr;
    int *progress = nullptr;
    bool *running = nullptr;
};

// Renders progress and running into both bars, the stop/restart button and both status lines.
void updateDownloadUi(const DownloadState &state);

// Handlers of the progress tick and the launcher buttons.
void advanceDownload(const DownloadState &state);
void toggleDownload(const DownloadState &state);
void onStartGame(const DownloadState &state);
void showAutoPkReady(Ui_Updater &ui);
void showAutoTrainReady(Ui_Updater &ui);
