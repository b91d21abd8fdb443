#pragma once

#include <QtGlobal>
#include <Qt>

class QWidget;

// The title-bar buttons a window asks the window manager for. Qt's X11
// window sends only the allowed functions for a window with a title and no
// buttons, and window managers then draw every button; here each window's
// hints carry the decorations too. Some window managers (openbox 3.6) draw
// all buttons whatever the hints say, so a fixed-size window also refuses
// to be maximised.
namespace WindowFrames {

// The _MOTIF_WM_HINTS of a window with these flags: the functions and the
// decorations it may have (a fixed-size window cannot be resized).
struct MotifHints {
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;

    friend bool operator==(const MotifHints&, const MotifHints&) = default;
};

inline constexpr quint32 hasFunctions = 1 << 0;
inline constexpr quint32 hasDecorations = 1 << 1;
inline constexpr quint32 canResize = 1 << 1, canMove = 1 << 2, canMinimize = 1 << 3, canMaximize = 1 << 4, canClose = 1 << 5;
inline constexpr quint32 border = 1 << 1, resizeHandles = 1 << 2, title = 1 << 3, menu = 1 << 4,
                         minimizeButton = 1 << 5, maximizeButton = 1 << 6;

MotifHints motifHints(Qt::WindowFlags windowFlags, bool isFixedSize);

// Watches every window of the application from now on: sends each one's
// hints before it first appears (on X11; elsewhere nothing is sent) and
// undoes a maximising of a fixed-size window.
void watchWindows();

}
