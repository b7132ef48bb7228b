// The still-image modes run in-process on a whole launcher: snapshot numbering, the fixed
// snapshot state, the stop at the first still that cannot be saved, and what a failed run
// tells its user on stderr.
#include "corvaneanimatedframe.h"
#include "launcherrun.h"
#include "stderrcapture.h"
#include "stillmodes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <memory>

// The program turns high-DPI scaling off before its application object exists; so do we.
static const bool highDpiScalingOff = [] {
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    return true;
}();

namespace {

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("old");
}

QString snapshotName(int number)
{
    return QStringLiteral("CORVANE_FERROW_demo_ver_%1.png").arg(number);
}

// Makes a temporary folder the working directory for the lifetime of the object.
class WorkingFolder
{
public:
    WorkingFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    bool isValid() const { return folder.isValid() && QDir::currentPath() == QDir(folder.path()).canonicalPath(); }
    QDir dir() const { return QDir(folder.path()); }

private:
    QTemporaryDir folder;
    QString previous;
};

} // namespace

class StillModesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void claimedName_data();
    void claimedName();
    void snapshotLeavesTheFixedState();
    void snapshotInAFolderThatIsGone();
    void animationFramesStopAtTheFirstFailedSave();
};

void StillModesTest::initTestCase()
{
    registerLauncherFonts();
}

void StillModesTest::claimedName_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    QStringList oneToNine;
    for (int n = 1; n <= 9; ++n)
        oneToNine << snapshotName(n);

    QTest::newRow("empty folder") << QStringList() << snapshotName(1);
    QTest::newRow("1 and 2 present") << QStringList{snapshotName(1), snapshotName(2)} << snapshotName(3);
    QTest::newRow("only 2 present") << QStringList{snapshotName(2)} << snapshotName(1);
    QTest::newRow("1 to 9 present") << oneToNine << snapshotName(10);
    QTest::newRow("a leading zero is another name")
        << QStringList{QStringLiteral("CORVANE_FERROW_demo_ver_01.png")} << snapshotName(1);
    QTest::newRow("other letter case is another name")
        << QStringList{QStringLiteral("corvane_ferrow_demo_ver_1.png")} << snapshotName(1);
    QTest::newRow("a folder takes the name") << QStringList{snapshotName(1) + QStringLiteral("/")} << snapshotName(2);
    // A link is never written through, not even one that leads nowhere.
    QTest::newRow("a dangling link takes the name")
        << QStringList{snapshotName(1) + QStringLiteral("@")} << snapshotName(2);
}

void StillModesTest::claimedName()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);

    WorkingFolder work;
    QVERIFY(work.isValid());
    for (const QString &name : present) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(work.dir().mkdir(name.chopped(1)));
        else if (name.endsWith(QLatin1Char('@')))
            QVERIFY(QFile::link(work.dir().filePath(QStringLiteral("missing/still.png")), name.chopped(1)));
        else
            touch(name);
    }
    QStringList after = work.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    after << expected;
    after.sort();

    QFile file;
    QVERIFY(claimSnapshotFile(file));
    QCOMPARE(file.fileName(), expected);
    QVERIFY(file.isOpen());
    QVERIFY(file.isWritable());
    file.close();

    // The name is taken at once, as an empty file; nothing else changed.
    const QFileInfo claimed(expected);
    QVERIFY(claimed.isFile() && !claimed.isSymLink());
    QCOMPARE(claimed.size(), 0);
    QStringList entries = work.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    QCOMPARE(entries, after);
    QVERIFY(!work.dir().exists(QStringLiteral("missing")));

    // The next claim in the same folder takes another name.
    QFile next;
    QVERIFY(claimSnapshotFile(next));
    QVERIFY(next.fileName() != expected);
}

