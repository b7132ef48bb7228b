#pragma once

class QPainter;
class QPointF;

// The robed sage that stands before the ring, feet at `feet`, about `height` pixels tall.
void paintSage(QPainter &painter, const QPointF &feet, double height);
