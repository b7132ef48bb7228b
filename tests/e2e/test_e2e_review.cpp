// The built program in a review run: its output folder, runtime.json, exit codes and what a
// failed run tells on stderr. Every run gets its own working directory; all runs go at the
// same time.

#include "failurelines.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>

// Holds one launched review process together with its own two temporary directories and its
// outcome. The log lives in a separate temporary directory so that the working directory contains
// only what the program itself wrote, which lets the tests compare its entries exactly.
struct ReviewRun
{
    QTemporaryDir work;
    QTemporaryDir logs; // beside the working directory, whose entries are checked
    QProcess process;
    // Stays -1 until initTestCase records the exit; it is also -1 when the process did not exit
    // normally, so a crash never matches an expected code.
    int exitCode = -1;
    // Set only in initTestCase, from waitForFinished; a run that timed out keeps false and
    // finishedRun then hands back null.
    bool finished = false;

    QString stderrPath() const { return QDir(logs.path()).filePath(QStringLiteral("stderr.log")); }
    // An unreadable log yields the single line "no log" rather than an empty list, so a comparison
    // with an empty list fails instead of passing silently.
    QStringList failures() const
    {
        QFile log(stderrPath());
        return log.open(QIODevice::ReadOnly) ? failureLines(log.readAll()) : QStringList{QStringLiteral("no log")};
    }
};

// initTestCase starts every run, waits for all of them and stores their outcomes. Each test slot
// then only looks up its run by name and inspects the files and log that run left behind.
class TestE2eReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaultFolder();
    void relativeFolder();
    void emptyVariableUsesDefaultFolder();
    void folderUnderARegularFile();
    void reportFolderInTheWay();
    void reportOnAFullDevice();
    void withSnapshot();

private:
    // Returns null if either temporary directory could not be made; otherwise the run is owned by
    // runs and the pointer stays valid until cleanupTestCase. A null output leaves the variable
    // unset, while a pointer to an empty array sets it to an empty value. prepare runs in the
    // working directory before the process starts.
    ReviewRun *start(const QString &name, const QStringList &arguments, const QByteArray *output,
                     const std::function<void(const QDir &)> &prepare = {});
    ReviewRun *finishedRun(const QString &name);
    void checkCompleteFolder(const QDir &folder, bool reportWritten);

    // Keyed by run name; initTestCase waits on these runs in the map's key order, and a repeated
    // name would replace, and so destroy, an earlier run.
    std::map<QString, std::unique_ptr<ReviewRun>> runs;
    // Filled from the same form class the program uses, so the expected texts follow the form
    // instead of being written out here.
    QMap<QString, QString> buttonTexts; // the form's button texts by object name
};

// Kept static because start receives a pointer to it and relativeFolder rebuilds the expected path
// from the same bytes.
static const QByteArray relativeOutput = "out/nested/review";
// Differs from passing null: the variable is set but empty, which emptyVariableUsesDefaultFolder
// expects to behave like the default.
static const QByteArray emptyOutput = "";
static const QByteArray blockedOutput = "blocker/review";

