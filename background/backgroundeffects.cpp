/*
 * Computes and paints the moving lights over the launcher artwork. effectsStateAt turns a time in
 * milliseconds into every position, size and alpha, so a frame depends on its time alone.
 * paintBackgroundEffects draws that state in artwork coordinates. scaledBackground builds a
 * premultiplied cache for one widget size. composeBackgroundFrame copies the cache, scales the
 * painter from artwork to image pixels, sets source-atop composition and paints the effects, so
 * the effects only tint pixels that already have alpha and the cleared outer ring stays
 * transparent.
 */
#include "backgroundeffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// Orbs circling the ring.
constexpr double kFullTurn = 6.2831853;
// At 0.32 radians per second one full turn of the ring takes about 19.6 seconds.
constexpr double kOrbRotationSpeed = 0.32; // radians per second
constexpr double kOrbRadiusAcross = 196;
// The two radii differ, so the orbs trace an ellipse 392 wide and 354 high around the ring centre.
constexpr double kOrbRadiusDown = 177;
constexpr double kOrbRadius = 11;

// Motes rising from the bottom of their path to its top, then starting again there.
constexpr int kMoteSpacing = 29;      // vertical offset between neighbouring motes
// Mote k starts at x = (137 k mod 450) + 85. For example, mote 4 is at 548 mod 450 + 85 = 183.
constexpr int kMoteStride = 137;      // horizontal stride, wrapped into kMoteRowWidth
constexpr int kMoteOffsetLimit = 928; // the loop ends when the offset reaches it
constexpr int kMoteRowWidth = 450;
constexpr int kMoteRowLeft = 85;
// Each mote rises from y 770 to y 180, a distance of 590, and then starts again at 770.
constexpr int kMotePath = 590;
constexpr double kMoteBottom = 770;
constexpr double kMoteSway = 19;
constexpr double kMoteSwaySpeed = 0.8;
constexpr double kHalfTurn = 3.14159265;
constexpr int kMotePeakAlpha = 170;
// The loop uses offsets 0, 29, …, 899, which is ceil(928 / 29) = 32 steps. That count must equal
// the size of state.motes, or the loop would write past the array.
static_assert((kMoteOffsetLimit + kMoteSpacing - 1) / kMoteSpacing == kMoteCount, "one state per mote");

// The plaque's pulsing glow and the two light sweeps.
constexpr double kPulseSpeed = 2.1;
constexpr int kGlowBaseAlpha = 20;
constexpr int kGlowPulseAlpha = 33;
constexpr double kSweepPeriod = 4.8; // seconds
constexpr double kPlaqueBandHalfWidth = 18;
constexpr double kTitleBandHalfWidth = 30;
constexpr double kTitleBandStart = 700;
// The title band centre moves from 700 to 1350 in each period, while the title rect spans x 740 to
// 1160, so the band crosses the title during only part of each sweep.
constexpr double kTitleBandTravel = 650;
constexpr QRectF kTitleRect(740, 80, 420, 125);

// The colour ramps that never change, built once.
const QGradientStops &orbStops()
{
    static const QGradientStops stops{{0, QColor(205, 255, 224, 160)},
                                      {0.25, QColor(65, 255, 173, 95)},
                                      {1, QColor(65, 255, 173, 0)}};
    return stops;
}

const QGradientStops &plaqueBandStops()
{
    static const QGradientStops stops{
        {0, QColor(255, 255, 214, 0)}, {0.5, QColor(255, 255, 214, 65)}, {1, QColor(255, 255, 214, 0)}};
    return stops;
}

const QGradientStops &titleBandStops()
{
    static const QGradientStops stops{
        {0, QColor(230, 255, 240, 0)}, {0.5, QColor(230, 255, 240, 26)}, {1, QColor(230, 255, 240, 0)}};
    return stops;
}

// Fills `area` with a soft vertical band of light centred at x = `centre`.
void paintSweep(QPainter &painter, const QRectF &area, double centre, double halfWidth, const QGradientStops &stops)
{
    // Outside the band the gradient pads with its end stops, whose alpha is 0, so filling the
    // whole area lights only the band.
    QLinearGradient band(centre - halfWidth, 0, centre + halfWidth, 0);
    band.setStops(stops);
    painter.fillRect(area, band);
}

} // namespace

