/*
 * Drives the launcher's configuration dialog the way a user would. open() queues a zero-delay
 * timer and then clicks the configuration button; the click runs the modal dialog, the timer fires
 * inside it, finds the controls by their texts, records what the dialog shows, and lets the test
 * act through them. One LauncherRun is shared by every test, and init() puts it back to the 1024
 * resolution with an animating background before each one. The tests check the dialog's layout,
 * title, parent and icon, that each opening builds a new dialog which is gone once closed, that OK
 * applies the resolution and the effect box, and that Escape or closing applies nothing.
 * FullRepaintCounter confirms the background repaints after a change.
 */
#include "corvaneanimatedframe.h"
#include "launcherrun.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The controls are matched against these exact texts; if a label differs, findControls leaves that
// member null and open() reports the dialog as incomplete.
const QString kLarge = QStringLiteral("CỬA SỔ GAME LỚN");
const QString kSmall = QStringLiteral("CỬA SỔ GAME NHỎ");
const QString kEffect = QStringLiteral("Hiệu ứng linh khí chuyển động");
const QString kOk = QStringLiteral("Đồng ý");

// The dialog's controls, found the way a user sees them: by their texts.
struct DialogControls
{
    // Each pointer stays null when no child matches; the checkbox is taken without a text match.
    QDialog *dialog = nullptr;
    QRadioButton *large = nullptr;
    QRadioButton *small = nullptr;
    QCheckBox *effect = nullptr;
    QPushButton *ok = nullptr;
};

// What was seen of the dialog while it was open.
struct Opening
{
    // seen is set only when the timer finds a modal dialog; complete needs all four controls to be
    // found.
    bool seen = false;
    bool complete = false;
    // The three checked states are read before the test's action runs, so they show the state the
    // dialog opened with.
    bool largeChecked = false;
    bool smallChecked = false;
    bool effectChecked = false;
    QString title;
    // Compared with the main window in firstOpening.
    QWidget *parent = nullptr;
    QImage icon;
    bool frameless = false;
    QStringList layoutOrder;
    // A QPointer becomes null when the dialog is deleted, which lets tests check that nothing of
    // the dialog outlives its closing.
    QPointer<QDialog> dialog;
};

DialogControls findControls(QDialog *dialog)
{
    DialogControls controls;
    controls.dialog = dialog;
    // If two radio buttons carried the same text, the last one found would win.
    for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
        if (radio->text() == kLarge)
            controls.large = radio;
        else if (radio->text() == kSmall)
            controls.small = radio;
    }
    controls.effect = dialog->findChild<QCheckBox *>();
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == kOk)
            controls.ok = button;
    }
    return controls;
}

// Builds the strings layoutOrder is compared with: labels as "QLabel:" plus text, buttons as their
// own class name plus text, so radio buttons, the checkbox and push buttons stay apart, and any
// other widget as its class name alone.
QString describe(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return QStringLiteral("QLabel:") + label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(':') + button->text();
    return QString::fromLatin1(widget->metaObject()->className());
}

QImage iconImage(const QIcon &icon)
{
    // Icons are compared as 64 × 64 ARGB32 images, so two icons count as equal exactly when they
    // render the same pixels at that size.
    return icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts the paint events that cover the whole watched widget.
class FullRepaintCounter : public QObject
{
public:
    // The filter sits on the watched widget itself and the destructor removes it, so a counter
    // must not outlive its widget.
    explicit FullRepaintCounter(QWidget *widget) : widget(widget) { widget->installEventFilter(this); }
    ~FullRepaintCounter() override { widget->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Paint events for part of the widget are ignored; only a paint rectangle equal to the
        // whole widget's rectangle counts.
        if (watched == widget && event->type() == QEvent::Paint
            && static_cast<QPaintEvent *>(event)->rect() == widget->rect())
            ++count;
        return false;
    }

    int count = 0;

private:
    QWidget *widget;
};

} // namespace

class TestConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void firstOpening();
    void newDialogEachTime();
    void chooseSmall();
    void effectSwitch();
    void closingChangesNothing_data();
    void closingChangesNothing();
    void okUnchanged_data();
    void okUnchanged();

