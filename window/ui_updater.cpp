#include "ui_updater.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWebView>

// Placeholder until the form lands: creates the widgets only.
void Ui_Updater::setupUi(QMainWindow *Updater)
{
    Updater->resize(960, 640);
    centralWidget = new QWidget(Updater);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto label = [this] { return new QLabel(centralWidget); };
    auto button = [this] { return new QPushButton(centralWidget); };
    lblUpdateMsg2 = label();
    releaseNotes = new QTextBrowser(centralWidget);
    streamedMessages = new QTextBrowser(centralWidget);
    btnStartGame = button();
    lblUpdateMsg1 = label();
    btnStartStop = button();
    btnExit = button();
    webView = new QWebView(centralWidget);
    btnHide = button();
    btnBatAuto = button();
    downloadProgress_Total = new QProgressBar(centralWidget);
    downloadProgress_Current = new QProgressBar(centralWidget);
    rbtnResolution1024 = new QRadioButton(centralWidget);
    rbtnResolution800 = new QRadioButton(centralWidget);
    btnOpenConfigDlg = button();
    toolButton_fan_1 = label();
    lblCurrentProcess = button();
    lblTotalProcess = button();
    this->label = label();
    btnOpenAutoPK = button();
    tia2 = label();
    since = label();
    tia1 = label();
    since_2 = label();
    label_2 = label();
    wystBanner = label();
    wystSeal = label();
    wystTitle = label();
    wystSubtitle = label();
    wystTagline = label();
    wystNewsHeading = label();
    wystUpdateHeading = label();
    Updater->setCentralWidget(centralWidget);
    retranslateUi(Updater);
}
