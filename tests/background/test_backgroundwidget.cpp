// The background widget as an object: where createAnimatedBackground puts it, its timer, when
// the tick asks for a repaint, its clock, and what it does with artwork it cannot read.

#include "corvaneanimatedframe.h"
#include "launcherrun.h"
#include "ui_updater.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Resource path given to every widget these tests build directly, so each one loads the same
// artwork as the launcher's form.
const char kArtwork[] = ":/corvane_ferrow/background-v1.png";
// The window size every background here is expected to fill exactly, from its origin.
const QSize kWindowSize(960, 640);

// Counts the paint events and mouse presses that reach one widget.
class EventCounter : public QObject
{
public:
    // The filter is installed at construction, so only events after that point are counted; tests
    // also zero paints themselves to skip those from settling.
    explicit EventCounter(QWidget *widget) { widget->installEventFilter(this); }

    int paints = 0;
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false passes every event on, so counting never changes what the widget
        // receives or draws.
        return false;
    }
};

// A bare window with a central widget, like the launcher's but without the form.
struct BareWindow
{
    // Builds the background with the launcher's light colour, plaque rectangle and ring centre,
    // then finds it by object name; if no child carries that name, background ends up null.
    explicit BareWindow(const QString &artwork = QString::fromLatin1(kArtwork))
    {
        window.resize(kWindowSize);
        central = new QWidget(&window);
        createAnimatedBackground(central, artwork, QColor(81, 255, 173), QRectF(649, 783, 256, 66), QPointF(365, 275));
        background = static_cast<CorvaneAnimatedFrame *>(
            window.findChild<QWidget *>(QStringLiteral("corvaneAnimatedFrame")));
    }

    // Returns false when the window is never exposed; the 100 ms wait lets the first show's paints
    // pass before a test starts counting.
    bool showAndSettle()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QTest::qWait(100);
        return true;
    }

    // The central widget and the background are children of window, so they are destroyed with it;
    // central and background are plain pointers that own nothing.
    QWidget window;
    QWidget *central = nullptr;
    CorvaneAnimatedFrame *background = nullptr;
};

// Direct children only, so a timer belonging to some nested widget would not be counted against
// the background's single timer.
QList<QTimer *> timersOf(QWidget *widget)
{
    return widget->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

// Collects the messages that Qt or the program write while it lives.
class MessageCollector
{
public:
    // The list is cleared first so each collector sees only its own messages; the previous handler
    // is kept and put back by the destructor.
    MessageCollector()
    {
        messages().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            messages() << text;
        });
    }
    ~MessageCollector() { qInstallMessageHandler(previous); }

    // A function-local static, because the handler is a capture-free lambda converted to a plain
    // function pointer and cannot reach a member.
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler previous = nullptr;
};

} // namespace

class TestBackgroundWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createdBehindTheForm();
    void passiveTowardsTheMouse();
    void timerDrivesTheTick();
    void tickRepaintsOnlyWhenAnimatingAndSeen_data();
    void tickRepaintsOnlyWhenAnimatingAndSeen();
    void freezingNeedsAnUpdate();
    void clockRunsFromConstruction();
    void unreadableArtworkDrawsNothing();
    void destroyedWithTheWindow();
};

// Fonts are registered once before any LauncherRun builds the form.
void TestBackgroundWidget::initTestCase()
{
    registerLauncherFonts();
}

void TestBackgroundWidget::createdBehindTheForm()
{
    LauncherRun run;
    QWidget *central = run.ui.centralWidget;

    const QList<QWidget *> found = run.window.findChildren<QWidget *>(QStringLiteral("corvaneAnimatedFrame"));
    QCOMPARE(found.size(), 1);
    auto *background = dynamic_cast<CorvaneAnimatedFrame *>(found.first());
    QVERIFY(background);
    QCOMPARE(background, run.background);

    QCOMPARE(background->parentWidget(), central);
    QVERIFY(!background->isWindow());
    QCOMPARE(background->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QCOMPARE(central->size(), kWindowSize);
    // -1 means the frame follows the running clock rather than a frozen time.
    QCOMPARE(background->fixedTimeMs, -1);

    // Bottom-most: the first widget among the central widget's children, behind the form's.
    QWidget *firstChild = nullptr;
    int widgetChildren = 0;
    // children() lists in creation order, which is also stacking order, so the first widget child
    // is drawn first, beneath the rest.
    for (QObject *child : central->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child)) {
            if (!firstChild)
                firstChild = widget;
            ++widgetChildren;
        }
    }
    QCOMPARE(firstChild, background);
    // More than one widget child proves the form's widgets exist on top of the background.
    QVERIFY(widgetChildren > 1);

    run.showAndSettle();
    QCOMPARE(central->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QCOMPARE(background->geometry(), QRect(QPoint(0, 0), kWindowSize));
    QVERIFY(background->isVisible());
}

