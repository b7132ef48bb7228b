// Dragging the frameless launcher window by its background, through the window's
// application-wide event filter, on the whole wired launcher.

#include "corvaneanimatedframe.h"
#include "launcherrun.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWebView>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Counts the events that reach an object past the application's filters.
class EventLog : public QObject
{
public:
    // Installs itself as a filter on the watched object only, so it logs an event just after the
    // application-wide filters have let it through; a press that the window's filter swallows
    // never reaches this log.
    explicit EventLog(QObject *watched) : watched(watched) { watched->installEventFilter(this); }
    // The QPointer turns null if the watched object is destroyed first, so the destructor removes
    // the filter only from an object that still exists.
    ~EventLog() override
    {
        if (watched)
            watched->removeEventFilter(this);
    }

    // Counts every event of this type seen since construction or the last clear(), across the
    // whole test.
    int count(QEvent::Type type) const { return types.count(type); }
    void clear() { types.clear(); }

    // Records the type and returns false, so each event still reaches the watched object and
    // logging never changes delivery.
    bool eventFilter(QObject *, QEvent *event) override
    {
        types << event->type();
        return false;
    }

private:
    QPointer<QObject> watched;
    QVector<QEvent::Type> types;
};

// Whether the radio button takes a press at this point; one it refuses goes on to its parent.
bool radioTakesPress(QRadioButton *radio, const QPoint &local)
{
    // Fills the option with the radio button's own state, text, icon and icon size, because the
    // click rectangle that the style returns depends on them; the test then asks the style rather
    // than trusting a fixed coordinate.
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    option.icon = radio->icon();
    option.iconSize = radio->iconSize();
    return radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio).contains(local);
}

// Sends synchronously, so application filters, the target's filters and the target all run before
// this returns; the result is sendEvent's, which tests check to see whether the press was handled.
bool sendMouse(QObject *target, QEvent::Type type, const QPoint &local, const QPoint &global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The window position is set to the local point, which matches the real one only when the
    // target is the window itself.
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    return QApplication::sendEvent(target, &event);
}

// A point of a widget and its screen position.
struct Spot
{
    QObject *target;
    QPoint local;
    QPoint global;
};

Spot spotOn(QWidget *widget, const QPoint &local)
{
    // The global point is taken once, at creation; later moves add their deltas to this original
    // screen point even after the window has moved, as a real cursor's offsets from the press
    // would.
    return {widget, local, widget->mapToGlobal(local)};
}

bool press(const Spot &spot, Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::NoButton)
{
    // A press also lists its own button among those held, so a right press during a left drag
    // sends button Right with buttons Left|Right.
    return sendMouse(spot.target, QEvent::MouseButtonPress, spot.local, spot.global, button, held | button);
}

bool moveBy(const Spot &spot, const QPoint &delta, Qt::MouseButtons held)
{
    // The delta is measured from the original spot, not from the previous move, so moveBy(spot, d)
    // then moveBy(spot, 2 * d) puts the cursor d and then 2d from the press.
    return sendMouse(spot.target, QEvent::MouseMove, spot.local + delta, spot.global + delta, Qt::NoButton, held);
}

bool release(const Spot &spot, const QPoint &delta, Qt::MouseButton button, Qt::MouseButtons stillHeld = Qt::NoButton)
{
    // The buttons of a release are those still down afterwards, which excludes the released one;
    // by default that is none.
    return sendMouse(spot.target, QEvent::MouseButtonRelease, spot.local + delta, spot.global + delta, button, stillHeld);
}

} // namespace

class TestDragging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framelessAndTranslucent();
    void leftPress_data();
    void leftPress();
    void deliveryFromTheWindowSystem_data();
    void deliveryFromTheWindowSystem();
    void verifyStyleDrag();
    void moveWithoutButtonsEndsDrag();
    void rightReleaseEndsDrag();
    void otherButtonPresses_data();
    void otherButtonPresses();
    void otherObjects_data();
    void otherObjects();
    void otherEventTypes_data();
    void otherEventTypes();

