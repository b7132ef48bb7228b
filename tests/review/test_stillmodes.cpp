// The still-image modes run in-process on a whole launcher: snapshot numbering, the fixed
// snapshot state and the stop at the first still that cannot be saved.
#include "corvaneanimatedframe.h"
#include "launcherrun.h"
#include "stillmodes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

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
    void firstFreeName_data();
    void firstFreeName();
    void snapshotLeavesTheFixedState();
    void snapshotSaveFailureGivesOne();
    void animationFramesStopAtTheFirstFailedSave();
};

void StillModesTest::initTestCase()
{
    registerLauncherFonts();
}

void StillModesTest::firstFreeName_data()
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
}

void StillModesTest::firstFreeName()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);

    WorkingFolder work;
    QVERIFY(work.isValid());
    for (const QString &name : present) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(work.dir().mkdir(name.chopped(1)));
        else
            touch(name);
    }

    QCOMPARE(firstFreeSnapshotName(), expected);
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

void StillModesTest::snapshotSaveFailureGivesOne()
{
    WorkingFolder work;
    QVERIFY(work.isValid());
    // A dangling link does not count as an existing file, and nothing can be written through
    // it because its target's folder is missing.
    QVERIFY(QFile::link(work.dir().filePath(QStringLiteral("missing/still.png")), snapshotName(1)));
    QVERIFY(!QFile::exists(snapshotName(1)));

    LauncherRun run;
    run.showAndSettle();
    QCOMPARE(runSnapshotMode(run.window, run.background, run.progressTimer, run.download), 1);
    QVERIFY(!QFile::exists(snapshotName(2)));
    QVERIFY(!work.dir().exists(QStringLiteral("missing")));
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
    QCOMPARE(runAnimationFramesMode(run.window, run.background, run.progressTimer, run.download), 3);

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
