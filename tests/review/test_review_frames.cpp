// The reporter's frame capture: saved frames, masked hashing and the end of the run.

#include "corvaneanimatedframe.h"
#include "launcherrun.h"
#include "tessarypreviewreview.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A plain surface with one pixel whose colour the test sets between ticks.
class PixelSurface : public QWidget
{
public:
    using QWidget::QWidget;
    // Point to draw, in the surface's own coordinates; it is the only pixel that differs from the
    // flat fill.
    QPoint at;
    QColor colour = Qt::black;

protected:
    // Fills the whole surface with one fixed colour and draws the single pixel over it, so the
    // only change between frames is that pixel.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 80, 120));
        painter.setPen(colour);
        painter.drawPoint(at);
    }
};

// A small window: the surface fills it, one label lies on it at (40, 30), 40 x 16.
struct SmallWindow
{
    // The label's area grown by 8 pixels becomes the mask (32, 22) 56 x 32, which covers x from 32
    // to 87 and y from 22 to 53.
    SmallWindow()
    {
        window.resize(120, 80);
        surface = new PixelSurface(&window);
        surface->setGeometry(0, 0, 120, 80);
        label = new QLabel(QStringLiteral("Status"), &window);
        label->setGeometry(40, 30, 40, 16);
    }
    QWidget window;
    PixelSurface *surface = nullptr;
    QLabel *label = nullptr;
};

class TestReviewFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onePixelOutsideTheMask_data();
    void onePixelOutsideTheMask();
    void frozenLauncherBackground();
    void fullRunWithoutIcon();
    void unsavedFrameEndsWithThree();

private:
    // Held by pointer so that init can make a fresh folder for each case and cleanup can delete
    // it.
    std::unique_ptr<QTemporaryDir> output;
};

// QCoreApplication::exit outside any event loop leaves the thread's loops marked to quit;
// running and quitting the application loop once clears that for the next case.
static void clearExitRequest()
{
    // Queued for the loop started on the next line, so exec returns at once.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

static QImage loadArgb(const QString &path)
{
    // Converts every image to one format, so comparisons depend on the pixels and not on how each
    // file was stored.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

void TestReviewFrames::initTestCase()
{
    registerLauncherFonts();
}

void TestReviewFrames::init()
{
    output = std::make_unique<QTemporaryDir>();
    QVERIFY(output->isValid());
    qputenv("TESSARY_REVIEW_OUTPUT", output->path().toLocal8Bit());
}

void TestReviewFrames::cleanup()
{
    // The reporter may have called exit while no loop was running, so the request is cleared
    // before the next case starts.
    clearExitRequest();
    output.reset();
}

void TestReviewFrames::onePixelOutsideTheMask_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("changes"); // the pixel takes a new colour at ticks 1 .. changes
    // The expected count of distinct hashes over the unmasked area.
    QTest::addColumn<int>("unique");

    // With 23 changes the pixel gets a new colour at every tick, red from 0 to 230, which gives 24
    // distinct backgrounds; with one change, tick 0 and ticks 1 onward give 2.
    QTest::newRow("outside, every tick") << QPoint(5, 5) << 23 << 24;
    QTest::newRow("outside, once") << QPoint(110, 70) << 1 << 2;
    QTest::newRow("outside, three times") << QPoint(5, 70) << 3 << 4;
    // (31, 21) lies one pixel left of and above the mask's corner at (32, 22), so its changes
    // count.
    QTest::newRow("just outside the margin") << QPoint(31, 21) << 23 << 24;
    // Both mask corners, (32, 22) and (87, 53), lie inside the mask, so the background hashes the
    // same in every frame.
    QTest::newRow("margin corner") << QPoint(32, 22) << 23 << 1;
    QTest::newRow("far margin corner") << QPoint(87, 53) << 23 << 1;
    // x = 88 is one pixel past the mask's right edge at 87.
    QTest::newRow("just past the far corner") << QPoint(88, 53) << 23 << 24;
    QTest::newRow("under the label") << QPoint(50, 35) << 23 << 1;
    QTest::newRow("never changes") << QPoint(5, 5) << 0 << 1;
}

void TestReviewFrames::onePixelOutsideTheMask()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, changes);
    QFETCH(int, unique);

    SmallWindow small;
    small.surface->at = pixel;
    small.window.show();

    TessaryPreviewReview reporter(&small.window);
    QCOMPARE(reporter.outputFolder(), output->path());
    reporter.collectReport();
    // The mask is the label's area grown by 8 pixels; the surface itself adds nothing.
    QVERIFY(reporter.maskedRegion() == QRegion(32, 22, 56, 32));

    for (int tick = 0; tick < 24; ++tick) {
        // Red rises by 10 each tick until tick equals changes and then stays; with changes = 3 the
        // red values run 0, 10, 20, 30, 30, and so on.
        small.surface->colour = QColor::fromRgb(tick <= changes ? 10 * tick : 10 * changes, 200, 30);
        reporter.captureFrame();
    }

    const QJsonObject report = reporter.currentReport();
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    // Only pixels outside the mask decide whether two frames count as different.
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), unique);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), unique > 1);

    // The saved frames themselves are not masked: the pixel shows in each.
    const QDir dir(output->path());
    for (int tick = 0; tick < 24; ++tick) {
        // Names are zero-padded to three digits: tick 7 gives frame-007.png.
        const QString name = QStringLiteral("frame-%1.png").arg(tick, 3, 10, QLatin1Char('0'));
        const QImage frame = loadArgb(dir.filePath(name));
        QCOMPARE(frame.size(), QSize(120, 80));
        QCOMPARE(QColor::fromRgba(frame.pixel(pixel)),
                 QColor::fromRgb(tick <= changes ? 10 * tick : 10 * changes, 200, 30));
    }
    // snapshot.png must hold the same image as the first frame.
    QCOMPARE(loadArgb(dir.filePath(QStringLiteral("snapshot.png"))),
             loadArgb(dir.filePath(QStringLiteral("frame-000.png"))));
}

