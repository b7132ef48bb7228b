// The launcher window in a review run: the application is started with "--tessary-review".

#include "demowindow.h"
#include "launcherrun.h"
#include "reporters.h"
#include "tessarypreviewreview.h"

#include <QPushButton>
#include <QApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// Runs the launcher window with the review switch among the application's arguments. It checks
// that the window is invisible and does not take focus when it is built, and that exactly one
// reporter is attached once the first event loop runs. It also checks that a whole run writes 24
// frames and a runtime.json equal to the reporter's in-memory report. Each test points
// TESSARY_REVIEW_OUTPUT at a "review" subfolder of a fresh temporary folder, so whether that
// subfolder exists tells whether a reporter was created.
class TestReviewMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchArmsTheWindow();
    void windowDestroyedBeforeTheTimer();
    void wholeRunEndsTheEventLoop();
    void closedDuringTheWaitTheReporterStillEndsTheRun();

private:
    std::unique_ptr<QTemporaryDir> output;
};

void TestReviewMode::init()
{
    // A new folder per test keeps one run's frames and report from being seen by the next test.
    // "review" is only named here, not made, so its existence later proves the reporter created
    // it.
    output = std::make_unique<QTemporaryDir>();
    QVERIFY(output->isValid());
    qputenv("TESSARY_REVIEW_OUTPUT", QDir(output->path()).filePath(QStringLiteral("review")).toLocal8Bit());
}

void TestReviewMode::cleanup()
{
    // Destroying the QTemporaryDir removes the folder together with everything a reporter wrote
    // into it.
    output.reset();
}

void TestReviewMode::switchArmsTheWindow()
{
    // Precondition set up by main: without the switch, the window would not arm itself and every
    // later check in this test would fail.
    QVERIFY(QCoreApplication::arguments().contains(QStringLiteral("--tessary-review")));

    DemoWindow window;
    QCOMPARE(window.windowOpacity(), 0.0);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
    // the window's own set-up is untouched
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!window.isVisible());

    // The reporter comes with the first event loop, once.
    QVERIFY(reporters(&window).isEmpty());
    QVERIFY(!QDir(output->path()).exists(QStringLiteral("review")));
    // QTRY_COMPARE spins the event loop until the reporter appears. Waiting another 50 ms and
    // comparing again checks that no second reporter is added later.
    QTRY_COMPARE(reporters(&window).size(), 1);
    QTest::qWait(50);
    QCOMPARE(reporters(&window).size(), 1);
    // The output folder is the environment value exactly as given, here an absolute path.
    QCOMPARE(reporters(&window).first()->outputFolder(), QDir(output->path()).filePath(QStringLiteral("review")));
    QVERIFY(QDir(output->path()).exists(QStringLiteral("review")));
}

void TestReviewMode::windowDestroyedBeforeTheTimer()
{
    // The reporter comes from the event loop, not from the constructor. Deleting the window before
    // any events run means no output folder is made, even after 50 ms of events.
    delete new DemoWindow;
    QTest::qWait(50);
    QVERIFY(!QDir(output->path()).exists(QStringLiteral("review")));
}

void TestReviewMode::wholeRunEndsTheEventLoop()
{
    registerLauncherFonts();
    LauncherRun run;
    QCOMPARE(run.window.windowOpacity(), 0.0);
    // showAndSettle lets the first event loop run, so the reporter already exists before dispatch.
    run.showAndSettle();
    QCOMPARE(reporters(&run.window).size(), 1);
    QCOMPARE(run.dispatch(QCoreApplication::arguments()), 0);
    QCOMPARE(run.window.windowOpacity(), 0.0);

    const QDir dir(QDir(output->path()).filePath(QStringLiteral("review")));
    QCOMPARE(dir.entryList({QStringLiteral("frame-*.png")}, QDir::Files).size(), 24);
    QFile json(dir.filePath(QStringLiteral("runtime.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(json.readAll()).object();
    // The file on disk must equal the report the reporter holds, so nothing was lost or changed in
    // writing it.
    QCOMPARE(report, reporters(&run.window).first()->currentReport());
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("visible_texts")).toArray().size(), 12);
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), true);
}

// A review run whose window is closed during the start-up wait is not cut short: the reporter
// still writes its frames and report and gives the exit code.
void TestReviewMode::closedDuringTheWaitTheReporterStillEndsTheRun()
{
    registerLauncherFonts();
    LauncherRun run;
    // The exit button is clicked 60 ms in, while showAndSettle is still waiting, so the window is
    // closed before dispatch starts.
    QTimer::singleShot(60, run.ui.btnExit, &QAbstractButton::click);
    run.showAndSettle();
    QVERIFY(!run.window.isVisible());
    QCOMPARE(reporters(&run.window).size(), 1);

    QCOMPARE(run.dispatch(QCoreApplication::arguments()), 0);
    QVERIFY(QFile::exists(QDir(output->path()).filePath(QStringLiteral("review/runtime.json"))));
    QCOMPARE(reporters(&run.window).first()->currentReport().value(QStringLiteral("frames")).toInt(), 24);
}

// The application sees "--tessary-review" among its arguments; the test runner gets the
// command line as it was.
int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // Copies the argv pointers so the switch can be appended without touching argv. The trailing
    // nullptr keeps the array null-terminated at index argc, and applicationArgc leaves it out.
    std::vector<char *> applicationArgs(argv, argv + argc);
    // A writable array because QApplication takes char pointers. As a local of main it outlives
    // the application object.
    char reviewSwitch[] = "--tessary-review";
    applicationArgs.push_back(reviewSwitch);
    int applicationArgc = int(applicationArgs.size());
    applicationArgs.push_back(nullptr);
    QApplication application(applicationArgc, applicationArgs.data());

    TestReviewMode test;
    // QTest gets the original argc and argv, so it never sees the review switch as a test option.
    return QTest::qExec(&test, argc, argv);
}

#include "test_review_mode.moc"
