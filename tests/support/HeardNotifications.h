#pragma once

#include "Announcer.h"

#include <QAccessible>
#include <QStringList>

// The notifications a screen reader would hear while one of these lives: the
// names of the notification objects sent as shown.
class HeardNotifications final {
public:
    HeardNotifications()
    {
        Announcer::setListener([this](QAccessibleInterface& notification) {
            if (notification.role() == QAccessible::Notification)
                m_texts.append(notification.text(QAccessible::Name));
        });
    }
    ~HeardNotifications() { Announcer::setListener({}); }
    Q_DISABLE_COPY_MOVE(HeardNotifications)

    QStringList texts() const { return m_texts; }

private:
    QStringList m_texts;
};
