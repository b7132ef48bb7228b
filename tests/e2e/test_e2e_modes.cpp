// Runs the built launcher in its unattended modes (--verify, --animation-frames, --snapshot),
// each run in a fresh working folder, and reads the files and exit codes it leaves and what it
// tells on stderr. Independent runs are started ahead, a few at a time, so that they overlap.
#include "failurelines.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

// How many queued runs past the one being waited for are started alongside it, so that independent
// program runs overlap instead of going one after another.
const int parallelRuns = 6;
// Five minutes per run; a run that takes longer is killed and counts as not having ended normally.
const int runTimeoutMs = 300000;

// For example, 3 gives "CORVANE_FERROW_demo_ver_3.png"; numbers are not zero-padded, so sorted
// listings put 10 before 2.
QString snapshotName(int number)
{
    return QStringLiteral("CORVANE_FERROW_demo_ver_%1.png").arg(number);
}

// A file that cannot be opened reads as an empty array, so a missing file fails any later
// comparison with expected content instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates an existing file; the result is true only when every byte of content was
// written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Every entry of a folder, sub-folders as "name/" followed by their entries, sorted.
QStringList listing(const QString &folder)
{
    QStringList entries;
    // Hidden and system entries are included so that no stray file the program leaves can escape
    // the exact comparisons the tests make against these listings.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Names are relative to folder, so an entry reads like "animation-frames/frame-000.png"
        // whatever the temporary path is.
        QString name = QDir(folder).relativeFilePath(it.filePath());
        // A symbolic link is listed without the slash even when it points at a folder, as with
        // verification.json linked to /dev/full.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            name += QLatin1Char('/');
        entries << name;
    }
    entries.sort();
    return entries;
}

