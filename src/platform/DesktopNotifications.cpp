/*
 * Builds one Notify call from the summary and body and queues it on the session bus.
 */
#include "DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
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
    // The server matches the program by its installed desktop entry's name.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName()}};
    constexpr int serverDefaultTimeout = -1;
    // The order and types follow the Notify signature: the 0 must be unsigned, and as the id to
    // replace it asks for a new notification. The empty list offers no action buttons.
    notify << QStringLiteral("BrawnQuest") << 0u << QStringLiteral("brawnquest") << summary << body << QStringList()
           << hints << serverDefaultTimeout;
    bus.send(notify);
}

}
