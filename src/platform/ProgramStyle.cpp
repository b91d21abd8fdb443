/*
 * Wraps the platform's style in a proxy that answers two requests differently and forwards the
 * rest to the base style. An icon request from a menu bar's overflow button gets an empty icon,
 * and a menu bar item selected from the keyboard gets a frame on top of the base drawing. Two
 * predicates pick out these cases from the option and widget Qt passes in.
 */
#include "ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace {

// The menu bar asks for its button's icon itself; a toolbar's button asks
// with an option made from the button.
bool isMenuBarOverflow(QStyle::StandardPixmap icon, const QStyleOption* option, const QWidget* widget)
{
    if (icon != QStyle::SP_ToolBarHorizontalExtensionButton && icon != QStyle::SP_ToolBarVerticalExtensionButton)
        return false;
    // The widget may be null; the option's styleObject then names the asker. With neither, the
    // request counts as coming from elsewhere.
    const QObject* asking = widget ? widget : option ? option->styleObject : nullptr;
    return asking && (qobject_cast<const QMenuBar*>(asking) || qobject_cast<const QMenuBar*>(asking->parent()));
}

bool isMenuBarKeyboardItem(QStyle::ControlElement element, const QStyleOption* option, const QWidget* widget)
{
    return element == QStyle::CE_MenuBarItem && (option->state & QStyle::State_Selected)
        && !(option->state & QStyle::State_Sunken) && qobject_cast<const QMenuBar*>(widget) && widget->hasFocus();
}

}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (isMenuBarOverflow(standardIcon, option, widget))
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!isMenuBarKeyboardItem(element, option, widget))
        return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
    painter->setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size. A 40 by
    // 20 item at 0,0 gives 37 by 17 at 1,1, so the line runs over 1..38 and 1..18, one pixel
    // inside each edge.
    painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void ProgramStyle::install()
{
    // The application takes ownership of the style, so nothing here deletes it.
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