void TestReviewFrames::frozenLauncherBackground()
{
    LauncherRun run;
    run.showAndSettle();
    run.progressTimer.stop();
    QVERIFY(run.background);
    // Pins fixedTimeMs at 0 and repaints, after which the background is expected to look the same
    // in every frame.
    run.background->fixedTimeMs = 0;
    run.background->update();

    TessaryPreviewReview reporter(&run.window);
    reporter.collectReport();
    QVERIFY(!reporter.maskedRegion().isEmpty());

    // The status lines and bars change before every tick; they lie in the masked area.
    for (int tick = 0; tick < 24; ++tick) {
        run.ui.lblUpdateMsg1->setText(QStringLiteral("Đang cập nhật tài nguyên · %1%").arg(tick * 4));
        run.ui.lblUpdateMsg2->setText(tick % 2 ? QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ")
                                               : QStringLiteral("data/world.pak · 8.6 MB/s · PREVIEW"));
        run.ui.downloadProgress_Total->setValue(tick * 4);
        // Steps by 28 modulo 101, so the bar jumps around within 0 to 100.
        run.ui.downloadProgress_Current->setValue(tick * 4 * 7 % 101);
        run.ui.btnStartStop->setText(tick % 2 ? QStringLiteral("Chạy Lại") : QStringLiteral("Dừng Lại"));
        reporter.captureFrame();
    }

    const QJsonObject report = reporter.currentReport();
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), false);
    // The launcher has a window icon, which is saved as a 64 x 64 window-icon.png.
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), true);

    // ... while the saved frames do show the changing texts.
    const QDir dir(output->path());
    const QImage first = loadArgb(dir.filePath(QStringLiteral("frame-000.png")));
    const QImage second = loadArgb(dir.filePath(QStringLiteral("frame-001.png")));
    // Frames keep the window's full 960 x 640 size and an alpha channel.
    QCOMPARE(first.size(), QSize(960, 640));
    QVERIFY(first.hasAlphaChannel());
    QVERIFY(first != second);
    QCOMPARE(loadArgb(dir.filePath(QStringLiteral("snapshot.png"))), first);

    const QImage icon(dir.filePath(QStringLiteral("window-icon.png")));
    QCOMPARE(icon.size(), QSize(64, 64));

    QFile json(dir.filePath(QStringLiteral("runtime.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    // runtime.json holds exactly the report.
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).object(), report);
}

void TestReviewFrames::fullRunWithoutIcon()
{
    // The reporter runs by its own timers in the application's event loop and ends it.
    // A stale, longer report from an earlier run is replaced.
    const QDir dir(output->path());
    {
        QFile stale(dir.filePath(QStringLiteral("runtime.json")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // 100000 bytes of 'x': if the new report did not replace the whole file, the leftover
        // bytes would break the JSON parse checked below.
        stale.write(QByteArray(100000, 'x'));
    }

    SmallWindow small;
    small.surface->at = QPoint(5, 5);
    small.window.show();
    QVERIFY(small.window.windowIcon().isNull());

    // Parented to the window, which deletes it; the reporter starts its own timers and ends the
    // loop after its last frame.
    auto *reporter = new TessaryPreviewReview(&small.window);
    // Exit code 0 marks a run that saved all of its frames.
    QCOMPARE(QCoreApplication::exec(), 0);

    const QJsonObject report = reporter->currentReport();
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), false);
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("visible_texts")).toArray(), QJsonArray{QStringLiteral("Status")});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("window-icon.png"))));

    QFile json(dir.filePath(QStringLiteral("runtime.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object(), report);

    QStringList frames = dir.entryList({QStringLiteral("frame-*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(frames.size(), 24);
    // Zero padding keeps name order equal to tick order, so frame-009 sorts before frame-010.
    QCOMPARE(frames.at(9), QStringLiteral("frame-009.png"));
    QCOMPARE(frames.at(10), QStringLiteral("frame-010.png"));
    QCOMPARE(frames.last(), QStringLiteral("frame-023.png"));

    // Nothing ticks any more once the run has ended.
    QTest::qWait(400);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("frame-024.png"))));
}

void TestReviewFrames::unsavedFrameEndsWithThree()
{
    const QDir dir(output->path());
    {
        // A plain file named blocker means blocker/review cannot be created as a folder, so saving
        // any frame fails.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    qputenv("TESSARY_REVIEW_OUTPUT", dir.filePath(QStringLiteral("blocker/review")).toLocal8Bit());

    SmallWindow small;
    TessaryPreviewReview reporter(&small.window);
    reporter.collectReport();
    // The capture runs inside the loop, so its exit with code 3 ends exec.
    QTimer::singleShot(0, &reporter, [&reporter] { reporter.captureFrame(); });
    QCOMPARE(QCoreApplication::exec(), 3);
    // The failed frame is not counted: the next tick tries frame 0 again and fails the same way.
    QTimer::singleShot(0, &reporter, [&reporter] { reporter.captureFrame(); });
    QCOMPARE(QCoreApplication::exec(), 3);
    // Nothing was written beside the blocker.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("blocker")});
    // No frame was counted, so the report has no frames key at all.
    QVERIFY(reporter.currentReport().value(QStringLiteral("frames")).isUndefined());
}

QTEST_MAIN(TestReviewFrames)
#include "test_review_frames.moc"
