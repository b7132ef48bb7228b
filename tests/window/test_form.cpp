// The form "Updater": every widget's class, place, visibility and properties, the window's
// settings, stacking, focus chain, texts and style sheets.

#include "demowindow.h"
#include "launcherrun.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

// The record's members in record order.
QVector<QWidget *> recordMembers(const Ui_Updater &ui)
{
    // Index 0 is the central widget; indexes 1 to 32 follow the order of formRows, which record()
    // and the visibility test both depend on.
    return {ui.centralWidget,      ui.lblUpdateMsg2,          ui.releaseNotes,
            ui.streamedMessages,   ui.btnStartGame,           ui.lblUpdateMsg1,
            ui.btnStartStop,       ui.btnExit,                ui.webView,
            ui.btnHide,            ui.btnBatAuto,             ui.downloadProgress_Total,
            ui.downloadProgress_Current, ui.rbtnResolution1024, ui.rbtnResolution800,
            ui.btnOpenConfigDlg,   ui.toolButton_fan_1,       ui.lblCurrentProcess,
            ui.lblTotalProcess,    ui.label,                  ui.btnOpenAutoPK,
            ui.tia2,               ui.since,                  ui.tia1,
            ui.since_2,            ui.label_2,                ui.wystBanner,
            ui.wystSeal,           ui.wystTitle,              ui.wystSubtitle,
            ui.wystTagline,        ui.wystNewsHeading,        ui.wystUpdateHeading};
}

// Remembers, per object name, the font and palette a widget had at its first font or palette
// change after it was named: inside setupUi that is the value the form gives it, before the
// style sheets of the form take over colour and font.
class FirstChangeRecorder : public QObject
{
public:
    // Keyed by object name. The first value stored for a name is kept, so later changes, such as
    // those from style sheets, never overwrite it.
    QHash<QString, QFont> fonts;
    QHash<QString, QPalette> palettes;

    // Installed on the whole application only while initTestCase builds the form, so the first
    // change it records happens during setupUi.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Widgets without an object name are ignored, since the tables look entries up by name.
        if (!watched->isWidgetType() || watched->objectName().isEmpty())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString name = widget->objectName();
        // The contains check keeps the earliest font, and the palette check below does the same
        // for palettes.
        if (event->type() == QEvent::FontChange && !fonts.contains(name))
            fonts.insert(name, widget->font());
        if (event->type() == QEvent::PaletteChange && !palettes.contains(name))
            palettes.insert(name, widget->palette());
        return false;
    }
};

// Records every translation request of the program's form.
class RecordingTranslator : public QTranslator
{
public:
    // One request: its context, the source text, whether the disambiguation was null, and the
    // plural count.
    struct Call
    {
        QByteArray context;
        QString source;
        bool disambiguationNull;
        int n;
    };
    // Mutable because translate() is const and still has to append.
    mutable QVector<Call> calls;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Requests from other contexts get a null string, which leaves them untranslated and keeps
        // them out of the record.
        if (qstrcmp(context, "Updater") != 0)
            return QString();
        calls.append({context, QString::fromUtf8(sourceText), disambiguation == nullptr, n});
        // Wraps the source in angle brackets so the test can see what reached each widget, e.g.
        // "%p%" becomes "<%p%>".
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

struct Form
{
    QMainWindow window;
    Ui_Updater ui;
    // setupUi runs in the constructor, so the widgets exist as soon as a Form does.
    Form() { ui.setupUi(&window); }
};

// Labels and buttons give their text and progress bars their format string; any other widget gives
// an empty string, so for those the texts table expects empty.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *bar = qobject_cast<QProgressBar *>(widget))
        return bar->format();
    return QString();
}

// The expected style sheets, compared character for character, whitespace and quotes included.
const char *const statusSheet = R"(background:transparent;color:#fff1cb;font:11px Tahoma;)";
const char *const actionSheet =
    R"(QPushButton{background:transparent;border:0;color:#fff3cf;font:bold 17px "Times New Roman";}QPushButton:hover{color:#ffffff;background:rgba(255,247,177,35);border-radius:12px;}QPushButton:pressed{padding-top:3px;background:rgba(0,30,18,45);}QPushButton:disabled{color:#93a592;})";
const char *const windowButtonSheet =
    R"(QPushButton{background:transparent;border:0;color:#fff2c3;font:bold 23px Tahoma;}QPushButton:hover{color:white;background:rgba(210,225,170,40);border-radius:10px;})";
const char *const bareSheet = R"(background:transparent;border:0;)";
const char *const progressSheet =
    R"(QProgressBar{background:transparent;border:0;color:transparent;}QProgressBar::chunk{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #caffd7,stop:.45 #4df29e,stop:1 #098b50);border-radius:3px;})";
const char *const radioSheet =
    R"(QRadioButton{background:transparent;color:#fff1c8;font:bold 11px Tahoma;spacing:7px;}QRadioButton::indicator{width:14px;height:14px;border:2px solid #c5ac65;border-radius:8px;background:#143e30;}QRadioButton::indicator:checked{background:#51ffad;}QRadioButton:hover{color:#d5ac4f;})";
const char *const processSheet =
    R"(QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;})";
const char *const centralSheet =
    R"(QWidget#centralWidget{background:transparent;border:0;} QLabel{background:transparent;color:#fff1cf;})";