private:
    QWidget *widgetNamed(const QString &name);
    // Every position check in these tests compares this frame top-left corner.
    QPoint windowPos() const { return run->window.frameGeometry().topLeft(); }
    // Where the drags below start: the window itself at (450, 145).
    Spot dragSpot() { return spotOn(&run->window, QPoint(450, 145)); }

    // Created in init and destroyed in cleanup, so each test function starts with a fresh launcher
    // and no window position or radio state carries over.
    std::unique_ptr<LauncherRun> run;
};

void TestDragging::initTestCase()
{
    // Fonts are registered once, before any launcher is built.
    registerLauncherFonts();
}

void TestDragging::init()
{
    run = std::make_unique<LauncherRun>();
    run->showAndSettle();
    run->progressTimer.stop();
    // Puts the window at a known place; QTRY_COMPARE then waits, since the move can take effect
    // later through the window system.
    run->window.move(100, 80);
    QTRY_COMPARE(windowPos(), QPoint(100, 80));
}

void TestDragging::cleanup()
{
    run.reset();
}

QWidget *TestDragging::widgetNamed(const QString &name)
{
    // The window itself has no parent to find it under, so it is returned directly.
    if (name == QLatin1String("window"))
        return &run->window;
    if (name.startsWith(QLatin1String("webViewChild"))) {
        // Widgets placed inside the news view, one and two levels down.
        auto *child = new QWidget(run->ui.webView);
        child->setGeometry(20, 20, 120, 80);
        child->show();
        if (name == QLatin1String("webViewChild"))
            return child;
        auto *grandChild = new QWidget(child);
        grandChild->setGeometry(10, 10, 40, 30);
        grandChild->show();
        return grandChild;
    }
    // Any other name is looked up among the window's children; a name that is not found gives
    // null, which the caller's QVERIFY rejects.
    return run->window.findChild<QWidget *>(name);
}

void TestDragging::framelessAndTranslucent()
{
    // Checks a newly built window as well as the run's, so the flags must come from construction
    // and not from the run's setup; only the new one is deleted here.
    for (DemoWindow *window : {&run->window, new DemoWindow}) {
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // Masking off the window-type bits leaves only the hints, so the comparison also rules out
        // every hint other than frameless.
        QCOMPARE(flags & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
        QVERIFY(window->isWindow());
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        if (window != &run->window)
            delete window;
    }
    // The drag lives in the filter alone: the window's class adds no meta-object of its own.
    QCOMPARE(run->window.metaObject(), &QMainWindow::staticMetaObject);
}

void TestDragging::leftPress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<bool>("drags");
    QTest::addColumn<bool>("targetSeesPress");

    // Background rows: the press starts a drag and is swallowed, so the widget under it never sees
    // the press.
    QTest::newRow("bare artwork") << QStringLiteral("centralWidget") << QPoint(150, 300) << true << false;
    QTest::newRow("status line 1") << QStringLiteral("lblUpdateMsg1") << QPoint(200, 7) << true << false;
    QTest::newRow("status line 2") << QStringLiteral("lblUpdateMsg2") << QPoint(10, 7) << true << false;
    QTest::newRow("total bar") << QStringLiteral("downloadProgress_Total") << QPoint(300, 4) << true << false;
    QTest::newRow("current bar") << QStringLiteral("downloadProgress_Current") << QPoint(5, 1) << true << false;
    QTest::newRow("window") << QStringLiteral("window") << QPoint(450, 145) << true << false;
    QTest::newRow("window corner") << QStringLiteral("window") << QPoint(2, 637) << true << false;

    // Each button is pressed at (10, 10), inside its rectangle: no drag, and the button itself
    // gets the press.
    for (const char *button : {"btnStartGame", "btnStartStop", "btnExit", "btnHide", "btnBatAuto",
                               "btnOpenConfigDlg", "btnOpenAutoPK"})
        QTest::newRow(button) << QString::fromLatin1(button) << QPoint(10, 10) << false << true;
    QTest::newRow("radio indicator") << QStringLiteral("rbtnResolution800") << QPoint(9, 10) << false << true;
    QTest::newRow("radio text") << QStringLiteral("rbtnResolution800") << QPoint(60, 10) << false << true;
    // Beside the text: a press the button refuses goes on to the central widget and drags
    // (whether the style refuses it there is checked in the test).
    QTest::newRow("beside radio text") << QStringLiteral("rbtnResolution800") << QPoint(185, 10) << true << true;
    QTest::newRow("refused by radio") << QStringLiteral("rbtnResolution800") << QPoint(195, 10) << true << true;
    // The news view and widgets nested inside it keep their presses and never start a drag.
    QTest::newRow("news view") << QStringLiteral("webView") << QPoint(240, 80) << false << true;
    QTest::newRow("child of news view") << QStringLiteral("webViewChild") << QPoint(5, 5) << false << true;
    QTest::newRow("grandchild of news view") << QStringLiteral("webViewChildChild") << QPoint(5, 5) << false << true;
}