QStringList frameNames()
{
    QStringList names;
    // The 48 names run from "frame-000.png" to "frame-047.png": width 3, base 10, padded with '0',
    // so 7 becomes "frame-007.png".
    for (int i = 0; i < 48; ++i)
        names << QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

// The program, optionally unable to write a single byte into any file: with a file size
// limit of 0 every write to a file fails ("File too large"), whoever runs the test, while
// creating files and folders still works. The signal that the limit would raise is ignored.
class ModeProcess : public QProcess
{
public:
    // Set before start; when false the child is left exactly as QProcess would start it.
    bool noFileSpace = false;

protected:
    // Runs in the child between fork and exec, so the limit and the ignored signal apply to the
    // program only and never to the test itself.
    void setupChildProcess() override
    {
        if (!noFileSpace)
            return;
        // Soft and hard limit are both 0, so an unprivileged program cannot raise the limit again;
        // ignoring SIGXFSZ makes a write fail with EFBIG instead of ending the process.
        const struct rlimit none = {0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        ::signal(SIGXFSZ, SIG_IGN);
    }
};

// Starts the program offscreen in folder, its stdout and stderr appended to logPath, or kept in
// the process's pipe when logPath is empty.
void startProgram(QProcess &program, const QString &folder, const QString &logPath, const QStringList &arguments)
{
    // Starts from the test's own environment so paths and libraries still resolve, then changes
    // only the two variables below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program render its window without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removed so the child never inherits this variable from whatever environment runs the test.
    environment.remove(QStringLiteral("TESSARY_REVIEW_OUTPUT"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    // stdout and stderr become one stream, so the log keeps the order in which the two were
    // written.
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Append lets a second run in the same folder add to the log of the first instead of replacing
    // it.
    if (!logPath.isEmpty())
        program.setStandardOutputFile(logPath, QIODevice::Append);
    // Standard input is the null device, so the program can never block waiting for input.
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(CORVANE_PREVIEW_EXE), arguments);
}

// One run of the program in its own working folder; its output goes to a log kept elsewhere,
// or, when it can write no file at all, through a pipe.
class ModeRun
{
public:
    // Writable sends output to a log file; NoFileSpace keeps it in the pipe, because with a zero
    // file size limit the child could not write a log file either.
    enum Files { Writable, NoFileSpace };

    // prepare, when given, fills the fresh working folder before any start; an empty function
    // counts as success.
    ModeRun(const QStringList &arguments, const std::function<bool(const QDir &)> &prepare, Files files = Writable)
        : arguments(arguments), files(files)
    {
        // Both temporary folders must exist and preparation must succeed; initTestCase fails on
        // any run that is not prepared.
        prepared = work.isValid() && logs.isValid() && (!prepare || prepare(QDir(work.path())));
    }

    // Idempotent, so finish in the test class can start several queued runs and later calls for
    // the same run do nothing.
    void start()
    {
        if (started)
            return;
        started = true;
        launch(process);
    }

    // The exit code, or -1 when the program did not end normally (crash, time-out, no start).
    int finish()
    {
        start();
        return exitCode(process);
    }

    // Once more in the same folder, after the first run has finished.
    int runAgain()
    {
        // Waits for the first run first, so the two runs never overlap in the folder.
        finish();
        // A new local process is needed because a finished QProcess is only reused by starting it
        // again; its output is appended to the same log or to the same piped buffer.
        ModeProcess again;
        launch(again);
        return exitCode(again);
    }

    QString path(const QString &name) const { return QDir(work.path()).filePath(name); }
    QString folder() const { return work.path(); }
    // In NoFileSpace mode this holds only what exitCode has collected, so it is empty before the
    // run has been waited for.
    QByteArray log() const { return files == NoFileSpace ? piped : readAll(logPath()); }
    // Used as the failure message of the tests: the arguments, the working folder and everything
    // the program printed.
    QString describe() const
    {
        return QStringLiteral("%1 in %2; output:\n%3")
            .arg(arguments.join(QLatin1Char(' ')), work.path(), QString::fromUtf8(log()));
    }

    bool prepared = false;

private:
    QString logPath() const { return QDir(logs.path()).filePath(QStringLiteral("output.log")); }

    // Shared by start and runAgain, so both runs get the same arguments, folder, log and file
    // limit.
    void launch(ModeProcess &program) const
    {
        program.noFileSpace = files == NoFileSpace;
        startProgram(program, work.path(), files == Writable ? logPath() : QString(), arguments);
    }

    int exitCode(ModeProcess &program)
    {
        // Also returns false when the program never started, which is how a failed start ends up
        // as -1.
        const bool ended = program.waitForFinished(runTimeoutMs);
        if (!ended) {
            // After a time-out the process is killed and given five more seconds, so it is not
            // left running when the ModeRun is destroyed.
            program.kill();
            program.waitForFinished(5000);
        }
        // The pipe is read only after the process ended, so the whole output is collected at once;
        // += keeps the first run's output when runAgain reads a second time.
        if (files == NoFileSpace)
            piped += program.readAll();
        // A crash gives CrashExit, a kill after a time-out leaves ended false; both yield -1, so
        // no exit code the program chooses can be mistaken for them.
        return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    QStringList arguments;
    Files files;
    // Each run gets its own folder and, separately, its own log folder, so the log never shows up
    // in the listings of the working folder.
    QTemporaryDir work;
    QTemporaryDir logs;
    ModeProcess process;
    QByteArray piped;
    bool started = false;
};

// Puts 200000 bytes (5 times 40000) into each output file, more than either holds, so a second run
// that overwrote without truncating would leave "JUNK" at the end.
bool makeJunk(const QDir &dir)
{
    const QByteArray junk = QByteArray("JUNK ").repeated(40000);
    return writeFile(dir.filePath(QStringLiteral("verification.json")), junk)
        && writeFile(dir.filePath(QStringLiteral("news-rendered.html")), junk);
}

// All 27 members of the report in the order the report must list them, byte-wise sorted by key.
const QStringList reportKeys = {
    QStringLiteral("animationChangesPixels"), QStringLiteral("animationPreservesAlpha"),
    QStringLiteral("artwork"), QStringLiteral("autoPK"), QStringLiteral("autoTrain"),
    QStringLiteral("borderMaxAlphaZero"), QStringLiteral("changedPixels"), QStringLiteral("close"),
    QStringLiteral("configDialog"), QStringLiteral("drag"), QStringLiteral("frameless"), QStringLiteral("icon"),
    QStringLiteral("minimize"), QStringLiteral("newsCardHeight"), QStringLiteral("newsLoaded"),
    QStringLiteral("newsNoBullets"), QStringLiteral("newsNoDefaultLink"), QStringLiteral("newsStyle"),
    QStringLiteral("newsStyleAttempted"), QStringLiteral("newsThumbnail"), QStringLiteral("passed"),
    QStringLiteral("radioLarge"), QStringLiteral("radioSmall"), QStringLiteral("restart"), QStringLiteral("start"),
    QStringLiteral("stop"), QStringLiteral("transparent")};

// These three members are checked on their own; every other key of reportKeys must be the boolean
// true.
const QStringList recordedKeys = {QStringLiteral("changedPixels"), QStringLiteral("newsStyleAttempted"),
                                  QStringLiteral("passed")};

// What one run of the dispatch table is expected to have made.
enum class Made { Verification, Frames, Snapshot };

struct DispatchRow
{
    const char *name;
    QStringList arguments;
    Made made;
};

const std::vector<DispatchRow> &dispatchRows()
{
    // Expected outcomes: --verify wins over the other two modes and --animation-frames over
    // --snapshot, whatever their order; a different case, a single dash, an "=1" suffix or an
    // extra argument are not taken for a mode, so those runs make only a snapshot.
    static const std::vector<DispatchRow> rows = {
        {"--snapshot --verify", {QStringLiteral("--snapshot"), QStringLiteral("--verify")}, Made::Verification},
        {"--animation-frames --verify", {QStringLiteral("--animation-frames"), QStringLiteral("--verify")},
         Made::Verification},
        {"--snapshot --animation-frames", {QStringLiteral("--snapshot"), QStringLiteral("--animation-frames")},
         Made::Frames},
        {"--VERIFY --snapshot", {QStringLiteral("--VERIFY"), QStringLiteral("--snapshot")}, Made::Snapshot},
        {"-verify --snapshot", {QStringLiteral("-verify"), QStringLiteral("--snapshot")}, Made::Snapshot},
        {"--verify=1 --snapshot", {QStringLiteral("--verify=1"), QStringLiteral("--snapshot")}, Made::Snapshot},
        {"--Animation-Frames --snapshot", {QStringLiteral("--Animation-Frames"), QStringLiteral("--snapshot")},
         Made::Snapshot},
        {"--animation-frames=1 --snapshot", {QStringLiteral("--animation-frames=1"), QStringLiteral("--snapshot")},
         Made::Snapshot},
        {"--snapshot beside another argument", {QStringLiteral("extra"), QStringLiteral("--snapshot")},
         Made::Snapshot},
    };
    return rows;
}

// present lists the snapshot numbers already in the folder before the run; expected is the number
// the new snapshot must take.
struct SnapshotRow
{
    const char *name;
    QList<int> present;
    int expected;
};

const std::vector<SnapshotRow> &snapshotRows()
{
    // The run takes the lowest free number: with only 2 present it takes 1, with 1 to 9 present it
    // takes 10.
    static const std::vector<SnapshotRow> rows = {
        {"none present", {}, 1},
        {"1 and 2 present", {1, 2}, 3},
        {"only 2 present", {2}, 1},
        {"1 to 9 present", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
    };
    return rows;
}

// A mode that can write no byte into any file: its exit code and the file its message names.
struct NoFileSpaceRow
{
    const char *name;
    QString argument;
    // The exit code each mode must end with when it can write nothing: 4 for --verify, 3 for both
    // frame modes, 1 for --snapshot.
    int exitCode;
    QString file; // relative to the working folder
};

const std::vector<NoFileSpaceRow> &noFileSpaceRows()
{
    // The frame modes fail on their first frame, so the message names frame-000.png inside each
    // mode's folder.
    static const std::vector<NoFileSpaceRow> rows = {
        {"--verify", QStringLiteral("--verify"), 4, QStringLiteral("verification.json")},
        {"--animation-frames", QStringLiteral("--animation-frames"), 3, QStringLiteral("animation-frames/frame-000.png")},
        {"--snapshot", QStringLiteral("--snapshot"), 1, snapshotName(1)},
        {"--tessary-review", QStringLiteral("--tessary-review"), 3, QStringLiteral("tessary-review/frame-000.png")},
    };
    return rows;
}

QImage alphaOf(const QImage &image)
{
    // Converting to ARGB32 first gives one common source for every stored format; Alpha8 then
    // keeps only the alpha of each pixel, so two results compare equal exactly when the
    // transparency matches pixel for pixel.
    return image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Alpha8);
}

} // namespace

// Registers Made with the meta-type system, which QTest::addColumn<Made> and QFETCH need for the
// dispatch rows.
Q_DECLARE_METATYPE(Made)

class ModesEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void verifyPassesAndReports();
    void verifyTwiceReplacesBothFiles();
    void verifyUnwritableReport_data();
    void verifyUnwritableReport();

    void animationFrames_data();
    void animationFrames();
    void animationFramesBlockedByAFile();

    void snapshotNumbering_data();
    void snapshotNumbering();

    void dispatch_data();
    void dispatch();

    void noFileSpace_data();
    void noFileSpace();
    void snapshotsStartedTogether();

private:
    // Runs are only queued here; nothing starts until finish is called for one of them.
    ModeRun &add(const QString &key, const QStringList &arguments,
                 const std::function<bool(const QDir &)> &prepare = {}, ModeRun::Files files = ModeRun::Writable);
    // Waits for the run under key, after starting it and the next few runs of the queue.
    int finish(const QString &key);
    // Looks a run up by key; an unknown key ends the whole test program with qFatal.
    ModeRun &run(const QString &key);

    // Kept in the order added, which is the order finish starts them in; unique_ptr keeps each
    // ModeRun, with its process and temporary folders, at one address while the vector grows, so
    // returned references stay valid.
    std::vector<std::pair<QString, std::unique_ptr<ModeRun>>> runs;
};

ModeRun &ModesEndToEnd::add(const QString &key, const QStringList &arguments,
                            const std::function<bool(const QDir &)> &prepare, ModeRun::Files files)
{
    // Preparation happens here in the constructor, so every folder is filled before any run
    // starts.
    runs.emplace_back(key, std::make_unique<ModeRun>(arguments, prepare, files));
    return *runs.back().second;
}

ModeRun &ModesEndToEnd::run(const QString &key)
{
    for (auto &entry : runs)
        if (entry.first == key)
            return *entry.second;
    qFatal("no run named %s", qPrintable(key));
}

int ModesEndToEnd::finish(const QString &key)
{
    // Finds the queue position of key; an unknown key leaves index at the end, so the loop below
    // starts every run before run() ends the test with qFatal.
    size_t index = 0;
    while (index < runs.size() && runs[index].first != key)
        ++index;
    // Starts runs 0 to index + 5, those already started being skipped; for the run at index 2 that
    // is runs 0 to 7, so later tests mostly find their runs already under way.
    for (size_t i = 0; i < runs.size() && i < index + parallelRuns; ++i)
        runs[i].second->start();
    return run(key).finish();
}

void ModesEndToEnd::initTestCase()
{
    // Fails at once, naming the path, when the program is missing or not executable.
    QVERIFY2(QFileInfo(QStringLiteral(CORVANE_PREVIEW_EXE)).isExecutable(), CORVANE_PREVIEW_EXE);
    const QStringList verify{QStringLiteral("--verify")};

    add(QStringLiteral("verify"), verify);
    add(QStringLiteral("verify twice"), verify);
    // A folder with a file inside stands where the report goes, so writing the report must fail
    // and the folder must survive.
    add(QStringLiteral("report folder"), verify, [](const QDir &dir) {
        return dir.mkdir(QStringLiteral("verification.json"))
            && writeFile(dir.filePath(QStringLiteral("verification.json/keep.txt")), "keep");
    });
    add(QStringLiteral("report full"), verify, [](const QDir &dir) {
        // Without /dev/full no link is made and preparation still succeeds; verifyUnwritableReport
        // then skips this row.
        return !QFile::exists(QStringLiteral("/dev/full"))
            || QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("verification.json")));
    });

    const QStringList frames{QStringLiteral("--animation-frames")};
    add(QStringLiteral("frames new folder"), frames);
    // A stale 4×4 red frame-007.png, an unrelated notes.txt and a non-image frame-048.png, outside
    // the 48 frames, test that frames are replaced and other files are left alone.
    add(QStringLiteral("frames existing folder"), frames, [](const QDir &dir) {
        QImage stale(4, 4, QImage::Format_ARGB32);
        stale.fill(Qt::red);
        return dir.mkdir(QStringLiteral("animation-frames"))
            && writeFile(dir.filePath(QStringLiteral("animation-frames/notes.txt")), "notes")
            && writeFile(dir.filePath(QStringLiteral("animation-frames/frame-048.png")), "not a still")
            && stale.save(dir.filePath(QStringLiteral("animation-frames/frame-007.png")));
    });
    // A plain file named like the frame folder, so the folder can never be made.
    add(QStringLiteral("frames blocked"), frames, [](const QDir &dir) {
        return writeFile(dir.filePath(QStringLiteral("animation-frames")), "in the way");
    });

    for (const SnapshotRow &row : snapshotRows()) {
        // Copied so the lambda holds its own list; prepare runs inside add, while the row is still
        // alive.
        const QList<int> present = row.present;
        add(QStringLiteral("snapshot %1").arg(QLatin1String(row.name)), {QStringLiteral("--snapshot")},
            [present](const QDir &dir) {
                for (int number : present)
                    if (!writeFile(dir.filePath(snapshotName(number)), QByteArray::number(number)))
                        return false;
                return true;
            });
    }

    for (const DispatchRow &row : dispatchRows())
        add(QStringLiteral("dispatch %1").arg(QLatin1String(row.name)), row.arguments);

    for (const NoFileSpaceRow &row : noFileSpaceRows())
        add(QStringLiteral("no file space %1").arg(QLatin1String(row.name)), {row.argument}, {},
            ModeRun::NoFileSpace);

    // Checked only after all runs are queued, so one failed preparation still names its key.
    for (const auto &entry : runs)
        QVERIFY2(entry.second->prepared, qPrintable(entry.first));
}

