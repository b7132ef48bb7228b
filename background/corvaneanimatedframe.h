#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// The launcher's animated background: the artwork scaled to the widget with light effects
// drawn over it, repainted every 40 ms. Transparent for the mouse; sits behind every other
// child of the central widget.
class CorvaneAnimatedFrame : public QWidget
{
public:
    CorvaneAnimatedFrame(QWidget *parent, const QString &imagePath, const QColor &moteColor,
                         const QRectF &plaqueRect, const QPointF &ringCenter);
    ~CorvaneAnimatedFrame() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void animationTick();

    QImage source;
    QImage cache;
    QElapsedTimer clock;
    QColor moteColor;
    QRectF plaqueRect;
    QPointF ringCenter;

public:
    // Negative: follow the clock. 0 or more: every frame shows exactly this animation time
    // and the periodic repaint stops. Writers call update() afterwards.
    int fixedTimeMs = -1;
};

// Creates the launcher's background under the form's central widget, with the launcher's
// artwork, mote colour, plaque and ring centre.
void createAnimatedBackground(QWidget *centralWidget);
void createAnimatedBackground(QWidget *centralWidget, const QString &imagePath, const QColor &moteColor,
                              const QRectF &plaqueRect, const QPointF &ringCenter);
