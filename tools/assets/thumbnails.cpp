/*
 * Paints the three opaque 260 x 86 news thumbnails with QPainter, from code alone.
 * paintNewsThumbnail fills a black ARGB32 image, picks one of three scene painters by number, then
 * draws the shared gold frame over the result. The scenes build their shapes from a few helpers:
 * rays for fading light wedges, outlined for a dark round-joined border around any filled path,
 * and the sword and gear path builders. Every scene paints back to front, so the order of its
 * calls is its layering, and later shapes cover earlier ones.
 */
#include "thumbnails.h"

#include "paintkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// Thumbnails are shown at about half size (122 x 44), so each one is a single bold picture
// on a strong background, inside a thin gold frame.

namespace {

// The canvas size, used by the image, every full-canvas background fill, the sky gradient and the
// frame rectangles.
constexpr int W = 260;
constexpr int H = 86;

// Draws count thin triangles from centre, one every 2π/count radians, each reaching spread radians
// either side of its angle. A radial gradient fades each one from colour at the centre to
// transparent at length. With count 22 and spread 0.07, each wedge is 0.14 rad wide on a 0.286 rad
// step, which leaves gaps of about 0.146 rad between beams. The pen is left set to none
// afterwards.
void rays(QPainter &painter, QPointF centre, int count, qreal length, QColor colour, qreal spread)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal a = i * 2 * M_PI / count;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(std::cos(a - spread) * length, std::sin(a - spread) * length));
        ray.lineTo(centre + QPointF(std::cos(a + spread) * length, std::sin(a + spread) * length));
        ray.closeSubpath();
        QRadialGradient fade(centre, length);
        fade.setColorAt(0.0, colour);
        fade.setColorAt(1.0, paintkit::withAlpha(colour, 0));
        painter.setBrush(fade);
        painter.drawPath(ray);
    }
}

// Drawn last, over the scene: a 4 px dark band over the outer edge, a 2.5 px gold line on it whose
// gradient spans the full height, then a faint 1 px line inside. The .5 offsets put the odd-width
// lines on pixel centres, so they stay sharp.
void frame(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 24, 6), 4));
    painter.drawRect(QRectF(2, 2, W - 4, H - 4));
    painter.setPen(QPen(paintkit::gold(QPointF(0, 0), QPointF(0, H)), 2.5));
    painter.drawRect(QRectF(2.5, 2.5, W - 5, H - 5));
    painter.setPen(QPen(QColor(255, 236, 180, 90), 1));
    painter.drawRect(QRectF(6.5, 6.5, W - 13, H - 13));
}

