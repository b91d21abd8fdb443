#pragma once

class QWidget;

// Asks for the keyboard for a window being shown once it has first been
// painted. Asked for before, the window manager's focus change and its
// redrawn frame come ahead of the window's first picture. A window already
// on screen is activated at once.
void activateOncePainted(QWidget& window);