EffectsState effectsStateAt(qint64 ms, const BackgroundLights &lights)
{
    EffectsState state;
    const double t = ms / 1000.0;
    state.t = t;
    // The pulse swings between 0 and 1 with a period of 2π / 2.1, about 3 seconds.
    state.pulse = std::sin(kPulseSpeed * t) * 0.5 + 0.5;

    const double rot = kOrbRotationSpeed * t;
    for (int i = 0; i < kOrbCount; ++i) {
        // Neighbouring orbs are one twelfth of a turn apart (30 degrees), and all of them rotate
        // together.
        const double a = i * kFullTurn / kOrbCount + rot;
        state.orbCentres[i] = QPointF(std::cos(a) * kOrbRadiusAcross + lights.ringCenter.x(),
                                      std::sin(a) * kOrbRadiusDown + lights.ringCenter.y());
    }

    for (int k = 0, o = 0, m = 0; o < kMoteOffsetLimit; ++k, o += kMoteSpacing, m += kMoteStride) {
        // Each mote's speed, 25 to 33 artwork pixels per second, repeats every nine motes.
        const int speed = k % 9 + 25;
        const double v = speed * t + o;
        const int n = static_cast<int>(std::floor(v / kMotePath));
        // v wrapped into one 590 path gives the height above the bottom. For mote 0 at t = 30, v =
        // 750, n = 1, so y = 770 − 160 = 610.
        const double y = kMoteBottom - (v - static_cast<double>(kMotePath * n));
        // Each mote sways ±19 pixels around its column. Its phase is offset by k, so neighbouring
        // motes do not sway in step.
        const double x = std::sin(k + kMoteSwaySpeed * t) * kMoteSway + (m % kMoteRowWidth + kMoteRowLeft);
        // The fade is 0 at the bottom and the top of the path and 1 halfway, at y 475. The alpha
        // therefore runs 0 → 170 → 0.
        const double fade = std::sin((kMoteBottom - y) / kMotePath * kHalfTurn);

        MoteState &mote = state.motes[k];
        mote.centre = QPointF(x, y);
        // The radius cycles 6, 8, 10 with k mod 3.
        mote.radius = (k % 3 + 3) * 2;
        mote.alpha = static_cast<int>(fade * kMotePeakAlpha);
    }

    // The glow alpha stays between 20 and 53.
    state.glowAlpha = kGlowBaseAlpha + static_cast<int>(kGlowPulseAlpha * state.pulse);

    const double u = t / kSweepPeriod;
    // f is the fractional part of t / 4.8. At t = 7.2, u = 1.5 and f = 0.5. A plaque at x 649 and
    // 256 wide then has its band centre at 777, and the title band is at 1025.
    state.f = u - static_cast<int>(std::floor(u));
    state.plaqueBandCentre = lights.plaqueRect.width() * state.f + lights.plaqueRect.x();
    state.titleBandCentre = state.f * kTitleBandTravel + kTitleBandStart;
    return state;
}

QImage scaledBackground(const QImage &source, const QSize &size)
{
    if (source.isNull() || size.isEmpty())
        return QImage();
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A cache already in this format makes composeBackgroundFrame's convertToFormat a shared copy
    // and not a pixel conversion.
    if (scaled.format() != QImage::Format_ARGB32_Premultiplied)
        scaled = std::move(scaled).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const int w = size.width();
    const int h = size.height();
    QPainter painter(&scaled);
    // Clear mode writes transparent pixels whatever the brush. At 960 x 640 this clears rows 0 and
    // 639 and columns 0 and 959.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(0, 0, w, 1), Qt::transparent);
    painter.fillRect(QRect(0, h - 1, w, 1), Qt::transparent);
    painter.fillRect(QRect(0, 0, 1, h), Qt::transparent);
    painter.fillRect(QRect(w - 1, 0, 1, h), Qt::transparent);
    painter.end();
    return scaled;
}

void paintBackgroundEffects(QPainter &painter, qint64 ms, const BackgroundLights &lights)
{
    const EffectsState state = effectsStateAt(ms, lights);
    // With no pen, each ellipse is only its gradient fill and has no outline.
    painter.setPen(Qt::NoPen);

    for (const QPointF &centre : state.orbCentres) {
        QRadialGradient orb(centre, kOrbRadius);
        orb.setStops(orbStops());
        painter.setBrush(orb);
        painter.drawEllipse(QRectF(centre.x() - kOrbRadius, centre.y() - kOrbRadius, 2 * kOrbRadius, 2 * kOrbRadius));
    }

    QColor core = lights.moteColor;
    QColor rim = lights.moteColor;
    // The rim has the core's colour at alpha 0, so each mote fades from its core alpha at the
    // centre to nothing at radius r.
    rim.setAlpha(0);
    for (const MoteState &mote : state.motes) {
        const double x = mote.centre.x();
        const double y = mote.centre.y();
        const int r = mote.radius;
        core.setAlpha(mote.alpha);
        QRadialGradient light(mote.centre, r);
        light.setStops({{0, core}, {1, rim}});
        painter.setBrush(light);
        painter.drawEllipse(QRectF(x - r, y - r, 2 * r, 2 * r));
    }

    const QRectF &plaque = lights.plaqueRect;
    const QPointF plaqueCentre(plaque.x() + plaque.width() * 0.5, plaque.y() + plaque.height() * 0.5);
    // The glow radius is 0.6 of the plaque width (153.6 for a width of 256), so the glow is still
    // faintly lit at the plaque's edges, where fillRect clips it.
    QRadialGradient glow(plaqueCentre, plaque.width() * 0.6);
    glow.setStops({{0, QColor(255, 247, 169, state.glowAlpha)}, {1, QColor(255, 247, 169, 0)}});
    painter.fillRect(plaque, glow);

    paintSweep(painter, plaque, state.plaqueBandCentre, kPlaqueBandHalfWidth, plaqueBandStops());
    paintSweep(painter, kTitleRect, state.titleBandCentre, kTitleBandHalfWidth, titleBandStops());
}

QImage composeBackgroundFrame(const QImage &cache, qint64 ms, const BackgroundLights &lights)
{
    // The cache is already premultiplied, so this shares its pixels; the painter then detaches
    // the frame with a plain copy and the cache stays untouched.
    QImage frame = cache.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null cache converts to a null image, and painting on that would fail, so it is returned as
    // it is.
    if (frame.isNull())
        return frame;

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // For the launcher's 960 x 640 both factors are 0.625, so artwork point (1536, 1024) lands on
    // the bottom-right corner.
    painter.scale(frame.width() / double(kArtworkWidth), frame.height() / double(kArtworkHeight));
    paintBackgroundEffects(painter, ms, lights);
    painter.end();
    return frame;
}
