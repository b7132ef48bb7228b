#pragma once

class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWebView;
class QWidget;

// The form "Updater": 33 widgets at fixed places in a 960 x 640 window, no layouts.
// The record owns nothing; the widgets belong to the window through Qt's parent-child tree.
struct Ui_Updater
{
    QWidget *centralWidget = nullptr;
    QLabel *lblUpdateMsg2 = nullptr;
    QTextBrowser *releaseNotes = nullptr;
    QTextBrowser *streamedMessages = nullptr;
    QPushButton *btnStartGame = nullptr;
    QLabel *lblUpdateMsg1 = nullptr;
    QPushButton *btnStartStop = nullptr;
    QPushButton *btnExit = nullptr;
    QWebView *webView = nullptr;
    QPushButton *btnHide = nullptr;
    QPushButton *btnBatAuto = nullptr;
    QProgressBar *downloadProgress_Total = nullptr;
    QProgressBar *downloadProgress_Current = nullptr;
    QRadioButton *rbtnResolution1024 = nullptr;
    QRadioButton *rbtnResolution800 = nullptr;
    QPushButton *btnOpenConfigDlg = nullptr;
    QLabel *toolButton_fan_1 = nullptr;
    QPushButton *lblCurrentProcess = nullptr;
    QPushButton *lblTotalProcess = nullptr;
    QLabel *label = nullptr;
    QPushButton *btnOpenAutoPK = nullptr;
    QLabel *tia2 = nullptr;
    QLabel *since = nullptr;
    QLabel *tia1 = nullptr;
    QLabel *since_2 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *wystBanner = nullptr;
    QLabel *wystSeal = nullptr;
    QLabel *wystTitle = nullptr;
    QLabel *wystSubtitle = nullptr;
    QLabel *wystTagline = nullptr;
    QLabel *wystNewsHeading = nullptr;
    QLabel *wystUpdateHeading = nullptr;

    // Builds the form on the window; ends by calling retranslateUi.
    void setupUi(QMainWindow *Updater);
    // Title, texts and style sheets (ui_updater_texts.cpp).
    void retranslateUi(QMainWindow *Updater);
};