const char *const startSheet =
    R"(QPushButton{background:transparent;border:0;color:#5b3204;font:bold 26px "Times New Roman";}QPushButton:hover{color:#3d2002;background:rgba(255,247,177,35);border-radius:12px;}QPushButton:pressed{padding-top:3px;background:rgba(0,30,18,45);}QPushButton:disabled{color:#8e7638;})";
const char *const footerSheet = R"(QLabel{color:#8fa19b;font:10px Tahoma;background:transparent;})";
const char *const sealSheet = R"(color:#d6ba78;background:transparent;font:bold 10px Tahoma;)";
const char *const titleSheet = R"(color:#e6bd68;background:transparent;font:bold 28px "Times New Roman";)";
const char *const subtitleSheet = R"(color:#6e3427;font:bold 44px "Times New Roman";background:transparent;)";
const char *const taglineSheet = R"(color:#405b5b;font:11px Tahoma;background:transparent;)";
const char *const newsHeadingSheet = R"(color:#ffe8ac;background:transparent;font:bold 17px "Times New Roman";)";
const char *const updateHeadingSheet = R"(QLabel{color:#d8b574;font:bold 17px "Times New Roman";background:transparent;})";
// This sheet and the two below contain raw newlines, tabs and irregular spaces, and they have to
// match exactly.
const char *const labelSheet = "QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}";
const char *const tia2Sheet =
    "QLabel { \nbackground: url(:/data/Res/UI_HALDERMOOR/tia2.png);\nbackground-repeat: no-repeat;\ncolor: #f4cf8f;\n }";
const char *const tia1Sheet =
    "QLabel { \nbackground: url(:/data/Res/UI_HALDERMOOR/tia1.png);\nbackground-repeat: no-repeat;\ncolor: #f4cf8f;\n }";

// Geometry is relative to the central widget; shown tells whether the form leaves the widget
// visible or hides it.
struct FormRow { const char *name; const char *className; int x, y, w, h; bool shown; };
// 32 rows in record order; row i corresponds to recordMembers index i + 1.
const FormRow formRows[] = {
    {"lblUpdateMsg2", "QLabel", 411, 459, 451, 14, true},
    {"releaseNotes", "QTextBrowser", 0, 0, 1, 1, false},
    {"streamedMessages", "QTextBrowser", 0, 0, 1, 1, false},
    {"btnStartGame", "QPushButton", 406, 489, 160, 41, true},
    {"lblUpdateMsg1", "QLabel", 411, 411, 451, 15, true},
    {"btnStartStop", "QPushButton", 734, 497, 114, 31, true},
    {"btnExit", "QPushButton", 876, 113, 24, 24, true},
    {"webView", "QWebView", 379, 202, 478, 161, true},
    {"btnHide", "QPushButton", 836, 113, 24, 24, true},
    {"btnBatAuto", "QPushButton", 266, 497, 114, 31, true},
    {"downloadProgress_Total", "QProgressBar", 411, 434, 451, 8, true},
    {"downloadProgress_Current", "QProgressBar", 411, 452, 451, 3, true},
    {"rbtnResolution1024", "QRadioButton", 461, 379, 188, 20, true},
    {"rbtnResolution800", "QRadioButton", 662, 379, 188, 20, true},
    {"btnOpenConfigDlg", "QPushButton", 595, 497, 114, 31, true},
    {"toolButton_fan_1", "QLabel", 0, 0, 1, 1, false},
    {"lblCurrentProcess", "QPushButton", 72, 514, 62, 16, false},
    {"lblTotalProcess", "QPushButton", 190, 490, 52, 12, false},
    {"label", "QLabel", 0, 0, 1, 1, false},
    {"btnOpenAutoPK", "QPushButton", 130, 497, 114, 31, true},
    {"tia2", "QLabel", 0, 0, 1, 1, false},
    {"since", "QLabel", 0, 0, 1, 1, false},
    {"tia1", "QLabel", 0, 0, 1, 1, false},
    {"since_2", "QLabel", 0, 0, 1, 1, false},
    {"label_2", "QLabel", 70, 603, 310, 16, false},
    {"wystBanner", "QLabel", 0, 0, 1, 1, false},
    {"wystSeal", "QLabel", 510, 130, 325, 18, false},
    {"wystTitle", "QLabel", 510, 150, 325, 36, false},
    {"wystSubtitle", "QLabel", 0, 0, 1, 1, false},
    {"wystTagline", "QLabel", 0, 0, 1, 1, false},
    {"wystNewsHeading", "QLabel", 205, 150, 160, 23, false},
    {"wystUpdateHeading", "QLabel", 0, 0, 1, 1, false},
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void record_data();
    void record();
    void windowSettings();
    void windowNameKeptOrSet();
    void initialValues();
    void fixedSizePolicy();
    void palettes_data();
    void palettes();
    void untouchedPaletteRoles();
    void fonts_data();
    void fonts();
    void cursorsAndFocusPolicies_data();
    void cursorsAndFocusPolicies();
    void alignments_data();
    void alignments();
    void textBrowsers_data();
    void textBrowsers();
    void styleSheets_data();
    void styleSheets();
    void texts_data();
    void texts();
    void translationRequests();
    void stackingOrder();
    void focusChain();
    void progressBarsNeverTakeFocus();
    void everythingInsideTheWindow();
    void visibilityInTheRunningLauncher();

private:
    // Built once for the whole test case and shared, read-only, by every test function except
    // those that build their own form.
    std::unique_ptr<Form> form;
    // A member, so the recorded fonts and palettes stay available to later test functions.
    FirstChangeRecorder recorder;
};

