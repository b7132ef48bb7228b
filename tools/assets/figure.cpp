#include "figure.h"

#include "paintkit.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

// The sage is drawn in its own coordinates: x to the right of the centre line, y upward from
// the hem as negative numbers, about 610 units to the top of the hair knot. The ring behind
// lights it from the back, so the figure is a dark silhouette with a soft jade rim, a glow
// around it and a few gold details; a light wind from the right carries the sleeves, the
// hair and the ribbons to the left.

namespace {

constexpr double DesignHeight = 610;
// The layer that the figure is painted on, in design units around the feet.
const QRectF LayerBox(-300, -740, 600, 760);

QPainterPath head()
{
    QPainterPath p;
    p.addEllipse(QPointF(2, -548), 18, 23);
    return p;
}

QPainterPath hairKnot()
{
    QPainterPath p;
    p.addEllipse(QPointF(2, -579), 11, 10);
    return p;
}

// Long hair from the back of the head, blown to the left.
QPainterPath hair()
{
    QPainterPath p;
    p.moveTo(-12, -566);
    p.cubicTo(-28, -548, -30, -520, -40, -496);
    p.cubicTo(-56, -460, -86, -432, -128, -410);
    p.cubicTo(-100, -436, -84, -456, -72, -478);
    p.cubicTo(-60, -500, -46, -520, -20, -530);
    p.closeSubpath();
    return p;
}

QPainterPath robe()
{
    QPainterPath p;
    p.moveTo(-8, -526);
    // Left shoulder and the body's left side down to the trailing hem.
    p.cubicTo(-30, -516, -52, -508, -60, -494);
    p.cubicTo(-66, -470, -54, -440, -44, -404);
    p.cubicTo(-60, -300, -96, -170, -150, -60);
    p.cubicTo(-176, -36, -214, -30, -246, -38);
    p.cubicTo(-214, -14, -170, -2, -120, -2);
    // Hem with a few soft waves.
    p.cubicTo(-80, 4, -50, -6, -20, 0);
    p.cubicTo(14, 6, 48, -4, 80, 0);
    p.cubicTo(100, 2, 114, -2, 124, -8);
    // Right side up to the right shoulder.
    p.cubicTo(106, -120, 76, -260, 50, -396);
    p.cubicTo(58, -440, 70, -474, 62, -494);
    p.cubicTo(54, -508, 32, -516, 12, -526);
    p.closeSubpath();
    return p;
}

// The left arm hangs; its wide sleeve streams out to the left.
QPainterPath leftSleeve()
{
    QPainterPath p;
    p.moveTo(-58, -498);
    p.cubicTo(-88, -490, -104, -460, -118, -420);
    p.cubicTo(-138, -380, -178, -350, -232, -334);
    p.cubicTo(-212, -320, -196, -304, -190, -284);
    p.cubicTo(-160, -296, -126, -290, -100, -270);
    p.cubicTo(-84, -262, -66, -270, -52, -286);
    p.cubicTo(-46, -330, -40, -380, -44, -430);
    p.closeSubpath();
    return p;
}

// The right arm reaches forward to the staff; the sleeve hangs below the forearm.
QPainterPath rightSleeve()
{
    QPainterPath p;
    p.moveTo(58, -498);
    p.cubicTo(84, -490, 98, -464, 108, -430);
    p.cubicTo(116, -404, 126, -384, 140, -372);
    p.lineTo(142, -350);
    p.cubicTo(136, -320, 124, -290, 104, -262);
    p.cubicTo(90, -270, 76, -266, 62, -276);
    p.cubicTo(60, -320, 50, -370, 48, -420);
    p.closeSubpath();
    return p;
}

QPainterPath ribbonBand(const QPainterPath &centre, double startWidth, double endWidth)
{
    const int steps = 160;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = centre.pointAtPercent(t);
        const double angle = centre.angleAtPercent(t) * M_PI / 180.0;
        const double w = (startWidth + (endWidth - startWidth) * t) / 2;
        const QPointF normal(std::sin(angle), std::cos(angle));
        left << p + normal * w;
        right.prepend(p - normal * w);
    }
    QPainterPath band;
    band.addPolygon(left + right);
    band.closeSubpath();
    return band;
}

