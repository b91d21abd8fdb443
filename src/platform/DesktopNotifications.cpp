/*
 * Passes the text to the desktop as a single D-Bus method call, dropped when the session bus is
 * not connected.
 */
#include "DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace DesktopNotifications {

void send(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("brawnquest")}};
    constexpr int serverDefaultTimeout = -1;
    // Order and types must match the service's Notify signature. The 0u is the id of a
    // notification to replace, which is unsigned; 0 replaces none.
    notify << QStringLiteral("BrawnQuest") << 0u << QStringLiteral("brawnquest") << summary << body << QStringList()
           << hints << serverDefaultTimeout;
    bus.send(notify);
}

}
