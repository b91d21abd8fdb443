#pragma once

#include <functional>

class QWidget;

// Runs `step` once a window being shown has first been painted: on the event
// loop's turn after that paint, when the picture has gone to the window
// system. A window already on screen runs it at once; a window deleted first
// takes the step with it. Each call is one run of its step.
void afterFirstPaint(QWidget& window, std::function<void()> step);
