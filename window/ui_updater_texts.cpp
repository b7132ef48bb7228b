/*
 * Sets the window title, the visible texts and the Qt style sheets of the Updater form's widgets.
 * Seven shared sheet strings are each defined once and applied to at least two widgets of the same
 * kind, while single-use sheets are written inline. The method dereferences each widget pointer,
 * and all of them start as nullptr, so it works only after setupUi has created the widgets.
 * Calling it again re-runs translate(), so a translator installed later takes effect.
 */
#include "ui_updater.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWebView>

// Title, texts and style sheets of the form. Every non-empty string goes through translate()
// with the form's context; the sources are UTF-8.
void Ui_Updater::retranslateUi(QMainWindow *Updater)
{
    // The lambda fixes the context to "Updater" and gives no disambiguation. translate() returns
    // the source text unchanged when no installed translator has an entry, so with no translations
    // loaded the widgets show these literals as written.
    const auto translated = [](const char *source) { return QCoreApplication::translate("Updater", source, nullptr); };

    // Shared by lblUpdateMsg1 and lblUpdateMsg2. Both labels are cleared below, so until other
    // text is set only their color and font apply.
    const char *const statusSheet = "background:transparent;color:#fff1cb;font:11px Tahoma;";
    // Shared by btnStartStop, btnBatAuto, btnOpenConfigDlg and btnOpenAutoPK. The pressed state
    // nudges the text 3px down through padding-top, and the disabled state dims the text color.
    const char *const actionSheet =
        "QPushButton{background:transparent;border:0;color:#fff3cf;font:bold 17px \"Times New Roman\";}"
        "QPushButton:hover{color:#ffffff;background:rgba(255,247,177,35);border-radius:12px;}"
        "QPushButton:pressed{padding-top:3px;background:rgba(0,30,18,45);}"
        "QPushButton:disabled{color:#93a592;}";
    const char *const windowButtonSheet =
        "QPushButton{background:transparent;border:0;color:#fff2c3;font:bold 23px Tahoma;}"
        "QPushButton:hover{color:white;background:rgba(210,225,170,40);border-radius:10px;}";
    const char *const bareSheet = "background:transparent;border:0;";
    // The bar's text color is transparent, so the "%p%" format set below is not visibly drawn.
    // Only the top-to-bottom gradient chunk with 3px rounded corners shows.
    const char *const progressSheet =
        "QProgressBar{background:transparent;border:0;color:transparent;}"
        "QProgressBar::chunk{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
        "stop:0 #caffd7,stop:.45 #4df29e,stop:1 #098b50);border-radius:3px;}";
    const char *const radioSheet =
        "QRadioButton{background:transparent;color:#fff1c8;font:bold 11px Tahoma;spacing:7px;}"
        "QRadioButton::indicator{width:14px;height:14px;border:2px solid #c5ac65;border-radius:8px;"
        "background:#143e30;}"
        "QRadioButton::indicator:checked{background:#51ffad;}"
        "QRadioButton:hover{color:#d5ac4f;}";
    const char *const processSheet =
        "QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;}";

    Updater->setWindowTitle(translated("Corvane Quorvale · Ferrow"));
    // The #centralWidget selector keeps the transparent rule on the central widget itself rather
    // than every QWidget child. The QLabel rule reaches every label under it, and a label's own
    // sheet set below takes precedence over it.
    centralWidget->setStyleSheet(
        translated("QWidget#centralWidget{background:transparent;border:0;} "
           "QLabel{background:transparent;color:#fff1cf;}"));
    lblUpdateMsg2->setStyleSheet(translated(statusSheet));
    lblUpdateMsg2->setText(QString());
    // Same states as actionSheet, but with a larger 26px font and dark brown text, which is why it
    // is written inline.
    btnStartGame->setStyleSheet(
        translated("QPushButton{background:transparent;border:0;color:#5b3204;font:bold 26px \"Times New Roman\";}"
           "QPushButton:hover{color:#3d2002;background:rgba(255,247,177,35);border-radius:12px;}"
           "QPushButton:pressed{padding-top:3px;background:rgba(0,30,18,45);}"
           "QPushButton:disabled{color:#8e7638;}"));
    btnStartGame->setText(translated("Bắt Đầu"));
    lblUpdateMsg1->setStyleSheet(translated(statusSheet));
    lblUpdateMsg1->setText(QString());
    btnStartStop->setStyleSheet(translated(actionSheet));
    btnStartStop->setText(translated("Chạy Lại"));
    btnExit->setStyleSheet(translated(windowButtonSheet));
    btnExit->setText(translated("×"));
    webView->setStyleSheet(translated(bareSheet));
    btnHide->setStyleSheet(translated(windowButtonSheet));
    btnHide->setText(translated("−"));
    btnBatAuto->setStyleSheet(translated(actionSheet));
    btnBatAuto->setText(translated("Auto Train"));
    downloadProgress_Total->setStyleSheet(translated(progressSheet));
    // QProgressBar replaces %p with the percentage, so a value of 45 in a 0..100 range gives
    // "45%".
    downloadProgress_Total->setFormat(translated("%p%"));
    downloadProgress_Current->setStyleSheet(translated(progressSheet));
    downloadProgress_Current->setFormat(translated("%p%"));
    rbtnResolution1024->setStyleSheet(translated(radioSheet));
    rbtnResolution1024->setText(translated("CỬA SỔ GAME LỚN"));
    rbtnResolution800->setStyleSheet(translated(radioSheet));
    rbtnResolution800->setText(translated("CỬA SỔ GAME NHỎ"));
    btnOpenConfigDlg->setStyleSheet(translated(actionSheet));
    btnOpenConfigDlg->setText(translated("Cấu Hình"));
    toolButton_fan_1->setText(QString());
    lblCurrentProcess->setStyleSheet(translated(processSheet));
    lblCurrentProcess->setText(translated("Hiện tại"));
    lblTotalProcess->setStyleSheet(translated(processSheet));
    lblTotalProcess->setText(translated("Toàn bộ"));
    label->setText(QString());
    btnOpenAutoPK->setStyleSheet(translated(actionSheet));
    btnOpenAutoPK->setText(translated("Auto PK"));
    tia2->setText(QString());
    since->setText(QString());
    tia1->setText(QString());
    since_2->setText(QString());
    // label_2 gets its own dimmer 10px sheet, while its text stays empty.
    label_2->setStyleSheet(translated("QLabel{color:#8fa19b;font:10px Tahoma;background:transparent;}"));
    label_2->setText(QString());
    wystBanner->setText(QString());
    wystBanner->setStyleSheet(translated(bareSheet));
    // Of the wyst labels, only wystSeal, wystTitle and wystNewsHeading receive fixed text here.
    // The rest are cleared, so any text they show is set outside this method.
    wystSeal->setText(translated("VARDELLE"));
    wystSeal->setStyleSheet(translated("color:#d6ba78;background:transparent;font:bold 10px Tahoma;"));
    wystTitle->setText(translated("ORMSEL"));
    wystTitle->setStyleSheet(translated("color:#e6bd68;background:transparent;font:bold 28px \"Times New Roman\";"));
    wystSubtitle->setText(QString());
    wystSubtitle->setStyleSheet(translated("color:#6e3427;font:bold 44px \"Times New Roman\";background:transparent;"));
    wystTagline->setText(QString());
    wystTagline->setStyleSheet(translated("color:#405b5b;font:11px Tahoma;background:transparent;"));
    wystNewsHeading->setText(translated("TIN TỨC"));
    wystNewsHeading->setStyleSheet(translated("color:#ffe8ac;background:transparent;font:bold 17px \"Times New Roman\";"));
    wystUpdateHeading->setText(QString());
    wystUpdateHeading->setStyleSheet(
        translated("QLabel{color:#d8b574;font:bold 17px \"Times New Roman\";background:transparent;}"));
}
