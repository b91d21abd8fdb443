#include "ToolsMenu.h"

#include "FoodWindow.h"
#include "GoalsWindow.h"
#include "OptionAction.h"
#include "ProgramOptions.h"

#include <QMenu>

namespace {

// The window whose menu bar holds the menu: the menu itself is a popup of its own.
QWidget* ownerWindow(const QMenu& menu)
{
    return menu.parentWidget() ? menu.parentWidget()->window() : nullptr;
}

}

ToolsMenu::ToolsMenu(QMenu& menu) : QObject(&menu), m_menu(menu)
{
    auto* showMacros = new OptionAction(tr("Show Macros"), QStringLiteral("ShowMacros1"), &ProgramOptions::showMacros,
                                        &ProgramOptions::setShowMacros, &menu);
    menu.addAction(showMacros);
    connect(showMacros, &OptionAction::switched, this, &ToolsMenu::nutritionOptionsChanged);
    menu.addAction(tr("Daily Goals..."), this, &ToolsMenu::openGoals)->setObjectName(QStringLiteral("DailyGoals1"));
    menu.addAction(tr("New Food..."), this, &ToolsMenu::openNewFood)->setObjectName(QStringLiteral("NewFood1"));
}

void ToolsMenu::openGoals()
{
    auto* window = new GoalsWindow(ownerWindow(m_menu));
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &GoalsWindow::goalsChanged, this, &ToolsMenu::nutritionOptionsChanged);
    window->open();
}

void ToolsMenu::openNewFood()
{
    auto* window = new FoodWindow(std::nullopt, ownerWindow(m_menu));
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &FoodWindow::foodStored, this, &ToolsMenu::foodStored);
    window->open();
}