void TestDragging::leftPress()
{
    QFETCH(QString, name);
    QFETCH(QPoint, local);
    QFETCH(bool, drags);
    QFETCH(bool, targetSeesPress);

    QWidget *target = widgetNamed(name);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    // For a radio button the expected drag comes from the style's click rectangle: inside it the
    // button takes the press and nothing drags, outside it the row must already expect a drag.
    if (auto *radio = qobject_cast<QRadioButton *>(target)) {
        if (radioTakesPress(radio, local))
            drags = false;
        else
            QVERIFY(drags);
    }
    // The log is made after any child widgets have been created, so it counts only this test's
    // mouse events.
    EventLog log(target);
    const Spot spot = spotOn(target, local);
    const QPoint start = windowPos();

    press(spot);
    QCOMPARE(log.count(QEvent::MouseButtonPress), targetSeesPress ? 1 : 0);

    const QPoint delta(13, 40);
    moveBy(spot, delta, Qt::LeftButton);
    // The window follows the cursor's offset from the press: after the first move it sits at start
    // + (13, 40), and after the second at start + (26, 80).
    QCOMPARE(windowPos(), drags ? start + delta : start);
    moveBy(spot, delta * 2, Qt::LeftButton);
    QCOMPARE(windowPos(), drags ? start + delta * 2 : start);
    // The moves of a drag are the window's alone.
    QCOMPARE(log.count(QEvent::MouseMove), drags ? 0 : 2);

    // The release passes (well away from any button, so nothing is clicked) and ends the drag.
    const QPoint outside(-300, -300);
    // Released 300 px up and left of the press, over no button.
    release(spot, outside, Qt::LeftButton);
    // The release reaches the target whether or not a drag was running.
    QCOMPARE(log.count(QEvent::MouseButtonRelease), 1);
    const QPoint afterDrag = windowPos();
    // A later move with the left button held leaves the window where it was, which shows that the
    // release ended the drag.
    moveBy(spot, outside + QPoint(7, 7), Qt::LeftButton);
    QCOMPARE(windowPos(), afterDrag);

    // No press here was a click.
    QVERIFY(run->running);
    // These checks hold only if no press reached the exit, hide, start-stop or resolution buttons
    // as a click.
    QVERIFY(run->window.isVisible());
    QVERIFY(run->ui.rbtnResolution1024->isChecked());
    QVERIFY(!run->ui.rbtnResolution800->isChecked());
}

