/*
 * Delays a step until a window has been painted, by way of an event filter that lives as the
 * window's child, waits for one paint event, queues the step and deletes itself.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> step) : QObject(&window), m_step(std::move(step))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // The window is the call's context: deleted before then, it takes the call with it.
        QTimer::singleShot(0, watched, std::move(m_step));
        deleteLater();
        // False lets the paint event go on to the window, which has yet to draw itself.
        return false;
    }

private:
    std::function<void()> m_step;
};

bool isOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    // isVisible is already true right after show, before anything is drawn, hence the exposure
    // test.
    return window.isVisible() && handle && handle->isExposed();
}

}

void afterFirstPaint(QWidget& window, std::function<void()> step)
{
    if (isOnScreen(window))
        step();
    else
        new FirstPaintWatcher(window, std::move(step));
}