ReviewRun *TestE2eReview::start(const QString &name, const QStringList &arguments, const QByteArray *output,
                                const std::function<void(const QDir &)> &prepare)
{
    auto run = std::make_unique<ReviewRun>();
    if (!run->work.isValid() || !run->logs.isValid())
        return nullptr;
    if (prepare)
        prepare(QDir(run->work.path()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets every run create its windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removes any inherited value first, so that runs given no output really fall back to the
    // default folder whatever the test's own environment holds.
    environment.remove(QStringLiteral("TESSARY_REVIEW_OUTPUT"));
    if (output)
        environment.insert(QStringLiteral("TESSARY_REVIEW_OUTPUT"), QString::fromLocal8Bit(*output));
    run->process.setProcessEnvironment(environment);
    run->process.setWorkingDirectory(run->work.path());
    // Standard output is discarded; only standard error is kept, in the log that failures() reads.
    run->process.setStandardOutputFile(QProcess::nullDevice());
    run->process.setStandardErrorFile(run->stderrPath());
    run->process.start(QStringLiteral(CORVANE_PREVIEW_EXE), arguments);

    ReviewRun *started = run.get();
    // Ownership moves into the map only after the process has started, so everything the run owns
    // lives until cleanupTestCase.
    runs[name] = std::move(run);
    return started;
}

void TestE2eReview::initTestCase()
{
    // Every run below depends on the built executable being present.
    QVERIFY(QFileInfo(QStringLiteral(CORVANE_PREVIEW_EXE)).isExecutable());
    const QStringList review{QStringLiteral("--tessary-review")};

    // The stale report is 100000 bytes, far longer than a real one, so any leftover bytes past the
    // new content would make the JSON parse in defaultFolder fail.
    QVERIFY(start(QStringLiteral("default"), review, nullptr, [](const QDir &dir) {
        // a report from an earlier, longer run is replaced
        dir.mkpath(QStringLiteral("tessary-review"));
        QFile stale(dir.filePath(QStringLiteral("tessary-review/runtime.json")));
        if (stale.open(QIODevice::WriteOnly))
            stale.write(QByteArray(100000, 'x'));
    }));
    QVERIFY(start(QStringLiteral("relative"), review, &relativeOutput));
    QVERIFY(start(QStringLiteral("empty"), review, &emptyOutput));
    // A regular file named blocker stops the program from creating blocker/review;
    // folderUnderARegularFile expects ENOTDIR and exit code 3.
    QVERIFY(start(QStringLiteral("blocked"), review, &blockedOutput, [](const QDir &dir) {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        if (blocker.open(QIODevice::WriteOnly))
            blocker.write("in the way\n");
    }));
    // A directory sits where the report file must go, so the frames can be written but the report
    // cannot; reportFolderInTheWay expects EISDIR and exit code 4.
    QVERIFY(start(QStringLiteral("report folder"), review, nullptr, [](const QDir &dir) {
        dir.mkpath(QStringLiteral("tessary-review/runtime.json"));
    }));
    // Started only where /dev/full exists; reportOnAFullDevice skips when no run by this name was
    // started.
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        QVERIFY(start(QStringLiteral("full device"), review, nullptr, [](const QDir &dir) {
            dir.mkpath(QStringLiteral("tessary-review"));
            // The symlink lets the report open successfully, while the write through it fails with
            // ENOSPC.
            QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("tessary-review/runtime.json")));
        }));
    }
    QVERIFY(start(QStringLiteral("snapshot"), {QStringLiteral("--tessary-review"), QStringLiteral("--snapshot")},
                  nullptr));

    // The form's own button texts, to compare with what the runs report.
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        buttonTexts.insert(button->objectName(), button->text());

    for (auto &entry : runs) {
        ReviewRun &run = *entry.second;
        // The waits happen one after another, but since every run was started earlier, later waits
        // usually return soon; each run has up to 300000 ms.
        run.finished = run.process.waitForFinished(300000);
        if (!run.finished) {
            // A run that timed out is killed and keeps finished false, so its slot fails at
            // QVERIFY(run) instead of reading a half-written folder.
            run.process.kill();
            run.process.waitForFinished(5000);
        }
        run.exitCode = run.process.exitStatus() == QProcess::NormalExit ? run.process.exitCode() : -1;
    }
}

void TestE2eReview::cleanupTestCase()
{
    // Destroying the runs also destroys their temporary directories.
    runs.clear();
}

// Null both for a name that was never started and for a run that did not finish in time.
ReviewRun *TestE2eReview::finishedRun(const QString &name)
{
    auto found = runs.find(name);
    if (found == runs.end())
        return nullptr;
    ReviewRun *run = found->second.get();
    return run->finished ? run : nullptr;
}

// Converting both images to the same format makes the comparison independent of the format each
// PNG decodes to.
static QImage loadArgb(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Includes hidden and system entries and sorts them by name, so any stray file written by the
// program breaks an exact comparison.
static QStringList entries(const QDir &dir)
{
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Frames, snapshot and icon of a run that captured all its frames.
void TestE2eReview::checkCompleteFolder(const QDir &folder, bool reportWritten)
{
    // Gives frame-000.png to frame-023.png; for example, i = 7 is padded to width 3 with zeros as
    // "frame-007.png". Those names sort before runtime.json, snapshot.png and window-icon.png, so
    // this list is already in the name order entries() returns.
    QStringList expected;
    for (int i = 0; i < 24; ++i)
        expected << QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    expected << QStringLiteral("runtime.json") << QStringLiteral("snapshot.png") << QStringLiteral("window-icon.png");
    QCOMPARE(entries(folder), expected);

    for (int i = 0; i < 24; ++i) {
        const QImage frame(folder.filePath(expected.at(i)));
        QCOMPARE(frame.size(), QSize(960, 640));
        QVERIFY(frame.hasAlphaChannel());
    }
    const QImage first = loadArgb(folder.filePath(QStringLiteral("frame-000.png")));
    QCOMPARE(loadArgb(folder.filePath(QStringLiteral("snapshot.png"))), first);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("window-icon.png"))).size(), QSize(64, 64));
    // runtime.json is always listed above; when the report was not written it must exist as
    // something other than a regular file, such as the directory or the link to /dev/full set up
    // in initTestCase.
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("runtime.json"))).isFile(), reportWritten);
}

