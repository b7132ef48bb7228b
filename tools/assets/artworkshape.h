#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Where the launcher's controls sit on the 1536 x 1024 artwork (window coordinates x 1.6),
// and the outline of the frame around them.
namespace layout {

constexpr int Width = 1536;
constexpr int Height = 1024;

const QRectF AutoPkButton(208, 795, 182, 50);
const QRectF AutoTrainButton(426, 795, 182, 50);
const QRectF StartPlaque(649, 783, 256, 66);
const QRectF ConfigButton(952, 795, 182, 50);
const QRectF StartStopButton(1174, 795, 182, 50);
const QRectF HideButton(1338, 181, 38, 38);
const QRectF ExitButton(1402, 181, 38, 38);
const QRectF NewsView(606, 323, 765, 258);
const QRectF RadioRow(738, 606, 622, 32);
const QRectF ProgressSlot(658, 694, 722, 34);
const QRectF StatusAbove(658, 658, 722, 24);
const QRectF StatusBelow(658, 734, 722, 22);
const QRectF TitleSweep(740, 80, 420, 125);
const QPointF RingCentre(365, 275);
constexpr qreal OrbRadiusX = 196;
constexpr qreal OrbRadiusY = 177;
const QRectF MoteArea(66, 180, 488, 590);

// The dark panel behind the news view and the radio buttons.
const QRectF NewsPanel(592, 308, 793, 340);
// The plate that carries the news heading, above the panel.
const QRectF NewsHeading(868, 262, 240, 40);

// Width of the soft glow around the frame, in pixels.
constexpr qreal GlowWidth = 34;

} // namespace layout

// The frame's outline: one closed shape, the main body with the medallion behind the figure,
// the roof-shaped crest over the title and the plinth under the start plaque.
QPainterPath frameOutline();
