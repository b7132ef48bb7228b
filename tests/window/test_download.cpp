// The simulated download on the wired launcher: ticks, wrap-around, the stop/restart and
// start-game buttons, and the Auto PK / Auto Train notices. Ticks are emitted by hand.

#include "launcherrun.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The exact texts the button and the two labels must show; the labels are compared whole.
const QString runningButton = QStringLiteral("Dừng Lại");
const QString stoppedButton = QStringLiteral("Chạy Lại");
const QString stoppedLine1 = QStringLiteral("Đã dừng cập nhật");
const QString runningLine2 = QStringLiteral("data/world.pak · 8.6 MB/s · PREVIEW");
const QString stoppedLine2 = QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ");
const QString readyLine1 = QStringLiteral("Sẵn sàng vào game · PREVIEW");
const QString autoPkLine2 = QStringLiteral("Auto PK đã sẵn sàng · PREVIEW");
const QString autoTrainLine2 = QStringLiteral("Auto Train đã sẵn sàng · PREVIEW");

// The first line while running: a fixed text and the percentage, e.g. "… · 68%".
QString runningLine1(int percent)
{
    return QStringLiteral("Đang cập nhật tài nguyên · ") + QString::number(percent) + QLatin1Char('%');
}

// What the five widgets show.
struct Shown
{
    // total and current are the two bar values, button is the start/stop text, and line1 and line2
    // are the two message labels.
    int total;
    int current;
    QString button;
    QString line1;
    QString line2;

    // Lets QCOMPARE compare all five values at once; the QTest::toString specialisation below
    // prints both sides when they differ.
    bool operator==(const Shown &other) const
    {
        return total == other.total && current == other.current && button == other.button
            && line1 == other.line1 && line2 == other.line2;
    }
};

Shown shownBy(const Ui_Updater &ui)
{
    return {ui.downloadProgress_Total->value(), ui.downloadProgress_Current->value(), ui.btnStartStop->text(),
            ui.lblUpdateMsg1->text(), ui.lblUpdateMsg2->text()};
}

Shown runningAt(int percent)
{
    // The current bar is percent * 7 % 101; at 68 that is 476 - 4 × 101 = 72.
    return {percent, percent * 7 % 101, runningButton, runningLine1(percent), runningLine2};
}

Shown stoppedAt(int percent)
{
    // Stopping keeps both bar values and changes only the three texts.
    return {percent, percent * 7 % 101, stoppedButton, stoppedLine1, stoppedLine2};
}

// QTest::toString returns a newly allocated C string, which the test framework frees after
// printing it.
char *describe(const Shown &shown)
{
    return QTest::toString(QStringLiteral("[%1 %2 \"%3\" \"%4\" \"%5\"]")
                               .arg(shown.total)
                               .arg(shown.current)
                               .arg(shown.button, shown.line1, shown.line2));
}

} // namespace

namespace QTest {
// QCOMPARE picks this specialisation to print a Shown when a comparison fails.
template<>
char *toString(const Shown &shown)
{
    return describe(shown);
}
} // namespace QTest

class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void currentBarFormula_data();
    void currentBarFormula();
    void ticksAdvanceAndWrap();
    void currentBarVisitsEveryValueOncePerCycle();
    void stopAndRestart();
    void twoClicksWithinOneTick();
    void startGame_data();
    void startGame();
    void autoNotices_data();
    void autoNotices();

private:
    // Emits the progress timer's tick, so the launcher's own connection does the work.
    void tick(int count = 1);

    // Created afresh in init() and destroyed in cleanup(), so every test starts at progress 68 and
    // running.
    std::unique_ptr<LauncherRun> run;
};

void TestDownload::initTestCase()
{
    registerLauncherFonts();
}

void TestDownload::init()
{
    run = std::make_unique<LauncherRun>();
    // The tests drive the ticks themselves; the timer's own firing would race them.
    QVERIFY(run->progressTimer.isActive());
    QCOMPARE(run->progressTimer.interval(), 160);
    QVERIFY(!run->progressTimer.isSingleShot());
    run->progressTimer.stop();
}

void TestDownload::cleanup()
{
    run.reset();
}

// Emitting the timer's timeout signal directly runs the launcher's connected slot before
// invokeMethod returns, so each call is exactly one tick.
void TestDownload::tick(int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(QMetaObject::invokeMethod(&run->progressTimer, "timeout", Qt::DirectConnection));
}

void TestDownload::startState()
{
    QCOMPARE(run->progress, 68);
    QVERIFY(run->running);
    // The download object holds pointers into the run's ui, progress and running, which is how
    // updateDownloadUi and the ticks reach the shared state.
    QCOMPARE(run->download.ui, &run->ui);
    QCOMPARE(run->download.progress, &run->progress);
    QCOMPARE(run->download.running, &run->running);
    QCOMPARE(shownBy(run->ui), runningAt(68));
    QCOMPARE(run->ui.downloadProgress_Current->value(), 72);
    QCOMPARE(run->ui.lblUpdateMsg1->text(), QStringLiteral("Đang cập nhật tài nguyên · 68%"));
}