void ModesEndToEnd::verifyPassesAndReports()
{
    ModeRun &verify = run(QStringLiteral("verify"));
    // The report key "verify" is first in the queue, so this also starts the next five runs.
    QVERIFY2(finish(QStringLiteral("verify")) == 0, qPrintable(verify.describe()));

    // The members appear one per line, indented by four spaces, sorted by key.
    const QByteArray text = readAll(verify.path(QStringLiteral("verification.json")));
    QStringList order;
    const QRegularExpression member(QStringLiteral("^    \"([A-Za-z]+)\": "), QRegularExpression::MultilineOption);
    for (auto it = member.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        order << it.next().captured(1);
    QCOMPARE(order, reportKeys);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject report = document.object();
    // The order check above cannot see duplicates folded away by the parser; the size must still
    // be 27.
    QCOMPARE(report.size(), 27);

    int checks = 0;
    for (const QString &key : reportKeys) {
        if (recordedKeys.contains(key))
            continue;
        ++checks;
        QVERIFY2(report.value(key).isBool() && report.value(key).toBool(), qPrintable(key));
    }
    // 27 keys less the 3 recorded ones leaves 24 checks, which guards against reportKeys and
    // recordedKeys drifting apart.
    QCOMPARE(checks, 24);
    QVERIFY(report.value(QStringLiteral("passed")).isBool());
    QCOMPARE(report.value(QStringLiteral("passed")).toBool(), true);
    QVERIFY(report.value(QStringLiteral("newsStyleAttempted")).isBool());
    const QJsonValue changed = report.value(QStringLiteral("changedPixels"));
    QVERIFY(changed.isDouble());
    // changedPixels must be a whole number: comparing the double with its integer conversion
    // rejects any fraction.
    QCOMPARE(changed.toDouble(), double(changed.toInt()));
    QVERIFY2(changed.toInt() > 100, qPrintable(QString::number(changed.toInt())));
    // At most 614400, the pixel count of one 960 × 640 image.
    QVERIFY(changed.toInt() <= 960 * 640);

    // The page as rendered: UTF-8 without a byte-order mark, with the text and the style.
    const QByteArray html = readAll(verify.path(QStringLiteral("news-rendered.html")));
    // The three bytes EF BB BF are the UTF-8 byte-order mark, which the page must not start with.
    QVERIFY(!html.startsWith("\xEF\xBB\xBF"));
    QTextCodec::ConverterState state;
    // The converter state counts bytes that are not valid UTF-8, which the next check requires to
    // be zero.
    const QString page = QTextCodec::codecForName("UTF-8")->toUnicode(html.constData(), html.size(), &state);
    QCOMPARE(state.invalidChars, 0);
    QVERIFY(page.startsWith(QLatin1String("<html"), Qt::CaseInsensitive));
    QVERIFY(page.contains(QStringLiteral("Khai Mở")));
    QVERIFY(page.contains(QStringLiteral("corvane-news-style")));
    QVERIFY(page.trimmed().endsWith(QLatin1String("</html>"), Qt::CaseInsensitive));

    // Exactly the two output files and nothing else, so no temporary or leftover file may remain.
    QCOMPARE(listing(verify.folder()),
             (QStringList{QStringLiteral("news-rendered.html"), QStringLiteral("verification.json")}));
    QCOMPARE(failureLines(verify.log()), QStringList());
}

void ModesEndToEnd::verifyTwiceReplacesBothFiles()
{
    ModeRun &verify = run(QStringLiteral("verify twice"));
    QVERIFY2(finish(QStringLiteral("verify twice")) == 0, qPrintable(verify.describe()));
    const QByteArray firstHtml = readAll(verify.path(QStringLiteral("news-rendered.html")));
    QVERIFY(!firstHtml.isEmpty());

    // Junk longer than either file, then a second run in the same folder.
    QVERIFY(makeJunk(QDir(verify.folder())));
    // The second run must succeed even though both files already exist and are larger than what it
    // writes.
    QVERIFY2(verify.runAgain() == 0, qPrintable(verify.describe()));

    const QByteArray report = readAll(verify.path(QStringLiteral("verification.json")));
    const QByteArray html = readAll(verify.path(QStringLiteral("news-rendered.html")));
    QVERIFY(!report.contains("JUNK"));
    QVERIFY(!html.contains("JUNK"));
    const QJsonDocument document = QJsonDocument::fromJson(report);
    QVERIFY(document.isObject());
    QCOMPARE(document.object().size(), 27);
    QCOMPARE(document.object().value(QStringLiteral("passed")).toBool(), true);
    // The page must come out byte for byte the same on both runs.
    QCOMPARE(html, firstHtml);
}

void ModesEndToEnd::verifyUnwritableReport_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("systemError");
    QTest::newRow("verification.json is a folder") << QStringLiteral("report folder") << EISDIR;
    // A link to /dev/full lets the report open but any write fail with "no space left".
    QTest::newRow("verification.json links to /dev/full") << QStringLiteral("report full") << ENOSPC;
}