// The celestial scarf: it rests behind the shoulders, loops over the forearms and streams
// out to the left in long tapering bands.
void paintRibbons(QPainter &painter)
{
    QPainterPath upper;
    upper.moveTo(-40, -500);
    upper.cubicTo(-120, -540, -180, -500, -200, -450);
    upper.cubicTo(-220, -400, -240, -380, -290, -372);
    QPainterPath lower;
    lower.moveTo(56, -420);
    lower.cubicTo(20, -360, -60, -330, -120, -250);
    lower.cubicTo(-170, -180, -200, -150, -270, -120);
    QPainterPath right;
    right.moveTo(60, -500);
    right.cubicTo(120, -520, 170, -470, 176, -410);
    right.cubicTo(182, -340, 200, -300, 232, -270);

    for (const auto &[centre, w0, w1] : {std::make_tuple(upper, 14.0, 3.0), std::make_tuple(lower, 12.0, 2.5),
                                         std::make_tuple(right, 11.0, 2.5)}) {
        const QPainterPath band = ribbonBand(centre, w0, w1);
        const QRectF box = band.boundingRect();
        QLinearGradient fill(box.topRight(), box.bottomLeft());
        fill.setColorAt(0.0, QColor(120, 236, 196, 200));
        fill.setColorAt(0.6, QColor(40, 160, 124, 160));
        fill.setColorAt(1.0, QColor(140, 250, 210, 60));
        painter.setPen(QPen(QColor(240, 210, 130, 170), 1.2));
        painter.setBrush(fill);
        painter.drawPath(band);
    }
}

std::vector<float> coverage(const QPainterPath &shape, const QTransform &toLayer, const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(toLayer);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.end();
    std::vector<float> v(std::size_t(size.width()) * size.height());
    for (int y = 0; y < size.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < size.width(); ++x)
            v[std::size_t(y) * size.width() + x] = line[x] / 255.0f;
    }
    return v;
}

// An image of one colour whose alpha is the given plane times `strength`, fading toward the
// bottom of the layer by `fade` (0 = no fade).
QImage light(const std::vector<float> &plane, const QSize &size, const QColor &colour, double strength, double fade)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const double vertical = 1.0 - fade * double(y) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double a = std::clamp(plane[std::size_t(y) * size.width() + x] * strength * vertical, 0.0, 1.0);
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), int(a * 255 + 0.5)));
        }
    }
    return img;
}

void trim(QPainter &painter, const QPainterPath &line, double width, int alpha = 255)
{
    const QRectF box = line.boundingRect();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 10, 2, alpha * 3 / 4), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(line);
    QLinearGradient g = paintkit::paleGold(box.topLeft(), box.bottomRight());
    QGradientStops stops = g.stops();
    for (auto &s : stops)
        s.second.setAlpha(alpha);
    g.setStops(stops);
    painter.setPen(QPen(g, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(line);
}

void paintStaff(QPainter &painter)
{
    const double x = 146;
    QLinearGradient shaft(x - 4, 0, x + 4, 0);
    shaft.setColorAt(0.0, QColor(70, 42, 14));
    shaft.setColorAt(0.45, QColor(232, 190, 104));
    shaft.setColorAt(1.0, QColor(60, 36, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shaft);
    painter.drawRoundedRect(QRectF(x - 3.5, -568, 7, 568), 3, 3);
    // Bands on the shaft.
    painter.setPen(QPen(QColor(50, 30, 6), 1));
    for (double y : {-568.0, -520.0, -120.0}) {
        QLinearGradient band(x - 6, 0, x + 6, 0);
        band.setColorAt(0.0, QColor(120, 80, 24));
        band.setColorAt(0.4, QColor(226, 184, 96));
        band.setColorAt(1.0, QColor(96, 60, 18));
        painter.setBrush(band);
        painter.drawRoundedRect(QRectF(x - 6, y, 12, 8), 2, 2);
    }
    painter.setPen(Qt::NoPen);

    const QPointF top(x, -600);
    QRadialGradient halo(top, 70);
    halo.setColorAt(0.0, QColor(210, 255, 236, 210));
    halo.setColorAt(0.25, QColor(90, 236, 180, 110));
    halo.setColorAt(1.0, QColor(40, 200, 150, 0));
    painter.setBrush(halo);
    painter.drawEllipse(top, 70, 70);

    // A gold ring held by two crescent blades.
    QPainterPath horns;
    horns.moveTo(x - 6, -570);
    horns.cubicTo(x - 40, -580, x - 46, -620, x - 24, -646);
    horns.cubicTo(x - 32, -620, x - 26, -596, x - 2, -584);
    horns.closeSubpath();
    horns.moveTo(x + 6, -570);
    horns.cubicTo(x + 40, -580, x + 46, -620, x + 24, -646);
    horns.cubicTo(x + 32, -620, x + 26, -596, x + 2, -584);
    horns.closeSubpath();
    painter.setPen(QPen(QColor(60, 36, 8), 1));
    painter.setBrush(paintkit::gold(QPointF(x, -646), QPointF(x, -570)));
    painter.drawPath(horns);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(50, 30, 6), 6.5));
    painter.drawEllipse(top, 20, 20);
    painter.setPen(QPen(paintkit::gold(top - QPointF(0, 22), top + QPointF(0, 22)), 4));
    painter.drawEllipse(top, 20, 20);

    QRadialGradient orb(top + QPointF(-3, -4), 12);
    orb.setColorAt(0.0, QColor(240, 255, 248));
    orb.setColorAt(0.45, QColor(110, 240, 188));
    orb.setColorAt(1.0, QColor(14, 110, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(orb);
    painter.drawEllipse(top, 10.5, 10.5);

    // A red cord and tassel below the head of the staff.
    QPainterPath cord;
    cord.moveTo(x - 4, -562);
    cord.cubicTo(x - 18, -536, x - 14, -512, x - 24, -486);
    painter.setPen(QPen(QColor(160, 40, 32), 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cord);
    QPainterPath tassel;
    tassel.moveTo(x - 24, -488);
    tassel.cubicTo(x - 30, -472, x - 34, -456, x - 38, -440);
    tassel.lineTo(x - 18, -442);
    tassel.cubicTo(x - 20, -456, x - 22, -472, x - 24, -488);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 44, 34));
    painter.drawPath(tassel);
    painter.setBrush(paintkit::gold(QPointF(0, -494), QPointF(0, -482)));
    painter.drawEllipse(QPointF(x - 24, -489), 4.5, 4.5);
}

} // namespace