void TestDownload::currentBarFormula_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("line1");

    // Worked values: 72 × 7 = 504 gives 100, 100 × 7 = 700 gives 94, 15 × 7 = 105 gives 4, and 0
    // stays 0.
    QTest::newRow("68") << 68 << true << 72 << QStringLiteral("Đang cập nhật tài nguyên · 68%");
    QTest::newRow("72") << 72 << true << 100 << QStringLiteral("Đang cập nhật tài nguyên · 72%");
    QTest::newRow("100") << 100 << true << 94 << QStringLiteral("Đang cập nhật tài nguyên · 100%");
    QTest::newRow("0") << 0 << true << 0 << QStringLiteral("Đang cập nhật tài nguyên · 0%");
    QTest::newRow("1") << 1 << true << 7 << QStringLiteral("Đang cập nhật tài nguyên · 1%");
    QTest::newRow("15") << 15 << true << 4 << QStringLiteral("Đang cập nhật tài nguyên · 15%");
    // Stopped rows keep the same current value as running ones; only the texts change.
    QTest::newRow("stopped 68") << 68 << false << 72 << stoppedLine1;
    QTest::newRow("stopped 100") << 100 << false << 94 << stoppedLine1;
}

void TestDownload::currentBarFormula()
{
    QFETCH(int, progress);
    QFETCH(bool, running);
    QFETCH(int, current);
    QFETCH(QString, line1);

    run->progress = progress;
    run->running = running;
    // Renders directly, without a tick, so only the rendering is under test.
    updateDownloadUi(run->download);
    QCOMPARE(run->ui.downloadProgress_Total->value(), progress);
    QCOMPARE(run->ui.downloadProgress_Current->value(), current);
    QCOMPARE(run->ui.lblUpdateMsg1->text(), line1);
    QCOMPARE(run->ui.btnStartStop->text(), running ? runningButton : stoppedButton);
    QCOMPARE(run->ui.lblUpdateMsg2->text(), running ? runningLine2 : stoppedLine2);
    // Rendering reads the state, never writes it.
    QCOMPARE(run->progress, progress);
    QCOMPARE(run->running, running);
}

void TestDownload::ticksAdvanceAndWrap()
{
    // From 68 to 100 takes 32 ticks, each rendering the running texts.
    for (int expected = 69; expected <= 100; ++expected) {
        tick();
        QCOMPARE(run->progress, expected);
        QCOMPARE(shownBy(run->ui), runningAt(expected));
    }
    // 32 ticks after start-up.
    QCOMPARE(run->progress, 100);
    QCOMPARE(run->ui.downloadProgress_Current->value(), 94);
    QCOMPARE(run->ui.lblUpdateMsg1->text(), QStringLiteral("Đang cập nhật tài nguyên · 100%"));

    // One tick past 100 wraps to 0 rather than 101, so progress cycles through the 101 values 0 to
    // 100.
    tick();
    QCOMPARE(run->progress, 0);
    QCOMPARE(run->ui.downloadProgress_Total->value(), 0);
    QCOMPARE(run->ui.downloadProgress_Current->value(), 0);
    QCOMPARE(run->ui.lblUpdateMsg1->text(), QStringLiteral("Đang cập nhật tài nguyên · 0%"));

    tick();
    QCOMPARE(shownBy(run->ui), runningAt(1));
}

void TestDownload::currentBarVisitsEveryValueOncePerCycle()
{
    // 101 ticks make one full cycle back to 68; since 7 and 101 share no factor, percent * 7 % 101
    // takes each value from 0 to 100 exactly once.
    QVector<int> seen(101, 0);
    for (int i = 0; i < 101; ++i) {
        tick();
        QVERIFY(run->progress >= 0 && run->progress <= 100);
        ++seen[run->ui.downloadProgress_Current->value()];
    }
    QCOMPARE(run->progress, 68);
    QCOMPARE(seen, QVector<int>(101, 1));
}

void TestDownload::stopAndRestart()
{
    // 68 + 3 = 71.
    tick(3);
    QCOMPARE(run->progress, 71);

    run->ui.btnStartStop->click();
    QVERIFY(!run->running);
    QCOMPARE(run->progress, 71);
    QCOMPARE(shownBy(run->ui), stoppedAt(71));

    // Ticks while stopped change neither the progress nor anything shown.
    tick(5);
    QCOMPARE(run->progress, 71);
    QCOMPARE(shownBy(run->ui), stoppedAt(71));

    run->ui.btnStartStop->click();
    QVERIFY(run->running);
    QCOMPARE(shownBy(run->ui), runningAt(71));

    // Restarting continues from 71 instead of resetting.
    tick();
    QCOMPARE(shownBy(run->ui), runningAt(72));
}

