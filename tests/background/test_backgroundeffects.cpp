// The arithmetic of the background's light effects and the two image steps around them
// (building the scaled cache, composing a frame), on small synthetic images.

#include "backgroundeffects.h"

#include <QPainter>
#include <QtTest>

#include <climits>
#include <cmath>

namespace {

const BackgroundLights kLauncherLights{QColor(81, 255, 173), QRectF(649, 783, 256, 66), QPointF(365, 275)};

bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

// Checks every pixel of the outermost ring for all four channels 0.
bool ringCleared(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x) {
        if (image.pixel(x, 0) != 0 || image.pixel(x, h - 1) != 0)
            return false;
    }
    for (int y = 0; y < h; ++y) {
        if (image.pixel(0, y) != 0 || image.pixel(w - 1, y) != 0)
            return false;
    }
    return true;
}

// A 1536 x 1024 artwork: opaque dark green, half transparent in the lower half, with a fully
// transparent hole over the left half of orb 0 as it stands at the start.
QImage syntheticArtwork(QImage::Format format)
{
    QImage art(kArtworkWidth, kArtworkHeight, QImage::Format_ARGB32_Premultiplied);
    art.fill(QColor(20, 60, 40));
    QPainter painter(&art);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 512, kArtworkWidth, 512, QColor(20, 60, 40, 128));
    painter.fillRect(540, 254, 21, 42, Qt::transparent);
    painter.end();
    return art.convertToFormat(format);
}

} // namespace

class TestBackgroundEffects : public QObject
{
    Q_OBJECT

private slots:
    void timing_data();
    void timing();
    void orbsCircleTheRing_data();
    void orbsCircleTheRing();
    void motes_data();
    void motes();
    void moteClimbWrapsAtTheTop();
    void hugeTimesStayInRange_data();
    void hugeTimesStayInRange();

    void cacheIsPremultipliedWithClearedRing_data();
    void cacheIsPremultipliedWithClearedRing();
    void cacheOfNothingIsNull();
    void frameChangesColourOnlyWhereArtworkIs_data();
    void frameChangesColourOnlyWhereArtworkIs();
};

void TestBackgroundEffects::timing_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("pulse");
    QTest::addColumn<int>("glowAlpha");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("plaqueBand");
    QTest::addColumn<double>("titleBand");

    QTest::newRow("start") << 0 << 0.5 << 36 << 0.0 << 649.0 << 700.0;
    // 33 x 0.2923 = 9.65: the glow's alpha is truncated, not rounded.
    QTest::newRow("1700 ms") << 1700 << 0.2923 << 29 << 0.3542 << 739.67 << 930.21;
    QTest::newRow("one sweep period") << 4800 << 0.1953 << 26 << 0.0 << 649.0 << 700.0;
    QTest::newRow("pulse peak") << 3740 << 1.0 << 52 << 0.7792 << 848.47 << 1206.46;
    QTest::newRow("two periods later") << 11140 << 0.0070 << 20 << 0.3208 << 731.13 << 908.54;
}

void TestBackgroundEffects::timing()
{
    QFETCH(int, ms);
    QFETCH(double, pulse);
    QFETCH(int, glowAlpha);
    QFETCH(double, f);
    QFETCH(double, plaqueBand);
    QFETCH(double, titleBand);

    const EffectsState state = effectsStateAt(ms, kLauncherLights);
    QCOMPARE(state.t, ms / 1000.0);
    QVERIFY2(near(state.pulse, pulse, 5e-4), qPrintable(QString::number(state.pulse)));
    QCOMPARE(state.glowAlpha, glowAlpha);
    QVERIFY2(near(state.f, f, 5e-4), qPrintable(QString::number(state.f)));
    QVERIFY2(near(state.plaqueBandCentre, plaqueBand, 0.01), qPrintable(QString::number(state.plaqueBandCentre)));
    QVERIFY2(near(state.titleBandCentre, titleBand, 0.01), qPrintable(QString::number(state.titleBandCentre)));
    if (ms % 4800 == 0)
        QCOMPARE(state.f, 0.0);
}

void TestBackgroundEffects::orbsCircleTheRing_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("orb");
    QTest::addColumn<QPointF>("centre");

    // An ellipse of radii 196 across and 177 down, orbs 30 degrees apart, turning clockwise
    // on screen at 0.32 radians per second.
    QTest::newRow("orb 0 at start") << 0 << 0 << QPointF(561, 275);
    QTest::newRow("orb 3 at start") << 0 << 3 << QPointF(365, 452);
    QTest::newRow("orb 6 at start") << 0 << 6 << QPointF(169, 275);
    QTest::newRow("orb 9 at start") << 0 << 9 << QPointF(365, 98);
    QTest::newRow("orb 1 at start") << 0 << 1 << QPointF(534.74, 363.5);
    // After pi / 2 / 0.32 s orb 0 has moved a quarter turn, to where orb 3 started.
    QTest::newRow("orb 0 a quarter turn on") << 4909 << 0 << QPointF(365, 452);
    QTest::newRow("orb 9 a quarter turn on") << 4909 << 9 << QPointF(561, 275);
}