void paintSage(QPainter &painter, const QPointF &feet, double height)
{
    const double s = height / DesignHeight;
    const QSize size(int(std::ceil(LayerBox.width() * s)), int(std::ceil(LayerBox.height() * s)));
    QTransform toLayer;
    toLayer.scale(s, s);
    toLayer.translate(-LayerBox.left(), -LayerBox.top());

    const QPainterPath body = robe();
    const QPainterPath left = leftSleeve();
    const QPainterPath right = rightSleeve();
    QPainterPath silhouette = body.united(left).united(right).united(head()).united(hairKnot()).united(hair());
    silhouette.setFillRule(Qt::WindingFill);

    const std::vector<float> mask = coverage(silhouette, toLayer, size);
    std::vector<float> halo = mask;
    paintkit::boxBlur(halo, size.width(), size.height(), int(9 * s + 0.5), 3);
    std::vector<float> wideHalo = mask;
    paintkit::boxBlur(wideHalo, size.width(), size.height(), int(26 * s + 0.5), 3);
    std::vector<float> inner = mask;
    paintkit::boxBlur(inner, size.width(), size.height(), int(5 * s + 0.5), 2);
    std::vector<float> rim(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i)
        rim[i] = mask[i] * std::clamp((1.0f - inner[i]) * 2.4f, 0.0f, 1.0f);
    std::vector<float> outer(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i)
        outer[i] = std::max(halo[i] * 1.6f, wideHalo[i] * 0.9f) * (1.0f - mask[i]);

    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    // Glow behind the figure, strongest around the head and shoulders.
    p.drawImage(0, 0, light(outer, size, QColor(110, 250, 200), 0.85, 0.55));

    p.setTransform(toLayer);
    paintRibbons(p);

    // The silhouette: very dark jade, a little lighter where the sleeves fall open.
    QLinearGradient dark(0, -600, 0, 0);
    dark.setColorAt(0.0, QColor(8, 30, 27));
    dark.setColorAt(0.5, QColor(6, 24, 22));
    dark.setColorAt(1.0, QColor(10, 40, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(silhouette);

    p.save();
    p.setClipPath(silhouette);
    // Long folds of the robe catching a little light.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const double x0 = -36 + i * 9;
        QPainterPath fold;
        fold.moveTo(x0, -390);
        fold.cubicTo(x0 - 4 - i * 2, -270, x0 - 20 - i * 3, -150, x0 * 2.3 - 40, 0);
        p.setPen(QPen(QColor(80, 190, 150, i % 3 == 1 ? 40 : 20), i % 2 ? 2 : 4));
        p.drawPath(fold);
    }
    for (const QPainterPath &sleeve : {left, right}) {
        QLinearGradient sheen(sleeve.boundingRect().topLeft(), sleeve.boundingRect().bottomRight());
        sheen.setColorAt(0.0, QColor(60, 160, 128, 50));
        sheen.setColorAt(1.0, QColor(60, 160, 128, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawPath(sleeve);
    }
    // The crimson under-robe showing down the front.
    QPainterPath front;
    front.moveTo(-8, -392);
    front.lineTo(10, -392);
    front.cubicTo(14, -260, 18, -120, 24, -2);
    front.lineTo(-20, -2);
    front.cubicTo(-16, -120, -12, -260, -8, -392);
    front.closeSubpath();
    QLinearGradient crimson(0, -392, 0, 0);
    crimson.setColorAt(0.0, QColor(104, 26, 24));
    crimson.setColorAt(1.0, QColor(40, 8, 8));
    p.setBrush(crimson);
    p.drawPath(front);
    p.restore();

    // Gold: collar crossed right over left, the edges of the front, hem and cuffs, the belt.
    QPainterPath collar;
    collar.moveTo(-16, -518);
    collar.cubicTo(-6, -486, 8, -452, 22, -404);
    collar.moveTo(16, -518);
    collar.cubicTo(10, -500, 4, -486, -2, -470);
    trim(p, collar, 3);
    QPainterPath frontEdges;
    frontEdges.moveTo(-8, -384);
    frontEdges.cubicTo(-12, -260, -16, -120, -20, -4);
    frontEdges.moveTo(10, -384);
    frontEdges.cubicTo(14, -260, 18, -120, 24, -4);
    trim(p, frontEdges, 2, 220);
    QPainterPath hem;
    hem.moveTo(-236, -34);
    hem.cubicTo(-204, -14, -166, -8, -120, -8);
    hem.cubicTo(-80, -2, -50, -12, -20, -6);
    hem.cubicTo(14, 0, 48, -10, 80, -6);
    hem.cubicTo(100, -4, 112, -8, 120, -12);
    trim(p, hem, 3);
    QPainterPath cuffs;
    cuffs.moveTo(-228, -332);
    cuffs.cubicTo(-210, -318, -196, -302, -190, -286);
    cuffs.moveTo(140, -352);
    cuffs.cubicTo(134, -322, 122, -292, 104, -266);
    trim(p, cuffs, 3);
    QPainterPath belt;
    belt.moveTo(-46, -398);
    belt.cubicTo(-20, -392, 20, -392, 52, -400);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 10, 2), 9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(belt);
    p.setPen(QPen(paintkit::gold(QPointF(0, -404), QPointF(0, -390)), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(belt);
    QRadialGradient jade(QPointF(0, -398), 9);
    jade.setColorAt(0.0, QColor(220, 255, 240));
    jade.setColorAt(0.5, QColor(70, 210, 156));
    jade.setColorAt(1.0, QColor(10, 90, 66));
    p.setPen(QPen(QColor(30, 18, 4), 1));
    p.setBrush(jade);
    p.drawEllipse(QPointF(2, -396), 7.5, 7.5);
    // A jade pendant on a cord, swinging a little with the wind.
    p.setPen(QPen(QColor(214, 172, 90), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(-30, -394);
    cord.cubicTo(-34, -370, -40, -350, -46, -330);
    p.drawPath(cord);
    p.setPen(QPen(QColor(30, 18, 4), 1));
    p.setBrush(jade);
    p.drawEllipse(QPointF(-47, -324), 6, 6);
    QPainterPath tassel;
    tassel.moveTo(-48, -318);
    tassel.cubicTo(-54, -300, -62, -286, -70, -270);
    tassel.lineTo(-56, -268);
    tassel.cubicTo(-52, -286, -48, -300, -46, -318);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 32));
    p.drawPath(tassel);

    // Crown and hairpin.
    QPainterPath crown;
    crown.moveTo(-10, -576);
    crown.cubicTo(-12, -590, -6, -598, 2, -600);
    crown.cubicTo(10, -598, 16, -590, 14, -576);
    crown.closeSubpath();
    p.setPen(QPen(QColor(50, 30, 6), 1));
    p.setBrush(paintkit::gold(QPointF(0, -600), QPointF(0, -576)));
    p.drawPath(crown);
    p.setPen(QPen(paintkit::gold(QPointF(0, -590), QPointF(0, -584)), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-18, -584), QPointF(24, -590));

    // The rim light along the inside of the outline.
    p.resetTransform();
    p.drawImage(0, 0, light(rim, size, QColor(190, 255, 228), 0.95, 0.6));

    p.setTransform(toLayer);
    paintStaff(p);
    // The hand on the staff, caught by the light.
    p.setPen(Qt::NoPen);
    QRadialGradient hand(QPointF(142, -362), 10);
    hand.setColorAt(0.0, QColor(150, 120, 96));
    hand.setColorAt(1.0, QColor(70, 52, 40));
    p.setBrush(hand);
    p.drawEllipse(QPointF(141, -362), 7, 9);
    p.end();

    painter.drawImage(QPointF(feet.x() + LayerBox.left() * s, feet.y() + LayerBox.top() * s), layer);
}
