/*
 * An application-wide event filter waits for each menu's Show event, moves shortcuts out of the
 * item texts, then names the menu, and lets every event pass on.
 */
#include "MenuNames.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

namespace {

QString withoutMnemonic(QString text)
{
    // Parks each escaped "&&" as \x01 so that removing the mnemonic marks spares it: "A && &B"
    // becomes "A & B".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void separateShortcut(QAction& action)
{
    const qsizetype tab = action.text().indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return;
    const QString text = action.text();
    // A shortcut already set on the action wins. The text is cut at the tab either way, so the
    // next showing returns early above.
    if (action.shortcut().isEmpty())
        action.setShortcut(QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText));
    action.setText(text.left(tab));
}

QString menuName(const QMenu& menu)
{
    if (!menu.title().isEmpty())
        return withoutMnemonic(menu.title());
    const QWidget* owner = QApplication::focusWidget();
    return owner ? owner->accessibleName() : QString();
}

class MenuNames final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                name(*menu);
        }
        return false;
    }

private:
    static void name(QMenu& menu)
    {
        for (QAction* action : menu.actions())
            separateShortcut(*action);
        menu.setAccessibleName(menuName(menu));
    }
};

}

void installMenuNames()
{
    static MenuNames* installed = nullptr;
    if (installed)
        return;
    // Owned by the application object; the static pointer keeps later calls from adding a second
    // filter.
    installed = new MenuNames(qApp);
    qApp->installEventFilter(installed);
}