void TestForm::initTestCase()
{
    // The filter is present only while the form is built; events from later tests do not reach the
    // recorder.
    qApp->installEventFilter(&recorder);
    form = std::make_unique<Form>();
    qApp->removeEventFilter(&recorder);
}

void TestForm::cleanupTestCase()
{
    form.reset();
}

void TestForm::record_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");

    // Starts at 1 to skip the central widget at index 0.
    int index = 1;
    for (const FormRow &row : formRows)
        QTest::newRow(row.name) << index++ << QString::fromLatin1(row.className)
                                << QRect(row.x, row.y, row.w, row.h) << row.shown;
}

void TestForm::record()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);
    // Each row's data tag is the widget's name, taken from the table.
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    const QVector<QWidget *> members = recordMembers(form->ui);
    // 33 members: the central widget plus the 32 table rows.
    QCOMPARE(members.size(), 33);
    QWidget *widget = members.at(index);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Every widget in the table is a direct child of the central widget.
    QCOMPARE(widget->parentWidget(), form->ui.centralWidget);
    QCOMPARE(form->window.findChild<QWidget *>(name), widget);
    QCOMPARE(widget->geometry(), rect);
    // The form's window is never shown, so isVisibleTo reflects only whether the form hid the
    // widget; isHidden confirms it from the other side.
    QCOMPARE(widget->isVisibleTo(&form->window), shown);
    QCOMPARE(widget->isHidden(), !shown);
}

void TestForm::windowSettings()
{
    QMainWindow &window = form->window;
    QWidget *central = form->ui.centralWidget;
    QVERIFY(central);
    QCOMPARE(central->objectName(), QStringLiteral("centralWidget"));
    QCOMPARE(central->metaObject()->className(), "QWidget");
    QCOMPARE(window.centralWidget(), central);
    QCOMPARE(central->parentWidget(), &window);
    QVERIFY(central->isVisibleTo(&window));

    // 960 by 640 is also the bound that everythingInsideTheWindow checks each widget against.
    QCOMPARE(window.size(), QSize(960, 640));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    QCOMPARE(window.font().pointSize(), 6);
    QVERIFY(window.hasMouseTracking());
    QVERIFY(window.testAttribute(Qt::WA_MouseTracking));
    QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(window.styleSheet(), QString());
    QVERIFY(window.isAnimated());
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvane Quorvale · Ferrow"));

    // The window icon is the compiled-in icon, at its own size.
    const QImage source(QStringLiteral(":/data/Res/Icon.png"));
    QVERIFY(!source.isNull());
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::Off).contains(source.size()));
    // Both sides are converted to ARGB32 so a difference in pixel format alone cannot fail the
    // comparison.
    QCOMPARE(icon.pixmap(source.size()).toImage().convertToFormat(QImage::Format_ARGB32),
             source.convertToFormat(QImage::Format_ARGB32));
}

void TestForm::windowNameKeptOrSet()
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("launcherMain"));
    Ui_Updater namedUi;
    namedUi.setupUi(&named);
    // A window that already has a name keeps it through setupUi.
    QCOMPARE(named.objectName(), QStringLiteral("launcherMain"));

    DemoWindow unnamed;
    Ui_Updater unnamedUi;
    unnamedUi.setupUi(&unnamed);
    // An unnamed window gets "Updater", the form's name, and its central widget and size are set
    // as on the plain QMainWindow.
    QCOMPARE(unnamed.objectName(), QStringLiteral("Updater"));
    QCOMPARE(unnamed.centralWidget(), unnamedUi.centralWidget);
    QCOMPARE(unnamed.size(), QSize(960, 640));
}

void TestForm::initialValues()
{
    const Ui_Updater &ui = form->ui;
    // The larger-resolution radio button starts checked, which the dragging tests rely on to
    // detect a stray click on the other one.
    QVERIFY(ui.rbtnResolution1024->isChecked());
    QVERIFY(!ui.rbtnResolution800->isChecked());
    for (QProgressBar *bar : {ui.downloadProgress_Total, ui.downloadProgress_Current}) {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QVERIFY(!bar->invertedAppearance());
    }
    // These three checks apply to one bar each.
    QCOMPARE(ui.downloadProgress_Total->textDirection(), QProgressBar::TopToBottom);
    QCOMPARE(ui.downloadProgress_Current->layoutDirection(), Qt::LeftToRight);
    QVERIFY(!ui.downloadProgress_Current->autoFillBackground());
    QCOMPARE(ui.webView->url(), QUrl(QStringLiteral("about:blank")));
    QVERIFY(ui.label_2->hasScaledContents());
    for (QPushButton *button : {ui.btnStartStop, ui.btnExit, ui.btnHide, ui.btnOpenConfigDlg, ui.btnOpenAutoPK})
        QVERIFY(button->isEnabled());

    // The names promise labels, the classes are what the form says.
    QVERIFY(qobject_cast<QAbstractButton *>(ui.lblCurrentProcess));
    QVERIFY(qobject_cast<QAbstractButton *>(ui.lblTotalProcess));
    QVERIFY(qobject_cast<QLabel *>(ui.toolButton_fan_1));
}

