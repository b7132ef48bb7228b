/*
 * Shows the animated background as a widget. A precise 40 ms timer asks for a repaint only while
 * the widget is visible, its window is not minimized and no fixed time is set. Each paint rebuilds
 * the scaled cache if the size changed, then composes one frame at the clock's elapsed time or at
 * fixedTimeMs. createAnimatedBackground sizes the central widget to its parent, covers it with the
 * frame and lowers the frame beneath its siblings.
 */
#include "corvaneanimatedframe.h"

#include "backgroundeffects.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int kTickIntervalMs = 40; // 25 frames per second

} // namespace

CorvaneAnimatedFrame::CorvaneAnimatedFrame(QWidget *parent, const QString &imagePath, const QColor &moteColor,
                                           const QRectF &plaqueRect, const QPointF &ringCenter)
    : QWidget(parent, Qt::WindowFlags()), source(imagePath), moteColor(moteColor), plaqueRect(plaqueRect),
      ringCenter(ringCenter)
{
    // LauncherRun finds the frame by this name.
    setObjectName(QStringLiteral("corvaneAnimatedFrame"));
    // Mouse events pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the widget before paintEvent, which draws the whole frame itself.
    setAttribute(Qt::WA_NoSystemBackground);

    // Animation time 0 is the moment of construction.
    clock.start();

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("corvaneAnimationTimer"));
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this] { animationTick(); });
    timer->start(kTickIntervalMs);
}

// The members release the cache, then the artwork; the base then deletes the timer.
CorvaneAnimatedFrame::~CorvaneAnimatedFrame() = default;

void CorvaneAnimatedFrame::paintEvent(QPaintEvent *)
{
    // The scaled artwork is kept until the widget's size changes; a null cache (unreadable
    // artwork, empty widget) is retried on every paint and costs nothing.
    const QSize frameSize = size();
    if (cache.size() != frameSize)
        cache = scaledBackground(source, frameSize);

    // A negative fixedTimeMs follows the clock; any other value freezes the frame at that time.
    const qint64 ms = fixedTimeMs >= 0 ? fixedTimeMs : clock.elapsed();
    const QImage frame = composeBackgroundFrame(cache, ms, BackgroundLights{moteColor, plaqueRect, ringCenter});

    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame);
}

void CorvaneAnimatedFrame::animationTick()
{
    if (!isVisible())
        return;
    if (window()->isMinimized())
        return;
    // A fixed time shows the same frame on every tick, so repainting would change nothing; writers
    // of fixedTimeMs call update() themselves.
    if (fixedTimeMs >= 0)
        return;
    update();
}

void createAnimatedBackground(QWidget *centralWidget)
{
    createAnimatedBackground(centralWidget, QStringLiteral(":/corvane_ferrow/background-v1.png"),
                             QColor(QStringLiteral("#51ffad")), QRectF(649, 783, 256, 66), QPointF(365, 275));
}

void createAnimatedBackground(QWidget *centralWidget, const QString &imagePath, const QColor &moteColor,
                              const QRectF &plaqueRect, const QPointF &ringCenter)
{
    // The frame copies the central widget's size only at this point, so the central widget is
    // first given its parent's size.
    centralWidget->resize(centralWidget->parentWidget()->size());
    auto *frame = new CorvaneAnimatedFrame(centralWidget, imagePath, moteColor, plaqueRect, ringCenter);
    frame->setGeometry(0, 0, centralWidget->width(), centralWidget->height());
    // setupUi has already created the form's widgets, so lowering the frame puts it beneath all of
    // them.
    frame->lower();
}
