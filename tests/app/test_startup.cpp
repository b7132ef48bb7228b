// How an interactive run ends: the close button ends it with 0 whether it is pressed during
// the start-up wait or afterwards; the minimise button never ends it.

#include "launcherrun.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closingEndsTheRun_data();
    void closingEndsTheRun();

private:
    QTemporaryDir folder;
    QString startFolder;
};

void TestStartup::initTestCase()
{
    QVERIFY(folder.isValid());
    startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    registerLauncherFonts();
}

void TestStartup::cleanupTestCase()
{
    QDir::setCurrent(startFolder);
}

void TestStartup::closingEndsTheRun_data()
{
    // Times count from the show; the start-up wait ends 220 ms after it. -1: never.
    QTest::addColumn<int>("minimiseAtMs");
    QTest::addColumn<int>("closeAtMs");

    QTest::newRow("close during the wait") << -1 << 60;
    QTest::newRow("close at once") << -1 << 0;
    QTest::newRow("close after start-up") << -1 << 500;
    QTest::newRow("minimise during the wait, close after start-up") << 60 << 500;
    QTest::newRow("minimise and close during the wait") << 30 << 90;
}

void TestStartup::closingEndsTheRun()
{
    QFETCH(int, minimiseAtMs);
    QFETCH(int, closeAtMs);

    LauncherRun run;
    if (minimiseAtMs >= 0)
        QTimer::singleShot(minimiseAtMs, run.ui.btnHide, &QAbstractButton::click);
    bool closed = false;
    bool visibleBeforeClose = false;
    QTimer::singleShot(closeAtMs, run.ui.btnExit, [&] {
        visibleBeforeClose = run.window.isVisible();
        run.ui.btnExit->click();
        closed = true;
    });
    // A run that waits for a window that is already gone ends here with 99 instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(3000);

    run.showAndSettle();
    QCOMPARE(run.dispatch({QStringLiteral("corvane_ferrow_preview")}), 0);

    // The run ended through the close button, not before it: a minimised window keeps it going.
    QVERIFY(closed);
    QVERIFY(visibleBeforeClose);
    QVERIFY(!run.window.isVisible());
    QVERIFY(watchdog.isActive());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
