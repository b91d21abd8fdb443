#include "ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleOption>

namespace {

// The menu bar asks for its button's icon itself; a toolbar's button asks
// with an option made from the button.
bool isMenuBarOverflow(QStyle::StandardPixmap icon, const QStyleOption* option, const QWidget* widget)
{
    if (icon != QStyle::SP_ToolBarHorizontalExtensionButton && icon != QStyle::SP_ToolBarVerticalExtensionButton)
        return false;
    const QObject* asking = widget ? widget : option ? option->styleObject : nullptr;
    return asking && (qobject_cast<const QMenuBar*>(asking) || qobject_cast<const QMenuBar*>(asking->parent()));
}

}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (isMenuBarOverflow(standardIcon, option, widget))
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::install()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
