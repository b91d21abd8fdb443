// Preloaded into a program a test starts (LD_PRELOAD): says
// "window shown: CLASS" on standard error as each window appears, so that the
// test waits for a window rather than for a while.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace {

class ShownWindows final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            std::fprintf(stderr, "window shown: %s\n", watched->metaObject()->className());
        return false;
    }
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new ShownWindows(QCoreApplication::instance()));
}

}

Q_COREAPP_STARTUP_FUNCTION(install)
