/*
 * Paints two icons into transparent ARGB32 images: the application emblem at any square size, and
 * a fixed 48-pixel form icon. The emblem is drawn in a 256-unit design box scaled to the requested
 * size. It layers a gold ring, a jade disc, a gold crescent and a flame, and the crescent and
 * flame shapes come from the two helpers. At 32 pixels or below it thickens the outlines and
 * leaves out the fine details. Both icons take their metal fill from paintkit::gold.
 */
#include "emblems.h"

#include "paintkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QPainterPath crescentFlame()
{
    // In a 256-unit design box: a rising flame of jade light cupped by a gold crescent.
    QPainterPath flame;
    // The shape is symmetric about x 128, running from the tip at y 58 to the base at y 198, with
    // sides bulging out to about x 80 and x 176.
    flame.moveTo(128, 58);
    flame.cubicTo(150, 92, 176, 112, 172, 150);
    flame.cubicTo(168, 182, 146, 196, 128, 198);
    flame.cubicTo(110, 196, 88, 182, 84, 150);
    flame.cubicTo(80, 118, 106, 96, 128, 58);
    flame.closeSubpath();
    return flame;
}

QPainterPath crescent()
{
    QPainterPath outer;
    outer.addEllipse(QPointF(128, 150), 64, 50);
    QPainterPath cut;
    cut.addEllipse(QPointF(128, 128), 60, 52);
    // The cut is centred 22 units higher and reaches only y 180, while the outer ellipse reaches y
    // 200. What remains is the lower rim, 20 units thick at the bottom and thinning toward the
    // sides.
    return outer.subtracted(cut);
}

} // namespace

QImage paintAppEmblem(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are design units. At size 64 the scale is 0.25, so the 118-unit ring
    // radius becomes 29.5 pixels.
    painter.scale(size / 256.0, size / 256.0);
    const QPointF c(128, 128);
    // At 32 pixels the scale is 0.125, so a 4-unit pen would be half a pixel. Tiny emblems
    // therefore use pens of 10 or 6 units instead, and the engraved details are skipped.
    const bool tiny = size <= 32;

    // Gold ring.
    painter.setPen(QPen(QColor(52, 30, 6), tiny ? 10 : 4));
    painter.setBrush(paintkit::gold(QPointF(128, 8), QPointF(128, 248)));
    painter.drawEllipse(c, 118, 118);
    // Jade disc.
    QRadialGradient jade(QPointF(110, 96), 130);
    jade.setColorAt(0.0, QColor(130, 236, 192));
    jade.setColorAt(0.45, QColor(34, 138, 104));
    jade.setColorAt(1.0, QColor(6, 52, 40));
    painter.setPen(QPen(QColor(40, 22, 4), tiny ? 6 : 3));
    painter.setBrush(jade);
    painter.drawEllipse(c, 98, 98);

    if (!tiny) {
        // Engraved ticks between ring and disc.
        painter.setPen(QPen(QColor(90, 56, 14), 3));
        // Draws 24 ticks 15 degrees apart, each running outward from radius 102 to 112. This
        // places them in the gap between the disc's edge at 98 and the ring's edge at 118.
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * M_PI / 24;
            painter.drawLine(c + QPointF(std::cos(a) * 102, std::sin(a) * 102),
                             c + QPointF(std::cos(a) * 112, std::sin(a) * 112));
        }
        painter.setPen(QPen(QColor(210, 255, 232, 90), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, 88, 88);
    }

    // The crescent and the flame.
    painter.setPen(QPen(QColor(44, 24, 4), tiny ? 6 : 3));
    // The gradient runs along y 100 to 200, which is the crescent's vertical extent.
    painter.setBrush(paintkit::gold(QPointF(0, 100), QPointF(0, 200)));
    painter.drawPath(crescent());
    QLinearGradient flame(QPointF(128, 58), QPointF(128, 198));
    flame.setColorAt(0.0, QColor(255, 255, 240));
    flame.setColorAt(0.5, QColor(255, 230, 150));
    flame.setColorAt(1.0, QColor(232, 160, 60));
    painter.setBrush(flame);
    // The flame is drawn after the crescent, so it covers the crescent wherever the two overlap.
    painter.drawPath(crescentFlame());
    if (!tiny) {
        // A smaller flame inside the lower part of the main one, filled solid jade.
        QPainterPath core;
        core.moveTo(128, 112);
        core.cubicTo(140, 132, 150, 146, 146, 164);
        core.cubicTo(142, 180, 114, 180, 110, 164);
        core.cubicTo(106, 146, 116, 132, 128, 112);
        // Clearing the pen makes both the core and the highlight below borderless.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 170, 124));
        painter.drawPath(core);
        // Highlight on the disc.
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawEllipse(QPointF(96, 76), 34, 18);
    }
    painter.end();
    return image;
}

// Draws directly at 48 pixels with no scaling. The layers are a gold lozenge, a red lozenge inset
// 7 pixels on each side, and a jade gem of radius 7 at the centre.
QImage paintFormIcon()
{
    const int size = 48;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath lozenge;
    lozenge.moveTo(24, 2);
    lozenge.lineTo(45, 24);
    lozenge.lineTo(24, 46);
    lozenge.lineTo(3, 24);
    lozenge.closeSubpath();
    painter.setPen(QPen(QColor(52, 30, 6), 1.5));
    painter.setBrush(paintkit::gold(QPointF(24, 2), QPointF(24, 46)));
    painter.drawPath(lozenge);

    QPainterPath inner;
    inner.moveTo(24, 9);
    inner.lineTo(38, 24);
    inner.lineTo(24, 39);
    inner.lineTo(10, 24);
    inner.closeSubpath();
    // The gradient spans y 9 to 39, which is exactly the inner lozenge's height.
    QLinearGradient red(0, 9, 0, 39);
    red.setColorAt(0.0, QColor(196, 54, 40));
    red.setColorAt(1.0, QColor(96, 16, 14));
    painter.setPen(QPen(QColor(40, 10, 4), 1));
    painter.setBrush(red);
    painter.drawPath(inner);

    // The gradient's centre sits up and left of the gem's centre at (24, 24). Its radius of 9 puts
    // the darkest stop just outside the 7-pixel disc.
    QRadialGradient gem(QPointF(21, 21), 9);
    gem.setColorAt(0.0, QColor(230, 255, 240));
    gem.setColorAt(0.5, QColor(70, 210, 150));
    gem.setColorAt(1.0, QColor(10, 90, 64));
    painter.setBrush(gem);
    painter.setPen(QPen(QColor(30, 18, 4), 1));
    painter.drawEllipse(QPointF(24, 24), 7, 7);
    painter.end();
    return image;
}
