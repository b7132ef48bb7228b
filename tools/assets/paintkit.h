#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <vector>

// Small painting helpers shared by the asset painters.
namespace paintkit {

// A seeded xorshift generator: the same seed gives the same sequence on every run.
class Rng
{
public:
    explicit Rng(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next();
    // Uniform in [lo, hi).
    double range(double lo, double hi);

private:
    std::uint32_t state;
};

enum class Face { Title, Bold };

// One of the two bundled font files at the given pixel size.
QRawFont font(Face face, qreal pixelSize);

// The outline of a line of text; the baseline starts at origin, or is centred on origin.x
// when centred is true. Letter spacing is added after every glyph.
QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin, bool centred,
                      qreal letterSpacing = 0);

// A metallic gold ramp from start to end (light at the top, deep bronze at the bottom).
QLinearGradient gold(QPointF start, QPointF end);
// A softer, paler gold for thin trim.
QLinearGradient paleGold(QPointF start, QPointF end);

QColor withAlpha(QColor colour, int alpha);

// Euclidean distance, in pixels, from every pixel to the nearest pixel with inside[i] true.
std::vector<float> distanceTo(const std::vector<bool> &inside, int width, int height);

// Separable box blur of a single channel, repeated passes approximate a Gaussian.
void boxBlur(std::vector<float> &channel, int width, int height, int radius, int passes);

// Combines an opaque colour layer with a separate alpha plane (0..255 per pixel) into a
// non-premultiplied ARGB32 image.
QImage withAlphaPlane(const QImage &colour, const std::vector<std::uint8_t> &alpha);

} // namespace paintkit