void TestForm::fixedSizePolicy()
{
    // Only these three widgets get a fixed policy with no stretch and no height-for-width.
    for (QWidget *widget : {form->ui.centralWidget, static_cast<QWidget *>(form->ui.releaseNotes),
                            static_cast<QWidget *>(form->ui.streamedMessages)}) {
        const QSizePolicy policy = widget->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(policy.horizontalStretch(), 0);
        QCOMPARE(policy.verticalStretch(), 0);
        QCOMPARE(policy.controlType(), QSizePolicy::DefaultType);
        QVERIFY(!policy.hasHeightForWidth());
    }
    // Widgets outside the three keep their class's own policy.
    QCOMPARE(form->ui.webView->sizePolicy().horizontalPolicy(), QWebView().sizePolicy().horizontalPolicy());
}

void TestForm::palettes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("style");

    // Expected colours: gold for the status lines, grey shades and black for the text browsers.
    const QColor gold(244, 207, 143);
    const QColor light(202, 202, 202);
    const QColor buttonText(200, 200, 200);
    const QColor disabled(120, 120, 120);
    const QColor black(0, 0, 0);
    const QPalette::ColorGroup allGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

    // Status lines: three groups times three text roles gives 9 gold rows for each line.
    for (const char *name : {"lblUpdateMsg2", "lblUpdateMsg1"}) {
        for (QPalette::ColorGroup group : allGroups) {
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                QTest::addRow("%s/%d/%d", name, int(group), int(role))
                    << QString::fromLatin1(name) << int(group) << int(role) << gold << int(Qt::SolidPattern);
        }
    }
    // Text browsers: five roles in the Active and Inactive groups, then five in Disabled, gives 15
    // rows for each browser.
    for (const char *name : {"releaseNotes", "streamedMessages"}) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QString widget = QString::fromLatin1(name);
            QTest::addRow("%s/%d/WindowText", name, int(group)) << widget << int(group) << int(QPalette::WindowText) << light << int(Qt::SolidPattern);
            QTest::addRow("%s/%d/Text", name, int(group)) << widget << int(group) << int(QPalette::Text) << light << int(Qt::SolidPattern);
            QTest::addRow("%s/%d/BrightText", name, int(group)) << widget << int(group) << int(QPalette::BrightText) << light << int(Qt::SolidPattern);
            QTest::addRow("%s/%d/ButtonText", name, int(group)) << widget << int(group) << int(QPalette::ButtonText) << buttonText << int(Qt::SolidPattern);
            // Base is black but has no brush pattern, so the browser background is not painted.
            QTest::addRow("%s/%d/Base", name, int(group)) << widget << int(group) << int(QPalette::Base) << black << int(Qt::NoBrush);
        }
        const QString widget = QString::fromLatin1(name);
        const int group = int(QPalette::Disabled);
        QTest::addRow("%s/Disabled/WindowText", name) << widget << group << int(QPalette::WindowText) << disabled << int(Qt::SolidPattern);
        QTest::addRow("%s/Disabled/Text", name) << widget << group << int(QPalette::Text) << disabled << int(Qt::SolidPattern);
        QTest::addRow("%s/Disabled/ButtonText", name) << widget << group << int(QPalette::ButtonText) << disabled << int(Qt::SolidPattern);
        QTest::addRow("%s/Disabled/BrightText", name) << widget << group << int(QPalette::BrightText) << light << int(Qt::SolidPattern);
        QTest::addRow("%s/Disabled/Base", name) << widget << group << int(QPalette::Base) << black << int(Qt::NoBrush);
    }
}

void TestForm::palettes()
{
    QFETCH(QString, name);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    QFETCH(int, style);

    // The palette as the form set it (the status lines' style sheets later colour their text).
    QVERIFY(recorder.palettes.contains(name));
    // The brush is read from the recorded palette, not the current one, so it shows what the form
    // set before any style sheet applied.
    const QBrush given = recorder.palettes.value(name).brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
    QCOMPARE(given.color(), color);
    // The colours must be fully opaque.
    QCOMPARE(given.color().alpha(), 255);
    QCOMPARE(int(given.style()), style);

    // The text browsers carry no style sheet: their palette is still the form's.
    if (name == QLatin1String("releaseNotes") || name == QLatin1String("streamedMessages")) {
        auto *widget = form->window.findChild<QWidget *>(name);
        const QBrush now = widget->palette().brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        QCOMPARE(now.color(), color);
        QCOMPARE(int(now.style()), style);
    }
}

