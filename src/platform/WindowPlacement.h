#pragma once

#include "WindowActivation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Centres a top-level window over its owner: its parent's window when it has
// one, otherwise the screen (the program's windows are created without
// parents and the start screen sits in the screen's centre).
inline void centreOverOwner(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QRect area = owner ? owner->frameGeometry() : QRect();
    if (!owner || !owner->isVisible()) {
        const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

// Shows a modeless window in front: centred over its owner when it opens,
// left where the user put it when it is open already.
inline void bringUpModeless(QWidget& window)
{
    const bool wasOpen = window.isVisible();
    window.show();
    if (!wasOpen)
        centreOverOwner(window);
    window.raise();
    activateOncePainted(window);
}

// Shows a window in front, centred over its owner.
inline void bringUpCentred(QWidget& window)
{
    window.show();
    centreOverOwner(window);
    window.raise();
    activateOncePainted(window);
}
