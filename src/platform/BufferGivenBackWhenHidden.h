#pragma once

#include <QHideEvent>
#include <QTimer>

#include <functional>

// A window shown once or twice a run (the start screen, the goal window, the
// review) that gives back its window, and with it its pixel buffer in the
// display server's shared memory, as large as the window, when it is hidden;
// a later showing makes a new one. Queued: the window goes once the handler
// that hid it has returned.
template <typename Window>
class BufferGivenBackWhenHidden : public Window {
public:
    using Window::Window;

    // Hides the window and runs `next`, which shows the window that follows,
    // once this one has given its buffer back: painted before, the next
    // window would hold its own buffer beside this one's.
    void hideThen(std::function<void()> next)
    {
        this->hide();
        QTimer::singleShot(0, this, std::move(next));
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        Window::hideEvent(event);
        if (!event->spontaneous())
            QTimer::singleShot(0, this, [this] {
                if (this->isHidden())
                    this->destroy(true, false);
            });
    }
};