private:
    // Clicks the configuration button; while the dialog runs, records it and lets `act` use its
    // controls. Returns after the dialog has closed, like the click itself.
    Opening open(const std::function<void(const DialogControls &)> &act);
    // Lets pending repaints of the window happen.
    void settle();

    // Created once in initTestCase and kept through all tests, so any state a test changes carries
    // over unless init() resets it.
    std::unique_ptr<LauncherRun> run;
};

void TestConfigDialog::initTestCase()
{
    registerLauncherFonts();
    run = std::make_unique<LauncherRun>();
    run->showAndSettle();
    // The dialog's effects are all that should change the form here.
    run->progressTimer.stop();
    // Every test reads or writes the background's fixedTimeMs, so the run must have one.
    QVERIFY(run->background);
}

void TestConfigDialog::cleanupTestCase()
{
    run.reset();
}

void TestConfigDialog::init()
{
    // The starting state every test relies on: large resolution checked and, with fixedTimeMs at
    // -1, an animating background, which the dialog shows as a checked effect box.
    run->ui.rbtnResolution1024->setChecked(true);
    run->background->fixedTimeMs = -1;
    QVERIFY(run->ui.rbtnResolution1024->isChecked());
    QVERIFY(!run->ui.rbtnResolution800->isChecked());
}

Opening TestConfigDialog::open(const std::function<void(const DialogControls &)> &act)
{
    Opening opening;
    // The timer is queued before the click; since the click does not return until the modal dialog
    // has closed, the timer fires while the dialog is open, and capturing opening by reference
    // stays valid for that whole time.
    QTimer::singleShot(0, [&opening, act] {
        // When no modal widget is active, nothing is recorded and seen stays false.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const DialogControls controls = findControls(dialog);
        opening.seen = true;
        opening.dialog = dialog;
        opening.complete = controls.large && controls.small && controls.effect && controls.ok;
        opening.title = dialog->windowTitle();
        opening.parent = dialog->parentWidget();
        opening.icon = iconImage(dialog->windowIcon());
        opening.frameless = dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
        // layoutOrder starts with "QVBoxLayout" only if the top layout is vertical, then gets one
        // entry per item in order, with spacers and nested layouts written as "non-widget item".
        if (QLayout *layout = dialog->layout()) {
            if (qobject_cast<QVBoxLayout *>(layout))
                opening.layoutOrder << QStringLiteral("QVBoxLayout");
            for (int i = 0; i < layout->count(); ++i)
                opening.layoutOrder << (layout->itemAt(i)->widget() ? describe(layout->itemAt(i)->widget())
                                                                    : QStringLiteral("non-widget item"));
        }
        // An incomplete dialog is closed at once, so the click returns and the test fails on
        // complete instead of waiting.
        if (!opening.complete) {
            dialog->close();
            return;
        }
        opening.largeChecked = controls.large->isChecked();
        opening.smallChecked = controls.small->isChecked();
        opening.effectChecked = controls.effect->isChecked();
        act(controls);
        // Whatever `act` did, never leave this dialog open behind the test.
        QTimer::singleShot(0, [left = QPointer<QDialog>(dialog)] {
            // The QPointer turns this into a no-op when the dialog was already closed and deleted
            // by act.
            if (left && left->isVisible())
                left->close();
        });
    });
    // The click returns only after the dialog has closed, so opening is complete by the time it is
    // returned.
    run->ui.btnOpenConfigDlg->click();
    return opening;
}

void TestConfigDialog::settle()
{
    // 100 ms of event processing lets queued paint events reach the widgets; tests reset a counter
    // before calling it.
    QTest::qWait(100);
}

void TestConfigDialog::firstOpening()
{
    const QIcon windowIcon = run->window.windowIcon();
    // Closing without OK leaves the form as init() set it.
    const Opening opening = open([](const DialogControls &c) { c.dialog->close(); });

    QVERIFY(opening.seen);
    QVERIFY(opening.complete);
    QVERIFY(opening.largeChecked);
    QVERIFY(!opening.smallChecked);
    QVERIFY(opening.effectChecked);
    QCOMPARE(opening.title, QStringLiteral("Cấu Hình · Preview"));
    QCOMPARE(opening.parent, static_cast<QWidget *>(&run->window));
    QVERIFY(!opening.frameless);
    // The dialog's icon must match the main window's icon, and the next check shows that icon is
    // not Icon.png, so the match does not come from both using that resource.
    QCOMPARE(opening.icon, iconImage(windowIcon));
    QVERIFY(opening.icon != iconImage(QIcon(QStringLiteral(":/data/Res/Icon.png"))));
    // The vertical layout, top to bottom: heading, both resolution choices, the effect box, then
    // OK.
    QCOMPARE(opening.layoutOrder, (QStringList{QStringLiteral("QVBoxLayout"), QStringLiteral("QLabel:CỬA SỔ GAME"),
                                               QStringLiteral("QRadioButton:") + kLarge,
                                               QStringLiteral("QRadioButton:") + kSmall,
                                               QStringLiteral("QCheckBox:") + kEffect,
                                               QStringLiteral("QPushButton:") + kOk}));
}