void TestForm::untouchedPaletteRoles()
{
    // A default-constructed QPalette is the application's palette, which serves as the reference
    // here.
    const QPalette application;
    const QPalette::ColorRole untouched[] = {QPalette::Window, QPalette::Button, QPalette::Highlight,
                                             QPalette::HighlightedText, QPalette::Light, QPalette::Dark,
                                             QPalette::Link};
    for (const char *name : {"lblUpdateMsg2", "lblUpdateMsg1", "releaseNotes", "streamedMessages"}) {
        const QPalette given = recorder.palettes.value(QString::fromLatin1(name));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : untouched) {
                // On failure the message names the widget, the group and the role as numbers.
                QVERIFY2(given.brush(group, role) == application.brush(group, role),
                         qPrintable(QStringLiteral("%1 %2/%3").arg(QLatin1String(name)).arg(group).arg(role)));
            }
        }
    }
    // The status lines' Base role stays the application's; only the text browsers change it.
    QCOMPARE(recorder.palettes.value(QStringLiteral("lblUpdateMsg1")).brush(QPalette::Active, QPalette::Base),
             application.brush(QPalette::Active, QPalette::Base));
}

void TestForm::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family"); // empty: inherited from the window
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");

    // Weights are on the 0 to 99 scale: 75 is bold and 50 is normal.
    QTest::newRow("lblUpdateMsg2") << QStringLiteral("lblUpdateMsg2") << QString() << 8 << 75;
    QTest::newRow("lblUpdateMsg1") << QStringLiteral("lblUpdateMsg1") << QString() << 8 << 75;
    QTest::newRow("releaseNotes") << QStringLiteral("releaseNotes") << QString() << 10 << 50;
    QTest::newRow("streamedMessages") << QStringLiteral("streamedMessages") << QString() << 10 << 50;
    QTest::newRow("btnStartGame") << QStringLiteral("btnStartGame") << QString() << 12 << 75;
    QTest::newRow("btnStartStop") << QStringLiteral("btnStartStop") << QString() << 6 << 75;
    QTest::newRow("btnExit") << QStringLiteral("btnExit") << QString() << 6 << 75;
    QTest::newRow("btnHide") << QStringLiteral("btnHide") << QString() << 6 << 75;
    QTest::newRow("downloadProgress_Current")
        << QStringLiteral("downloadProgress_Current") << QStringLiteral("MS Shell Dlg 2") << 8 << 9;
    QTest::newRow("btnOpenConfigDlg") << QStringLiteral("btnOpenConfigDlg") << QString() << 6 << 50;
    QTest::newRow("btnOpenAutoPK") << QStringLiteral("btnOpenAutoPK") << QString() << 6 << 50;
}

void TestForm::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);

    // These are the fonts the form set, taken from the recorder, not what the widgets show now.
    QVERIFY(recorder.fonts.contains(name));
    const QFont given = recorder.fonts.value(name);
    QCOMPARE(given.pointSize(), pointSize);
    QCOMPARE(given.weight(), weight);
    // Bold must agree with the weight: 75 is above QFont::Medium and so bold, 50 is not.
    QCOMPARE(given.bold(), weight > QFont::Medium);
    QVERIFY(!given.italic());
    // An empty family in the table means the widget inherited the window's family.
    QCOMPARE(given.family(), family.isEmpty() ? form->window.font().family() : family);

    // Where no style sheet sets a font, the form's font is the one the widget keeps.
    if (name == QLatin1String("releaseNotes") || name == QLatin1String("streamedMessages")
        || name == QLatin1String("downloadProgress_Current")) {
        // For these three widgets the current font still matches the recorded one in size, weight
        // and family.
        const QFont now = form->window.findChild<QWidget *>(name)->font();
        QCOMPARE(now.pointSize(), pointSize);
        QCOMPARE(now.weight(), weight);
        QCOMPARE(now.family(), given.family());
    }
}

void TestForm::cursorsAndFocusPolicies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pointingHand");
    QTest::addColumn<int>("focusPolicy");

    // Every row expects strong focus unless it says NoFocus.
    const int strong = Qt::StrongFocus;
    for (const char *name : {"btnStartGame", "btnStartStop", "btnExit", "btnHide", "btnBatAuto",
                             "btnOpenConfigDlg", "btnOpenAutoPK"})
        QTest::newRow(name) << QString::fromLatin1(name) << true << strong;
    QTest::newRow("rbtnResolution1024") << QStringLiteral("rbtnResolution1024") << false << strong;
    QTest::newRow("rbtnResolution800") << QStringLiteral("rbtnResolution800") << false << strong;
    QTest::newRow("downloadProgress_Total") << QStringLiteral("downloadProgress_Total") << false << int(Qt::NoFocus);
    QTest::newRow("downloadProgress_Current") << QStringLiteral("downloadProgress_Current") << false << int(Qt::NoFocus);
    QTest::newRow("lblCurrentProcess") << QStringLiteral("lblCurrentProcess") << false << strong;
    QTest::newRow("lblUpdateMsg1") << QStringLiteral("lblUpdateMsg1") << false << int(Qt::NoFocus);
}

void TestForm::cursorsAndFocusPolicies()
{
    QFETCH(QString, name);
    QFETCH(bool, pointingHand);
    QFETCH(int, focusPolicy);

    QWidget *widget = form->window.findChild<QWidget *>(name);
    QVERIFY(widget);
    // WA_SetCursor is set only when a cursor was set on the widget, so the false rows show that no
    // cursor was set at all.
    QCOMPARE(widget->testAttribute(Qt::WA_SetCursor), pointingHand);
    if (pointingHand)
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(int(widget->focusPolicy()), focusPolicy);
}

