/*
 * Builds the launcher form on a QMainWindow: a central widget holding absolutely placed status
 * lines, progress bars, buttons, a radio pair, a web view and a set of hidden labels. Shared looks
 * come from local lambdas that apply the name, geometry, palette and font, so one edit reaches
 * every widget of a kind. After creating everything, the method fixes the stacking order and the
 * tab order, calls retranslateUi, and finally calls connectSlotsByName. That last call matches
 * slots by object name, so every widget must be named before it runs.
 */
#include "ui_updater.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWebView>

// The form is kept in the shape of generated code: one block per widget, settings in the order
// the form lists them. Only rows that repeat are folded into the small helpers below.
void Ui_Updater::setupUi(QMainWindow *Updater)
{
    // Only names the window when it has no name yet, so a name the caller set is kept.
    if (Updater->objectName().isEmpty())
        Updater->setObjectName(QString::fromUtf8("Updater"));
    // ApplicationModal blocks input to the application's other windows while this one is shown.
    Updater->setWindowModality(Qt::ApplicationModal);
    Updater->resize(960, 640);
    QFont font;
    font.setPointSize(6);
    Updater->setFont(font);
    Updater->setMouseTracking(true);
    Updater->setContextMenuPolicy(Qt::NoContextMenu);
    QIcon icon;
    icon.addFile(QString::fromUtf8(":/data/Res/Icon.png"), QSize(), QIcon::Normal, QIcon::Off);
    Updater->setWindowIcon(icon);
    Updater->setStyleSheet(QString::fromUtf8(""));
    Updater->setAnimated(true);

    // Fixed in both directions; built once, only the height-for-width flag is taken from each
    // widget before the policy is applied to it.
    QSizePolicy sizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(0);
    // sizePolicy is shared by reference, so each call overwrites its heightForWidth flag with the
    // widget's own before copying the policy in. Every other field stays Fixed, with zero stretch.
    const auto applyFixedPolicy = [&sizePolicy](QWidget *widget) {
        sizePolicy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
        widget->setSizePolicy(sizePolicy);
    };

    // Status lines: warm gold text in every colour group.
    const auto statusPalette = [] {
        QPalette palette;
        QBrush brush(QColor(244, 207, 143, 255));
        brush.setStyle(Qt::SolidPattern);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::WindowText, brush);
            palette.setBrush(group, QPalette::Text, brush);
            palette.setBrush(group, QPalette::ButtonText, brush);
        }
        return palette;
    };

    // Text browsers: light grey text, greyer when disabled, black base without fill.
    const auto browserPalette = [] {
        QPalette palette;
        QBrush light(QColor(202, 202, 202, 255));
        light.setStyle(Qt::SolidPattern);
        QBrush button(QColor(200, 200, 200, 255));
        button.setStyle(Qt::SolidPattern);
        QBrush base(QColor(0, 0, 0, 255));
        base.setStyle(Qt::NoBrush);
        QBrush disabled(QColor(120, 120, 120, 255));
        disabled.setStyle(Qt::SolidPattern);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, QPalette::WindowText, light);
            palette.setBrush(group, QPalette::Text, light);
            palette.setBrush(group, QPalette::BrightText, light);
            palette.setBrush(group, QPalette::ButtonText, button);
            palette.setBrush(group, QPalette::Base, base);
        }
        palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabled);
        palette.setBrush(QPalette::Disabled, QPalette::Text, disabled);
        palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabled);
        palette.setBrush(QPalette::Disabled, QPalette::BrightText, light);
        palette.setBrush(QPalette::Disabled, QPalette::Base, base);
        return palette;
    };

    // In Qt 5, weight 75 is Bold and 50 is Normal, which matches each font's setBold call. font1
    // goes to the status lines, font2 to the text browsers, and font4 and font6 to the buttons.
    QFont font1;
    font1.setPointSize(8);
    font1.setBold(true);
    font1.setWeight(75);
    QFont font2;
    font2.setPointSize(10);
    QFont font4;
    font4.setBold(true);
    font4.setWeight(75);
    QFont font6;
    font6.setBold(false);
    font6.setWeight(50);

    // The text browsers start hidden at 1 x 1 in the top-left corner. With both scroll bars always
    // off, content beyond the box can't be scrolled into view.
    const auto setupTextBrowser = [&](QTextBrowser *browser, const char *name) {
        browser->setObjectName(QString::fromUtf8(name));
        browser->setGeometry(QRect(0, 0, 1, 1));
        applyFixedPolicy(browser);
        browser->setPalette(browserPalette());
        browser->setFont(font2);
        browser->setFrameShape(QFrame::NoFrame);
        browser->setLineWidth(0);
        browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        browser->setVisible(false);
    };

    // Status lines are shown centred, in bold 8 pt text, with the gold palette.
    const auto setupStatusLine = [&](QLabel *status, const char *name, const QRect &rect) {
        status->setObjectName(QString::fromUtf8(name));
        status->setGeometry(rect);
        status->setPalette(statusPalette());
        status->setFont(font1);
        status->setVisible(true);
        status->setAlignment(Qt::AlignCenter);
    };

    // Buttons with font 4 (bold) or font 6 (not bold), enabled, pointing hand, strong focus.
    const auto setupButton = [](QPushButton *button, const char *name, const QRect &rect, const QFont &font) {
        button->setObjectName(QString::fromUtf8(name));
        button->setEnabled(true);
        button->setGeometry(rect);
        button->setFont(font);
        button->setCursor(QCursor(Qt::PointingHandCursor));
        button->setVisible(true);
        button->setFocusPolicy(Qt::StrongFocus);
    };

    // Keeps the given geometry, so a widget shown later appears in its place.
    const auto setupHidden = [](QWidget *widget, const char *name, const QRect &rect) {
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(rect);
        widget->setVisible(false);
    };

    // These labels are 1 x 1 and hidden, so their style sheets take effect only once they are
    // resized and shown.
    const auto setupHiddenSheet = [](QWidget *widget, const char *name, const char *styleSheet) {
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(QRect(0, 0, 1, 1));
        widget->setStyleSheet(QString::fromUtf8(styleSheet));
        widget->setVisible(false);
    };

    centralWidget = new QWidget(Updater);
    centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
    applyFixedPolicy(centralWidget);

    lblUpdateMsg2 = new QLabel(centralWidget);
    setupStatusLine(lblUpdateMsg2, "lblUpdateMsg2", QRect(411, 459, 451, 14));

    releaseNotes = new QTextBrowser(centralWidget);
    setupTextBrowser(releaseNotes, "releaseNotes");

    streamedMessages = new QTextBrowser(centralWidget);
    setupTextBrowser(streamedMessages, "streamedMessages");

    // Set up by hand because it uses its own 12 pt bold font3. Otherwise it matches setupButton,
    // apart from the setEnabled call.
    btnStartGame = new QPushButton(centralWidget);
    btnStartGame->setObjectName(QString::fromUtf8("btnStartGame"));
    btnStartGame->setGeometry(QRect(406, 489, 160, 41));
    QFont font3;
    font3.setPointSize(12);
    font3.setBold(true);
    font3.setWeight(75);
    btnStartGame->setFont(font3);
    btnStartGame->setCursor(QCursor(Qt::PointingHandCursor));
    btnStartGame->setVisible(true);
    btnStartGame->setFocusPolicy(Qt::StrongFocus);

    lblUpdateMsg1 = new QLabel(centralWidget);
    setupStatusLine(lblUpdateMsg1, "lblUpdateMsg1", QRect(411, 411, 451, 15));

    btnStartStop = new QPushButton(centralWidget);
    setupButton(btnStartStop, "btnStartStop", QRect(734, 497, 114, 31), font4);

    btnExit = new QPushButton(centralWidget);
    setupButton(btnExit, "btnExit", QRect(876, 113, 24, 24), font4);

    // Starts on about:blank, at 478 x 161 from (379, 202).
    webView = new QWebView(centralWidget);
    webView->setObjectName(QString::fromUtf8("webView"));
    webView->setGeometry(QRect(379, 202, 478, 161));
    webView->setUrl(QUrl(QString::fromUtf8("about:blank")));
    webView->setVisible(true);

    btnHide = new QPushButton(centralWidget);
    setupButton(btnHide, "btnHide", QRect(836, 113, 24, 24), font4);

    // No font is set here, so the button inherits the window's 6 pt font.
    btnBatAuto = new QPushButton(centralWidget);
    btnBatAuto->setObjectName(QString::fromUtf8("btnBatAuto"));
    btnBatAuto->setGeometry(QRect(266, 497, 114, 31));
    btnBatAuto->setCursor(QCursor(Qt::PointingHandCursor));
    btnBatAuto->setVisible(true);
    btnBatAuto->setFocusPolicy(Qt::StrongFocus);

    // The status lines and both bars share x 411 and width 451 and stack downwards: msg1 at y
    // 411-426, the total bar at 434-442, the current bar at 452-455 and msg2 at 459-473. Their
    // text is hidden, so only the fill shows.
    downloadProgress_Total = new QProgressBar(centralWidget);
    downloadProgress_Total->setObjectName(QString::fromUtf8("downloadProgress_Total"));
    downloadProgress_Total->setGeometry(QRect(411, 434, 451, 8));
    downloadProgress_Total->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Total->setValue(0);
    downloadProgress_Total->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    downloadProgress_Total->setTextVisible(false);
    downloadProgress_Total->setOrientation(Qt::Horizontal);
    downloadProgress_Total->setInvertedAppearance(false);
    downloadProgress_Total->setTextDirection(QProgressBar::TopToBottom);
    downloadProgress_Total->setVisible(true);

    downloadProgress_Current = new QProgressBar(centralWidget);
    downloadProgress_Current->setObjectName(QString::fromUtf8("downloadProgress_Current"));
    downloadProgress_Current->setGeometry(QRect(411, 452, 451, 3));
    QFont font5;
    font5.setFamily(QString::fromUtf8("MS Shell Dlg 2"));
    font5.setPointSize(8);
    font5.setBold(false);
    font5.setItalic(false);
    font5.setWeight(9);
    downloadProgress_Current->setFont(font5);
    downloadProgress_Current->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Current->setLayoutDirection(Qt::LeftToRight);
    downloadProgress_Current->setAutoFillBackground(false);
    downloadProgress_Current->setValue(0);
    downloadProgress_Current->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    downloadProgress_Current->setTextVisible(false);
    downloadProgress_Current->setOrientation(Qt::Horizontal);
    downloadProgress_Current->setInvertedAppearance(false);
    downloadProgress_Current->setVisible(true);

    // The large-window choice starts checked. Both radio buttons share centralWidget as their
    // parent, so Qt keeps them exclusive, and openConfigDialog copies its choice from this pair.
    rbtnResolution1024 = new QRadioButton(centralWidget);
    rbtnResolution1024->setObjectName(QString::fromUtf8("rbtnResolution1024"));
    rbtnResolution1024->setGeometry(QRect(461, 379, 188, 20));
    rbtnResolution1024->setChecked(true);
    rbtnResolution1024->setVisible(true);
    rbtnResolution1024->setFocusPolicy(Qt::StrongFocus);

    rbtnResolution800 = new QRadioButton(centralWidget);
    rbtnResolution800->setObjectName(QString::fromUtf8("rbtnResolution800"));
    rbtnResolution800->setGeometry(QRect(662, 379, 188, 20));
    rbtnResolution800->setVisible(true);
    rbtnResolution800->setFocusPolicy(Qt::StrongFocus);

    btnOpenConfigDlg = new QPushButton(centralWidget);
    setupButton(btnOpenConfigDlg, "btnOpenConfigDlg", QRect(595, 497, 114, 31), font6);

    // These widgets are created, named and hidden. The 1 x 1 ones at the origin would take no
    // visible space even if shown.
    toolButton_fan_1 = new QLabel(centralWidget);
    setupHidden(toolButton_fan_1, "toolButton_fan_1", QRect(0, 0, 1, 1));

    lblCurrentProcess = new QPushButton(centralWidget);
    setupHidden(lblCurrentProcess, "lblCurrentProcess", QRect(72, 514, 62, 16));

    lblTotalProcess = new QPushButton(centralWidget);
    setupHidden(lblTotalProcess, "lblTotalProcess", QRect(190, 490, 52, 12));

    label = new QLabel(centralWidget);
    setupHiddenSheet(label, "label", "QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}");

    btnOpenAutoPK = new QPushButton(centralWidget);
    setupButton(btnOpenAutoPK, "btnOpenAutoPK", QRect(130, 497, 114, 31), font6);

    tia2 = new QLabel(centralWidget);
    setupHiddenSheet(tia2, "tia2",
                     "QLabel { \nbackground: url(:/data/Res/UI_HALDERMOOR/tia2.png);\n"
                     "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");

    since = new QLabel(centralWidget);
    setupHiddenSheet(since, "since", "image:url(:/data/Res/UI_HALDERMOOR/banquyen.png)");

    tia1 = new QLabel(centralWidget);
    setupHiddenSheet(tia1, "tia1",
                     "QLabel { \nbackground: url(:/data/Res/UI_HALDERMOOR/tia1.png);\n"
                     "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");

    since_2 = new QLabel(centralWidget);
    setupHiddenSheet(since_2, "since_2", "image:url(:/data/Res/UI_HALDERMOOR/since.png)");

    label_2 = new QLabel(centralWidget);
    label_2->setObjectName(QString::fromUtf8("label_2"));
    label_2->setGeometry(QRect(70, 603, 310, 16));
    label_2->setScaledContents(true);
    label_2->setVisible(false);

    // Most of these start as hidden 1 x 1 labels. wystSeal, wystTitle and wystNewsHeading have
    // real geometry ready for when they are shown.
    wystBanner = new QLabel(centralWidget);
    setupHidden(wystBanner, "wystBanner", QRect(0, 0, 1, 1));

    wystSeal = new QLabel(centralWidget);
    setupHidden(wystSeal, "wystSeal", QRect(510, 130, 325, 18));

    wystTitle = new QLabel(centralWidget);
    setupHidden(wystTitle, "wystTitle", QRect(510, 150, 325, 36));

    wystSubtitle = new QLabel(centralWidget);
    setupHidden(wystSubtitle, "wystSubtitle", QRect(0, 0, 1, 1));

    wystTagline = new QLabel(centralWidget);
    setupHidden(wystTagline, "wystTagline", QRect(0, 0, 1, 1));

    wystNewsHeading = new QLabel(centralWidget);
    setupHidden(wystNewsHeading, "wystNewsHeading", QRect(205, 150, 160, 23));
    wystNewsHeading->setAlignment(Qt::AlignCenter);

    wystUpdateHeading = new QLabel(centralWidget);
    setupHidden(wystUpdateHeading, "wystUpdateHeading", QRect(0, 0, 1, 1));

    // The window takes ownership of centralWidget only after all of its children exist.
    Updater->setCentralWidget(centralWidget);

    // Each raise moves a widget to the top of its siblings, so the order of these calls becomes
    // the stacking order. The wyst labels end at the bottom and label_2 ends on top.
    wystBanner->raise();
    wystSeal->raise();
    wystTitle->raise();
    wystSubtitle->raise();
    wystTagline->raise();
    wystNewsHeading->raise();
    wystUpdateHeading->raise();
    lblUpdateMsg2->raise();
    releaseNotes->raise();
    streamedMessages->raise();
    btnStartGame->raise();
    lblUpdateMsg1->raise();
    btnStartStop->raise();
    btnExit->raise();
    webView->raise();
    btnHide->raise();
    btnBatAuto->raise();
    downloadProgress_Total->raise();
    downloadProgress_Current->raise();
    rbtnResolution1024->raise();
    rbtnResolution800->raise();
    btnOpenConfigDlg->raise();
    toolButton_fan_1->raise();
    lblCurrentProcess->raise();
    lblTotalProcess->raise();
    label->raise();
    btnOpenAutoPK->raise();
    tia2->raise();
    since->raise();
    tia1->raise();
    since_2->raise();
    label_2->raise();

    // Tab moves from the two radio buttons along the bottom row from left to right (x 130, 266,
    // 406, 595, 734), then to hide and exit at the top right.
    QWidget::setTabOrder(rbtnResolution1024, rbtnResolution800);
    QWidget::setTabOrder(rbtnResolution800, btnOpenAutoPK);
    QWidget::setTabOrder(btnOpenAutoPK, btnBatAuto);
    QWidget::setTabOrder(btnBatAuto, btnStartGame);
    QWidget::setTabOrder(btnStartGame, btnOpenConfigDlg);
    QWidget::setTabOrder(btnOpenConfigDlg, btnStartStop);
    QWidget::setTabOrder(btnStartStop, btnHide);
    QWidget::setTabOrder(btnHide, btnExit);

    // Runs once every widget exists.
    retranslateUi(Updater);

    // Connects each child's signals to slots on Updater named on_<objectName>_<signalName>, which
    // is why every widget above gets an object name.
    QMetaObject::connectSlotsByName(Updater);
}