void TestConfigDialog::newDialogEachTime()
{
    // Three rounds, each confirmed with OK; after each one the dialog is already deleted and the
    // window keeps no QDialog child.
    for (int round = 0; round < 3; ++round) {
        const Opening opening = open([](const DialogControls &c) { c.ok->click(); });
        QVERIFY(opening.seen);
        // Gone as soon as the click returns: nothing of it is kept for the next opening.
        QVERIFY(opening.dialog.isNull());
        QVERIFY(run->window.findChildren<QDialog *>().isEmpty());
    }
    // The icon is read at each opening.
    const QIcon before = run->window.windowIcon();
    // Setting Icon.png on the window just before an opening shows that the dialog takes the
    // window's icon at opening; the old icon is restored right after so later tests see it.
    run->window.setWindowIcon(QIcon(QStringLiteral(":/data/Res/Icon.png")));
    const Opening opening = open([](const DialogControls &c) { c.dialog->close(); });
    run->window.setWindowIcon(before);
    QCOMPARE(opening.icon, iconImage(QIcon(QStringLiteral(":/data/Res/Icon.png"))));
}

void TestConfigDialog::chooseSmall()
{
    const Opening first = open([](const DialogControls &c) {
        c.small->click();
        c.ok->click();
    });
    QVERIFY(first.seen && first.complete);
    QVERIFY(run->ui.rbtnResolution800->isChecked());
    QVERIFY(!run->ui.rbtnResolution1024->isChecked());
    // After switching to small, and again after switching back, the window keeps 960 × 640, so the
    // choice shows in the radio buttons and not in the window size.
    QCOMPARE(run->window.size(), QSize(960, 640));
    // OK with the effect box untouched leaves the background animating.
    QCOMPARE(run->background->fixedTimeMs, -1);

    const Opening second = open([](const DialogControls &c) {
        c.large->click();
        c.ok->click();
    });
    // The second opening reflects the first choice: small checked, large not.
    QVERIFY(second.smallChecked);
    QVERIFY(!second.largeChecked);
    QVERIFY(second.effectChecked);
    QVERIFY(run->ui.rbtnResolution1024->isChecked());
    QVERIFY(!run->ui.rbtnResolution800->isChecked());
    QCOMPARE(run->window.size(), QSize(960, 640));
}

void TestConfigDialog::effectSwitch()
{
    // The counter is installed and one settle run before the measured part, so paints left over
    // from earlier tests are absorbed before the count is reset.
    FullRepaintCounter repaints(run->background);
    settle();

    const Opening off = open([](const DialogControls &c) {
        // The box opens checked for an animating background; unchecking it and pressing OK freezes
        // the background at 0.
        c.effect->click();
        c.ok->click();
    });
    QVERIFY(off.seen && off.effectChecked);
    QCOMPARE(run->background->fixedTimeMs, 0);
    QVERIFY(run->ui.rbtnResolution1024->isChecked());
    repaints.count = 0;
    settle();
    QVERIFY(repaints.count > 0);

    // Frozen stays frozen through another OK, and repaints again.
    const Opening again = open([](const DialogControls &c) { c.ok->click(); });
    // The box opens unchecked because fixedTimeMs is 0, and OK with it untouched keeps the
    // background frozen at 0.
    QVERIFY(!again.effectChecked);
    QVERIFY(again.largeChecked);
    QCOMPARE(run->background->fixedTimeMs, 0);
    repaints.count = 0;
    settle();
    QVERIFY(repaints.count > 0);

    // This dialog opened with the box unchecked; checking it and pressing OK sets fixedTimeMs back
    // to -1.
    const Opening on = open([](const DialogControls &c) {
        c.effect->click();
        c.ok->click();
    });
    QVERIFY(!on.effectChecked);
    QCOMPARE(run->background->fixedTimeMs, -1);
    QVERIFY(run->ui.rbtnResolution1024->isChecked());

    const Opening after = open([](const DialogControls &c) { c.dialog->close(); });
    // The next opening shows the box checked again, matching the animating background.
    QVERIFY(after.effectChecked);
}

