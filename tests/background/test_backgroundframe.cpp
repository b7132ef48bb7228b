// Frames of the launcher's background widget with the launcher artwork at 960 x 640, taken
// with grab() at frozen animation times.

#include "corvaneanimatedframe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

const char kArtwork[] = ":/corvane_ferrow/background-v1.png";
const QSize kWindowSize(960, 640);

// Device rectangles that hold the plaque (649, 783, 256, 66) and the title sweep's area
// (740, 80, 420, 125) at a scale of 0.625, edge pixels included.
const QRect kPlaqueArea(405, 489, 161, 43);
const QRect kTitleArea(462, 50, 264, 79);

// The artwork as the widget should see it at `size`, before the ring is cleared.
QImage scaledArtwork(const QSize &size)
{
    return QImage(QString::fromLatin1(kArtwork))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage frameAt(CorvaneAnimatedFrame *background, int ms)
{
    background->fixedTimeMs = ms;
    return background->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool onRing(int x, int y, const QSize &size)
{
    return x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
}

int channelDistance(QRgb a, QRgb b)
{
    return qMax(qMax(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))),
                qMax(std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))));
}

// Number of pixels inside `area` (or outside it) where the images differ by more than
// `tolerance` in some channel.
int countDifferences(const QImage &a, const QImage &b, const QRect &area, bool inside, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (area.contains(x, y) == inside && channelDistance(a.pixel(x, y), b.pixel(x, y)) > tolerance)
                ++count;
        }
    }
    return count;
}

// The frame drawn step by step the plain way: the scaled artwork with a transparent ring,
// the effects painted over it one shape at a time in artwork coordinates.
QImage plainFrame(const QSize &size, int ms)
{
    QImage frame = scaledArtwork(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (onRing(x, y, size))
                frame.setPixel(x, y, 0);
        }
    }

    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.scale(size.width() / 1536.0, size.height() / 1024.0);
    const double t = ms / 1000.0;
    const double pulse = std::sin(2.1 * t) * 0.5 + 0.5;
    p.setPen(Qt::NoPen);

    for (int i = 0; i < 12; ++i) {
        const double a = i * 6.2831853 / 12 + 0.32 * t;
        const double x = std::cos(a) * 196 + 365;
        const double y = std::sin(a) * 177 + 275;
        QRadialGradient orb(QPointF(x, y), 11);
        orb.setColorAt(0, QColor(205, 255, 224, 160));
        orb.setColorAt(0.25, QColor(65, 255, 173, 95));
        orb.setColorAt(1, QColor(65, 255, 173, 0));
        p.setBrush(orb);
        p.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
    }
    for (int k = 0; k < 32; ++k) {
        const double v = (k % 9 + 25) * t + 29 * k;
        const int n = int(std::floor(v / 590));
        const double y = 770 - (v - double(590 * n));
        const double x = std::sin(k + 0.8 * t) * 19 + (137 * k % 450 + 85);
        const double fade = std::sin((770 - y) / 590 * 3.14159265);
        const int r = (k % 3 + 3) * 2;
        QRadialGradient mote(QPointF(x, y), r);
        mote.setColorAt(0, QColor(81, 255, 173, int(fade * 170)));
        mote.setColorAt(1, QColor(81, 255, 173, 0));
        p.setBrush(mote);
        p.drawEllipse(QRectF(x - r, y - r, 2 * r, 2 * r));
    }
    QRadialGradient glow(QPointF(777, 816), 153.6);
    glow.setColorAt(0, QColor(255, 247, 169, 20 + int(33 * pulse)));
    glow.setColorAt(1, QColor(255, 247, 169, 0));
    p.fillRect(QRectF(649, 783, 256, 66), glow);

    const double u = t / 4.8;
    const double f = u - int(std::floor(u));
    const double bx = 256 * f + 649;
    QLinearGradient plaqueBand(bx - 18, 0, bx + 18, 0);
    plaqueBand.setColorAt(0, QColor(255, 255, 214, 0));
    plaqueBand.setColorAt(0.5, QColor(255, 255, 214, 65));
    plaqueBand.setColorAt(1, QColor(255, 255, 214, 0));
    p.fillRect(QRectF(649, 783, 256, 66), plaqueBand);
    const double sx = f * 650 + 700;
    QLinearGradient titleBand(sx - 30, 0, sx + 30, 0);
    titleBand.setColorAt(0, QColor(230, 255, 240, 0));
    titleBand.setColorAt(0.5, QColor(230, 255, 240, 26));
    titleBand.setColorAt(1, QColor(230, 255, 240, 0));
    p.fillRect(QRectF(740, 80, 420, 125), titleBand);
    p.end();
    return frame;
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

} // namespace

class TestBackgroundFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matchesPlainRendering_data();
    void matchesPlainRendering();
    void alphaComesFromArtworkOnly_data();
    void alphaComesFromArtworkOnly();
    void timeChangesColourOnly();
    void equalTimesGiveEqualFrames_data();
    void equalTimesGiveEqualFrames();
    void orbsLightTheArtwork();
    void sweepsRepeatEvery4800ms();
    void resizeRescalesFromArtwork_data();
    void resizeRescalesFromArtwork();

private:
    // The launcher's background as createAnimatedBackground builds it, in a 960 x 640 window.
    std::unique_ptr<QWidget> window;
    CorvaneAnimatedFrame *background = nullptr;
};

void TestBackgroundFrame::init()
{
    window = std::make_unique<QWidget>();
    window->resize(kWindowSize);
    auto *central = new QWidget(window.get());
    createAnimatedBackground(central);
    background = static_cast<CorvaneAnimatedFrame *>(
        window->findChild<QWidget *>(QStringLiteral("corvaneAnimatedFrame")));
    QVERIFY(background);
    QCOMPARE(background->size(), kWindowSize);
}

void TestBackgroundFrame::cleanup()
{
    window.reset();
    background = nullptr;
}

void TestBackgroundFrame::matchesPlainRendering_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QSize>("size");
    QTest::newRow("start") << 0 << kWindowSize;
    QTest::newRow("both bands showing") << 1340 << kWindowSize;
    QTest::newRow("1700 ms") << 1700 << kWindowSize;
    QTest::newRow("mote 0 wraps") << 23600 << kWindowSize;
    QTest::newRow("largest frozen time") << INT_MAX << kWindowSize;
    QTest::newRow("other size") << 1700 << QSize(777, 555);
}

void TestBackgroundFrame::matchesPlainRendering()
{
    QFETCH(int, ms);
    QFETCH(QSize, size);

    background->resize(size);
    const QImage frame = frameAt(background, ms);
    const QImage expected = plainFrame(size, ms);
    QCOMPARE(frame.size(), size);
    QCOMPARE(countDifferences(frame, expected, QRect(), false), 0);
}

void TestBackgroundFrame::alphaComesFromArtworkOnly_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("start") << 0;
    QTest::newRow("1700 ms") << 1700;
    QTest::newRow("one sweep period") << 4800;
    QTest::newRow("motes wrapped") << 31234;
    QTest::newRow("largest frozen time") << INT_MAX;
}

