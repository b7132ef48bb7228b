/*
 * Builds the launcher's one window, wires its controls to the simulated download, the news panel
 * and the dialogs, then decides how the run ends. The constructor sets up the form, puts the
 * animated background under the central widget, loads the news page, starts a 160 ms timer that
 * advances the shared download state, and connects every button. showAndSettle shows the window,
 * then dispatch either hands the window, background, timer and download to one unattended mode or
 * enters the Qt event loop. The download state is built from addresses of this object's members,
 * which is why copying is deleted.
 */
#include "launcherrun.h"

#include "configdialog.h"
#include "corvaneanimatedframe.h"
#include "newspanel.h"
#include "reviewmode.h"
#include "stillmodes.h"
#include "verificationmode.h"
#include "waitms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QWebPage>
#include <QWebView>

void registerLauncherFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_HALDERMOOR/TAHOMABD.TTF"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_HALDERMOOR/FzTitleGameV2.ttf"));
}

LauncherRun::LauncherRun()
{
    ui.setupUi(&window);
    // createAnimatedBackground returns nothing, so the frame is found again by the object name it
    // gives itself; the cast relies on that name being used by no other widget under the window.
    createAnimatedBackground(ui.centralWidget);
    background = static_cast<CorvaneAnimatedFrame *>(
        window.findChild<QWidget *>(QStringLiteral("corvaneAnimatedFrame"), Qt::FindChildrenRecursively));

    window.setWindowTitle(QStringLiteral("Corvane Quorvale · Ferrow · Preview"));
    window.setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));

    newsPage = newsPageHtml();
    // This comes before setHtml because it connects the style injection to loadFinished, so the
    // page loaded next also gets the style.
    setupNewsPanel(ui.webView, QStringLiteral(":/corvane_ferrow"));
    // Every link click is delegated, so the view never leaves the built-in page; the linkClicked
    // handler below only shows a notice.
    ui.webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    ui.webView->setHtml(newsPage, QUrl());

    running = true;
    progress = 68;
    // The state keeps the addresses of ui, progress and running, so those members are set before
    // it is built and must live as long as the timer that uses it.
    download = DownloadState{&ui, &progress, &running};
    QObject::connect(&progressTimer, &QTimer::timeout, [this] { advanceDownload(download); });
    progressTimer.start(160);
    // Draws the starting progress of 68 at once instead of after the first 160 ms tick.
    updateDownloadUi(download);

    QObject::connect(ui.btnStartStop, &QAbstractButton::clicked, [this] { toggleDownload(download); });
    QObject::connect(ui.btnStartGame, &QAbstractButton::clicked, [this] { onStartGame(download); });
    QObject::connect(ui.btnOpenAutoPK, &QAbstractButton::clicked, [this] { showAutoPkReady(ui); });
    QObject::connect(ui.btnBatAuto, &QAbstractButton::clicked, [this] { showAutoTrainReady(ui); });
    QObject::connect(ui.btnOpenConfigDlg, &QAbstractButton::clicked,
                     [this] { openConfigDialog(&window, ui, background); });
    QObject::connect(ui.webView, &QWebView::linkClicked, [this] { showNewsNotice(ui.lblUpdateMsg2); });
    QObject::connect(ui.btnHide, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
    QObject::connect(ui.btnExit, &QAbstractButton::clicked, &window, &QWidget::close);

    ui.rbtnResolution1024->setChecked(true);
}

void LauncherRun::showAndSettle()
{
    window.show();
    waitMs(220);
}

int LauncherRun::dispatch(const QStringList &arguments)
{
    // contains compares whole arguments, so only an argument exactly equal to "--verify" selects
    // the mode, not "--verify=1".
    if (arguments.contains(QStringLiteral("--verify"), Qt::CaseSensitive))
        return runVerificationMode(window, background, progressTimer, download);
    if (arguments.contains(QStringLiteral("--animation-frames"), Qt::CaseSensitive))
        return runAnimationFramesMode(window, background, progressTimer, download);
    if (arguments.contains(QStringLiteral("--snapshot"), Qt::CaseSensitive))
        return runSnapshotMode(window, background, progressTimer, download);

    // Qt ends the event loop when its last window is closed, but only while the loop runs. A
    // window closed during the start-up wait is already gone: the run ends now, as it would
    // have after the close. A review run is ended by its reporter, closed window or not.
    if (!window.isVisible() && !hasReviewReporter(&window))
        return 0;
    return QApplication::exec();
}