void ModesEndToEnd::verifyUnwritableReport()
{
    QFETCH(QString, key);
    QFETCH(int, systemError);
    ModeRun &verify = run(key);
    // Checked after the lookup so the run stays queued and prepared even where the row is skipped.
    if (key == QLatin1String("report full") && !QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no /dev/full");

    const int code = finish(key);
    // Exit code 4 means the report could not be written, as in the --verify row of
    // noFileSpaceRows.
    QVERIFY2(code == 4, qPrintable(QStringLiteral("exit code %1, %2").arg(code).arg(verify.describe())));
    // Every check passed: the one line says what could not be written, and why.
    QCOMPARE(failureLines(verify.log()),
             QStringList{QStringLiteral("cannot write verification.json: ") + qt_error_string(systemError)});
    // The checks still ran: the page was written on the way.
    const QByteArray html = readAll(verify.path(QStringLiteral("news-rendered.html")));
    QVERIFY(html.contains("corvane-news-style"));
    // The folder that blocked the report, and the file inside it, must be left exactly as they
    // were.
    if (key == QLatin1String("report folder")) {
        QVERIFY(QFileInfo(verify.path(QStringLiteral("verification.json"))).isDir());
        QCOMPARE(readAll(verify.path(QStringLiteral("verification.json/keep.txt"))), QByteArray("keep"));
    }
}

void ModesEndToEnd::animationFrames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new folder") << QStringLiteral("frames new folder") << false;
    QTest::newRow("existing folder") << QStringLiteral("frames existing folder") << true;
}

