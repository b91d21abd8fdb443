#include "Announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStatusBar>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds repeatWindow(250);

Announcer::Listener& listener()
{
    static Announcer::Listener told;
    return told;
}

// A hidden child of the window: it is never drawn and no reader walking the
// window meets it, but each text is sent as its showing.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("announcement"));
        hide();
    }

    void say(const QString& text)
    {
        m_text = text;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        if (listener())
            listener()(*shown.accessibleInterface());
    }

    QString text() const { return m_text; }

    static Announcement& of(QWidget& window)
    {
        if (auto* found = window.findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly))
            return *found;
        return *new Announcement(window);
    }

private:
    QString m_text;
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcementRole(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    return nullptr;
}

// The same text again this soon is the same result shown in a second place
// (both are shown by one handler).
bool isRepeat(const QString& text)
{
    static QString lastText;
    static QElapsedTimer lastTime;
    const bool repeat = text == lastText && lastTime.isValid() && lastTime.elapsed() < repeatWindow.count();
    lastText = text;
    lastTime.start();
    return repeat;
}

}

namespace Announcer {

void say(QWidget& near, const QString& text)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcementRole);
        return true;
    }();
    Q_UNUSED(installed);
    // A change on a page out of sight still counts (the rest ends while
    // the user is on another tab); a window out of sight has no listener.
    QWidget& window = *near.window();
    if (text.isEmpty() || !window.isVisible() || isRepeat(text))
        return;
    Announcement::of(window).say(text);
}

void setListener(Listener told)
{
    listener() = std::move(told);
}

void sayMessagesOf(QStatusBar& bar)
{
    const QString caption = bar.accessibleName();
    QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar, caption](const QString& message) {
        //: The status bar's name for screen readers: its own, then the message it shows.
        bar.setAccessibleName(message.isEmpty() ? caption : QCoreApplication::translate("Announcer", "%1: %2").arg(caption, message));
        say(bar, message);
    });
}

}

#include "Announcer.moc"
