#include "WindowActivation.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class ActivationOncePainted final : public QObject {
    Q_OBJECT

public:
    explicit ActivationOncePainted(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // After the paint, which the window system then shows; a window
        // deleted before then takes the call with it.
        QTimer::singleShot(0, watched, [window = static_cast<QWidget*>(watched)] {
            if (window->isVisible())
                window->activateWindow();
        });
        // Out of the window's children at once: a showing before the
        // deletion must find no watcher and make its own.
        setParent(nullptr);
        deleteLater();
        return false;
    }
};

bool isOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed();
}

}

void activateOncePainted(QWidget& window)
{
    if (isOnScreen(window)) {
        window.activateWindow();
        return;
    }
    if (!window.findChild<ActivationOncePainted*>(QString(), Qt::FindDirectChildrenOnly))
        new ActivationOncePainted(window);
}

#include "WindowActivation.moc"