void TestE2eReview::defaultFolder()
{
    ReviewRun *run = finishedRun(QStringLiteral("default"));
    QVERIFY(run);
    QCOMPARE(run->exitCode, 0);
    const QDir work(run->work.path());
    // The default folder is the only thing the run creates in its working directory.
    QCOMPARE(entries(work), QStringList{QStringLiteral("tessary-review")});
    const QDir folder(work.filePath(QStringLiteral("tessary-review")));
    checkCompleteFolder(folder, true);

    QFile file(folder.filePath(QStringLiteral("runtime.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject report = document.object();

    // ten members, written in sorted order, indented by four spaces, UTF-8 unescaped
    const QStringList keys{QStringLiteral("background_animated"), QStringLiteral("background_unique_frames"),
                           QStringLiteral("font_families"),       QStringLiteral("font_missing"),
                           QStringLiteral("font_ok"),             QStringLiteral("frames"),
                           QStringLiteral("news_ok"),             QStringLiteral("news_snippet"),
                           QStringLiteral("visible_texts"),       QStringLiteral("window_icon")};
    // QJsonObject keys come back sorted whatever the file's order, so the order written in the
    // file is checked on the raw bytes below.
    QCOMPARE(report.keys(), keys);
    int position = 0;
    for (const QString &key : keys) {
        // Each key must start a line indented by exactly four spaces and appear after the previous
        // key; position starts at 0, and the first key's newline follows the opening brace.
        const int found = bytes.indexOf("\n    \"" + key.toUtf8() + "\": ");
        QVERIFY2(found > position, qPrintable(key));
        position = found;
    }
    QVERIFY(bytes.startsWith("{\n    \"background_animated\": true,\n    \"background_unique_frames\": 24,\n"));
    QVERIFY(bytes.contains("\n    \"frames\": 24,\n"));
    // The button text must appear as raw UTF-8, and the next check rules out any escaped form.
    QVERIFY(bytes.contains(buttonTexts.value(QStringLiteral("btnStartGame")).toUtf8()));
    QVERIFY(!bytes.contains("\\u"));

    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), true);
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), true);
    QCOMPARE(report.value(QStringLiteral("font_ok")).toBool(), true);
    QCOMPARE(report.value(QStringLiteral("font_missing")).toArray(), QJsonArray());
    QVERIFY(!report.value(QStringLiteral("font_families")).toArray().isEmpty());
    QCOMPARE(report.value(QStringLiteral("news_ok")).toBool(), true);
    QCOMPARE(run->failures(), QStringList());

    const QJsonArray texts = report.value(QStringLiteral("visible_texts")).toArray();
    // The layout of the twelve entries: 0 the download line, 1 the start button, 2 the progress
    // line, 3 the stop text, 4 exit, 5 the news text, and 6 to 11 the six buttons listed below.
    QCOMPARE(texts.size(), 12);
    // the simulated download is running: its texts of the moment
    QCOMPARE(texts.at(0).toString(), QStringLiteral("data/world.pak · 8.6 MB/s · PREVIEW"));
    QCOMPARE(texts.at(1).toString(), buttonTexts.value(QStringLiteral("btnStartGame")));
    QVERIFY(texts.at(2).toString().startsWith(QStringLiteral("Đang cập nhật tài nguyên · ")));
    QVERIFY(texts.at(2).toString().endsWith(QLatin1Char('%')));
    QCOMPARE(texts.at(3).toString(), QStringLiteral("Dừng Lại"));
    QCOMPARE(texts.at(4).toString(), buttonTexts.value(QStringLiteral("btnExit")));
    const QString news = texts.at(5).toString().trimmed();
    const QString snippet = report.value(QStringLiteral("news_snippet")).toString();
    // The snippet is the first 120 characters of the trimmed news text, and the next check
    // requires at least 15 of them.
    QCOMPARE(snippet, news.left(120));
    QVERIFY(snippet.size() >= 15);
    const QStringList lastButtons{QStringLiteral("btnHide"),           QStringLiteral("btnBatAuto"),
                                  QStringLiteral("rbtnResolution1024"), QStringLiteral("rbtnResolution800"),
                                  QStringLiteral("btnOpenConfigDlg"),   QStringLiteral("btnOpenAutoPK")};
    for (int i = 0; i < lastButtons.size(); ++i) {
        // Guards against an empty form text, which would make the comparison pass vacuously.
        QVERIFY(!buttonTexts.value(lastButtons.at(i)).isEmpty());
        QCOMPARE(texts.at(6 + i).toString(), buttonTexts.value(lastButtons.at(i)));
    }
}

