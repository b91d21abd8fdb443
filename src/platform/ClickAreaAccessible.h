#pragma once

#include <QMetaObject>

// Publishes click areas to screen readers as the buttons, links and check
// boxes they draw over, with a press action, and drawn boxes with their roles. Idempotent; every click area
// calls it on construction.
void installClickAreaAccessibility();

// Publishes the top-level widgets of `windowClass`, a window built directly
// on QWidget, as windows. Call it before the first widget of the class is
// made (in its constructor's base initialiser): with a screen reader running,
// Qt makes and keeps a widget's interface at its first event.
void publishAsWindow(const QMetaObject& windowClass);