void TestForm::alignments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alignment");

    QTest::newRow("lblUpdateMsg2") << QStringLiteral("lblUpdateMsg2") << int(Qt::AlignCenter);
    QTest::newRow("lblUpdateMsg1") << QStringLiteral("lblUpdateMsg1") << int(Qt::AlignCenter);
    QTest::newRow("wystNewsHeading") << QStringLiteral("wystNewsHeading") << int(Qt::AlignCenter);
    QTest::newRow("wystTitle") << QStringLiteral("wystTitle") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("downloadProgress_Total") << QStringLiteral("downloadProgress_Total") << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("downloadProgress_Current") << QStringLiteral("downloadProgress_Current") << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestForm::alignments()
{
    QFETCH(QString, name);
    QFETCH(int, alignment);

    QWidget *widget = form->window.findChild<QWidget *>(name);
    // Labels and progress bars each keep their own alignment property, so the widget is cast to
    // find the right one.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(int(label->alignment()), alignment);
    else if (auto *bar = qobject_cast<QProgressBar *>(widget))
        QCOMPARE(int(bar->alignment()), alignment);
    else
        QFAIL("neither a label nor a progress bar");
}

void TestForm::textBrowsers_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("releaseNotes") << QStringLiteral("releaseNotes");
    QTest::newRow("streamedMessages") << QStringLiteral("streamedMessages");
}

void TestForm::textBrowsers()
{
    QFETCH(QString, name);
    auto *browser = form->window.findChild<QTextBrowser *>(name);
    QVERIFY(browser);
    // No frame and zero line width, with both scroll bars always off.
    QCOMPARE(browser->frameShape(), QFrame::NoFrame);
    QCOMPARE(browser->lineWidth(), 0);
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The browsers start empty: no text, an empty document and no source URL.
    QVERIFY(browser->toPlainText().isEmpty());
    QVERIFY(browser->document()->isEmpty());
    QVERIFY(browser->source().isEmpty());
    // No style sheet, which is why their palettes and fonts stay those the form set.
    QCOMPARE(browser->styleSheet(), QString());
}

void TestForm::styleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");

    // The name serves as both data tag and object name; sheets are read as UTF-8.
    const auto row = [](const char *name, const char *sheet) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(sheet);
    };
    row("centralWidget", centralSheet);
    row("lblUpdateMsg2", statusSheet);
    // An empty string stands for a widget without a style sheet.
    row("releaseNotes", "");
    row("streamedMessages", "");
    row("btnStartGame", startSheet);
    row("lblUpdateMsg1", statusSheet);
    row("btnStartStop", actionSheet);
    row("btnExit", windowButtonSheet);
    row("webView", bareSheet);
    row("btnHide", windowButtonSheet);
    row("btnBatAuto", actionSheet);
    row("downloadProgress_Total", progressSheet);
    row("downloadProgress_Current", progressSheet);
    row("rbtnResolution1024", radioSheet);
    row("rbtnResolution800", radioSheet);
    row("btnOpenConfigDlg", actionSheet);
    row("toolButton_fan_1", "");
    row("lblCurrentProcess", processSheet);
    row("lblTotalProcess", processSheet);
    row("label", labelSheet);
    row("btnOpenAutoPK", actionSheet);
    row("tia2", tia2Sheet);
    row("since", "image:url(:/data/Res/UI_HALDERMOOR/banquyen.png)");
    row("tia1", tia1Sheet);
    row("since_2", "image:url(:/data/Res/UI_HALDERMOOR/since.png)");
    row("label_2", footerSheet);
    row("wystBanner", bareSheet);
    row("wystSeal", sealSheet);
    row("wystTitle", titleSheet);
    row("wystSubtitle", subtitleSheet);
    row("wystTagline", taglineSheet);
    row("wystNewsHeading", newsHeadingSheet);
    row("wystUpdateHeading", updateHeadingSheet);
}

void TestForm::styleSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, sheet);

    QWidget *widget = form->window.findChild<QWidget *>(name);
    QVERIFY(widget);
    const QString actual = widget->styleSheet();
    // The length is compared first, so a sheet that differs only in hidden whitespace fails with a
    // clear size mismatch.
    QCOMPARE(actual.size(), sheet.size());
    QCOMPARE(actual, sheet);
}

void TestForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Same pattern as the style-sheet rows, but the texts are QStrings so that non-ASCII letters
    // compare exactly.
    const auto row = [](const char *name, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << text;
    };
    row("lblUpdateMsg2", QString());
    row("btnStartGame", QStringLiteral("Bắt Đầu"));
    row("lblUpdateMsg1", QString());
    row("btnStartStop", QStringLiteral("Chạy Lại"));
    // Single characters are given by code point so that the source's encoding cannot affect them.
    row("btnExit", QString(QChar(0x00D7)));
    row("btnHide", QString(QChar(0x2212)));
    row("btnBatAuto", QStringLiteral("Auto Train"));
    row("downloadProgress_Total", QStringLiteral("%p%"));
    row("downloadProgress_Current", QStringLiteral("%p%"));
    row("rbtnResolution1024", QStringLiteral("CỬA SỔ GAME LỚN"));
    row("rbtnResolution800", QStringLiteral("CỬA SỔ GAME NHỎ"));
    row("btnOpenConfigDlg", QStringLiteral("Cấu Hình"));
    row("toolButton_fan_1", QString());
    row("lblCurrentProcess", QStringLiteral("Hiện tại"));
    row("lblTotalProcess", QStringLiteral("Toàn bộ"));
    row("label", QString());
    row("btnOpenAutoPK", QStringLiteral("Auto PK"));
    row("tia2", QString());
    row("since", QString());
    row("tia1", QString());
    row("since_2", QString());
    row("label_2", QString());
    row("wystBanner", QString());
    row("wystSeal", QStringLiteral("VARDELLE"));
    row("wystTitle", QStringLiteral("ORMSEL"));
    row("wystSubtitle", QString());
    row("wystTagline", QString());
    row("wystNewsHeading", QStringLiteral("TIN TỨC"));
    row("wystUpdateHeading", QString());
}

void TestForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = form->window.findChild<QWidget *>(name);
    QVERIFY(widget);
    const QString actual = textOf(widget);
    QCOMPARE(actual, text);
    // Texts must be in composed form (NFC) and hold no replacement character, so nothing was lost
    // or left decomposed when the source was decoded.
    QCOMPARE(actual, actual.normalized(QString::NormalizationForm_C));
    QVERIFY(!actual.contains(QChar(QChar::ReplacementCharacter)));
}

// Every non-empty title, text, format and style sheet goes through translate() with the form's
// context, in the form's setting order; empty texts never do.
void TestForm::translationRequests()
{
    // The recording translator is present only while setupUi builds a separate window, leaving the
    // shared form untranslated.
    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    QCoreApplication::removeTranslator(&translator);

    const QString title = QStringLiteral("Corvane Quorvale · Ferrow");
    // Expected order: the title, then each widget in form order, usually its sheet before its
    // text; the seal, title and news-heading labels request their text first.
    const QStringList expected = {
        title,
        QString::fromUtf8(centralSheet),
        QString::fromUtf8(statusSheet),
        QString::fromUtf8(startSheet), QStringLiteral("Bắt Đầu"),
        QString::fromUtf8(statusSheet),
        QString::fromUtf8(actionSheet), QStringLiteral("Chạy Lại"),
        QString::fromUtf8(windowButtonSheet), QString(QChar(0x00D7)),
        QString::fromUtf8(bareSheet),
        QString::fromUtf8(windowButtonSheet), QString(QChar(0x2212)),
        QString::fromUtf8(actionSheet), QStringLiteral("Auto Train"),
        QString::fromUtf8(progressSheet), QStringLiteral("%p%"),
        QString::fromUtf8(progressSheet), QStringLiteral("%p%"),
        QString::fromUtf8(radioSheet), QStringLiteral("CỬA SỔ GAME LỚN"),
        QString::fromUtf8(radioSheet), QStringLiteral("CỬA SỔ GAME NHỎ"),
        QString::fromUtf8(actionSheet), QStringLiteral("Cấu Hình"),
        QString::fromUtf8(processSheet), QStringLiteral("Hiện tại"),
        QString::fromUtf8(processSheet), QStringLiteral("Toàn bộ"),
        QString::fromUtf8(actionSheet), QStringLiteral("Auto PK"),
        QString::fromUtf8(footerSheet),
        QString::fromUtf8(bareSheet),
        QStringLiteral("VARDELLE"), QString::fromUtf8(sealSheet),
        QStringLiteral("ORMSEL"), QString::fromUtf8(titleSheet),
        QString::fromUtf8(subtitleSheet),
        QString::fromUtf8(taglineSheet),
        QStringLiteral("TIN TỨC"), QString::fromUtf8(newsHeadingSheet),
        QString::fromUtf8(updateHeadingSheet),
    };
    // 42 requests in all; the size check below confirms that none were added or dropped.
    QCOMPARE(expected.size(), 42);

    QStringList sources;
    for (const RecordingTranslator::Call &call : translator.calls) {
        // Every request uses the form's context, a null disambiguation and n = -1, and never an
        // empty source.
        QCOMPARE(call.context, QByteArray("Updater"));
        QVERIFY(call.disambiguationNull);
        QCOMPARE(call.n, -1);
        QVERIFY(!call.source.isEmpty());
        sources << call.source;
    }
    // Compares pair by pair up to the shorter list, so the first request out of order is reported
    // with its index before the overall size check.
    for (int i = 0; i < qMin(sources.size(), expected.size()); ++i)
        QVERIFY2(sources.at(i) == expected.at(i), qPrintable(QStringLiteral("request %1: %2").arg(i).arg(sources.at(i))));
    QCOMPARE(sources.size(), expected.size());

    // What translate() returns is what the widgets get.
    QCOMPARE(window.windowTitle(), QStringLiteral("<") + title + QStringLiteral(">"));
    QCOMPARE(ui.wystNewsHeading->text(), QStringLiteral("<TIN TỨC>"));
    QCOMPARE(ui.downloadProgress_Total->format(), QStringLiteral("<%p%>"));
    // Style sheets are translated as well: the news view gets its sheet in angle brackets.
    QCOMPARE(ui.webView->styleSheet(), QStringLiteral("<") + QString::fromUtf8(bareSheet) + QStringLiteral(">"));
    // The five sheets the form sets itself are not translated.
    QCOMPARE(ui.label->styleSheet(), QString::fromUtf8(labelSheet));
    // An empty text is never sent for translation, so it stays empty and does not become "<>".
    QCOMPARE(ui.lblUpdateMsg1->text(), QString());
}

