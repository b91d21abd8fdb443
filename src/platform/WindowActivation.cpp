/*
 * Puts off activating a window until its first paint, and skips it if it is hidden by then.
 */
#include "WindowActivation.h"

#include "AfterFirstPaint.h"

#include <QWidget>

void activateOncePainted(QWidget& window)
{
    afterFirstPaint(window, [&window] {
        if (window.isVisible())
            window.activateWindow();
    });
}
