/*
 * Tells the X11 window manager which functions and decorations each framed window should have, and
 * keeps fixed-size windows from staying maximized. An event filter on the application catches
 * windows as they are shown, works out the hints from their flags and size limits, and writes them
 * as a window property. Without an X11 connection no hints are sent, but the maximized state is
 * still undone.
 */
#include "WindowFrames.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <array>
#include <optional>

#include <xcb/xcb.h>

namespace WindowFrames {

namespace {

// Equal limits are what setFixedSize leaves behind.
bool isFixedSize(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize();
}

// Framed windows only: frameless ones and pop-ups Qt describes well itself.
bool isFramed(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && (type == Qt::Window || type == Qt::Dialog)
        && !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

xcb_connection_t* x11Connection()
{
    // The offscreen platform offers the interface too, without a connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}

class FrameWatcher final : public QObject {
public:
    // The hints' atom is asked for now and its answer read at the first
    // showing, so no window's showing waits for the display.
    explicit FrameWatcher(QObject* parent) : QObject(parent), m_connection(x11Connection())
    {
        // The length leaves out the terminating zero: 15 of the array's 16 bytes. The false asks
        // the server to create the atom if it does not exist yet.
        if (m_connection)
            m_atomRequest = xcb_intern_atom(m_connection, false, sizeof atomName - 1, atomName);
    }

protected:
    // A spontaneous show comes from the window system, not from the program, and sends no hints.
    // Clearing the maximized flag brings another state change, which no longer carries the flag,
    // so the filter does not loop.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the application passes here: the cheap test first.
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowStateChange)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !isFramed(*window))
            return false;
        // A window's show event comes after Qt has written its own hints and
        // before the window is mapped.
        if (event->type() == QEvent::Show && !event->spontaneous())
            sendHints(*window);
        else if (event->type() == QEvent::WindowStateChange && isFixedSize(*window)
                 && window->windowState().testFlag(Qt::WindowMaximized))
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        // False lets the event go on to the window, which still has to handle it.
        return false;
    }

private:
    xcb_atom_t hintsAtom()
    {
        // The reply to a request can be fetched only once, so the answer is kept, even a failed
        // one: it is stored as XCB_ATOM_NONE and sendHints then gives up early.
        if (!m_atom) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, m_atomRequest, nullptr);
            m_atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            // XCB allocates replies with malloc and leaves them to the caller; freeing a null
            // reply does nothing.
            free(reply);
        }
        return *m_atom;
    }

    void sendHints(const QWidget& window)
    {
        if (!m_connection)
            return;
        const xcb_atom_t atom = hintsAtom();
        if (atom == XCB_ATOM_NONE)
            return;
        const MotifHints hints = motifHints(window.windowFlags(), isFixedSize(window));
        // The property is five 32-bit numbers. The last two stay 0, and the flags mark only
        // functions and decorations as set.
        const std::array<quint32, 5> value{hints.flags, hints.functions, hints.decorations, 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom,
                            32, value.size(), value.data());
        // XCB buffers requests; the flush sends this one now. It shares Qt's connection, where
        // requests keep their order, so the hints arrive ahead of the later mapping.
        xcb_flush(m_connection);
    }

    static constexpr char atomName[] = "_MOTIF_WM_HINTS";
    xcb_connection_t* m_connection;
    xcb_intern_atom_cookie_t m_atomRequest{};
    std::optional<xcb_atom_t> m_atom;
};

}

// Starts from a movable window with border and title, then adds what the flags and size allow. A
// fixed-size dialog with the system menu and close hints gets canMove and canClose, with border,
// title and menu.
MotifHints motifHints(Qt::WindowFlags windowFlags, bool isFixedSize)
{
    MotifHints hints{hasFunctions | hasDecorations, canMove, border | title};
    if (!isFixedSize) {
        hints.functions |= canResize;
        hints.decorations |= resizeHandles;
    }
    const auto has = [&](Qt::WindowType flag) { return windowFlags.testFlag(flag); };
    if (has(Qt::WindowSystemMenuHint))
        hints.decorations |= menu;
    if (has(Qt::WindowMinimizeButtonHint)) {
        hints.functions |= canMinimize;
        hints.decorations |= minimizeButton;
    }
    // A fixed-size window gets no maximize function or button, even when its flags ask for one.
    if (has(Qt::WindowMaximizeButtonHint) && !isFixedSize) {
        hints.functions |= canMaximize;
        hints.decorations |= maximizeButton;
    }
    if (has(Qt::WindowCloseButtonHint))
        hints.functions |= canClose;
    return hints;
}

void watchWindows()
{
    // Repeated calls do nothing, so events are not filtered twice. The QApplication must exist
    // first, as it becomes the watcher's parent, and windows shown before the first call get no
    // hints from here.
    static FrameWatcher* watcher = nullptr;
    if (watcher)
        return;
    watcher = new FrameWatcher(qApp);
    qApp->installEventFilter(watcher);
}

}