void ModesEndToEnd::animationFrames()
{
    QFETCH(QString, key);
    QFETCH(bool, existing);
    ModeRun &frames = run(key);
    QVERIFY2(finish(key) == 0, qPrintable(frames.describe()));

    QStringList expected;
    for (const QString &name : frameNames())
        expected << QStringLiteral("animation-frames/") + name;
    // In the existing folder the two foreign files stay; frame-007.png is only among the 48 frame
    // names.
    if (existing)
        expected << QStringLiteral("animation-frames/frame-048.png") << QStringLiteral("animation-frames/notes.txt");
    // The folder itself appears in the listing as "animation-frames/".
    expected << QStringLiteral("animation-frames/");
    expected.sort();
    QCOMPARE(listing(frames.folder()), expected);

    if (existing) {
        QCOMPARE(readAll(frames.path(QStringLiteral("animation-frames/notes.txt"))), QByteArray("notes"));
        QCOMPARE(readAll(frames.path(QStringLiteral("animation-frames/frame-048.png"))), QByteArray("not a still"));
    }

    QImage firstAlpha;
    QImage previous;
    for (const QString &name : frameNames()) {
        const QString path = frames.path(QStringLiteral("animation-frames/") + name);
        // The eight bytes of the PNG signature prove each frame really is PNG, not just readable
        // by some loader.
        QVERIFY2(readAll(path).startsWith("\x89PNG\r\n\x1a\n"), qPrintable(name));
        const QImage still = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!still.isNull(), qPrintable(name));
        QCOMPARE(still.size(), QSize(960, 640));
        // Checked on the file as loaded, since the ARGB32 conversion would always report an alpha
        // channel.
        QVERIFY2(QImage(path).hasAlphaChannel(), qPrintable(name));
        const QImage alpha = alphaOf(still);
        if (firstAlpha.isNull())
            firstAlpha = alpha;
        // The first frame sets the reference, so every frame must share frame-000.png's
        // transparency exactly.
        QVERIFY2(alpha == firstAlpha, qPrintable(name + QStringLiteral(": alpha differs from frame-000.png")));
        // Consecutive frames must differ, so an animation stuck on one image fails.
        QVERIFY2(previous.isNull() || still != previous, qPrintable(name + QStringLiteral(": same as the one before")));
        previous = still;
    }
    QCOMPARE(failureLines(frames.log()), QStringList());
}

