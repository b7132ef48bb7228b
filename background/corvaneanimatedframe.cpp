#include "corvaneanimatedframe.h"

#include <QPaintEvent>

CorvaneAnimatedFrame::CorvaneAnimatedFrame(QWidget *parent, const QString &imagePath, const QColor &moteColor,
                                           const QRectF &plaqueRect, const QPointF &ringCenter)
    : QWidget(parent), source(imagePath), moteColor(moteColor), plaqueRect(plaqueRect), ringCenter(ringCenter)
{
    setObjectName(QStringLiteral("corvaneAnimatedFrame"));
}

CorvaneAnimatedFrame::~CorvaneAnimatedFrame() = default;

void CorvaneAnimatedFrame::paintEvent(QPaintEvent *) {}

void CorvaneAnimatedFrame::animationTick() {}

void createAnimatedBackground(QWidget *centralWidget)
{
    createAnimatedBackground(centralWidget, QStringLiteral(":/corvane_ferrow/background-v1.png"),
                             QColor(QStringLiteral("#51ffad")), QRectF(649, 783, 256, 66), QPointF(365, 275));
}

void createAnimatedBackground(QWidget *centralWidget, const QString &imagePath, const QColor &moteColor,
                              const QRectF &plaqueRect, const QPointF &ringCenter)
{
    centralWidget->resize(centralWidget->parentWidget()->size());
    auto *frame = new CorvaneAnimatedFrame(centralWidget, imagePath, moteColor, plaqueRect, ringCenter);
    frame->setGeometry(0, 0, centralWidget->width(), centralWidget->height());
    frame->lower();
}
