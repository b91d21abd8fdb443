#pragma once

#include <QString>

// Notifications through the desktop's freedesktop notification service, so a
// user working in another window still sees them. Sending never waits: the
// session bus is connected at the first notification (start-up pays
// nothing), the answer is not awaited, and without a bus or a service
// nothing happens.
namespace DesktopNotifications {

void send(const QString& summary, const QString& body);

}