// Fills shape with fill and strokes it with a near-black pen of width line. The round joins keep
// sharp corners, such as star points, from growing mitred spikes. Pen and brush stay set for the
// calls that follow.
void outlined(QPainter &painter, const QPainterPath &shape, const QBrush &fill, qreal line = 2)
{
    painter.setPen(QPen(QColor(30, 16, 4), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

// A gate tower with light pouring out of its open doors, on a dawn sky.
void paintServerGate(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0.0, QColor(18, 62, 74));
    sky.setColorAt(0.6, QColor(40, 128, 112));
    sky.setColorAt(1.0, QColor(226, 186, 100));
    painter.fillRect(QRectF(0, 0, W, H), sky);
    // The light source sits near the middle of the doorway. The rays and the burst spread from
    // here, and the hills and gate drawn next hide their lower part.
    const QPointF door(130, 62);
    rays(painter, door, 22, 170, QColor(255, 236, 170, 150), 0.07);
    QRadialGradient burst(door, 90);
    burst.setColorAt(0.0, QColor(255, 252, 220, 255));
    burst.setColorAt(0.35, QColor(255, 222, 140, 160));
    burst.setColorAt(1.0, QColor(255, 222, 140, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(burst);
    painter.drawEllipse(door, 90, 90);

    // Hills either side.
    QPainterPath hills;
    // The ridge falls to y 66 and stays flat from x 84 to 176, which spans the gate and its widest
    // step (90 to 170).
    hills.moveTo(0, H);
    hills.lineTo(0, 58);
    hills.cubicTo(30, 46, 60, 56, 84, 66);
    hills.lineTo(176, 66);
    hills.cubicTo(200, 54, 232, 44, W, 54);
    hills.lineTo(W, H);
    hills.closeSubpath();
    painter.setBrush(QColor(10, 44, 40));
    painter.drawPath(hills);

    // The gate: two pillars, a lintel and a sweeping double roof.
    const QColor wood(96, 22, 18);
    const QColor dark(22, 12, 8);
    QPainterPath pillars;
    // Pillars and lintel are centred on x 130. The pillars' inner edges at 110 and 150 are exactly
    // the sides of the doorway drawn later.
    pillars.addRect(QRectF(98, 34, 12, 44));
    pillars.addRect(QRectF(150, 34, 12, 44));
    outlined(painter, pillars, wood);
    outlined(painter, [] { QPainterPath p; p.addRect(QRectF(92, 36, 76, 7)); return p; }(), QColor(150, 36, 26));
    // Builds a curved roof centred on x 130, with eave tips at 130 ± (half + 8) raised lift above
    // y, a ridge at y - 10, and a straight underside at y + 6 from 130 - half + 4 to 130 + half -
    // 4. For roof(30, 56, 8), the tips are at x 66 and 194 on y 22, the ridge is at y 20, and the
    // underside runs along y 36 from x 78 to 182.
    auto roof = [](qreal y, qreal half, qreal lift) {
        QPainterPath p;
        p.moveTo(130 - half - 8, y - lift);
        p.cubicTo(130 - half + 8, y + 2, 130 - half * 0.4, y - 8, 130, y - 10);
        p.cubicTo(130 + half * 0.4, y - 8, 130 + half - 8, y + 2, 130 + half + 8, y - lift);
        p.lineTo(130 + half - 4, y + 6);
        p.lineTo(130 - half + 4, y + 6);
        p.closeSubpath();
        return p;
    };
    outlined(painter, roof(30, 56, 8), dark, 1.5);
    // Each 2 px gold trim runs along its roof's underside: y 35 for the underside at 36, and y 19
    // for the underside at 20. Its gradient covers only that roof's band, so the whole
    // light-to-dark ramp shows within a few pixels.
    painter.setPen(QPen(paintkit::gold(QPointF(0, 20), QPointF(0, 36)), 2));
    painter.drawLine(QPointF(80, 35), QPointF(180, 35));
    // The upper roof's underside at y 20 meets the lower roof's ridge at y 20, so the two tiers
    // join without a gap.
    outlined(painter, roof(14, 36, 7), dark, 1.5);
    painter.setPen(QPen(paintkit::gold(QPointF(0, 4), QPointF(0, 20)), 2));
    painter.drawLine(QPointF(98, 19), QPointF(162, 19));
    // The open doorway, full of light.
    QLinearGradient light(0, 44, 0, 78);
    light.setColorAt(0.0, QColor(255, 255, 236));
    light.setColorAt(1.0, QColor(255, 214, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    // Drawn after the pillars and lintel. It fills the 40 px gap between the pillars from under
    // the lintel (y 44) down to the steps (y 78).
    painter.drawRect(QRectF(110, 44, 40, 34));
    // Steps.
    painter.setBrush(QColor(214, 190, 140));
    // Two steps, each wider than the one above. The lower one ends at y 86, the bottom edge of the
    // canvas.
    painter.drawRect(QRectF(96, 78, 68, 4));
    painter.setBrush(QColor(170, 146, 100));
    painter.drawRect(QRectF(90, 82, 80, 4));
}

// Builds a sword of the given length lying along +x, with its pommel centred on the origin. The
// grip runs from x 4 to 26, a 20 px guard from 26 to 32, and an 8 px blade from 32 whose point
// narrows over its last 14 px. paintRankingRace repaints the guard and pommel with these same
// rectangles, so the two must change together. length must exceed 46 for the blade to run forward.
QPainterPath sword(qreal length)
{
    // Drawn along +x from the pommel at the origin.
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), 4, 4);
    p.addRect(QRectF(4, -2.5, 22, 5));                 // grip
    p.addRoundedRect(QRectF(26, -10, 6, 20), 2, 2);     // guard
    p.moveTo(32, -4);
    p.lineTo(length - 14, -4);
    p.lineTo(length, 0);
    p.lineTo(length - 14, 4);
    p.lineTo(32, 4);
    p.closeSubpath();
    // Winding fill fills every place a subpath covers. The default odd-even rule would instead
    // empty any place covered twice.
    p.setFillRule(Qt::WindingFill);
    return p;
}

// A trophy with two crossed swords behind it, on crimson with golden rays.
void paintRankingRace(QPainter &painter)
{
    QRadialGradient bg(QPointF(130, 43), 160);
    bg.setColorAt(0.0, QColor(190, 60, 36));
    bg.setColorAt(0.6, QColor(110, 20, 18));
    bg.setColorAt(1.0, QColor(48, 8, 10));
    painter.fillRect(QRectF(0, 0, W, H), bg);
    rays(painter, QPointF(130, 40), 18, 160, QColor(255, 210, 120, 110), 0.09);

    // The -58 shift, half of the 116 length, centres each sword on the pivot (130, 44). Rotations
    // of -35° and 215° point the blades up-right and up-left, mirrored about the vertical, so they
    // cross at the pivot behind the trophy drawn next.
    for (int side = 0; side < 2; ++side) {
        painter.save();
        painter.translate(130, 44);
        painter.rotate(side ? -35 : 215);
        painter.translate(-58, 0);
        const QPainterPath s = sword(116);
        // The gradient is in the sword's own coordinates, so it runs across the blade's 8 px width
        // whatever the rotation.
        QLinearGradient steel(0, -4, 0, 4);
        steel.setColorAt(0.0, QColor(250, 252, 255));
        steel.setColorAt(1.0, QColor(130, 150, 170));
        outlined(painter, s, steel, 1.6);
        painter.setPen(Qt::NoPen);
        // Repaints the guard and pommel in gold over the steel fill, without an outline.
        painter.setBrush(paintkit::gold(QPointF(0, -10), QPointF(0, 10)));
        painter.drawRoundedRect(QRectF(26, -10, 6, 20), 2, 2);
        painter.drawEllipse(QPointF(0, 0), 4, 4);
        painter.restore();
    }

    // The bowl is 108 to 152 wide at y 14. Curves narrow it to a stem from 126 to 134 at y 52,
    // which runs to y 62 and then flares to a foot from 114 to 146 at y 70, where the base begins.
    QPainterPath cup;
    cup.moveTo(108, 14);
    cup.lineTo(152, 14);
    cup.cubicTo(152, 40, 142, 50, 134, 52);
    cup.lineTo(134, 62);
    cup.lineTo(146, 70);
    cup.lineTo(114, 70);
    cup.lineTo(126, 62);
    cup.lineTo(126, 52);
    cup.cubicTo(118, 50, 108, 40, 108, 14);
    cup.closeSubpath();
    QPainterPath handles;
    handles.addEllipse(QPointF(106, 26), 9, 10);
    handles.addEllipse(QPointF(154, 26), 9, 10);
    // The handles are drawn before the cup, so the cup covers their inner halves. The 3.5 px gold
    // stroke over the 6 px dark one leaves a dark edge of 1.25 px on each side.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 16, 4), 6));
    painter.drawPath(handles);
    painter.setPen(QPen(paintkit::gold(QPointF(0, 14), QPointF(0, 38)), 3.5));
    painter.drawPath(handles);
    outlined(painter, cup, paintkit::gold(QPointF(108, 14), QPointF(152, 70)), 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 220, 150));
    painter.drawRect(QRectF(113, 18, 5, 22));
    QPainterPath base;
    base.addRoundedRect(QRectF(108, 70, 44, 8), 2, 2);
    outlined(painter, base, QColor(60, 24, 14), 1.5);
    // A star on the cup.
    QPainterPath star;
    // Ten points around (130, 30), 36° apart starting straight up, alternating between radius 8.5
    // (even i) and 3.5 (odd i). The result is a five-pointed star with a point at the top. The
    // first point starts the subpath and the rest extend it.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 3.5 : 8.5;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(130 + std::cos(a) * r, 30 + std::sin(a) * r);
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    outlined(painter, star, QColor(200, 30, 24), 1);
}

// Places teeth × 4 corners evenly around c. Corners with index 0 or 1 mod 4 lie on outer, and
// those with 2 or 3 lie on inner, so each tooth gets a flat top one step wide, then a slope, a
// flat gap one step wide and another slope. With 10 teeth the corners are 9° apart. The centre
// hole, of radius 0.42 × inner, is cut out with subtracted, so anything painted before the gear
// shows through it.
QPainterPath gear(QPointF c, qreal outer, qreal inner, int teeth)
{
    QPainterPath p;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const qreal a = i * 2 * M_PI / steps;
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF q(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        i ? p.lineTo(q) : p.moveTo(q);
    }
    p.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, inner * 0.42, inner * 0.42);
    return p.subtracted(hole);
}

// A gear beside an unrolled scroll, on deep blue-green.
void paintMaintenance(QPainter &painter)
{
    QLinearGradient bg(0, 0, W, H);
    bg.setColorAt(0.0, QColor(14, 48, 70));
    bg.setColorAt(0.5, QColor(20, 90, 96));
    bg.setColorAt(1.0, QColor(10, 40, 52));
    painter.fillRect(QRectF(0, 0, W, H), bg);
    // The glow is centred just above the large gear's centre (96, 44), so it rings the gear with
    // light.
    QRadialGradient glow(QPointF(96, 43), 80);
    glow.setColorAt(0.0, QColor(120, 255, 210, 120));
    glow.setColorAt(1.0, QColor(120, 255, 210, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(96, 43), 80, 80);

    // Scroll: parchment with rolled ends and a few written lines.
    const QRectF sheet(120, 18, 104, 52);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomLeft());
    paper.setColorAt(0.0, QColor(255, 244, 210));
    paper.setColorAt(1.0, QColor(222, 192, 134));
    QPainterPath page;
    page.addRect(sheet);
    outlined(painter, page, paper, 1.6);
    // Each rolled end is 12 px wide, centred on one side edge and 6 px longer than the sheet at
    // the top and the bottom. The rolls are drawn after the page, so they cover its edges.
    for (qreal x : {sheet.left(), sheet.right()}) {
        QPainterPath roll;
        roll.addRoundedRect(QRectF(x - 6, sheet.top() - 6, 12, sheet.height() + 12), 5, 5);
        outlined(painter, roll, paintkit::gold(QPointF(x - 6, 0), QPointF(x + 6, 0)), 1.6);
    }
    painter.setPen(QPen(QColor(90, 50, 24), 3, Qt::SolidLine, Qt::RoundCap));
    // Four lines at y 30, 40, 50 and 60 start at x 150. The first three end at 212 and the last at
    // 184.
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + 12 + i * 10;
        painter.drawLine(QPointF(sheet.left() + 30, y), QPointF(sheet.right() - (i == 3 ? 40 : 12), y));
    }
    // A red seal.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 30, 26));
    // A 12 px square from x 196 to 208 and y 54 to 66, to the right of where the short last line
    // ends.
    painter.drawRect(QRectF(sheet.right() - 28, sheet.bottom() - 16, 12, 12));

    // Gear over the scroll's left end, and a small one beside it.
    outlined(painter, gear(QPointF(96, 44), 34, 26, 10), paintkit::gold(QPointF(62, 10), QPointF(130, 78)), 2);
    outlined(painter, gear(QPointF(50, 64), 17, 12, 8), QColor(150, 200, 190), 1.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 70, 74));
    // A 9 px hub inside the 10.92 px hole (26 × 0.42) leaves a thin ring of background between the
    // hub and the teeth.
    painter.drawEllipse(QPointF(96, 44), 9, 9);
    painter.setBrush(QColor(255, 250, 220, 120));
    painter.drawEllipse(QPointF(88, 24), 6, 3);
}

} // namespace

QImage paintNewsThumbnail(int number)
{
    // The black fill makes every pixel opaque before any painting, so translucent strokes and
    // antialiased edges blend onto black and the image stays fully opaque.
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only 1 and 2 have their own scenes. Every other number, including 0 and negatives, gets the
    // maintenance picture.
    switch (number) {
    case 1: paintServerGate(painter); break;
    case 2: paintRankingRace(painter); break;
    default: paintMaintenance(painter); break;
    }
    frame(painter);
    // Ends painting explicitly before the image leaves the function, instead of waiting for the
    // painter's destructor.
    painter.end();
    return image;
}
