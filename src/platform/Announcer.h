#pragma once

#include <QString>

#include <functional>

class QAccessibleInterface;
class QStatusBar;
class QWidget;

// Tells screen readers of a change away from the keyboard's place, in the
// window of `near`. Qt 6.4 has no announcement event, and Orca speaks a name
// change only on the focused control (and not at all as Qt 6.4 sends it),
// but it speaks a notification the moment one is shown: each text is sent
// as the showing of one. Nothing is said while the window is off screen (a
// page out of sight in a window on screen is heard), and a text just said
// elsewhere (a result shown in two windows at once) is said once.
namespace Announcer {

void say(QWidget& near, const QString& text);

// Every message of `bar` is said, and the bar is named after it
// ("Status bar: message") for a reader that looks at it later.
void sayMessagesOf(QStatusBar& bar);

// Told of each notification as it is sent, for tests: without a screen
// reader Qt passes no accessibility event on. Empty: nobody listens.
using Listener = std::function<void(QAccessibleInterface& notification)>;
void setListener(Listener listener);

}