void ModesEndToEnd::animationFramesBlockedByAFile()
{
    ModeRun &frames = run(QStringLiteral("frames blocked"));
    const int code = finish(QStringLiteral("frames blocked"));
    // Exit code 3 for frames that cannot be written, as in the noFileSpace rows.
    QVERIFY2(code == 3, qPrintable(QStringLiteral("exit code %1, %2").arg(code).arg(frames.describe())));
    // Nothing is made next to the blocking file, and the file has no slash because it is not a
    // folder.
    QCOMPARE(listing(frames.folder()), QStringList{QStringLiteral("animation-frames")});
    QCOMPARE(readAll(frames.path(QStringLiteral("animation-frames"))), QByteArray("in the way"));
    // ENOTDIR because a path goes through a regular file where a folder is needed.
    QCOMPARE(failureLines(frames.log()),
             QStringList{QStringLiteral("cannot write animation-frames/frame-000.png: ") + qt_error_string(ENOTDIR)});
}

void ModesEndToEnd::snapshotNumbering_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("expected");
    for (const SnapshotRow &row : snapshotRows())
        QTest::newRow(row.name) << QStringLiteral("snapshot %1").arg(QLatin1String(row.name)) << row.present
                                << row.expected;
}

void ModesEndToEnd::snapshotNumbering()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, present);
    QFETCH(int, expected);
    ModeRun &snapshot = run(key);
    QVERIFY2(finish(key) == 0, qPrintable(snapshot.describe()));

    QStringList names{snapshotName(expected)};
    for (int number : present) {
        names << snapshotName(number);
        // Each file already present must keep the content it was given, its number as text.
        QCOMPARE(readAll(snapshot.path(snapshotName(number))), QByteArray::number(number));
    }
    // Sorted like listing, where "_10" comes before "_2".
    names.sort();
    QCOMPARE(listing(snapshot.folder()), names);

    const QImage still(snapshot.path(snapshotName(expected)));
    QVERIFY(!still.isNull());
    QCOMPARE(still.size(), QSize(960, 640));
    QVERIFY(still.hasAlphaChannel());
    QCOMPARE(failureLines(snapshot.log()), QStringList());
}