void TestDownload::twoClicksWithinOneTick()
{
    // Two clicks between ticks stop and restart, so the state returns to running at 69 and the
    // next tick counts as usual.
    tick();
    run->ui.btnStartStop->click();
    run->ui.btnStartStop->click();
    QVERIFY(run->running);
    QCOMPARE(run->progress, 69);
    QCOMPARE(shownBy(run->ui), runningAt(69));
    tick();
    QCOMPARE(shownBy(run->ui), runningAt(70));
}

void TestDownload::startGame_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("while running") << false;
    QTest::newRow("while stopped") << true;
}

void TestDownload::startGame()
{
    QFETCH(bool, stopFirst);

    // 68 + 2 = 70; start-game then stops the download in either row and keeps that value.
    tick(2);
    if (stopFirst)
        run->ui.btnStartStop->click();
    QCOMPARE(run->running, !stopFirst);

    run->ui.btnStartGame->click();
    QVERIFY(!run->running);
    QCOMPARE(run->progress, 70);
    // The current bar at 70 is 490 - 4 × 101 = 86, with the stopped button and second line and the
    // ready first line.
    const Shown ready{70, 70 * 7 % 101, stoppedButton, readyLine1, stoppedLine2};
    QCOMPARE(shownBy(run->ui), ready);

    // Ticks after start-game change nothing, since the download is stopped.
    tick(4);
    QCOMPARE(run->progress, 70);
    QCOMPARE(shownBy(run->ui), ready);

    // A second start while stopped renders the stopped texts and the ready text again.
    run->ui.lblUpdateMsg2->setText(QStringLiteral("x"));
    // The second click writes every text again, which replaces the "x" just set.
    run->ui.btnStartGame->click();
    QCOMPARE(shownBy(run->ui), ready);

    run->ui.btnStartStop->click();
    QVERIFY(run->running);
    QCOMPARE(shownBy(run->ui), runningAt(70));
    tick();
    QCOMPARE(shownBy(run->ui), runningAt(71));
}

void TestDownload::autoNotices_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("running");

    QTest::newRow("Auto PK, running") << QStringLiteral("btnOpenAutoPK") << autoPkLine2 << true;
    QTest::newRow("Auto PK, stopped") << QStringLiteral("btnOpenAutoPK") << autoPkLine2 << false;
    QTest::newRow("Auto Train, running") << QStringLiteral("btnBatAuto") << autoTrainLine2 << true;
    QTest::newRow("Auto Train, stopped") << QStringLiteral("btnBatAuto") << autoTrainLine2 << false;
}

void TestDownload::autoNotices()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, notice);
    QFETCH(bool, running);

    // Found by object name, so the rows can address both notice buttons.
    auto *button = run->window.findChild<QPushButton *>(buttonName);
    QVERIFY(button);
    // 68 + 4 = 72 before the notice.
    tick(4);
    if (!running)
        run->ui.btnStartStop->click();
    const Shown before = shownBy(run->ui);
    const int progressBefore = run->progress;

    // The notice replaces only the second line; the bars, button, first line, progress and running
    // state stay.
    button->click();
    Shown expected = before;
    expected.line2 = notice;
    QCOMPARE(shownBy(run->ui), expected);
    QCOMPARE(run->progress, progressBefore);
    QCOMPARE(run->running, running);

    tick();
    // While running, the next tick renders again and the notice is gone.
    if (running) {
        // Replaced by the next render.
        QCOMPARE(shownBy(run->ui), runningAt(progressBefore + 1));
        return;
    }

    // Stopped: the notice stays through ticks until the next stop/restart or start-game click.
    tick(10);
    QCOMPARE(shownBy(run->ui), expected);
    QCOMPARE(run->progress, progressBefore);

    // Showing the notice and then pressing start-game puts the stopped second line back and shows
    // the ready first line.
    button->click();
    run->ui.btnStartGame->click();
    QCOMPARE(run->ui.lblUpdateMsg2->text(), stoppedLine2);
    QCOMPARE(run->ui.lblUpdateMsg1->text(), readyLine1);

    // A notice after start-game still leaves the ready first line; only the second line changes.
    button->click();
    QCOMPARE(run->ui.lblUpdateMsg1->text(), readyLine1);
    // Restarting renders the running state at the same progress, since the stopped ticks did not
    // advance it.
    run->ui.btnStartStop->click();
    QCOMPARE(shownBy(run->ui), runningAt(progressBefore));
}

QTEST_MAIN(TestDownload)
#include "test_download.moc"
