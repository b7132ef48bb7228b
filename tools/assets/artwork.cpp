/*
 * Paints the launcher's full-canvas artwork as one image and then gives it a computed alpha plane.
 * paintArtwork first takes the frame outline and derives an AlphaPlan from it. It then fills an
 * RGB32 canvas with the outside glow, clips to the outline and paints the interior in
 * back-to-front layers: ground, ring, platform, figure, console, frame bands, ornaments, title,
 * panels and plates. Each later layer overdraws the earlier ones, so the call order in
 * paintArtwork is the stacking order. finalAlpha turns the plan into per-pixel alpha, with
 * 252..254 for fully covered pixels and at most 251 for the edge and outer glow, and
 * paintkit::withAlphaPlane joins it to the colour.
 */
#include "artwork.h"

#include "artworkshape.h"
#include "figure.h"
#include "paintkit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>


namespace {

// Body alpha: most of the frame is 253; the dark panels are 252 and the gold plates 254.
constexpr int BodyAlpha = 253;
// These three values are written into the body plane by planAlpha, and finalAlpha clamps covered
// pixels to the 252..254 range they span. Because the edge and glow are capped at 251, any alpha
// of 252 or more marks a pixel fully inside the frame.
constexpr int PanelAlpha = 252;
constexpr int PlateAlpha = 254;

// Used both as the canvas fill under the outside glow and as the outer colour stop of the two warm
// gradients, so the warm patches blend into the fill without a seam.
const QColor GlowJade(70, 220, 170);

// The cut is measured along each axis from every corner. It must not exceed half the shorter side,
// or the edges cross; plates use cuts of 12 and 9 on rects at least 8 px smaller.
QPainterPath octagon(const QRectF &r, qreal cut)
{
    QPainterPath p;
    p.moveTo(r.left() + cut, r.top());
    p.lineTo(r.right() - cut, r.top());
    p.lineTo(r.right(), r.top() + cut);
    p.lineTo(r.right(), r.bottom() - cut);
    p.lineTo(r.right() - cut, r.bottom());
    p.lineTo(r.left() + cut, r.bottom());
    p.lineTo(r.left(), r.bottom() - cut);
    p.lineTo(r.left(), r.top() + cut);
    p.closeSubpath();
    return p;
}

// rx and ry are half-widths, so the diamond's bounding box is 2rx by 2ry centred on c.
QPainterPath diamond(QPointF c, qreal rx, qreal ry)
{
    QPainterPath p;
    p.moveTo(c.x(), c.y() - ry);
    p.lineTo(c.x() + rx, c.y());
    p.lineTo(c.x(), c.y() + ry);
    p.lineTo(c.x() - rx, c.y());
    p.closeSubpath();
    return p;
}

// An Archimedean spiral: the curl of an auspicious cloud.
QPainterPath spiral(QPointF c, qreal radius, qreal turns, qreal startAngle, bool clockwise)
{
    QPainterPath p;
    // Uses 72 segments per turn, so 1.3 turns gives int(93.6) = 93 segments. The radius shrinks
    // linearly from radius at t = 0 to 22% of it at t = 1, which pulls the curl inward.
    const int steps = int(turns * 72);
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The sign chooses the winding direction. In Qt's y-down coordinates, an increasing angle
        // turns clockwise on screen.
        const qreal a = startAngle + (clockwise ? 1 : -1) * t * turns * 2 * M_PI;
        const qreal r = radius * (1.0 - 0.78 * t);
        const QPointF q(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    return p;
}

// A stylised cloud: a row of lobes over a flat base, with a curl at one end and a tail.
QPainterPath cloud(QPointF base, qreal scale, bool mirrored)
{
    // Every x offset is multiplied by m, so mirrored clouds grow leftward from base with the same
    // lobes. The outline reaches 134·scale from base.
    const qreal m = mirrored ? -1 : 1;
    QPainterPath p;
    p.moveTo(base);
    p.cubicTo(base + QPointF(m * 10 * scale, -24 * scale), base + QPointF(m * 40 * scale, -26 * scale),
              base + QPointF(m * 46 * scale, -8 * scale));
    p.cubicTo(base + QPointF(m * 52 * scale, -40 * scale), base + QPointF(m * 96 * scale, -42 * scale),
              base + QPointF(m * 98 * scale, -10 * scale));
    p.cubicTo(base + QPointF(m * 112 * scale, -26 * scale), base + QPointF(m * 138 * scale, -18 * scale),
              base + QPointF(m * 134 * scale, 0));
    p.cubicTo(base + QPointF(m * 100 * scale, 6 * scale), base + QPointF(m * 40 * scale, 6 * scale), base);
    p.closeSubpath();
    return p;
}

// The pen is set once and strokes the outline, both curls and the tail. Its width never drops
// below 1.28 (1.6 × 0.8), so a cloud at scale 0.7 keeps the same line as one at 0.8.
void paintCloud(QPainter &painter, QPointF base, qreal scale, bool mirrored, int alpha)
{
    const qreal m = mirrored ? -1 : 1;
    const QPainterPath shape = cloud(base, scale, mirrored);
    QLinearGradient fill(base + QPointF(0, -40 * scale), base);
    fill.setColorAt(0.0, QColor(60, 150, 124, alpha));
    fill.setColorAt(1.0, QColor(14, 60, 50, alpha));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(214, 176, 96, alpha), 1.6 * std::max<qreal>(scale, 0.8)));
    painter.drawPath(shape);
    // The brush is cleared before the spirals and tail, which are open paths and would otherwise
    // be filled as closed shapes.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spiral(base + QPointF(m * 72 * scale, -16 * scale), 12 * scale, 1.3, M_PI, !mirrored));
    painter.drawPath(spiral(base + QPointF(m * 24 * scale, -10 * scale), 9 * scale, 1.2, M_PI, !mirrored));
    QPainterPath tail;
    // The tail starts at the cloud's last lobe end (134·scale) and trails to 196·scale, past the
    // filled outline.
    tail.moveTo(base + QPointF(m * 134 * scale, 0));
    tail.cubicTo(base + QPointF(m * 160 * scale, 4 * scale), base + QPointF(m * 170 * scale, 14 * scale),
                 base + QPointF(m * 196 * scale, 12 * scale));
    painter.drawPath(tail);
}