void TestBackgroundWidget::passiveTowardsTheMouse()
{
    BareWindow bare;
    QVERIFY(bare.background->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(bare.background->testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(bare.showAndSettle());

    EventCounter onCentral(bare.central);
    EventCounter onBackground(bare.background);
    // childAt skips mouse-transparent widgets, so the window's middle resolves to central, and the
    // press below must land there.
    QCOMPARE(bare.window.childAt(480, 320), bare.central);
    QTest::mousePress(bare.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(480, 320));
    QTest::mouseRelease(bare.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(480, 320));
    QCOMPARE(onCentral.presses, 1);
    QCOMPARE(onBackground.presses, 0);
}

void TestBackgroundWidget::timerDrivesTheTick()
{
    BareWindow bare;
    const QList<QTimer *> timers = timersOf(bare.background);
    QCOMPARE(timers.size(), 1);
    QTimer *timer = timers.first();
    QCOMPARE(timer->objectName(), QStringLiteral("corvaneAnimationTimer"));
    // A 40 ms interval gives about 25 ticks a second.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), 40);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());

    // It ticks while the widget is hidden, too, without drawing anything.
    EventCounter counter(bare.background);
    QSignalSpy ticks(timer, &QTimer::timeout);
    QVERIFY(ticks.wait(200));
    QTest::qWait(100);
    QCOMPARE(counter.paints, 0);
}

void TestBackgroundWidget::tickRepaintsOnlyWhenAnimatingAndSeen_data()
{
    QTest::addColumn<int>("fixedTimeMs");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("repaints");

    QTest::newRow("animating") << -1 << "shown" << true;
    QTest::newRow("any negative time animates") << -5 << "shown" << true;
    // Any negative time, down to INT_MIN, counts as animating.
    QTest::newRow("most negative time") << INT_MIN << "shown" << true;
    QTest::newRow("frozen at 0") << 0 << "shown" << false;
    QTest::newRow("frozen at 1700") << 1700 << "shown" << false;
    QTest::newRow("hidden") << -1 << "hidden" << false;
    QTest::newRow("window minimised") << -1 << "minimised" << false;
}

void TestBackgroundWidget::tickRepaintsOnlyWhenAnimatingAndSeen()
{
    QFETCH(int, fixedTimeMs);
    QFETCH(QString, state);
    QFETCH(bool, repaints);

    BareWindow bare;
    QVERIFY(bare.showAndSettle());
    EventCounter counter(bare.background);

    bare.background->fixedTimeMs = fixedTimeMs;
    if (state == QLatin1String("hidden"))
        bare.background->hide();
    else if (state == QLatin1String("minimised"))
        bare.window.showMinimized();
    // Lets the hide or minimise take effect before the state is checked.
    QTest::qWait(50);
    QVERIFY(bare.background->isVisible() == (state != QLatin1String("hidden")));
    QVERIFY(bare.window.isMinimized() == (state == QLatin1String("minimised")));

    // Zeroed after settling, so only paints the ticks cause from here on are counted.
    counter.paints = 0;
    if (repaints) {
        // About one repaint per 40 ms tick.
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 3, 2000);
    } else {
        // 300 ms spans about seven ticks; not one of them may repaint.
        QTest::qWait(300);
        QCOMPARE(counter.paints, 0);

        // Back to animating and in view: the ticks repaint again.
        bare.background->fixedTimeMs = -1;
        bare.background->show();
        bare.window.showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 3, 2000);
    }
}

void TestBackgroundWidget::freezingNeedsAnUpdate()
{
    BareWindow bare;
    QVERIFY(bare.showAndSettle());
    EventCounter counter(bare.background);

    // Once frozen, ticks stop repainting; an explicit update must then give exactly one paint, and
    // no more follow.
    bare.background->fixedTimeMs = 0;
    QTest::qWait(50);
    counter.paints = 0;
    QTest::qWait(200);
    QCOMPARE(counter.paints, 0);

    bare.background->update();
    QTRY_COMPARE(counter.paints, 1);
    QTest::qWait(200);
    QCOMPARE(counter.paints, 1);
}

