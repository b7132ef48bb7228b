/*
 * Builds the launcher frame's outline in artwork pixel coordinates from four closed pieces: the
 * main body, an elliptical medallion around the ring centre, a roof-shaped crest and a plinth. The
 * pieces overlap at their edges, so frameOutline unites them and simplifies the result into one
 * outline.
 */
#include "artworkshape.h"

namespace {

// The right edge stays at x 1476 down to y 248, wide enough to hold the hide and exit buttons,
// which reach x 1440. It then curves in to x 1406 for the rest of the side.
QPainterPath mainBody()
{
    QPainterPath p;
    p.moveTo(52, 190);
    p.lineTo(80, 164);
    p.lineTo(300, 164);
    p.lineTo(300, 156);
    p.lineTo(1436, 156);
    p.lineTo(1476, 192);
    p.lineTo(1476, 248);
    p.cubicTo(1476, 268, 1406, 262, 1406, 300);
    p.lineTo(1406, 800);
    p.lineTo(1346, 872);
    p.lineTo(204, 872);
    p.lineTo(52, 760);
    p.closeSubpath();
    return p;
}

QPainterPath medallion()
{
    QPainterPath p;
    // With radii 232 by 214 around (365, 275), the ellipse spans y 61 to 489 and rises above the
    // body's top edge at y 164.
    p.addEllipse(layout::RingCentre, 232, 214);
    return p;
}

// A temple roof: a straight ridge with eaves that sweep down and curl up at the tips.
QPainterPath crest()
{
    QPainterPath p;
    p.moveTo(612, 170);
    p.lineTo(604, 122);
    p.cubicTo(590, 112, 578, 104, 572, 92);
    p.cubicTo(612, 100, 650, 96, 690, 74);
    p.cubicTo(708, 64, 722, 60, 740, 60);
    p.lineTo(1160, 60);
    p.cubicTo(1178, 60, 1192, 64, 1210, 74);
    p.cubicTo(1250, 96, 1288, 100, 1328, 92);
    p.cubicTo(1322, 104, 1310, 112, 1296, 122);
    p.lineTo(1288, 170);
    p.closeSubpath();
    return p;
}

QPainterPath plinth()
{
    QPainterPath p;
    // The top edge at y 860 lies above the body's bottom edge at y 872, so the two join.
    p.moveTo(600, 860);
    p.lineTo(954, 860);
    p.lineTo(930, 914);
    p.cubicTo(900, 924, 654, 924, 624, 914);
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath frameOutline()
{
    QPainterPath shape = mainBody().united(medallion()).united(crest()).united(plinth());
    // Winding fill is set before simplified() so that the overlapping areas count as filled and
    // merge into a single outline with no holes.
    shape.setFillRule(Qt::WindingFill);
    return shape.simplified();
}
