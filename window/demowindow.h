#pragma once

#include <QMainWindow>
#include <QPoint>

// The launcher's frameless, translucent top-level window. It is dragged by its background:
// an application-wide event filter starts a drag on a left press anywhere on the window
// except on a button or inside the news view.
class DemoWindow : public QMainWindow
{
public:
    DemoWindow();
    ~DemoWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dragging = false;
    QPoint dragOffset;
};