void TestBackgroundWidget::clockRunsFromConstruction()
{
    // The clock starts inside the constructor, between these two timers' starts.
    QElapsedTimer beforeConstruction;
    beforeConstruction.start();
    CorvaneAnimatedFrame background(nullptr, QString::fromLatin1(kArtwork), QColor(81, 255, 173),
                                    QRectF(649, 783, 256, 66), QPointF(365, 275));
    QElapsedTimer afterConstruction;
    afterConstruction.start();
    background.resize(kWindowSize);

    // Frozen for a while, then animating again: the clock was never stopped or restarted.
    background.fixedTimeMs = 1700;
    background.grab();
    QTest::qWait(250);
    background.fixedTimeMs = -1;
    // The widget's clock at the grab lies between these two readings: earliest is read from the
    // later-started timer before grabbing, latest from the earlier-started one after. If they read
    // 253 and 260, the frame must match a frozen frame at some ms from 253 to 260.
    const qint64 earliest = afterConstruction.elapsed();
    const QImage frame = background.grab().toImage();
    const qint64 latest = beforeConstruction.elapsed();
    // At least 250 ms passed while frozen; a clock restarted on unfreezing would read near 0 and
    // match no frame in the window.
    QVERIFY(earliest >= 250);

    CorvaneAnimatedFrame reference(nullptr, QString::fromLatin1(kArtwork), QColor(81, 255, 173),
                                   QRectF(649, 783, 256, 66), QPointF(365, 275));
    reference.resize(kWindowSize);
    bool matched = false;
    // Each candidate millisecond is tried as a frozen time on a second widget until one gives the
    // identical image.
    for (qint64 ms = earliest; ms <= latest && !matched; ++ms) {
        reference.fixedTimeMs = int(ms);
        matched = reference.grab().toImage() == frame;
    }
    QVERIFY2(matched, qPrintable(QStringLiteral("no frame between %1 and %2 ms").arg(earliest).arg(latest)));
}

void TestBackgroundWidget::unreadableArtworkDrawsNothing()
{
    MessageCollector collector;
    {
        // Even with an unreadable path the widget is created, fills the window and keeps its one
        // timer.
        BareWindow bare(QStringLiteral("/nonexistent/background-v1.png"));
        QVERIFY(bare.background);
        QCOMPARE(bare.background->geometry(), QRect(QPoint(0, 0), kWindowSize));
        QCOMPARE(timersOf(bare.background).size(), 1);

        // -1 is included so the live clock's frame is checked as well as frozen ones.
        for (const int ms : {0, 1700, -1}) {
            bare.background->fixedTimeMs = ms;
            const QImage frame = bare.background->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(frame.size(), kWindowSize);
            QImage transparent(kWindowSize, QImage::Format_ARGB32);
            transparent.fill(0);
            QCOMPARE(frame, transparent);
        }

        // Shown and animating: the ticks repaint, every paint draws nothing.
        QVERIFY(bare.showAndSettle());
        EventCounter counter(bare.background);
        QTRY_VERIFY(counter.paints >= 3);
    }
    // The collector is still installed here, so any warning from the failed load or from painting
    // would be listed.
    QVERIFY2(MessageCollector::messages().isEmpty(), qPrintable(MessageCollector::messages().join('\n')));
}

void TestBackgroundWidget::destroyedWithTheWindow()
{
    // Held in a unique_ptr so the window can be destroyed at a chosen point while the QPointers
    // watch.
    auto bare = std::make_unique<BareWindow>();
    QVERIFY(bare->showAndSettle());
    QPointer<CorvaneAnimatedFrame> background = bare->background;
    QPointer<QTimer> timer = timersOf(bare->background).first();
    QVERIFY(timer->isActive());

    // QPointer turns null when its object is destroyed, so both checks show the widget and its
    // timer went with the window.
    bare.reset();
    QVERIFY(background.isNull());
    QVERIFY(timer.isNull());
    // Runs the event loop briefly after the window is gone, with no widget or timer left to
    // receive ticks.
    QTest::qWait(100);
}

QTEST_MAIN(TestBackgroundWidget)
#include "test_backgroundwidget.moc"
