/*
 * Painting helpers shared by the asset tools. They cover a xorshift random generator, loading
 * embedded fonts and laying out text as glyph outlines, and the gold gradients. They also cover
 * operations on float planes: an exact Euclidean distance transform, a multi-pass box blur, and
 * merging a colour image with a separate alpha plane. The plane functions take row-major vectors
 * of width times height values, which the caller must size to match.
 */
#include "paintkit.h"

#include <QFile>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace paintkit {

std::uint32_t Rng::next()
{
    // Xorshift with shifts 13, 17 and 5. A zero state stays zero, so every output would then be 0.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double Rng::range(double lo, double hi)
{
    // Dividing by 2^32 keeps the fraction in [0, 1), so the result lies in [lo, hi). For example,
    // next() = 2^31 with lo 10 and hi 20 gives 15.
    return lo + (hi - lo) * (next() / 4294967296.0);
}

QRawFont font(Face face, qreal pixelSize)
{
    QFile file(face == Face::Title ? QStringLiteral(":/assetfonts/title.ttf")
                                   : QStringLiteral(":/assetfonts/bold.ttf"));
    // A resource that cannot be opened yields an invalid QRawFont, which textPath turns into an
    // empty path.
    if (!file.open(QIODevice::ReadOnly))
        return QRawFont();
    QRawFont raw(file.readAll(), pixelSize, QFont::PreferNoHinting);
    return raw;
}

QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin, bool centred,
                      qreal letterSpacing)
{
    QPainterPath path;
    if (!font.isValid())
        return path;
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    qreal width = 0;
    // Letter spacing is added only between glyphs. Three glyphs of advance 20 with spacing 4
    // measure 68, so centring starts the first glyph at origin.x - 34.
    for (int i = 0; i < advances.size(); ++i)
        width += advances[i].x() + (i + 1 < advances.size() ? letterSpacing : 0);
    qreal x = centred ? origin.x() - width / 2 : origin.x();
    for (int i = 0; i < glyphs.size(); ++i) {
        // origin.y acts as the baseline, because QRawFont glyph paths are relative to the
        // baseline.
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, origin.y()));
        x += advances[i].x() + letterSpacing;
    }
    // Winding fill keeps glyphs that overlap under tight or negative spacing filled solid.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QLinearGradient gold(QPointF start, QPointF end)
{
    QLinearGradient g(start, end);
    g.setColorAt(0.00, QColor(255, 246, 204));
    g.setColorAt(0.22, QColor(246, 211, 122));
    g.setColorAt(0.48, QColor(201, 148, 52));
    // The dark stop at 0.48 followed by a brighter one at 0.55 puts a sharp metallic band just
    // past the middle of whatever span the caller passes.
    g.setColorAt(0.55, QColor(236, 190, 96));
    g.setColorAt(0.80, QColor(150, 99, 29));
    g.setColorAt(1.00, QColor(92, 58, 16));
    return g;
}

QLinearGradient paleGold(QPointF start, QPointF end)
{
    QLinearGradient g(start, end);
    g.setColorAt(0.0, QColor(250, 232, 170));
    g.setColorAt(0.5, QColor(214, 170, 86));
    g.setColorAt(1.0, QColor(151, 108, 42));
    return g;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Felzenszwalb and Huttenlocher's lower envelope of parabolas, one row or column at a time.
static void distance1d(const std::vector<float> &f, std::vector<float> &d, int n,
                       std::vector<int> &v, std::vector<float> &z)
{
    const float inf = std::numeric_limits<float>::infinity();
    // v lists the positions of the parabolas in the lower envelope and z the boundaries between
    // them. k is the index of the rightmost parabola.
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        if (f[q] == inf)
            continue;
        // While the head is still an infinite cell, the first finite cell replaces it rather than
        // being intersected with it, which would compute inf minus inf.
        if (f[v[k]] == inf) {
            v[k] = q;
            continue;
        }
        float s;
        for (;;) {
            const int p = v[k];
            // s is where parabola q overtakes parabola p. For p 0 and q 4, both with f 0, s = 16 /
            // 8 = 2, the midpoint.
            s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * q - 2.0f * p);
            // A crossing at or left of p's own start means p is hidden, so it is popped; the k > 0
            // check keeps the first parabola.
            if (s <= z[k] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    // If no cell is finite, every distance is infinite.
    if (f[v[0]] == inf) {
        std::fill(d.begin(), d.begin() + n, inf);
        return;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const float dq = float(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Inside cells start at 0 and all others at infinity. A column pass then a row pass give the
// squared distance to the nearest inside cell, and the final sqrt turns it into pixels. With no
// inside cell, every value stays infinite.
std::vector<float> distanceTo(const std::vector<bool> &inside, int width, int height)
{
    const float inf = std::numeric_limits<float>::infinity();
    const int n = std::max(width, height);
    std::vector<float> grid(std::size_t(width) * height);
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = inside[i] ? 0.0f : inf;
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            f[y] = grid[std::size_t(y) * width + x];
        distance1d(f, d, height, v, z);
        for (int y = 0; y < height; ++y)
            grid[std::size_t(y) * width + x] = d[y];
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            f[x] = grid[std::size_t(y) * width + x];
        distance1d(f, d, width, v, z);
        for (int x = 0; x < width; ++x)
            grid[std::size_t(y) * width + x] = std::sqrt(d[x]);
    }
    return grid;
}

// Each pass applies a horizontal then a vertical running-sum average over 2·radius+1 pixels, in
// place. Reads are clamped to the edge pixel so borders do not darken. Radius 0 leaves the plane
// unchanged.
void boxBlur(std::vector<float> &channel, int width, int height, int radius, int passes)
{
    std::vector<float> line(std::max(width, height));
    const float scale = 1.0f / float(2 * radius + 1);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            float *row = channel.data() + std::size_t(y) * width;
            double sum = 0;
            // Primes the window for x 0. With radius 2 it adds row[0] three times, for i = -2, -1
            // and 0, plus row[1] and row[2].
            for (int i = -radius; i <= radius; ++i)
                sum += row[std::clamp(i, 0, width - 1)];
            for (int x = 0; x < width; ++x) {
                line[x] = float(sum) * scale;
                sum += row[std::min(x + radius + 1, width - 1)] - row[std::max(x - radius, 0)];
            }
            // Results are staged in line because the running sum still reads the unblurred row.
            std::copy(line.begin(), line.begin() + width, row);
        }
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += channel[std::size_t(std::clamp(i, 0, height - 1)) * width + x];
            for (int y = 0; y < height; ++y) {
                line[y] = float(sum) * scale;
                sum += channel[std::size_t(std::min(y + radius + 1, height - 1)) * width + x]
                       - channel[std::size_t(std::max(y - radius, 0)) * width + x];
            }
            for (int y = 0; y < height; ++y)
                channel[std::size_t(y) * width + x] = line[y];
        }
    }
}

QImage withAlphaPlane(const QImage &colour, const std::vector<std::uint8_t> &alpha)
{
    // Converting to RGB32 gives a known 32-bit layout to read colour from, while the alpha comes
    // only from the plane, indexed with the colour image's width.
    const QImage rgb = colour.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const std::uint8_t a = alpha[std::size_t(y) * rgb.width() + x];
            // Pixels with zero alpha are written as transparent black, so no hidden colour is kept
            // under them.
            dst[x] = a ? qRgba(qRed(src[x]), qGreen(src[x]), qBlue(src[x]), a) : qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

} // namespace paintkit