void TestForm::stackingOrder()
{
    // Expected from bottom to top: the wyst labels lie lowest, and label_2 is on top.
    const QStringList expected = {
        "wystBanner", "wystSeal", "wystTitle", "wystSubtitle", "wystTagline", "wystNewsHeading",
        "wystUpdateHeading", "lblUpdateMsg2", "releaseNotes", "streamedMessages", "btnStartGame",
        "lblUpdateMsg1", "btnStartStop", "btnExit", "webView", "btnHide", "btnBatAuto",
        "downloadProgress_Total", "downloadProgress_Current", "rbtnResolution1024", "rbtnResolution800",
        "btnOpenConfigDlg", "toolButton_fan_1", "lblCurrentProcess", "lblTotalProcess", "label",
        "btnOpenAutoPK", "tia2", "since", "tia1", "since_2", "label_2"};

    QStringList bottomToTop;
    // children() lists sibling widgets from bottom to top; non-widget children are skipped.
    for (QObject *child : form->ui.centralWidget->children()) {
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    }
    QCOMPARE(bottomToTop, expected);
}

void TestForm::focusChain()
{
    const Ui_Updater &ui = form->ui;
    // The nine widgets the form links for tab focus, in order.
    const QVector<QWidget *> chain = {ui.rbtnResolution1024, ui.rbtnResolution800, ui.btnOpenAutoPK,
                                      ui.btnBatAuto, ui.btnStartGame, ui.btnOpenConfigDlg,
                                      ui.btnStartStop, ui.btnHide, ui.btnExit};
    // Each link is checked in both directions; on failure the message shows where focus actually
    // goes next.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QVERIFY2(chain.at(i)->nextInFocusChain() == chain.at(i + 1),
                 qPrintable(chain.at(i)->objectName() + QStringLiteral(" -> ")
                            + chain.at(i)->nextInFocusChain()->objectName()));
        QCOMPARE(chain.at(i + 1)->previousInFocusChain(), chain.at(i));
    }
}

// Walking the whole tab cycle of a shown form never lands on a progress bar, nor does a click.
void TestForm::progressBarsNeverTakeFocus()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    window.show();
    // The form has to be the active window before a widget can hold focus and take Tab presses.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The tab walk starts from the first widget in the focus chain.
    ui.rbtnResolution1024->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ui.rbtnResolution1024);
    QVector<QWidget *> visited;
    // 40 presses is more than the nine-widget chain, so the walk goes around the whole cycle
    // several times.
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(visited.contains(ui.btnExit));
    QVERIFY(visited.contains(ui.btnStartStop));
    QVERIFY(!visited.contains(ui.downloadProgress_Total));
    QVERIFY(!visited.contains(ui.downloadProgress_Current));

    for (QProgressBar *bar : {ui.downloadProgress_Total, ui.downloadProgress_Current}) {
        QWidget *before = QApplication::focusWidget();
        // Clicking a bar that takes no focus leaves focus where it was.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
        QVERIFY(!bar->hasFocus());
        QCOMPARE(QApplication::focusWidget(), before);
    }
}

void TestForm::everythingInsideTheWindow()
{
    int right = 0;
    int bottom = 0;
    QString rightmost;
    QString lowest;
    // mid(1) skips the central widget, which fills the window itself.
    for (QWidget *widget : recordMembers(form->ui).mid(1)) {
        const QRect rect = widget->geometry();
        // Each widget lies entirely within the 960 by 640 window.
        QVERIFY(QRect(0, 0, 960, 640).contains(rect));
        // QRect::right() is x + w - 1, so btnExit at 876 with width 24 gives 899.
        if (rect.right() > right) {
            right = rect.right();
            rightmost = widget->objectName();
        }
        // Likewise, bottom() for label_2 at 603 with height 16 is 618.
        if (rect.bottom() > bottom) {
            bottom = rect.bottom();
            lowest = widget->objectName();
        }
    }
    QCOMPARE(right, 899);
    QCOMPARE(rightmost, QStringLiteral("btnExit"));
    QCOMPARE(bottom, 618);
    QCOMPARE(lowest, QStringLiteral("label_2"));
}

// The whole launcher, shown: the same 14 widgets show, the same 18 stay hidden.
void TestForm::visibilityInTheRunningLauncher()
{
    // Builds a full launcher, not just the form, to check that wiring and showing it do not change
    // which widgets are visible.
    registerLauncherFonts();
    LauncherRun run;
    run.showAndSettle();
    run.progressTimer.stop();

    const QVector<QWidget *> members = recordMembers(run.ui);
    QVERIFY(run.ui.centralWidget->isVisible());
    int index = 1;
    for (const FormRow &row : formRows) {
        // index walks the members in step with the table rows, starting after the central widget.
        QWidget *widget = members.at(index++);
        QCOMPARE(widget->objectName(), QString::fromLatin1(row.name));
        QVERIFY2(widget->isVisibleTo(&run.window) == row.shown, row.name);
        // Both checks are needed: isVisibleTo reflects only what was hidden, while isVisible also
        // needs the shown window.
        QVERIFY2(widget->isVisible() == row.shown, row.name);
    }
}

QTEST_MAIN(TestForm)
#include "test_form.moc"