void TestBackgroundEffects::orbsCircleTheRing()
{
    QFETCH(int, ms);
    QFETCH(int, orb);
    QFETCH(QPointF, centre);

    const QPointF actual = effectsStateAt(ms, kLauncherLights).orbCentres[orb];
    QVERIFY2(near(actual.x(), centre.x(), 0.05) && near(actual.y(), centre.y(), 0.05),
             qPrintable(QStringLiteral("(%1, %2)").arg(actual.x()).arg(actual.y())));

    // The ring follows its centre.
    BackgroundLights moved = kLauncherLights;
    moved.ringCenter += QPointF(-100, 40);
    QCOMPARE(effectsStateAt(ms, moved).orbCentres[orb], actual + QPointF(-100, 40));
}

void TestBackgroundEffects::motes_data()
{
    QTest::addColumn<int>("mote");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("startY");
    QTest::addColumn<int>("startAlpha");

    // Motes up to 20 start 29 units apart above the bottom of the path; later ones have
    // already wrapped. The core's alpha is 170 x fade, truncated (169.94 gives 169).
    QTest::newRow("mote 0") << 0 << 25 << 85 << 6 << 770.0 << 0;
    QTest::newRow("mote 1") << 1 << 26 << 222 << 8 << 741.0 << 26;
    QTest::newRow("mote 2") << 2 << 27 << 359 << 10 << 712.0 << 51;
    QTest::newRow("mote 10") << 10 << 26 << 105 << 8 << 480.0 << 169;
    QTest::newRow("mote 20") << 20 << 27 << 125 << 10 << 190.0 << 9;
    QTest::newRow("mote 21") << 21 << 28 << 262 << 6 << 751.0 << 17;
    QTest::newRow("mote 31") << 31 << 29 << 282 << 8 << 461.0 << 169;
}

void TestBackgroundEffects::motes()
{
    QFETCH(int, mote);
    QFETCH(int, speed);
    QFETCH(int, baseX);
    QFETCH(int, radius);
    QFETCH(double, startY);
    QFETCH(int, startAlpha);

    QCOMPARE(int(effectsStateAt(0, kLauncherLights).motes.size()), 32);

    const MoteState atStart = effectsStateAt(0, kLauncherLights).motes[mote];
    QCOMPARE(atStart.centre.y(), startY);
    QCOMPARE(atStart.radius, radius);
    QCOMPARE(atStart.alpha, startAlpha);

    // One second later the mote has climbed by its speed (none of these wraps within it) and
    // sways around its base x by up to 19 units.
    for (const int ms : {0, 1000, 2500}) {
        const MoteState state = effectsStateAt(ms, kLauncherLights).motes[mote];
        const double t = ms / 1000.0;
        QVERIFY(near(state.centre.x(), std::sin(mote + 0.8 * t) * 19 + baseX, 1e-9));
        QCOMPARE(state.radius, radius);
        if (startY - speed * t > 180)
            QVERIFY(near(state.centre.y(), startY - speed * t, 1e-9));
    }
}

void TestBackgroundEffects::moteClimbWrapsAtTheTop()
{
    // Mote 0 climbs 25 units a second over a 590-unit path: it wraps after 23.6 s.
    const MoteState nearTop = effectsStateAt(23599, kLauncherLights).motes[0];
    QVERIFY(near(nearTop.centre.y(), 180.025, 1e-9));
    QCOMPARE(nearTop.alpha, 0); // fade at the top is about 0.0002
    const MoteState wrapped = effectsStateAt(23600, kLauncherLights).motes[0];
    QVERIFY(near(wrapped.centre.y(), 770, 1e-9));
    const MoteState halfWay = effectsStateAt(11800, kLauncherLights).motes[0];
    QVERIFY(near(halfWay.centre.y(), 475, 1e-9));
    QCOMPARE(halfWay.alpha, 170); // sin(0.5 x 3.14159265) rounds to exactly 1
}

void TestBackgroundEffects::hugeTimesStayInRange_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::newRow("largest frozen time") << qint64(INT_MAX);
    QTest::newRow("a week of clock") << qint64(7) * 24 * 3600 * 1000;
    QTest::newRow("a year of clock") << qint64(365) * 24 * 3600 * 1000;
}

