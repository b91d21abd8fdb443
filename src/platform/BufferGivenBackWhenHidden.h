#pragma once

#include <QHideEvent>
#include <QTimer>

// A window shown once or twice a run (the start screen, the goal window, the
// review) that gives back its window, and with it its pixel buffer in the
// display server's shared memory, as large as the window, when it is hidden;
// a later showing makes a new one. Queued: the window goes once the handler
// that hid it has returned.
template <typename Window>
class BufferGivenBackWhenHidden : public Window {
public:
    using Window::Window;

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
