/*
 * Makes the frameless window draggable by its background through an application-wide event filter.
 * The constructor installs the filter and the destructor removes it. Between a press, the moves
 * and the release, the filter keeps a dragging flag and the offset of the grab point.
 */
#include "demowindow.h"

#include "reviewmode.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebView>

DemoWindow::DemoWindow()
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    QCoreApplication::instance()->installEventFilter(this);
    setupReviewMode(this);
}

DemoWindow::~DemoWindow()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

static bool insideWebView(QObject *object, const QObject *window)
{
    for (QObject *current = object; current && current != window; current = current->parent()) {
        if (qobject_cast<QWebView *>(current))
            return true;
    }
    return false;
}

bool DemoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of every object in the application. Only widgets whose top-level
    // window is this one are handled.
    if (!watched || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;

    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease)
        dragging = false;

    // Moves the window so the grabbed point stays under the cursor. A move without the left button
    // held ends a drag whose release never arrived.
    if (type == QEvent::MouseMove && dragging) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            move(mouse->globalPos() - dragOffset);
            return true;
        }
        dragging = false;
    }

    if (type == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool button = qobject_cast<QAbstractButton *>(watched) != nullptr;
            const bool webView = qobject_cast<QWebView *>(watched) != nullptr || watched->inherits("QWebView");
            if (!button && !webView) {
                // A press on any descendant of a web view is left to it, as presses on buttons and
                // on the view itself are.
                if (insideWebView(watched, this))
                    return false;
                dragging = true;
                dragOffset = mouse->globalPos() - frameGeometry().topLeft();
                // Consuming the press keeps the widget under the cursor from reacting to the start
                // of a drag.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