void TestBackgroundEffects::hugeTimesStayInRange()
{
    QFETCH(qint64, ms);
    const EffectsState state = effectsStateAt(ms, kLauncherLights);
    QVERIFY(state.f >= 0 && state.f < 1);
    QVERIFY(state.pulse >= 0 && state.pulse <= 1);
    QVERIFY(state.glowAlpha >= 20 && state.glowAlpha <= 53);
    for (const MoteState &mote : state.motes) {
        QVERIFY2(mote.centre.y() > 179.9 && mote.centre.y() <= 770.1, qPrintable(QString::number(mote.centre.y())));
        QVERIFY(mote.alpha >= 0 && mote.alpha <= 170);
    }
    for (const QPointF &orb : state.orbCentres)
        QVERIFY(near(std::hypot((orb.x() - 365) / 196, (orb.y() - 275) / 177), 1, 1e-6));
}

void TestBackgroundEffects::cacheIsPremultipliedWithClearedRing_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");

    QTest::newRow("ARGB32 to the window") << int(QImage::Format_ARGB32) << QSize(960, 640);
    QTest::newRow("premultiplied, odd size") << int(QImage::Format_ARGB32_Premultiplied) << QSize(701, 433);
    QTest::newRow("16-bit RGBA, full size") << int(QImage::Format_RGBA64) << QSize(1536, 1024);
    QTest::newRow("opaque RGB32, enlarged") << int(QImage::Format_RGB32) << QSize(2000, 1100);
    QTest::newRow("three by three") << int(QImage::Format_ARGB32) << QSize(3, 3);
    QTest::newRow("one pixel") << int(QImage::Format_ARGB32) << QSize(1, 1);
}

void TestBackgroundEffects::cacheIsPremultipliedWithClearedRing()
{
    QFETCH(int, format);
    QFETCH(QSize, size);

    const QImage source = syntheticArtwork(QImage::Format(format));
    const QImage cache = scaledBackground(source, size);
    QCOMPARE(cache.size(), size);
    // A frame is then a plain copy of the cache, never a conversion.
    QCOMPARE(cache.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(ringCleared(cache));

    // Inside the ring the cache is the smoothly scaled artwork.
    const QImage expected = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 1; y < size.height() - 1; ++y) {
        for (int x = 1; x < size.width() - 1; ++x) {
            if (cache.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
        }
    }

    // The frame built on it shares nothing with it: painting leaves the cache as it was.
    const QImage before = cache.copy();
    const QImage frame = composeBackgroundFrame(cache, 0, kLauncherLights);
    QCOMPARE(frame.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(frame.constBits() != cache.constBits());
    QCOMPARE(cache, before);
}

void TestBackgroundEffects::cacheOfNothingIsNull()
{
    QVERIFY(scaledBackground(QImage(), QSize(960, 640)).isNull());
    const QImage source = syntheticArtwork(QImage::Format_ARGB32);
    QVERIFY(scaledBackground(source, QSize(0, 640)).isNull());
    QVERIFY(scaledBackground(source, QSize(960, 0)).isNull());
    QVERIFY(composeBackgroundFrame(QImage(), 0, kLauncherLights).isNull());
}

void TestBackgroundEffects::frameChangesColourOnlyWhereArtworkIs_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("start") << 0;
    QTest::newRow("1700 ms") << 1700;
    QTest::newRow("largest frozen time") << INT_MAX;
}

void TestBackgroundEffects::frameChangesColourOnlyWhereArtworkIs()
{
    QFETCH(int, ms);

    const QImage cache = scaledBackground(syntheticArtwork(QImage::Format_ARGB32), QSize(960, 640));
    const QImage frame = composeBackgroundFrame(cache, ms, kLauncherLights);
    QCOMPARE(frame.size(), cache.size());

    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb *framePixels = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        const QRgb *cachePixels = reinterpret_cast<const QRgb *>(cache.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = framePixels[x];
            const QRgb c = cachePixels[x];
            if (qAlpha(p) != qAlpha(c))
                QFAIL(qPrintable(QStringLiteral("alpha changed at (%1, %2)").arg(x).arg(y)));
            // Still valid premultiplied colour: light never outshines the artwork's opacity.
            if (qRed(p) > qAlpha(p) || qGreen(p) > qAlpha(p) || qBlue(p) > qAlpha(p))
                QFAIL(qPrintable(QStringLiteral("invalid premultiplied pixel at (%1, %2)").arg(x).arg(y)));
            if (p != c)
                ++lit;
        }
    }
    QVERIFY2(lit > 1000, qPrintable(QString::number(lit)));

    // The hole over orb 0's left half stays empty while the orb lights its right half.
    for (int y = 160; y < 184; ++y) {
        for (int x = 339; x < 349; ++x)
            QCOMPARE(frame.pixel(x, y), 0u);
    }
    if (ms == 0) {
        QVERIFY(qGreen(frame.pixel(353, 171)) > qGreen(cache.pixel(353, 171)) + 40);
        QVERIFY(qGreen(frame.pixel(351, 176)) > qGreen(cache.pixel(351, 176)) + 20);
    }
}

QTEST_MAIN(TestBackgroundEffects)
#include "test_backgroundeffects.moc"