void ModesEndToEnd::dispatch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Made>("made");
    for (const DispatchRow &row : dispatchRows())
        QTest::newRow(row.name) << QStringLiteral("dispatch %1").arg(QLatin1String(row.name)) << row.made;
}

void ModesEndToEnd::dispatch()
{
    QFETCH(QString, key);
    QFETCH(Made, made);
    ModeRun &dispatched = run(key);
    QVERIFY2(finish(key) == 0, qPrintable(dispatched.describe()));

    const QStringList entries = listing(dispatched.folder());
    // Made picks which outputs are expected; in each case the listing must hold only that mode's
    // files.
    switch (made) {
    case Made::Verification:
        QCOMPARE(entries, (QStringList{QStringLiteral("news-rendered.html"), QStringLiteral("verification.json")}));
        break;
    case Made::Frames: {
        QStringList expected{QStringLiteral("animation-frames/")};
        for (const QString &name : frameNames())
            expected << QStringLiteral("animation-frames/") + name;
        expected.sort();
        QCOMPARE(entries, expected);
        break;
    }
    case Made::Snapshot:
        QCOMPARE(entries, QStringList{snapshotName(1)});
        // The snapshot must be a real 960 × 640 image, not just a file with the right name.
        QCOMPARE(QImage(dispatched.path(snapshotName(1))).size(), QSize(960, 640));
        break;
    }
    QCOMPARE(failureLines(dispatched.log()), QStringList());
}