void TestConfigDialog::closingChangesNothing_data()
{
    // The rows cover both ways of leaving, both starting resolutions, animating (-1) and two
    // frozen times; 1700 checks that a frozen time other than 0 survives.
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("startSmall");
    QTest::addColumn<int>("fixedTime");

    QTest::newRow("escape, large, animating") << true << false << -1;
    QTest::newRow("escape, small, frozen at 1700") << true << true << 1700;
    QTest::newRow("close, large, frozen at 0") << false << false << 0;
    QTest::newRow("close, small, animating") << false << true << -1;
}

void TestConfigDialog::closingChangesNothing()
{
    QFETCH(bool, byEscape);
    QFETCH(bool, startSmall);
    QFETCH(int, fixedTime);

    (startSmall ? run->ui.rbtnResolution800 : run->ui.rbtnResolution1024)->setChecked(true);
    // Set directly, bypassing the dialog, so the starting state is known before it opens.
    run->background->fixedTimeMs = fixedTime;

    // The action picks the other size and toggles the effect box, then leaves without OK; none of
    // it may reach the form or the background.
    const Opening opening = open([byEscape](const DialogControls &c) {
        (c.small->isChecked() ? c.large : c.small)->click();
        c.effect->click();
        if (byEscape)
            QTest::keyClick(c.dialog, Qt::Key_Escape);
        else
            c.dialog->close();
    });
    QVERIFY(opening.seen && opening.complete);
    QCOMPARE(opening.smallChecked, startSmall);
    // The box opens checked exactly when the starting fixedTimeMs is negative.
    QCOMPARE(opening.effectChecked, fixedTime < 0);
    QVERIFY(opening.dialog.isNull());

    QCOMPARE(run->ui.rbtnResolution800->isChecked(), startSmall);
    QCOMPARE(run->ui.rbtnResolution1024->isChecked(), !startSmall);
    QCOMPARE(run->background->fixedTimeMs, fixedTime);
}

// Each row presses OK without touching anything; a frozen time of 1700 comes back as 0, because OK
// writes the box's state and an unchecked box means frozen at 0.
void TestConfigDialog::okUnchanged_data()
{
    QTest::addColumn<bool>("startSmall");
    QTest::addColumn<int>("fixedTime");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<int>("fixedAfter");

    QTest::newRow("large, animating") << false << -1 << true << -1;
    QTest::newRow("small, animating") << true << -1 << true << -1;
    QTest::newRow("large, frozen at 1700") << false << 1700 << false << 0;
    QTest::newRow("small, frozen at 1700") << true << 1700 << false << 0;
    QTest::newRow("small, frozen at 0") << true << 0 << false << 0;
}

void TestConfigDialog::okUnchanged()
{
    QFETCH(bool, startSmall);
    QFETCH(int, fixedTime);
    QFETCH(bool, boxChecked);
    QFETCH(int, fixedAfter);

    (startSmall ? run->ui.rbtnResolution800 : run->ui.rbtnResolution1024)->setChecked(true);
    run->background->fixedTimeMs = fixedTime;
    FullRepaintCounter repaints(run->background);
    settle();

    const Opening opening = open([](const DialogControls &c) { c.ok->click(); });
    QVERIFY(opening.seen && opening.complete);
    QCOMPARE(opening.smallChecked, startSmall);
    QCOMPARE(opening.largeChecked, !startSmall);
    QCOMPARE(opening.effectChecked, boxChecked);

    QCOMPARE(run->ui.rbtnResolution800->isChecked(), startSmall);
    QCOMPARE(run->ui.rbtnResolution1024->isChecked(), !startSmall);
    QCOMPARE(run->background->fixedTimeMs, fixedAfter);
    // Only the frozen rows check for a full repaint after OK.
    if (fixedAfter >= 0) {
        repaints.count = 0;
        settle();
        QVERIFY(repaints.count > 0);
    }
}

QTEST_MAIN(TestConfigDialog)
#include "test_configdialog.moc"
