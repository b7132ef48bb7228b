#pragma once

#include "demowindow.h"
#include "downloadstate.h"
#include "ui_updater.h"

#include <QString>
#include <QStringList>
#include <QTimer>

class CorvaneAnimatedFrame;

// Registers the two compiled-in fonts (Tahoma bold and Fz Title Game V2); the third font of the
// resources is never registered.
void registerLauncherFonts();

// One run of the launcher: the window with its form, background, news panel and simulated
// download, all wired. Members are destroyed in reverse order: the progress timer first,
// then the news page text, then the window with every widget.
class LauncherRun
{
public:
    // Builds the window, the form, the background and the news panel, sets up the download
    // and connects every control. The window is not shown yet.
    LauncherRun();

    // Shows the window and waits 220 ms while events are processed.
    void showAndSettle();

    // Runs the unattended mode that the arguments select ("--verify" before
    // "--animation-frames" before "--snapshot"), or the event loop; returns the exit code.
    // Without a mode, a window that was closed before the event loop starts ends the run with 0,
    // unless a review reporter is there to end it.
    int dispatch(const QStringList &arguments);

    DemoWindow window;
    Ui_Updater ui;
    CorvaneAnimatedFrame *background = nullptr;
    QString newsPage;
    bool running = true;
    int progress = 68;
    QTimer progressTimer;
    DownloadState download;

    LauncherRun(const LauncherRun &) = delete;
    LauncherRun &operator=(const LauncherRun &) = delete;
};