// Presses as the window system delivers them: Qt picks the widget under the cursor, looking
// through the animated background.
void TestDragging::deliveryFromTheWindowSystem_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("drags");

    QTest::newRow("bare artwork") << QPoint(150, 300) << true;
    QTest::newRow("artwork top left") << QPoint(5, 5) << true;
    QTest::newRow("status line") << QPoint(600, 418) << true;
    QTest::newRow("total bar") << QPoint(600, 437) << true;
    QTest::newRow("beside radio text") << QPoint(662 + 185, 389) << true;
    QTest::newRow("stop/restart button") << QPoint(791, 512) << false;
    QTest::newRow("radio indicator") << QPoint(662 + 9, 389) << false;
    QTest::newRow("news view") << QPoint(600, 280) << false;
}

void TestDragging::deliveryFromTheWindowSystem()
{
    QFETCH(QPoint, at);
    QFETCH(bool, drags);

    // childAt is given window coordinates on the central widget, so this relies on the central
    // widget sitting at the window's origin. Example: (662 + 9, 389) lies at (9, 10) in
    // rbtnResolution800, whose rectangle starts at (662, 379).
    auto *radio = qobject_cast<QRadioButton *>(run->ui.centralWidget->childAt(at));
    if (radio && radioTakesPress(radio, radio->mapFrom(run->ui.centralWidget, at)))
        drags = false;

    QVERIFY(run->background);
    // The animated background must let mouse events through; otherwise childAt and the delivered
    // press would stop at it and not at the widgets below.
    QVERIFY(run->background->testAttribute(Qt::WA_TransparentForMouseEvents));
    QWindow *handle = run->window.windowHandle();
    QVERIFY(handle);
    const QPoint start = windowPos();
    const QPoint delta(13, 40);

    // These QTest calls go to the QWindow and not to a widget, so Qt picks the receiving widget
    // itself, as it would for a real press.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(handle, at + delta);
    QCOMPARE(windowPos(), drags ? start + delta : start);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at + delta);
    QVERIFY(run->running);
    // The lower-resolution radio button must stay unchecked, which shows the press was not a click
    // on it.
    QVERIFY(!run->ui.rbtnResolution800->isChecked());
}

// The drag that the self-test performs.
void TestDragging::verifyStyleDrag()
{
    const QPoint start = windowPos();
    const Spot spot = spotOn(&run->window, QPoint(450, 145));
    // The mapped point equals the frame corner plus the local point, so the window's frame and
    // client origins coincide.
    QCOMPARE(spot.global, start + QPoint(450, 145));

    EventLog log(&run->window);
    press(spot);
    moveBy(spot, QPoint(35, 24), Qt::LeftButton);
    release(spot, QPoint(35, 24), Qt::LeftButton);
    QCOMPARE(windowPos(), start + QPoint(35, 24));
    // The window's own log sees neither the press nor the move, which the filter consumes, but
    // does see the release.
    QCOMPARE(log.count(QEvent::MouseButtonPress), 0);
    QCOMPARE(log.count(QEvent::MouseMove), 0);
    QCOMPARE(log.count(QEvent::MouseButtonRelease), 1);
    // pos() agrees with the frame geometry after the drag.
    QCOMPARE(run->window.pos(), start + QPoint(35, 24));

    // Over: a later move with the left button held does nothing.
    moveBy(spot, QPoint(80, 80), Qt::LeftButton);
    QCOMPARE(windowPos(), start + QPoint(35, 24));
}

// The release was lost: a move without buttons ends the drag and passes on.
void TestDragging::moveWithoutButtonsEndsDrag()
{
    EventLog log(&run->window);
    const QPoint start = windowPos();
    const Spot spot = dragSpot();
    // press() returns true because the window's filter handled the press and started a drag.
    QVERIFY(press(spot));
    QCOMPARE(log.count(QEvent::MouseButtonPress), 0);

    // A move with no button held is taken as the sign of a lost release: the drag ends, the window
    // stays, and the move is passed on.
    moveBy(spot, QPoint(20, 20), Qt::NoButton);
    QCOMPARE(log.count(QEvent::MouseMove), 1);
    QCOMPARE(windowPos(), start);

    // Holding the left button again does not resume the drag; this move also reaches the window,
    // so the count becomes 2.
    moveBy(spot, QPoint(30, 30), Qt::LeftButton);
    QCOMPARE(windowPos(), start);
    QCOMPARE(log.count(QEvent::MouseMove), 2);
}

