/*
 * Adds commands, ready-made actions, submenus and separators to one menu, in the order of the
 * calls. The object is a child of that menu and is deleted with it, so the reference it keeps
 * stays valid.
 */
#include "ToolsMenu.h"

#include <QAction>
#include <QMenu>

ToolsMenu::ToolsMenu(QMenu& menu) : QObject(&menu), m_menu(menu) {}

void ToolsMenu::addCommand(const QString& caption, const QString& objectName, const std::function<void()>& handler)
{
    QAction* action = m_menu.addAction(caption, this, handler);
    action->setObjectName(objectName);
}

void ToolsMenu::addAction(QAction* action)
{
    m_menu.addAction(action);
}

QMenu& ToolsMenu::addSubmenu(const QString& title, const QString& objectName)
{
    QMenu* submenu = m_menu.addMenu(title);
    submenu->setObjectName(objectName);
    return *submenu;
}

void ToolsMenu::addSeparator()
{
    m_menu.addSeparator();
}
