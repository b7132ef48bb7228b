/*
 * Pauses the caller in a local event loop that a single-shot timer quits.
 */
#include "waitms.h"

#include <QEventLoop>
#include <QTimer>

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
}