void TestDragging::rightReleaseEndsDrag()
{
    EventLog log(&run->window);
    const QPoint start = windowPos();
    const Spot spot = dragSpot();
    QVERIFY(press(spot));
    moveBy(spot, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(windowPos(), start + QPoint(5, 5));

    // The right button is released while the left is still held (button Right, buttons Left); the
    // drag ends anyway and the release is passed on.
    release(spot, QPoint(5, 5), Qt::RightButton, Qt::LeftButton);
    QCOMPARE(log.count(QEvent::MouseButtonRelease), 1);

    moveBy(spot, QPoint(25, 25), Qt::LeftButton);
    QCOMPARE(windowPos(), start + QPoint(5, 5));
}

void TestDragging::otherButtonPresses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("dragging");

    QTest::newRow("right, idle") << int(Qt::RightButton) << false;
    QTest::newRow("right, dragging") << int(Qt::RightButton) << true;
    QTest::newRow("middle, idle") << int(Qt::MiddleButton) << false;
    QTest::newRow("middle, dragging") << int(Qt::MiddleButton) << true;
}

void TestDragging::otherButtonPresses()
{
    QFETCH(int, button);
    QFETCH(bool, dragging);

    // The data column stores the button as an int; it is cast back here.
    const Qt::MouseButton other = Qt::MouseButton(button);
    QWidget *central = run->ui.centralWidget;
    EventLog log(central);
    const Spot spot = spotOn(central, QPoint(150, 300));
    const QPoint start = windowPos();
    Qt::MouseButtons held = Qt::NoButton;
    // In the dragging rows, a left press on the same spot starts the drag before the other button
    // is pressed.
    if (dragging) {
        press(spot);
        held = Qt::LeftButton;
    }

    press(spot, other, held);
    // Right and middle presses reach the central widget in both states, so the filter never
    // swallows them.
    QCOMPARE(log.count(QEvent::MouseButtonPress), 1);

    // The left button is reported as held in both rows; in the idle row the window still does not
    // move, because held buttons alone start no drag without a left press.
    moveBy(spot, QPoint(9, 11), held | other | Qt::LeftButton);
    QCOMPARE(windowPos(), dragging ? start + QPoint(9, 11) : start);
}

// Events of objects outside this window pass untouched, and a release there does not end a
// drag of this window.
void TestDragging::otherObjects_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("top-level widget") << QStringLiteral("widget");
    QTest::newRow("child of a dialog") << QStringLiteral("dialog");
    QTest::newRow("second launcher window") << QStringLiteral("launcher");
    QTest::newRow("not a widget") << QStringLiteral("object");
}

