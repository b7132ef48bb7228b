// --verify run in-process on a whole launcher: what a passing run leaves behind, and how a
// broken control, a missing property or an unwritable report show in the result and in what
// the run tells its user on stderr.
#include "corvaneanimatedframe.h"
#include "launcherrun.h"
#include "stderrcapture.h"
#include "verificationmode.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWebView>
#include <QtTest>

#include <cerrno>

// The lambda runs during static initialisation, before QTEST_MAIN creates the application, which
// is when AA_DisableHighDpiScaling has to be set to take effect.
static const bool highDpiScalingOff = [] {
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    return true;
}();

namespace {

// Counts the dialogs that were shown and closed while it is installed on the application.
class DialogWatcher : public QObject
{
public:
    // The filter is installed on the whole application, so it also sees the dialogs that
    // runVerificationMode creates itself; the destructor removes it again.
    DialogWatcher() { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events sent to QDialog objects are counted; those of every other object pass
        // through uncounted.
        if (qobject_cast<QDialog *>(watched)) {
            if (event->type() == QEvent::Show)
                ++shown;
            else if (event->type() == QEvent::Close)
                ++closed;
        }
        // Returning false never consumes an event, so the dialogs behave as they would without the
        // watcher.
        return false;
    }

    int shown = 0;
    int closed = 0;
};

// Each value is one way run() damages the launcher before the mode starts; ReportFolder also
// unwires Auto Train, so that row has a failing check as well as an unwritable report.
enum class Fault {
    None,
    NoStyleProperty,
    AutoTrainUnwired,
    NoDragFilter,
    HideUnwired,
    ExitUnwired,
    HideAndExitUnwired,
    ReportFolder
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class VerificationModeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
};

void VerificationModeTest::initTestCase()
{
    registerLauncherFonts();
}

void VerificationModeTest::run_data()
{
    // The columns give the checks the report must show as false, whether newsStyleAttempted comes
    // out true, the exit code, and the failure lines expected on stderr.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<bool>("styleAttempted");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");

    // Every row with a single failing check expects this one line, built from a fixed total of 24
    // checks and the failing name.
    const auto failed = [](const QString &checks) {
        return QStringLiteral("--verify: 1 of 24 checks failed: ") + checks;
    };
    QTest::newRow("sound launcher") << Fault::None << QStringList() << true << 0 << QStringList();
    // Clearing the property still gives exit code 0, no messages and no false checks; only
    // newsStyleAttempted in the report turns false, so it is recorded apart from the checks.
    QTest::newRow("style attempt not recorded") << Fault::NoStyleProperty << QStringList() << false << 0
                                                << QStringList();
    QTest::newRow("Auto Train not wired") << Fault::AutoTrainUnwired << QStringList{QStringLiteral("autoTrain")}
                                          << true << 2 << QStringList{failed(QStringLiteral("autoTrain"))};
    QTest::newRow("no drag filter") << Fault::NoDragFilter << QStringList{QStringLiteral("drag")} << true << 2
                                    << QStringList{failed(QStringLiteral("drag"))};
    QTest::newRow("hide not wired") << Fault::HideUnwired << QStringList{QStringLiteral("minimize")} << true << 2
                                    << QStringList{failed(QStringLiteral("minimize"))};
    QTest::newRow("exit not wired") << Fault::ExitUnwired << QStringList{QStringLiteral("close")} << true << 2
                                    << QStringList{failed(QStringLiteral("close"))};
    // An unwritable report raises the exit code from 2 to 4 and adds a second line, after the
    // check failure, carrying the EISDIR text.
    QTest::newRow("report cannot be written, one check false")
        << Fault::ReportFolder << QStringList{QStringLiteral("autoTrain")} << true << 4
        << QStringList{failed(QStringLiteral("autoTrain")),
                       QStringLiteral("cannot write verification.json: ") + qt_error_string(EISDIR)};
    // The message lists minimize before close, while the expected false checks are close then
    // minimize, because falseChecks follows the report's alphabetical key order.
    QTest::newRow("two checks false")
        << Fault::HideAndExitUnwired << QStringList{QStringLiteral("close"), QStringLiteral("minimize")} << true << 2
        << QStringList{QStringLiteral("--verify: 2 of 24 checks failed: minimize, close")};
}

void VerificationModeTest::run()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, failing);
    QFETCH(bool, styleAttempted);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The mode writes verification.json and news-rendered.html into the current folder, so each
    // row works in a fresh temporary folder, and the scope guard restores the old one on every
    // exit, including the early return of a failed QVERIFY.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    LauncherRun launcher;
    launcher.showAndSettle();
    Ui_Updater &ui = launcher.ui;
    // The faults are applied after showAndSettle, so the launcher's own wiring is in place first
    // and then removed.
    switch (fault) {
    case Fault::None:
        break;
    case Fault::NoStyleProperty:
        ui.webView->setProperty("newsStyleAttempted", QVariant());
        break;
    case Fault::AutoTrainUnwired:
    case Fault::ReportFolder:
        // A null receiver and null slot drop every connection made to this button's clicked
        // signal, so the mode's click on it does nothing.
        QObject::disconnect(ui.btnBatAuto, &QAbstractButton::clicked, nullptr, nullptr);
        break;
    case Fault::NoDragFilter:
        // Taking the window off the application's event filters removes the drag handling, which
        // the report shows as the drag check failing.
        qApp->removeEventFilter(&launcher.window);
        break;
    case Fault::HideUnwired:
        QObject::disconnect(ui.btnHide, &QAbstractButton::clicked, nullptr, nullptr);
        break;
    case Fault::ExitUnwired:
        QObject::disconnect(ui.btnExit, &QAbstractButton::clicked, nullptr, nullptr);
        break;
    case Fault::HideAndExitUnwired:
        QObject::disconnect(ui.btnHide, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::disconnect(ui.btnExit, &QAbstractButton::clicked, nullptr, nullptr);
        break;
    }
    // The folder is made after the switch to the temporary folder, so it sits exactly where the
    // mode writes its report.
    if (fault == Fault::ReportFolder)
        QVERIFY(QDir().mkdir(QStringLiteral("verification.json")));

    // Recorded before the run so the test can check at the end that the mode puts the window back
    // where it started.
    const QPoint startPos = launcher.window.pos();
    DialogWatcher dialogs;
    StderrCapture stderrOutput;
    QVERIFY(stderrOutput.isValid());
    // The whole mode runs synchronously inside this call, including the dialog it opens and
    // closes, and returns its exit code.
    const int code = runVerificationMode(launcher.window, launcher.background, launcher.progressTimer,
                                         launcher.download);
    QCOMPARE(stderrOutput.failureLines(), messages);
    QCOMPARE(code, exitCode);

    // The configuration dialog really opened and was closed by the mode's timer.
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(dialogs.closed, 1);

    // What the mode leaves behind.
    QVERIFY(!launcher.progressTimer.isActive());
    QCOMPARE(launcher.running, false);
    QVERIFY(ui.rbtnResolution1024->isChecked());
    QVERIFY(!ui.rbtnResolution800->isChecked());
    QCOMPARE(launcher.background->fixedTimeMs, 1700);
    QCOMPARE(launcher.window.pos(), startPos);
    QVERIFY(!launcher.window.isMinimized());
    // Only the rows with the exit button unwired leave the window visible; in every other row the
    // window ends hidden.
    QCOMPARE(launcher.window.isVisible(), fault == Fault::ExitUnwired || fault == Fault::HideAndExitUnwired);
    QVERIFY(QFile::exists(QStringLiteral("news-rendered.html")));

    // With a folder in the way there is no report to read, so this row ends after checking that
    // the folder is still there.
    if (fault == Fault::ReportFolder) {
        QVERIFY(QFileInfo(QStringLiteral("verification.json")).isDir());
        return;
    }
    QFile file(QStringLiteral("verification.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    // 27 keys: the 24 checks plus passed, newsStyleAttempted and changedPixels, which the loop
    // skips because they are not check results.
    QCOMPARE(report.size(), 27);
    QStringList falseChecks;
    for (auto it = report.begin(); it != report.end(); ++it) {
        if (it.key() == QLatin1String("passed") || it.key() == QLatin1String("newsStyleAttempted")
            || it.key() == QLatin1String("changedPixels"))
            continue;
        // Every other entry must be a boolean; the key is printed when one is not.
        QVERIFY2(it.value().isBool(), qPrintable(it.key()));
        if (!it.value().toBool())
            falseChecks << it.key();
    }
    QCOMPARE(falseChecks, failing);
    QCOMPARE(report.value(QStringLiteral("passed")).toBool(), failing.isEmpty());
    QCOMPARE(report.value(QStringLiteral("newsStyleAttempted")).toBool(), styleAttempted);
    // changedPixels holds the count behind the animation check and must exceed the threshold the
    // comparison uses.
    QVERIFY(report.value(QStringLiteral("changedPixels")).toInt() > AnimationComparison::minimumChangedPixels);
}

QTEST_MAIN(VerificationModeTest)
#include "test_verification_mode.moc"
