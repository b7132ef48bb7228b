// The reporter's construction: the output folder, and a launcher window without the review switch.

#include "demowindow.h"
#include "launcherrun.h"
#include "reporters.h"
#include "tessarypreviewreview.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks how a TessaryPreviewReview picks and creates its output folder from
// TESSARY_REVIEW_OUTPUT, that it starts its own work after construction, and that it stops when
// its window is destroyed. It also checks that a launcher without the review switch gets no
// reporter and writes nothing. Each test runs with a fresh temporary folder as the working
// directory and the variable cleared. Relative paths therefore land in that folder, and a listing
// of it shows exactly what a reporter created.
class TestReviewReporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outputFolder_data();
    void outputFolder();
    void startsItselfAfterCreation();
    void windowWithoutTheSwitch();

private:
    QString savedCurrent;
    std::unique_ptr<QTemporaryDir> work;
};

void TestReviewReporter::init()
{
    // Saved so cleanup can restore it before the temporary folder is deleted.
    savedCurrent = QDir::currentPath();
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    QVERIFY(QDir::setCurrent(work->path()));
    // Cleared so a value inherited from the environment cannot choose the folder; the "unset" row
    // depends on this.
    qunsetenv("TESSARY_REVIEW_OUTPUT");
}

void TestReviewReporter::cleanup()
{
    // The working directory is moved back before the temporary folder it pointed at is removed.
    QDir::setCurrent(savedCurrent);
    work.reset();
    qunsetenv("TESSARY_REVIEW_OUTPUT");
}

void TestReviewReporter::outputFolder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");  // expected outputDir; "@" stands for the working directory
    QTest::addColumn<QString>("created"); // folder expected to exist afterwards, relative to it

    // With no value, or an empty one, the folder is "tessary-review" under the working directory,
    // given as an absolute path.
    QTest::newRow("unset") << false << QString() << QStringLiteral("@/tessary-review")
                           << QStringLiteral("tessary-review");
    QTest::newRow("empty is the default") << true << QString() << QStringLiteral("@/tessary-review")
                                          << QStringLiteral("tessary-review");
    // A relative value is kept as given, not made absolute, and its missing parent folders are
    // created.
    QTest::newRow("relative, missing parents") << true << QStringLiteral("out/nested/review")
                                               << QStringLiteral("out/nested/review")
                                               << QStringLiteral("out/nested/review");
    // outputFolder returns the value unchanged, slash included, while the folder made on disk is
    // "shots".
    QTest::newRow("relative, trailing slash kept") << true << QStringLiteral("shots/")
                                                   << QStringLiteral("shots/") << QStringLiteral("shots");
    // Leading and trailing spaces are part of the folder name.
    QTest::newRow("not trimmed") << true << QStringLiteral(" pad ") << QStringLiteral(" pad ")
                                 << QStringLiteral(" pad ");
    // The "@" in the value is replaced with the working directory too, giving an absolute path
    // inside it, so the listing check still sees only "abs".
    QTest::newRow("absolute") << true << QStringLiteral("@/abs/review") << QStringLiteral("@/abs/review")
                              << QStringLiteral("abs/review");
    // A non-ASCII name, set through toLocal8Bit, must come back and be created unchanged.
    QTest::newRow("vietnamese name") << true << QStringLiteral("kết quả") << QStringLiteral("kết quả")
                                     << QStringLiteral("kết quả");
}

void TestReviewReporter::outputFolder()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, folder);
    QFETCH(QString, created);

    const QString current = QDir::currentPath();
    value.replace(QLatin1Char('@'), current);
    folder.replace(QLatin1Char('@'), current);
    if (set)
        qputenv("TESSARY_REVIEW_OUTPUT", value.toLocal8Bit());
    // Proves the "unset" row really runs with no variable, as init left it.
    QCOMPARE(qEnvironmentVariableIsSet("TESSARY_REVIEW_OUTPUT"), set);

    QWidget window;
    TessaryPreviewReview reporter(&window);
    QCOMPARE(reporter.parent(), &window);
    QCOMPARE(reporter.outputFolder(), folder);
    QVERIFY2(QFileInfo(QDir(current).filePath(created)).isDir(), qPrintable(created));
    // Right after construction the reporter has neither a masked region nor a report.
    QVERIFY(reporter.maskedRegion().isEmpty());
    QVERIFY(reporter.currentReport().isEmpty());

    // Only the output folder was made in the working directory.
    const QString top = created.section(QLatin1Char('/'), 0, 0);
    // The listing must hold only that top entry, so at construction the reporter made nothing else
    // there, such as frames or a report.
    QCOMPARE(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{top});
}

void TestReviewReporter::startsItselfAfterCreation()
{
    auto window = std::make_unique<QWidget>();
    window->resize(60, 40);
    // Made with new and given the window as parent, which is what deletes it later.
    auto *reporter = new TessaryPreviewReview(window.get());
    QCOMPARE(reporters(window.get()), QList<TessaryPreviewReview *>{reporter});
    QVERIFY(reporter->currentReport().isEmpty());

    // Its own timers collect the report and then capture frames.
    QTRY_VERIFY_WITH_TIMEOUT(!reporter->currentReport().isEmpty(), 10000);
    QVERIFY(reporter->currentReport().contains(QStringLiteral("visible_texts")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(reporter->outputFolder() + QStringLiteral("/frame-000.png")), 10000);

    // The window owns the reporter; nothing more is written once it is gone.
    QPointer<TessaryPreviewReview> watched(reporter);
    const QString folder = reporter->outputFolder();
    window.reset();
    // The QPointer turning null proves that destroying the window deleted the reporter.
    QVERIFY(watched.isNull());
    const QStringList written = QDir(folder).entryList(QDir::Files);
    // Waiting 300 ms after the window is gone checks that no pending timer writes another file.
    QTest::qWait(300);
    QCOMPARE(QDir(folder).entryList(QDir::Files), written);
}

void TestReviewReporter::windowWithoutTheSwitch()
{
    QVERIFY(!QCoreApplication::arguments().contains(QStringLiteral("--tessary-review")));
    registerLauncherFonts();
    {
        LauncherRun run;
        // Without the switch the window keeps full opacity and normal activation.
        QCOMPARE(run.window.windowOpacity(), 1.0);
        QVERIFY(!run.window.testAttribute(Qt::WA_ShowWithoutActivating));
        run.showAndSettle();
        // 1200 ms of events gives a reporter that would come from the event loop time to appear.
        QTest::qWait(1200);
        QVERIFY(reporters(&run.window).isEmpty());
        QCOMPARE(run.window.windowOpacity(), 1.0);
    }
    // Checked after the run is destroyed: nothing, not even the default "tessary-review" folder,
    // was made in the working directory.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestReviewReporter)
#include "test_review_reporter.moc"