void TestDragging::otherObjects()
{
    QFETCH(QString, kind);

    // owner keeps the other object alive for the whole test and deletes it at the end, including
    // the dialog, whose parent is the launcher window.
    std::unique_ptr<QObject> owner;
    QObject *other = nullptr;
    if (kind == QLatin1String("widget")) {
        auto *widget = new QWidget;
        widget->resize(200, 150);
        widget->show();
        owner.reset(widget);
        other = widget;
    } else if (kind == QLatin1String("dialog")) {
        // The dialog is a separate window even though its parent is the launcher; the events go to
        // a widget inside it.
        auto *dialog = new QDialog(&run->window);
        dialog->resize(300, 200);
        auto *inside = new QWidget(dialog);
        inside->setGeometry(10, 10, 100, 100);
        dialog->show();
        owner.reset(dialog);
        other = inside;
    } else if (kind == QLatin1String("launcher")) {
        auto *window = new DemoWindow;
        window->resize(300, 200);
        window->show();
        owner.reset(window);
        other = window;
    } else {
        owner.reset(new QObject);
        other = owner.get();
    }

    EventLog log(other);
    // A plain QObject has no screen position, so its global point is simply its local point.
    const Spot otherSpot{other, QPoint(30, 30),
                         other->isWidgetType() ? static_cast<QWidget *>(other)->mapToGlobal(QPoint(30, 30))
                                               : QPoint(30, 30)};
    const QPoint start = windowPos();

    // Pressing and moving there does not move this window.
    if (kind != QLatin1String("launcher")) {
        // In the second-launcher row no press is sent, so that window's log checks only the move
        // and the release.
        press(otherSpot);
        QCOMPARE(log.count(QEvent::MouseButtonPress), 1);
    }
    moveBy(otherSpot, QPoint(17, 19), Qt::LeftButton);
    QCOMPARE(log.count(QEvent::MouseMove), 1);
    release(otherSpot, QPoint(17, 19), Qt::LeftButton);
    QCOMPARE(windowPos(), start);

    // A drag of this window survives a release over there.
    const Spot spot = dragSpot();
    // The press on this window starts a drag, which the filter confirms by handling the press.
    QVERIFY(press(spot));
    release(otherSpot, QPoint(0, 0), Qt::LeftButton);
    // Two releases reached the other object: the one sent earlier and the one sent during this
    // drag.
    QCOMPARE(log.count(QEvent::MouseButtonRelease), 2);
    moveBy(spot, QPoint(21, 12), Qt::LeftButton);
    // The drag is still running after the foreign release: the window moves by the full (21, 12).
    QCOMPARE(windowPos(), start + QPoint(21, 12));
    release(spot, QPoint(21, 12), Qt::LeftButton);
}

void TestDragging::otherEventTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dragging");

    // Each event type gets an idle row and a dragging row.
    for (bool dragging : {false, true}) {
        const char *state = dragging ? "dragging" : "idle";
        QTest::addRow("double-click, %s", state) << int(QEvent::MouseButtonDblClick) << dragging;
        QTest::addRow("wheel, %s", state) << int(QEvent::Wheel) << dragging;
        QTest::addRow("key press, %s", state) << int(QEvent::KeyPress) << dragging;
        QTest::addRow("key release, %s", state) << int(QEvent::KeyRelease) << dragging;
    }
}

void TestDragging::otherEventTypes()
{
    QFETCH(int, type);
    QFETCH(bool, dragging);

    QWidget *central = run->ui.centralWidget;
    const Spot spot = spotOn(central, QPoint(150, 300));
    const QPoint start = windowPos();
    if (dragging)
        press(spot);
    const Qt::MouseButtons held = dragging ? Qt::LeftButton : Qt::NoButton;

    EventLog log(central);
    const QEvent::Type eventType = QEvent::Type(type);
    if (eventType == QEvent::MouseButtonDblClick) {
        // A double-click lists the left button as pressed, in addition to any button held by the
        // drag.
        sendMouse(central, eventType, spot.local, spot.global, Qt::LeftButton, held | Qt::LeftButton);
    } else if (eventType == QEvent::Wheel) {
        // One vertical wheel notch of 120, no pixel delta, no scroll phase and no inversion, with
        // the drag's buttons reported as held.
        QWheelEvent wheel(QPointF(spot.local), QPointF(spot.global), QPoint(), QPoint(0, 120), held,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(central, &wheel);
    } else {
        // A space key event carrying text; KeyPress and KeyRelease rows share this branch.
        QKeyEvent key(eventType, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(central, &key);
    }
    // The event reached the central widget exactly once and the window did not move, so none of
    // these types is swallowed or treated as a drag.
    QCOMPARE(log.count(eventType), 1);
    QCOMPARE(windowPos(), start);

    moveBy(spot, QPoint(6, 4), Qt::LeftButton);
    // A drag that was running survives the event: the next held move still drags the window by (6,
    // 4).
    QCOMPARE(windowPos(), dragging ? start + QPoint(6, 4) : start);
}

QTEST_MAIN(TestDragging)
#include "test_dragging.moc"