void TestBackgroundFrame::alphaComesFromArtworkOnly()
{
    QFETCH(int, ms);

    const QImage artwork = scaledArtwork(kWindowSize);
    const QImage frame = frameAt(background, ms);
    QCOMPARE(frame.size(), kWindowSize);

    int transparentInside = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (onRing(x, y, kWindowSize)) {
                if (pixel != 0)
                    QFAIL(qPrintable(QStringLiteral("ring pixel (%1, %2) is not cleared").arg(x).arg(y)));
                continue;
            }
            const int alpha = qAlpha(artwork.pixel(x, y));
            if (qAlpha(pixel) != alpha)
                QFAIL(qPrintable(QStringLiteral("alpha changed at (%1, %2)").arg(x).arg(y)));
            if (alpha == 0) {
                ++transparentInside;
                if (pixel != 0)
                    QFAIL(qPrintable(QStringLiteral("light on transparent pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
    // The artwork's rounded frame leaves a transparent margin inside the ring.
    QVERIFY(transparentInside > 1000);
}

void TestBackgroundFrame::timeChangesColourOnly()
{
    const QImage start = frameAt(background, 0);
    const QImage later = frameAt(background, 1700);

    int colourChanges = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            const QRgb a = start.pixel(x, y);
            const QRgb b = later.pixel(x, y);
            if (qAlpha(a) != qAlpha(b))
                QFAIL(qPrintable(QStringLiteral("alpha differs at (%1, %2)").arg(x).arg(y)));
            if (a != b)
                ++colourChanges;
        }
    }
    QVERIFY2(colourChanges > 3000, qPrintable(QString::number(colourChanges)));
}

void TestBackgroundFrame::equalTimesGiveEqualFrames_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("start") << 0;
    QTest::newRow("1700 ms") << 1700;
    QTest::newRow("largest frozen time") << INT_MAX;
}

void TestBackgroundFrame::equalTimesGiveEqualFrames()
{
    QFETCH(int, ms);

    const QImage first = frameAt(background, ms);
    QTest::qWait(60); // the clock moves on; the frozen frame does not
    QCOMPARE(frameAt(background, ms), first);

    // Another widget, built later, draws the same frame.
    CorvaneAnimatedFrame other(nullptr, QString::fromLatin1(kArtwork), QColor(81, 255, 173), QRectF(649, 783, 256, 66),
                               QPointF(365, 275));
    other.resize(kWindowSize);
    QCOMPARE(frameAt(&other, ms), first);

    // And a different time draws a different one.
    QVERIFY(frameAt(background, ms == 1700 ? 0 : 1700) != first);
}

void TestBackgroundFrame::orbsLightTheArtwork()
{
    const QImage artwork = scaledArtwork(kWindowSize);
    const QImage frame = frameAt(background, 0);

    // Orb 0 stands at (561, 275), device (350.6, 171.9), and brightens the artwork there.
    const QRgb lit = frame.pixel(350, 171);
    const QRgb plain = artwork.pixel(350, 171);
    QVERIFY2(brightness(lit) > brightness(plain) + 60,
             qPrintable(QStringLiteral("%1 vs %2").arg(brightness(lit)).arg(brightness(plain))));
    QVERIFY(qGreen(lit) > qGreen(plain));

    // The other orbs sit around the ring centre (365, 275), 196 across and 177 down; the
    // centre itself is left alone.
    for (const QPoint &orb : {QPoint(228, 282), QPoint(105, 171), QPoint(228, 61)})
        QVERIFY2(brightness(frame.pixel(orb)) > brightness(artwork.pixel(orb)) + 60,
                 qPrintable(QStringLiteral("orb at (%1, %2)").arg(orb.x()).arg(orb.y())));
    QCOMPARE(frame.pixel(228, 171), artwork.pixel(228, 171));

    // A quarter of the spacing later (30 / 4 degrees at 0.32 rad/s) no orb covers the point.
    QCOMPARE(frameAt(background, 409).pixel(350, 171), plain);
}

void TestBackgroundFrame::sweepsRepeatEvery4800ms()
{
    const QImage artwork = scaledArtwork(kWindowSize);

    // At 0 and 4800 ms the title band stands left of the title area and adds nothing.
    const QImage start = frameAt(background, 0);
    const QImage period = frameAt(background, 4800);
    QCOMPARE(countDifferences(start, artwork, kTitleArea, true), 0);
    QCOMPARE(countDifferences(period, artwork, kTitleArea, true), 0);
    QVERIFY(countDifferences(start, period, kTitleArea, false) > 1000);

    // 1340 and 6140 ms share the sweep phase (0.279) and the glow's alpha (41): the plaque and
    // the title area look the same, both bands visible, while orbs and motes have moved.
    const QImage before = frameAt(background, 1340);
    const QImage after = frameAt(background, 6140);
    QVERIFY(countDifferences(before, artwork, kTitleArea, true) > 500);
    QVERIFY(countDifferences(before, artwork, kPlaqueArea, true) > 500);
    QCOMPARE(countDifferences(before, after, kTitleArea, true, 1), 0);
    QCOMPARE(countDifferences(before, after, kPlaqueArea, true, 1), 0);
    QVERIFY(countDifferences(before, after, kPlaqueArea.united(kTitleArea), false) > 1000);

    // Half a period later the bands stand elsewhere.
    const QImage halfPeriod = frameAt(background, 3740);
    QVERIFY(countDifferences(before, halfPeriod, kTitleArea, true, 1) > 500);
}

void TestBackgroundFrame::resizeRescalesFromArtwork_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(700, 500);
    QTest::newRow("artwork size") << QSize(1536, 1024);
    QTest::newRow("one pixel larger") << QSize(961, 641);
}

void TestBackgroundFrame::resizeRescalesFromArtwork()
{
    QFETCH(QSize, size);

    const QImage original = frameAt(background, 1700);
    background->resize(size);
    const QImage resized = frameAt(background, 1700);
    QCOMPARE(resized.size(), size);

    // Scaled from the artwork itself, not from the previous size; the new ring is cleared and
    // the old one is not.
    const QImage artwork = scaledArtwork(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = resized.pixel(x, y);
            const int expectedAlpha = onRing(x, y, size) ? 0 : qAlpha(artwork.pixel(x, y));
            if (qAlpha(pixel) != expectedAlpha || (expectedAlpha == 0 && pixel != 0))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
    if (size.width() > kWindowSize.width())
        QCOMPARE(qAlpha(resized.pixel(kWindowSize.width() - 1, kWindowSize.height() / 2)),
                 qAlpha(artwork.pixel(kWindowSize.width() - 1, kWindowSize.height() / 2)));

    // Back at the window's size the frame is the one from before.
    background->resize(kWindowSize);
    QCOMPARE(frameAt(background, 1700), original);
}

QTEST_MAIN(TestBackgroundFrame)
#include "test_backgroundframe.moc"