void TestE2eReview::relativeFolder()
{
    ReviewRun *run = finishedRun(QStringLiteral("relative"));
    QVERIFY(run);
    QCOMPARE(run->exitCode, 0);
    const QDir work(run->work.path());
    // Only the first component of the relative path appears at the top level; checkCompleteFolder
    // then checks the nested folder itself.
    QCOMPARE(entries(work), QStringList{QStringLiteral("out")});
    checkCompleteFolder(QDir(work.filePath(QString::fromLocal8Bit(relativeOutput))), true);
}

void TestE2eReview::emptyVariableUsesDefaultFolder()
{
    ReviewRun *run = finishedRun(QStringLiteral("empty"));
    QVERIFY(run);
    QCOMPARE(run->exitCode, 0);
    // everything lands in the working directory's default folder, nothing beside it
    const QDir work(run->work.path());
    QCOMPARE(entries(work), QStringList{QStringLiteral("tessary-review")});
    checkCompleteFolder(QDir(work.filePath(QStringLiteral("tessary-review"))), true);
}

void TestE2eReview::folderUnderARegularFile()
{
    ReviewRun *run = finishedRun(QStringLiteral("blocked"));
    QVERIFY(run);
    // Exit code 3 is what this run gives when a frame cannot be written.
    QCOMPARE(run->exitCode, 3);
    const QDir work(run->work.path());
    QCOMPARE(entries(work), QStringList{QStringLiteral("blocker")});
    // The message uses the relative path as given in the variable; it is the only failure line,
    // and the whole log is checked.
    QCOMPARE(run->failures(),
             QStringList{QStringLiteral("cannot write blocker/review/frame-000.png: ") + qt_error_string(ENOTDIR)});
    QFile blocker(work.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    // The blocking file is left untouched.
    QCOMPARE(blocker.readAll(), QByteArray("in the way\n"));
}

void TestE2eReview::reportFolderInTheWay()
{
    ReviewRun *run = finishedRun(QStringLiteral("report folder"));
    QVERIFY(run);
    // A run that captured all frames but could not write the report ends with exit code 4.
    QCOMPARE(run->exitCode, 4);
    const QDir folder(QDir(run->work.path()).filePath(QStringLiteral("tessary-review")));
    checkCompleteFolder(folder, false);
    // canonicalPath resolves any symlinks in the temporary path, so the expected text matches the
    // resolved, absolute path the program reports.
    QCOMPARE(run->failures(), QStringList{QStringLiteral("cannot write %1/runtime.json: %2")
                                              .arg(folder.canonicalPath(), qt_error_string(EISDIR))});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("runtime.json"))).isDir());
    // The directory in the way is left in place and empty.
    QCOMPARE(entries(QDir(folder.filePath(QStringLiteral("runtime.json")))), QStringList());
}

void TestE2eReview::reportOnAFullDevice()
{
    // Matches the condition under which initTestCase started this run.
    if (runs.find(QStringLiteral("full device")) == runs.end())
        QSKIP("no /dev/full on this machine");
    ReviewRun *run = finishedRun(QStringLiteral("full device"));
    QVERIFY(run);
    // the report opens but cannot be written: that is a failure, not a success
    QCOMPARE(run->exitCode, 4);
    const QDir folder(QDir(run->work.path()).filePath(QStringLiteral("tessary-review")));
    checkCompleteFolder(folder, false);
    QCOMPARE(run->failures(), QStringList{QStringLiteral("cannot write %1/runtime.json: %2")
                                              .arg(folder.canonicalPath(), qt_error_string(ENOSPC))});
    // The link itself is left in place, still pointing at the device.
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("runtime.json"))).symLinkTarget(), QStringLiteral("/dev/full"));
}

void TestE2eReview::withSnapshot()
{
    ReviewRun *run = finishedRun(QStringLiteral("snapshot"));
    QVERIFY(run);
    // the snapshot mode runs and its exit code is the program's
    QCOMPARE(run->exitCode, 0);
    const QDir work(run->work.path());
    // The still image is written to the working directory rather than to the review folder.
    const QImage still(work.filePath(QStringLiteral("CORVANE_FERROW_demo_ver_1.png")));
    QCOMPARE(still.size(), QSize(960, 640));
    // the reporter made its folder but ended with the window before its first pass
    QCOMPARE(entries(work),
             (QStringList{QStringLiteral("CORVANE_FERROW_demo_ver_1.png"), QStringLiteral("tessary-review")}));
    QCOMPARE(entries(QDir(work.filePath(QStringLiteral("tessary-review")))), QStringList());
    QCOMPARE(run->failures(), QStringList());
}

QTEST_MAIN(TestE2eReview)
#include "test_e2e_review.moc"