void ModesEndToEnd::noFileSpace_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("file");
    for (const NoFileSpaceRow &row : noFileSpaceRows())
        QTest::newRow(row.name) << QStringLiteral("no file space %1").arg(QLatin1String(row.name)) << row.exitCode
                                << row.file;
}

void ModesEndToEnd::noFileSpace()
{
    QFETCH(QString, key);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    ModeRun &mode = run(key);
    const int code = finish(key);
    // The codes come from noFileSpaceRows; a crash or a time-out shows up here as -1.
    QVERIFY2(code == exitCode, qPrintable(QStringLiteral("exit code %1, %2").arg(code).arg(mode.describe())));

    // One line names the file and the system's reason. The review names its files by the
    // folder it made from the working directory.
    QString named = file;
    if (file.startsWith(QLatin1String("tessary-review/")))
        named = QDir(mode.folder()).canonicalPath() + QLatin1Char('/') + file;
    // EFBIG is the error a write beyond the zero size limit gets once SIGXFSZ is ignored.
    QCOMPARE(failureLines(mode.log()), QStringList{QStringLiteral("cannot write %1: %2").arg(named, qt_error_string(EFBIG))});

    // A snapshot that could not be written leaves nothing behind, not even its empty name.
    if (key.endsWith(QLatin1String("--snapshot")))
        QCOMPARE(listing(mode.folder()), QStringList());
}

void ModesEndToEnd::snapshotsStartedTogether()
{
    // Eight runs in one folder, all started at once: each claims a number of its own.
    const int count = 8;
    // Not queued through ModeRun, because all eight runs share one folder and need separate logs.
    QTemporaryDir work;
    QTemporaryDir logs;
    QVERIFY(work.isValid() && logs.isValid());
    // A snapshot number 3 is taken beforehand, so concurrent runs must both fill gaps and step
    // over it.
    QVERIFY(writeFile(QDir(work.path()).filePath(snapshotName(3)), "earlier"));

    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < count; ++i) {
        programs.push_back(std::make_unique<QProcess>());
        // Each run logs to its own file named after its index, so the output of a failing run can
        // be told apart.
        startProgram(*programs.back(), work.path(), QDir(logs.path()).filePath(QString::number(i)),
                     {QStringLiteral("--snapshot")});
    }
    for (int i = 0; i < count; ++i) {
        QProcess &program = *programs[size_t(i)];
        const bool ended = program.waitForFinished(runTimeoutMs);
        if (!ended)
            program.kill();
        // The log is read before the check so a failing run shows its own output as the message.
        const QByteArray output = readAll(QDir(logs.path()).filePath(QString::number(i)));
        QVERIFY2(ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, output.constData());
        QCOMPARE(failureLines(output), QStringList());
    }

    // The gaps are filled first: 1, 2, then 4 to 9 around the earlier 3.
    QStringList expected;
    // Numbers 1 to 9, count + 1 files: the 8 new snapshots plus the earlier 3.
    for (int number = 1; number <= count + 1; ++number)
        expected << snapshotName(number);
    expected.sort();
    QCOMPARE(listing(work.path()), expected);
    // The earlier file must keep its content, so no run may write over a number that is taken.
    QCOMPARE(readAll(QDir(work.path()).filePath(snapshotName(3))), QByteArray("earlier"));
    for (int number = 1; number <= count + 1; ++number) {
        if (number == 3)
            continue;
        const QImage still(QDir(work.path()).filePath(snapshotName(number)));
        // Every new number holds a full 960 × 640 image, so no two runs shared one number.
        QVERIFY2(still.size() == QSize(960, 640), qPrintable(snapshotName(number)));
    }
}

QTEST_MAIN(ModesEndToEnd)
#include "test_e2e_modes.moc"
