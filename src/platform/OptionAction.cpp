/*
 * Keeps a menu item's tick in step with a callback that may fail, and signals only the changes
 * that went through.
 */
#include "OptionAction.h"

#include "HandlerGuard.h"

#include <QSignalBlocker>

OptionAction::OptionAction(const QString& text, const QString& objectName, const std::function<bool()>& isOn,
                           std::function<void(bool)> apply, QObject* parent)
    : QAction(text, parent), m_apply(std::move(apply))
{
    setObjectName(objectName);
    setCheckable(true);
    // Must come before the connection below, or the starting tick would run m_apply.
    guarded([&] { setChecked(isOn()); });
    connect(this, &QAction::toggled, this, &OptionAction::switchTo);
}

void OptionAction::switchTo(bool isOn)
{
    if (!guarded([&] { m_apply(isOn); })) {
        // Unblocked, putting the tick back would emit toggled and run m_apply again.
        const QSignalBlocker quiet(this);
        setChecked(!isOn);
        return;
    }
    Q_EMIT switched();
}