// The body's ground: deep jade, lighter behind the ring and under the title, with mist and
// the silhouettes of far mountains.
void paintGround(QPainter &painter)
{
    // All three full-canvas fills are painted in order. The radial glows have zero alpha at their
    // rims, so beyond their radius they leave the base gradient unchanged.
    QLinearGradient base(0, 50, 0, 950);
    base.setColorAt(0.0, QColor(18, 58, 52));
    base.setColorAt(0.45, QColor(10, 38, 34));
    base.setColorAt(1.0, QColor(5, 22, 20));
    painter.fillRect(QRectF(0, 0, layout::Width, layout::Height), base);

    QRadialGradient behindRing(layout::RingCentre, 420);
    behindRing.setColorAt(0.0, QColor(60, 170, 140, 120));
    behindRing.setColorAt(0.5, QColor(30, 110, 90, 50));
    behindRing.setColorAt(1.0, QColor(30, 110, 90, 0));
    painter.fillRect(QRectF(0, 0, layout::Width, layout::Height), behindRing);

    QRadialGradient behindTitle(QPointF(950, 150), 360);
    behindTitle.setColorAt(0.0, QColor(200, 170, 90, 60));
    behindTitle.setColorAt(1.0, QColor(200, 170, 90, 0));
    painter.fillRect(QRectF(0, 0, layout::Width, layout::Height), behindTitle);

    // Three ranges of mountains, paler with distance.
    paintkit::Rng rng(20231118u);
    // Ranges sit at baseY 560, 640 and 720. Peak heights are scaled by 1, 0.8 and 0.6, and top
    // alpha rises 50, 90, 130 (bottom a + 40), so nearer ranges are lower but denser. Hills are
    // added until x reaches the width, so the last one may run past the right edge before the path
    // drops to the bottom corner.
    for (int layer = 0; layer < 3; ++layer) {
        const qreal baseY = 560 + layer * 80;
        QPainterPath ridge;
        ridge.moveTo(0, layout::Height);
        qreal x = 0;
        ridge.lineTo(0, baseY);
        while (x < layout::Width) {
            // rng is shared with the star dust below, so changing how many values the mountains
            // draw also moves every star. The fixed seed keeps both repeatable between runs.
            const qreal w = rng.range(90, 200);
            const qreal h = rng.range(60, 170) * (1.0 - layer * 0.2);
            const QPointF peak(x + w * rng.range(0.35, 0.65), baseY - h);
            ridge.quadTo(QPointF(x + w * 0.2, baseY - h * 0.3), peak);
            ridge.quadTo(QPointF(x + w * 0.8, baseY - h * 0.3), QPointF(x + w, baseY));
            x += w;
        }
        ridge.lineTo(layout::Width, layout::Height);
        ridge.closeSubpath();
        QLinearGradient fill(0, baseY - 170, 0, baseY + 200);
        const int a = 50 + layer * 40;
        fill.setColorAt(0.0, QColor(34 - layer * 8, 96 - layer * 22, 84 - layer * 20, a));
        fill.setColorAt(1.0, QColor(6, 24, 21, a + 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(ridge);
        // Mist lying in front of the range.
        QLinearGradient mist(0, baseY - 30, 0, baseY + 40);
        mist.setColorAt(0.0, QColor(120, 200, 176, 0));
        mist.setColorAt(0.5, QColor(120, 200, 176, 26));
        mist.setColorAt(1.0, QColor(120, 200, 176, 0));
        painter.fillRect(QRectF(0, baseY - 30, layout::Width, 70), mist);
    }

    // Far peaks with a pagoda in the mist, between the title and the news panel.
    QPainterPath far;
    // The silhouette is closed along y = 330 between x = 560 and 1420, and farMist below covers
    // the same span.
    far.moveTo(560, 330);
    far.lineTo(560, 250);
    far.cubicTo(640, 236, 680, 196, 720, 200);
    far.cubicTo(760, 204, 780, 236, 830, 240);
    far.cubicTo(880, 244, 900, 226, 940, 230);
    far.cubicTo(990, 236, 1040, 210, 1080, 186);
    far.cubicTo(1120, 164, 1150, 200, 1190, 216);
    far.cubicTo(1250, 240, 1300, 220, 1350, 232);
    far.cubicTo(1380, 240, 1400, 250, 1420, 256);
    far.lineTo(1420, 330);
    far.closeSubpath();
    QLinearGradient farFill(0, 180, 0, 330);
    farFill.setColorAt(0.0, QColor(70, 150, 128, 70));
    farFill.setColorAt(1.0, QColor(20, 70, 60, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(farFill);
    painter.drawPath(far);
    QPainterPath pagoda;
    const qreal px = 1104, py = 186;
    // The four storeys narrow by 5 (widths 26, 21, 16, 11) and rise by 14 from y = 186. Each
    // storey has a body rect and an upturned roof whose eave tips reach 4 px beyond the width.
    for (int storey = 0; storey < 4; ++storey) {
        const qreal w = 26 - storey * 5;
        const qreal y = py - storey * 14;
        pagoda.addRect(QRectF(px - w * 0.45, y - 10, w * 0.9, 10));
        QPainterPath roof;
        roof.moveTo(px - w - 4, y - 14);
        roof.quadTo(px - w * 0.5, y - 9, px, y - 16);
        roof.quadTo(px + w * 0.5, y - 9, px + w + 4, y - 14);
        roof.lineTo(px + w * 0.6, y - 9);
        roof.lineTo(px - w * 0.6, y - 9);
        roof.closeSubpath();
        pagoda.addPath(roof);
    }
    // The spire spans y = 110 to 130, above the top roof whose peak is at 186 − 42 − 16 = 128.
    pagoda.addRect(QRectF(px - 1, py - 76, 2, 20));
    // The storey rects and roofs overlap, and QPainterPath's default odd-even rule would punch
    // holes where they do. Winding fill paints the union solid.
    pagoda.setFillRule(Qt::WindingFill);
    painter.setBrush(QColor(40, 110, 94, 90));
    painter.drawPath(pagoda);
    QLinearGradient farMist(0, 200, 0, 300);
    farMist.setColorAt(0.0, QColor(130, 210, 186, 0));
    farMist.setColorAt(0.6, QColor(130, 210, 186, 34));
    farMist.setColorAt(1.0, QColor(130, 210, 186, 0));
    painter.fillRect(QRectF(560, 200, 880, 100), farMist);

    // A faint fret lattice, the classic squared spiral, over the whole ground.
    QPainterPath fret;
    // Each cell is 44 px with a 30.8 px motif (0.7 × cell). Odd rows shift by half a cell: for y =
    // 84, int(44/44) % 2 = 1, so x starts at 62 instead of 40.
    const qreal c = 44;
    for (qreal y = 40; y < 960; y += c) {
        for (qreal x = 40 + (int((y - 40) / c) % 2) * c / 2; x < 1500; x += c) {
            const qreal u = c * 0.7;
            fret.moveTo(x, y);
            fret.lineTo(x + u, y);
            fret.lineTo(x + u, y + u);
            fret.lineTo(x + u * 0.2, y + u);
            fret.lineTo(x + u * 0.2, y + u * 0.2);
            // This works out to x + 0.6u, the inner turn of the squared spiral.
            fret.lineTo(x + u * 0.8 - u * 0.2, y + u * 0.2);
            fret.lineTo(x + u * 0.6, y + u * 0.8);
            fret.lineTo(x + u * 0.4, y + u * 0.8);
            fret.lineTo(x + u * 0.4, y + u * 0.4);
        }
    }
    painter.setBrush(Qt::NoBrush);
    // An alpha of 9 keeps the lattice barely visible. It is stroked as one path so overlapping
    // segments do not build up.
    painter.setPen(QPen(QColor(200, 230, 200, 9), 1.6));
    painter.drawPath(fret);
    painter.setPen(Qt::NoPen);

    // Faint star dust.
    for (int i = 0; i < 260; ++i) {
        const QPointF p(rng.range(60, 1470), rng.range(60, 880));
        const qreal r = rng.range(0.6, 1.8);
        const int a = int(rng.range(40, 150));
        // Every fifth star (i % 5 == 0), 52 of the 260, is gold and the rest are pale jade.
        painter.setBrush(i % 5 ? QColor(170, 255, 220, a) : QColor(255, 226, 150, a));
        painter.drawEllipse(p, r, r);
    }
}

// The glowing ring behind the figure, on the ellipse where the orbs travel.
void paintRing(QPainter &painter)
{
    // The non-uniform scale turns every circle drawn below into an ellipse matching the orbit. All
    // radii that follow are therefore in orbit-x units, and the restore at the end drops the
    // transform.
    painter.save();
    painter.translate(layout::RingCentre);
    painter.scale(1.0, layout::OrbRadiusY / layout::OrbRadiusX);
    const qreal r = layout::OrbRadiusX;

    QRadialGradient disc(QPointF(0, 0), r + 60);
    disc.setColorAt(0.0, QColor(120, 240, 200, 70));
    disc.setColorAt(0.55, QColor(30, 120, 96, 40));
    // r / (r + 60) is the orbit's position on the gradient, so the bright stop falls exactly on
    // the orbit and fades within ±0.08 and +0.06 of it. With r = 300 the stops are at 0.753, 0.833
    // and 0.893.
    disc.setColorAt(r / (r + 60) - 0.08, QColor(60, 200, 160, 40));
    disc.setColorAt(r / (r + 60), QColor(150, 255, 214, 170));
    disc.setColorAt(r / (r + 60) + 0.06, QColor(60, 200, 160, 40));
    disc.setColorAt(1.0, QColor(60, 200, 160, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(0, 0), r + 60, r + 60);

    // Gold rings either side of the orbit with the marks of the twelve hours between them.
    painter.setBrush(Qt::NoBrush);
    // Each ring is stroked twice: a dark 4.5 px line first, then a 2.2 px pale-gold line over it,
    // which leaves a dark rim on both sides.
    for (qreal rr : {r - 24.0, r + 24.0}) {
        painter.setPen(QPen(QColor(30, 18, 4, 160), 4.5));
        painter.drawEllipse(QPointF(0, 0), rr, rr);
        painter.setPen(QPen(paintkit::paleGold(QPointF(-rr, -rr), QPointF(rr, rr)), 2.2));
        painter.drawEllipse(QPointF(0, 0), rr, rr);
    }
    painter.setPen(QPen(QColor(236, 206, 130, 150), 1));
    painter.drawEllipse(QPointF(0, 0), r + 34, r + 34);
    painter.drawEllipse(QPointF(0, 0), r - 60, r - 60);
    // The 72 ticks are 5° apart. Every sixth (i % 6 == 0), twelve in all, is longer (r + 26 to r +
    // 42 instead of r + 28 to r + 32), brighter and thicker.
    for (int i = 0; i < 72; ++i) {
        const qreal a = i * 2 * M_PI / 72;
        const qreal inner = (i % 6 == 0) ? r + 26 : r + 28;
        const qreal outer = (i % 6 == 0) ? r + 42 : r + 32;
        painter.setPen(QPen(QColor(236, 206, 130, i % 6 == 0 ? 200 : 120), i % 6 == 0 ? 2.2 : 1.2));
        painter.drawLine(QPointF(std::cos(a) * inner, std::sin(a) * inner),
                         QPointF(std::cos(a) * outer, std::sin(a) * outer));
    }
    for (int i = 0; i < 12; ++i) {
        // The half-step offset puts the twelve diamonds midway between the long ticks, at radius r
        // − 44, between the r − 24 ring and the r − 60 circle.
        const qreal a = (i + 0.5) * 2 * M_PI / 12;
        const QPointF c(std::cos(a) * (r - 44), std::sin(a) * (r - 44));
        painter.setPen(QPen(QColor(60, 36, 8), 1));
        painter.setBrush(paintkit::gold(c - QPointF(0, 6), c + QPointF(0, 6)));
        painter.drawPath(diamond(c, 4.5, 6.5));
    }
    painter.restore();
}

void paintPlatform(QPainter &painter)
{
    const QPointF c(365, 770);
    QRadialGradient glow(c, 200);
    glow.setColorAt(0.0, QColor(170, 255, 220, 150));
    glow.setColorAt(0.4, QColor(60, 200, 160, 70));
    glow.setColorAt(1.0, QColor(60, 200, 160, 0));
    painter.save();
    // Translating to c, scaling and translating back flattens about c itself. The 200 px glow
    // becomes a 400 × 72 ellipse with the same centre.
    painter.translate(c);
    painter.scale(1.0, 0.18);
    painter.translate(-c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(c, 200, 200);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(236, 206, 130, 170), 6));
    painter.drawEllipse(c, 170, 170);
    painter.setPen(QPen(QColor(236, 206, 130, 90), 4));
    painter.drawEllipse(c, 120, 120);
    painter.restore();
    // The clouds are painted after restore, so they keep their normal proportions and sit at the
    // two ends of the platform, the right one mirrored.
    paintCloud(painter, QPointF(150, 800), 0.9, false, 200);
    paintCloud(painter, QPointF(590, 806), 0.8, true, 200);
}

// A gold mount with a soft drop shadow: the outline of a plate before its face is painted.
void paintGoldMount(QPainter &painter, const QPainterPath &outline, const QRectF &bounds)
{
    // The 6 px shadow stroke is offset 3 px down and drawn first. The gold outline then covers its
    // upper part, leaving only a soft edge below.
    painter.setPen(QPen(QColor(0, 0, 0, 120), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline.translated(0, 3));
    painter.setPen(QPen(QColor(44, 28, 8), 1.2));
    painter.setBrush(paintkit::gold(bounds.topLeft(), bounds.bottomLeft()));
    painter.drawPath(outline);
}

// A dark jade plate with a gold bevel under one of the row buttons.
void paintPlate(QPainter &painter, const QRectF &button)
{
    // The plate extends 7 px past the button horizontally and 5 px vertically. The face is inset 4
    // px with a smaller cut, so a 4 px gold bevel shows around it.
    const QRectF r = button.adjusted(-7, -5, 7, 5);
    const QPainterPath outer = octagon(r, 12);
    const QPainterPath inner = octagon(r.adjusted(4, 4, -4, -4), 9);

    paintGoldMount(painter, outer, r);

    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, QColor(40, 104, 86));
    face.setColorAt(0.5, QColor(20, 70, 58));
    face.setColorAt(1.0, QColor(9, 38, 32));
    painter.setPen(QPen(QColor(30, 18, 4), 1));
    painter.setBrush(face);
    painter.drawPath(inner);

    // A soft sheen along the upper half and a thin pale line inside the bevel.
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.center().y()));
    sheen.setColorAt(0.0, QColor(190, 255, 226, 60));
    sheen.setColorAt(1.0, QColor(190, 255, 226, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    // Taking half the height off the bottom limits the sheen to the upper half of the plate, inset
    // 6 px from the bevel.
    painter.drawPath(octagon(r.adjusted(6, 6, -6, -r.height() / 2), 7));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(232, 200, 120, 110), 1));
    painter.drawPath(octagon(r.adjusted(8, 8, -8, -8), 6));

    // Small gold studs at the ends.
    for (qreal x : {r.left() - 2, r.right() + 2}) {
        painter.setPen(QPen(QColor(50, 30, 8), 1));
        painter.setBrush(paintkit::gold(QPointF(x, r.center().y() - 7), QPointF(x, r.center().y() + 7)));
        painter.drawPath(diamond(QPointF(x, r.center().y()), 5, 8));
    }
}

// The golden start plaque with scrolled wings.
void paintStartPlaque(QPainter &painter)
{
    // Wings are drawn before the plaque so the plaque covers their roots, which sit 2 px inside
    // each end.
    const QRectF r = layout::StartPlaque;
    // Wings.
    for (int side = 0; side < 2; ++side) {
        // For the left wing (side 0) m is 1 and the −m offsets extend leftward; for the right wing
        // m is −1 and they extend rightward.
        const qreal m = side ? -1 : 1;
        const QPointF root = side ? QPointF(r.right() - 2, r.center().y()) : QPointF(r.left() + 2, r.center().y());
        QPainterPath wing;
        wing.moveTo(root + QPointF(0, -22));
        wing.cubicTo(root + QPointF(-m * 18, -30), root + QPointF(-m * 34, -20), root + QPointF(-m * 36, -4));
        wing.cubicTo(root + QPointF(-m * 30, 4), root + QPointF(-m * 22, 2), root + QPointF(-m * 20, -6));
        wing.cubicTo(root + QPointF(-m * 24, 10), root + QPointF(-m * 30, 24), root + QPointF(-m * 14, 30));
        wing.lineTo(root + QPointF(0, 22));
        wing.closeSubpath();
        painter.setPen(QPen(QColor(60, 36, 8), 1.4));
        painter.setBrush(paintkit::gold(root + QPointF(0, -30), root + QPointF(0, 30)));
        painter.drawPath(wing);
    }

    const QPainterPath outer = octagon(r, 16);
    painter.setPen(QPen(QColor(0, 0, 0, 130), 8));
    painter.setBrush(Qt::NoBrush);
    // This repeats paintGoldMount's shadow-then-gold sequence with a heavier 8 px shadow offset 4
    // px down, to suit the larger plaque.
    painter.drawPath(outer.translated(0, 4));
    painter.setPen(QPen(QColor(70, 40, 6), 1.5));
    painter.setBrush(paintkit::gold(r.topLeft(), r.bottomLeft()));
    painter.drawPath(outer);

    const QRectF face = r.adjusted(6, 6, -6, -6);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 240, 186));
    fill.setColorAt(0.45, QColor(245, 208, 118));
    fill.setColorAt(0.55, QColor(232, 186, 90));
    fill.setColorAt(1.0, QColor(214, 156, 64));
    painter.setPen(QPen(QColor(120, 76, 20), 1.2));
    painter.setBrush(fill);
    painter.drawPath(octagon(face, 12));
    painter.setPen(QPen(QColor(140, 92, 30, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(octagon(face.adjusted(5, 5, -5, -5), 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 236, 70));
    // The highlight covers the top 36% of the face, inset 8 px at the sides and 3 px from the top.
    painter.drawPath(octagon(QRectF(face.left() + 8, face.top() + 3, face.width() - 16, face.height() * 0.36), 6));
}

void paintWindowPlate(QPainter &painter, const QRectF &button)
{
    const QRectF r = button.adjusted(-4, -4, 4, 4);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(r.translated(0, 2), 8, 8);
    painter.setPen(QPen(QColor(44, 28, 8), 1.2));
    painter.setBrush(paintkit::gold(r.topLeft(), r.bottomLeft()));
    painter.drawRoundedRect(r, 8, 8);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, QColor(40, 104, 86));
    face.setColorAt(1.0, QColor(9, 38, 32));
    painter.setPen(QPen(QColor(30, 18, 4), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(r.adjusted(4, 4, -4, -4), 5, 5);
}

// A gold double border with corner brackets around a dark panel.
void paintPanel(QPainter &painter, const QRectF &r, qreal radius)
{
    // The panel is drawn in layers: a shadow, a gold rim, a dark face inset 4 px, a soft top lift,
    // and a thin inner line inset 5 px more. The inner radii shrink by 3 and 6, so radius must be
    // at least 6; with 14 they are 11 and 8.
    painter.setPen(QPen(QColor(0, 0, 0, 110), 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(r.translated(0, 4), radius, radius);

    painter.setPen(QPen(QColor(44, 28, 8), 1.4));
    painter.setBrush(paintkit::gold(r.topLeft(), r.bottomLeft()));
    painter.drawRoundedRect(r, radius, radius);

    const QRectF face = r.adjusted(4, 4, -4, -4);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, QColor(8, 30, 26));
    fill.setColorAt(1.0, QColor(3, 16, 14));
    painter.setPen(QPen(QColor(20, 12, 2), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, radius - 3, radius - 3);

    QRadialGradient lift(QPointF(face.center().x(), face.top()), face.width() * 0.6);
    lift.setColorAt(0.0, QColor(60, 160, 130, 34));
    lift.setColorAt(1.0, QColor(60, 160, 130, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lift);
    painter.drawRoundedRect(face, radius - 3, radius - 3);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(214, 178, 100, 120), 1));
    painter.drawRoundedRect(face.adjusted(5, 5, -5, -5), radius - 6, radius - 6);

    // Corner brackets.
    const qreal L = 26;
    painter.setPen(QPen(paintkit::paleGold(r.topLeft(), r.bottomRight()), 3, Qt::SolidLine, Qt::SquareCap));
    const QRectF b = face.adjusted(9, 9, -9, -9);
    const QPointF corners[4] = {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        // The signs point each bracket inward from its corner. Index 0 (top-left) gets (+1, +1), 1
        // (top-right) (−1, +1), 2 (bottom-left) (+1, −1) and 3 (bottom-right) (−1, −1), matching
        // the order of corners.
        const qreal dx = (i % 2) ? -1 : 1;
        const qreal dy = (i / 2) ? -1 : 1;
        const QPointF c = corners[i];
        QPainterPath bracket;
        bracket.moveTo(c + QPointF(dx * L, 0));
        bracket.lineTo(c);
        bracket.lineTo(c + QPointF(0, dy * L));
        painter.drawPath(bracket);
        painter.drawPath(diamond(c + QPointF(dx * 7, dy * 7), 2.5, 2.5));
    }
}

void paintNewsHeading(QPainter &painter)
{
    const QRectF r = layout::NewsHeading;
    // Lacquer-red tab with gold edges and pointed ends.
    QPainterPath tab;
    // The tab is a hexagon with points at mid-height, 18 px deep. The inner red face repeats it on
    // a rect inset 4 px with 16 px points, leaving an even gold border.
    tab.moveTo(r.left(), r.center().y());
    tab.lineTo(r.left() + 18, r.top());
    tab.lineTo(r.right() - 18, r.top());
    tab.lineTo(r.right(), r.center().y());
    tab.lineTo(r.right() - 18, r.bottom());
    tab.lineTo(r.left() + 18, r.bottom());
    tab.closeSubpath();
    paintGoldMount(painter, tab, r);
    QLinearGradient red(r.topLeft(), r.bottomLeft());
    red.setColorAt(0.0, QColor(150, 40, 30));
    red.setColorAt(1.0, QColor(78, 16, 12));
    QPainterPath inner;
    const QRectF q = r.adjusted(4, 4, -4, -4);
    inner.moveTo(q.left(), q.center().y());
    inner.lineTo(q.left() + 16, q.top());
    inner.lineTo(q.right() - 16, q.top());
    inner.lineTo(q.right(), q.center().y());
    inner.lineTo(q.right() - 16, q.bottom());
    inner.lineTo(q.left() + 16, q.bottom());
    inner.closeSubpath();
    painter.setPen(QPen(QColor(40, 10, 6), 1));
    painter.setBrush(red);
    painter.drawPath(inner);

    const QRawFont font = paintkit::font(paintkit::Face::Bold, 21);
    const QPainterPath text = paintkit::textPath(font, QStringLiteral("TIN TỨC"), QPointF(r.center().x(), r.center().y() + 8),
                                                 true, 3);
    painter.setPen(QPen(QColor(40, 10, 4, 200), 3));
    painter.setBrush(Qt::NoBrush);
    // A dark stroke offset 1 px down is drawn first as a shadow. The gold fill then goes on top
    // without a pen.
    painter.drawPath(text.translated(0, 1));
    painter.setPen(Qt::NoPen);
    // The gradient runs only in y, so x = 0 works for any position; it spans the text's height
    // within the tab.
    painter.setBrush(paintkit::gold(QPointF(0, r.top() + 8), QPointF(0, r.bottom() - 6)));
    painter.drawPath(text);
    for (qreal x : {r.left() + 34, r.right() - 34}) {
        painter.setBrush(paintkit::gold(QPointF(x, r.center().y() - 6), QPointF(x, r.center().y() + 6)));
        painter.drawPath(diamond(QPointF(x, r.center().y()), 5, 6));
    }
}

void paintTitle(QPainter &painter)
{
    const QRectF r = layout::TitleSweep;
    const qreal cx = r.center().x();

    // Cartouche behind the title.
    QPainterPath cartouche;
    // The cartouche extends 20 px past the sweep on each side and starts 6 px below its top.
    cartouche.addRoundedRect(QRectF(r.left() - 20, r.top() + 6, r.width() + 40, r.height() - 4), 26, 26);
    QLinearGradient dark(0, r.top(), 0, r.bottom());
    dark.setColorAt(0.0, QColor(8, 34, 30, 210));
    dark.setColorAt(1.0, QColor(4, 20, 18, 230));
    painter.setPen(QPen(QColor(214, 178, 100, 150), 1.4));
    painter.setBrush(dark);
    painter.drawPath(cartouche);

    const QRawFont titleFont = paintkit::font(paintkit::Face::Title, 76);
    const QPainterPath title = paintkit::textPath(titleFont, QStringLiteral("CORVANE"), QPointF(cx, 162), true, 6);
    const QRectF box = title.boundingRect();
    painter.setBrush(Qt::NoBrush);
    // The title is drawn in three passes: a 9 px black shadow offset (2, 4), a 6 px dark-brown
    // outline, and a gold fill with a 2.2 px gold stroke. Round joins keep the thick outlines from
    // spiking at sharp glyph corners.
    painter.setPen(QPen(QColor(0, 0, 0, 150), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title.translated(2, 4));
    painter.setPen(QPen(QColor(52, 28, 6), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title);
    // The gradient spans the title's own bounding box, so the gold shading runs from the top to
    // the bottom of the letters.
    QLinearGradient metal = paintkit::gold(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(metal, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(metal);
    painter.drawPath(title);

    const QRawFont subFont = paintkit::font(paintkit::Face::Bold, 16);
    const QPainterPath sub = paintkit::textPath(subFont, QStringLiteral("QUORVALE · FERROW"), QPointF(cx, 194), true, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(168, 236, 206));
    painter.drawPath(sub);
    const QRectF sb = sub.boundingRect();
    painter.setPen(QPen(paintkit::paleGold(QPointF(0, 180), QPointF(0, 190)), 1.6));
    // The rules sit at y = 188 and start 14 px from the subtitle's measured edges, so they follow
    // its width if the text changes. The diamonds sit 8 px out, between text and rule.
    painter.drawLine(QPointF(sb.left() - 70, 188), QPointF(sb.left() - 14, 188));
    painter.drawLine(QPointF(sb.right() + 14, 188), QPointF(sb.right() + 70, 188));
    painter.setPen(Qt::NoPen);
    painter.setBrush(paintkit::gold(QPointF(0, 182), QPointF(0, 194)));
    painter.drawPath(diamond(QPointF(sb.left() - 8, 188), 4, 5));
    painter.drawPath(diamond(QPointF(sb.right() + 8, 188), 4, 5));
}

// A darker band behind the two status lines and the slot keeps the small text legible.
void paintStatusShade(QPainter &painter)
{
    // The band extends 40 px past the slot on each side and 6 px above the upper status line and
    // below the lower one.
    const QRectF slot = layout::ProgressSlot;
    const QRectF band(slot.left() - 40, layout::StatusAbove.top() - 6, slot.width() + 80,
                      layout::StatusBelow.bottom() - layout::StatusAbove.top() + 12);
    // The horizontal gradient fades to transparent over the first and last 8% of the band, so it
    // has no hard ends.
    QLinearGradient shade(band.topLeft(), band.topRight());
    shade.setColorAt(0.0, QColor(2, 12, 10, 0));
    shade.setColorAt(0.08, QColor(2, 12, 10, 150));
    shade.setColorAt(0.92, QColor(2, 12, 10, 150));
    shade.setColorAt(1.0, QColor(2, 12, 10, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(band);
}

// The progress bar's slot between the two status lines.
void paintSlot(QPainter &painter)
{
    // The gold mount is 6 px wider and 5 px taller than the slot on each side. The groove is drawn
    // 1 px larger than the slot so the bars painted into the slot sit wholly on it.
    const QRectF slot = layout::ProgressSlot;
    const QRectF outer = slot.adjusted(-6, -5, 6, 5);
    painter.setPen(QPen(QColor(44, 28, 8), 1.2));
    painter.setBrush(paintkit::gold(outer.topLeft(), outer.bottomLeft()));
    painter.drawRoundedRect(outer, 10, 10);
    QLinearGradient groove(slot.topLeft(), slot.bottomLeft());
    groove.setColorAt(0.0, QColor(0, 4, 3));
    groove.setColorAt(0.3, QColor(3, 14, 12));
    groove.setColorAt(1.0, QColor(6, 24, 20));
    painter.setPen(QPen(QColor(20, 12, 2), 1));
    painter.setBrush(groove);
    painter.drawRoundedRect(slot.adjusted(-1, -1, 1, 1), 7, 7);
    // A faint divider between the two bars.
    painter.setPen(QPen(QColor(214, 178, 100, 60), 1));
    // The divider at 20 px below the slot's top separates the two bars, inset 8 px at each end.
    painter.drawLine(QPointF(slot.left() + 8, slot.top() + 20), QPointF(slot.right() - 8, slot.top() + 20));

    for (int side = 0; side < 2; ++side) {
        // The jewelled diamonds sit 10 px beyond each end of the mount.
        const QPointF c = side ? QPointF(outer.right() + 10, outer.center().y())
                               : QPointF(outer.left() - 10, outer.center().y());
        painter.setPen(QPen(QColor(50, 30, 8), 1));
        painter.setBrush(paintkit::gold(c - QPointF(0, 14), c + QPointF(0, 14)));
        painter.drawPath(diamond(c, 11, 15));
        QRadialGradient gem(c, 6);
        gem.setColorAt(0.0, QColor(220, 255, 236));
        gem.setColorAt(1.0, QColor(30, 150, 110));
        painter.setBrush(gem);
        painter.drawEllipse(c, 4.5, 4.5);
    }
}

// The dark field along the bottom that carries the button row; the frame's bands close it.
void paintConsole(QPainter &painter)
{
    // The field spans y = 772 to 902. Its gradient stops at 872, and pad spread keeps the last
    // colour flat below that.
    const QRectF field(40, 772, 1400, 130);
    QLinearGradient fill(field.topLeft(), QPointF(field.left(), 872));
    fill.setColorAt(0.0, QColor(5, 24, 20));
    fill.setColorAt(1.0, QColor(2, 12, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(field);
    // Mist rising from the field behind the figure's feet.
    QLinearGradient mist(0, 700, 0, 772);
    mist.setColorAt(0.0, QColor(5, 24, 20, 0));
    mist.setColorAt(1.0, QColor(5, 24, 20, 200));
    painter.setBrush(mist);
    painter.drawRect(QRectF(40, 700, 1400, 72));
    painter.setPen(QPen(paintkit::paleGold(QPointF(0, 770), QPointF(0, 774)), 2));
    painter.drawLine(QPointF(field.left(), 772), QPointF(field.right(), 772));
    painter.setPen(QPen(QColor(214, 178, 100, 80), 1));
    // The half-pixel y centres the 1 px antialiased line on a pixel row, so it renders crisp
    // instead of two half-bright rows.
    painter.drawLine(QPointF(field.left(), 777.5), QPointF(field.right(), 777.5));
}

// A gold diamond set with a jade stone, with small scrolls to either side.
void paintJewel(QPainter &painter, QPointF c, qreal size)
{
    // The scrolls are stroked twice from identical paths: a 4 px dark pass, then a 2 px gold pass
    // over it for an outlined look. The left scroll (m = −1) starts at angle 0 clockwise, and the
    // right starts at π the other way.
    painter.setPen(QPen(QColor(50, 30, 6), 4));
    painter.setBrush(Qt::NoBrush);
    for (int side = 0; side < 2; ++side) {
        const qreal m = side ? 1 : -1;
        const QPainterPath curl = spiral(c + QPointF(m * size * 1.45, size * 0.15), size * 0.5, 1.1, side ? M_PI : 0, side == 0);
        painter.drawPath(curl);
    }
    painter.setPen(QPen(QColor(246, 214, 140), 2));
    for (int side = 0; side < 2; ++side) {
        const qreal m = side ? 1 : -1;
        painter.drawPath(spiral(c + QPointF(m * size * 1.45, size * 0.15), size * 0.5, 1.1, side ? M_PI : 0, side == 0));
    }
    painter.setPen(QPen(QColor(50, 30, 6), 1.4));
    painter.setBrush(paintkit::gold(c - QPointF(0, size), c + QPointF(0, size)));
    painter.drawPath(diamond(c, size * 0.9, size * 1.1));
    QRadialGradient gem(c - QPointF(size * 0.15, size * 0.2), size * 0.55);
    gem.setColorAt(0.0, QColor(230, 255, 244));
    gem.setColorAt(0.5, QColor(70, 214, 160));
    gem.setColorAt(1.0, QColor(10, 92, 68));
    painter.setPen(QPen(QColor(30, 18, 4), 1));
    painter.setBrush(gem);
    painter.drawEllipse(c, size * 0.42, size * 0.42);
}

// Gold bands along the inside of the outline, from the outer lip inward.
void paintFrameBands(QPainter &painter, const QPainterPath &outline)
{
    // Clipping to the outline keeps only the inner half of each stroke. The strokes go from widest
    // to narrowest, so inward from the edge the bands are: pale 2 px, brown 2–4.5, sheen 4.5–13.5,
    // dark brown 13.5–15, jade 15–21, pale gold 21–23.
    painter.save();
    painter.setClipPath(outline);
    painter.setBrush(Qt::NoBrush);
    QLinearGradient sheen(0, 0, 46, 46);
    // With reflect spread the 46 px diagonal sheen repeats back and forth along the whole outline
    // instead of going flat past its ends.
    sheen.setSpread(QGradient::ReflectSpread);
    sheen.setColorAt(0.0, QColor(255, 240, 190));
    sheen.setColorAt(0.35, QColor(226, 180, 92));
    sheen.setColorAt(0.7, QColor(150, 100, 34));
    sheen.setColorAt(1.0, QColor(232, 192, 110));
    painter.setPen(QPen(QColor(226, 190, 110, 170), 46));
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(6, 30, 26), 42));
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(24, 14, 4), 30));
    painter.drawPath(outline);
    painter.setPen(QPen(sheen, 27, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(60, 38, 10), 9));
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(240, 214, 150), 4));
    painter.drawPath(outline);
    painter.restore();
}

void paintCornerOrnaments(QPainter &painter)
{
    // Spirals on the crest's eave tips.
    for (int side = 0; side < 2; ++side) {
        // The curls are centred 10 px inward and down from each eave tip. The left one starts at π
        // and winds clockwise; the right one starts at 0 and winds the other way.
        const QPointF tip = side ? QPointF(1318, 104) : QPointF(582, 104);
        painter.setPen(QPen(QColor(60, 36, 8), 5));
        painter.setBrush(Qt::NoBrush);
        const QPainterPath curl = spiral(tip + QPointF(side ? -10 : 10, 10), 12, 1.4, side ? 0 : M_PI, side == 0);
        painter.drawPath(curl);
        painter.setPen(QPen(QColor(246, 214, 140), 2.4));
        painter.drawPath(curl);
    }
    // Jewels are placed at fixed canvas positions and sizes: the crest, the bottom plinth, and the
    // left and right sides.
    paintJewel(painter, QPointF(950, 70), 13);
    paintJewel(painter, QPointF(777, 902), 11);
    paintJewel(painter, QPointF(74, 182), 9);
    paintJewel(painter, QPointF(1452, 186), 9);
    // Cloud scrolls beside the crest.
    paintCloud(painter, QPointF(1240, 236), 0.7, false, 150);
    paintCloud(painter, QPointF(670, 236), 0.7, true, 150);
}

// Both planes are row-major, layout::Width × layout::Height, one byte per pixel.
struct AlphaPlan
{
    // Antialiased coverage of the outline: 0 outside, 255 fully inside, in between along the edge.
    std::vector<std::uint8_t> coverage;  // of the outline, antialiased
    // Region code per pixel, meaningful only where coverage is 255.
    std::vector<std::uint8_t> body;      // 252 .. 254 inside the frame
};

// The copy goes row by row because QImage scanlines can be padded beyond the width. A single copy
// of the whole buffer would carry that padding into the plane.
std::vector<std::uint8_t> plane(const QImage &gray)
{
    std::vector<std::uint8_t> v(std::size_t(gray.width()) * gray.height());
    for (int y = 0; y < gray.height(); ++y)
        std::copy_n(gray.constScanLine(y), gray.width(), v.begin() + std::size_t(y) * gray.width());
    return v;
}

QImage grayCanvas(int fill)
{
    QImage img(layout::Width, layout::Height, QImage::Format_Grayscale8);
    img.fill(fill);
    return img;
}

// The coverage pass is antialiased so the edge keeps fractional values. The body pass is not, so
// every pixel stays exactly 252, 253 or 254.
AlphaPlan planAlpha(const QPainterPath &outline)
{
    QImage cover = grayCanvas(0);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(outline);
    }
    QImage body = grayCanvas(BodyAlpha);
    {
        QPainter p(&body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(PanelAlpha, PanelAlpha, PanelAlpha));
        p.drawRoundedRect(layout::NewsPanel, 14, 14);
        p.drawRoundedRect(layout::ProgressSlot.adjusted(-6, -5, 6, 5), 10, 10);
        // Plates are drawn after the panels, so where a plate and a panel overlap the plate's
        // value wins.
        p.setBrush(QColor(PlateAlpha, PlateAlpha, PlateAlpha));
        p.drawRect(layout::StartPlaque);
        p.drawRect(layout::NewsHeading);
    }
    return {plane(cover), plane(body)};
}

std::vector<std::uint8_t> finalAlpha(const AlphaPlan &plan)
{
    const int w = layout::Width, h = layout::Height;
    // Pixels with at least half coverage count as inside. The distance field is computed from this
    // mask and used below as the glow distance for pixels that are not fully covered.
    std::vector<bool> inside(plan.coverage.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        inside[i] = plan.coverage[i] >= 128;
    const std::vector<float> distance = paintkit::distanceTo(inside, w, h);
    std::vector<std::uint8_t> alpha(plan.coverage.size());
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        const int c = plan.coverage[i];
        // Fully covered pixels take their body code, clamped to 252..254. Partly covered edge
        // pixels fall through to the glow formula and can reach at most 251.
        if (c == 255) {
            alpha[i] = std::uint8_t(std::clamp<int>(plan.body[i], PanelAlpha, PlateAlpha));
            continue;
        }
        const double d = distance[i];
        double glow = 0;
        if (d < layout::GlowWidth) {
            // Glow falls off as the 2.2 power of the remaining fraction. Halfway out, k = 0.5
            // gives 236 × 0.218 ≈ 51.
            const double k = 1.0 - d / layout::GlowWidth;
            glow = 236.0 * std::pow(k, 2.2);
        }
        // Edge alpha scales coverage into 0..251, for example 128 → 126. Taking the larger of glow
        // and edge keeps the antialiased rim from dipping below the glow around it.
        const double edge = c * 251.0 / 255.0;
        alpha[i] = std::uint8_t(std::clamp<int>(int(std::max(glow, edge) + 0.5), 0, 251));
    }
    // Nothing reaches the outermost ring, or outside the frame's box.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 9 || y < 23 || x > 1503 || y > 1003)
                alpha[std::size_t(y) * w + x] = 0;
    return alpha;
}

} // namespace

// The canvas is RGB32 and carries no alpha; the alpha plane computed from the outline replaces it
// only at the end.
QImage paintArtwork()
{
    const QPainterPath outline = frameOutline();
    const AlphaPlan plan = planAlpha(outline);

    QImage colour(layout::Width, layout::Height, QImage::Format_RGB32);
    // Filling with GlowJade gives every pixel outside the frame the glow colour, so the soft alpha
    // falloff from finalAlpha shows jade there.
    colour.fill(GlowJade);
    QPainter painter(&colour);
    painter.setRenderHint(QPainter::Antialiasing);

    // The glow outside the frame: jade, warming to gold around the crest and the plinth.
    QRadialGradient warm(QPointF(950, 60), 320);
    warm.setColorAt(0.0, QColor(250, 214, 130));
    warm.setColorAt(1.0, GlowJade);
    // Both warm gradients are confined to bands, the top 260 rows and from y = 800 down, and reach
    // GlowJade at their radius, so the rest of the outside stays plain jade.
    painter.fillRect(QRectF(0, 0, layout::Width, 260), warm);
    QRadialGradient warmBelow(QPointF(777, 950), 260);
    warmBelow.setColorAt(0.0, QColor(250, 214, 130));
    warmBelow.setColorAt(1.0, GlowJade);
    painter.fillRect(QRectF(0, 800, layout::Width, 224), warmBelow);

    // Everything after this point is clipped to the frame. paintFrameBands saves, sets its own
    // clip and restores, so the outline clip is back in force for the later layers.
    painter.setClipPath(outline);
    paintGround(painter);
    paintRing(painter);
    paintPlatform(painter);
    // The figure is painted after the platform and before the console, so the console field and
    // its mist cover its base from y = 700 down.
    paintSage(painter, QPointF(365, 772), 610);
    paintConsole(painter);
    paintStatusShade(painter);
    paintFrameBands(painter, outline);
    paintCornerOrnaments(painter);
    paintTitle(painter);
    paintPanel(painter, layout::NewsPanel, 14);
    painter.setPen(QPen(QColor(214, 178, 100, 110), 1));
    // A divider inside the news panel at y = 594, inset 30 px from each side, drawn before the
    // heading tab so the tab can cover it.
    painter.drawLine(QPointF(layout::NewsPanel.left() + 30, 594), QPointF(layout::NewsPanel.right() - 30, 594));
    paintNewsHeading(painter);
    paintSlot(painter);
    // The four row buttons get plates first. The start plaque is then painted over them, followed
    // by the smaller window plates.
    for (const QRectF &r : {layout::AutoPkButton, layout::AutoTrainButton, layout::ConfigButton,
                            layout::StartStopButton})
        paintPlate(painter, r);
    paintStartPlaque(painter);
    paintWindowPlate(painter, layout::HideButton);
    paintWindowPlate(painter, layout::ExitButton);
    // The painter must end before the image is read, or pending drawing may not be in the image
    // handed to withAlphaPlane.
    painter.end();

    return paintkit::withAlphaPlane(colour, finalAlpha(plan));
}