void StillModesTest::snapshotLeavesTheFixedState()
{
    WorkingFolder work;
    QVERIFY(work.isValid());
    touch(snapshotName(1));

    LauncherRun run;
    run.showAndSettle();
    QVERIFY(run.background);
    QVERIFY(run.progressTimer.isActive());
    // Start from another state so that the mode has to set every part of it.
    run.progress = 90;
    run.running = true;

    QCOMPARE(runSnapshotMode(run.window, run.background, run.progressTimer, run.download), 0);

    QVERIFY(!run.progressTimer.isActive());
    QCOMPARE(run.background->fixedTimeMs, 1600);
    QCOMPARE(run.progress, 68);
    QCOMPARE(run.running, false);
    QCOMPARE(run.ui.downloadProgress_Total->value(), 68);
    QCOMPARE(run.ui.downloadProgress_Current->value(), 72);
    QCOMPARE(run.ui.btnStartStop->text(), QStringLiteral("Chạy Lại"));
    QCOMPARE(run.ui.lblUpdateMsg1->text(), QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game"));
    QCOMPARE(run.ui.lblUpdateMsg2->text(), QStringLiteral("PREVIEW · Hiệu ứng động 25 FPS"));
    QVERIFY(run.window.isVisible());

    // The still went under the first free number, the existing file is untouched.
    QFile old(snapshotName(1));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    const QImage still(snapshotName(2));
    QVERIFY(!still.isNull());
    QCOMPARE(still.size(), QSize(960, 640));
    QVERIFY(still.hasAlphaChannel());
    QVERIFY(!QFile::exists(snapshotName(3)));

    // A second snapshot takes the next number and shows the same frozen state.
    QCOMPARE(runSnapshotMode(run.window, run.background, run.progressTimer, run.download), 0);
    const QImage again(snapshotName(3));
    QCOMPARE(again.convertToFormat(QImage::Format_ARGB32), still.convertToFormat(QImage::Format_ARGB32));
}

void StillModesTest::snapshotInAFolderThatIsGone()
{
    // No file can be made in a working folder that was removed, whoever runs the test.
    WorkingFolder work;
    QVERIFY(work.isValid());
    LauncherRun run;
    run.showAndSettle();
    QVERIFY(work.dir().removeRecursively());

    StderrCapture stderrOutput;
    QVERIFY(stderrOutput.isValid());
    QCOMPARE(runSnapshotMode(run.window, run.background, run.progressTimer, run.download), 1);
    QCOMPARE(stderrOutput.failureLines(),
             QStringList{QStringLiteral("cannot write %1: %2").arg(snapshotName(1), qt_error_string(ENOENT))});
    QVERIFY(!work.dir().exists());
}

void StillModesTest::animationFramesStopAtTheFirstFailedSave()
{
    WorkingFolder work;
    QVERIFY(work.isValid());
    // A folder under the name of still 5 makes its save fail.
    QVERIFY(work.dir().mkpath(QStringLiteral("animation-frames/frame-005.png")));

    LauncherRun run;
    run.showAndSettle();
    run.progress = 12;
    StderrCapture stderrOutput;
    QVERIFY(stderrOutput.isValid());
    QCOMPARE(runAnimationFramesMode(run.window, run.background, run.progressTimer, run.download), 3);
    QCOMPARE(stderrOutput.failureLines(),
             QStringList{QStringLiteral("cannot write animation-frames/frame-005.png: ") + qt_error_string(EISDIR)});

    QVERIFY(!run.progressTimer.isActive());
    QCOMPARE(run.progress, 68);
    QCOMPARE(run.running, true);
    QCOMPARE(run.ui.downloadProgress_Total->value(), 68);
    QCOMPARE(run.ui.lblUpdateMsg1->text(), QStringLiteral("Đang cập nhật tài nguyên · 68%"));
    // Still 5 was the last one tried.
    QCOMPARE(run.background->fixedTimeMs, 500);

    QDir frames(QStringLiteral("animation-frames"));
    const QStringList stills = frames.entryList({QStringLiteral("frame-*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(stills, (QStringList{QStringLiteral("frame-000.png"), QStringLiteral("frame-001.png"),
                                  QStringLiteral("frame-002.png"), QStringLiteral("frame-003.png"),
                                  QStringLiteral("frame-004.png")}));
    for (const QString &name : stills)
        QCOMPARE(QImage(frames.filePath(name)).size(), QSize(960, 640));
}

QTEST_MAIN(StillModesTest)
#include "test_stillmodes.moc"
