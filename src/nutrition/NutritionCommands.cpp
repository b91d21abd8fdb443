/*
 * Opens the nutrition windows and passes their signals on as its own, so pages need to connect
 * only to this object.
 */
#include "NutritionCommands.h"

#include "FoodWindow.h"
#include "GoalsWindow.h"
#include "OptionAction.h"
#include "ProgramOptions.h"

NutritionCommands::NutritionCommands(QObject* parent)
    : QObject(parent),
      m_showMacros(new OptionAction(tr("Show Macros"), QStringLiteral("ShowMacros1"), &ProgramOptions::showMacros,
                                    &ProgramOptions::setShowMacros, this))
{
    connect(m_showMacros, &OptionAction::switched, this, &NutritionCommands::nutritionOptionsChanged);
}

void NutritionCommands::openGoals(QWidget* parent)
{
    auto* window = new GoalsWindow(parent);
    // open() returns at once, so the window lives on the heap and deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &GoalsWindow::goalsChanged, this, &NutritionCommands::nutritionOptionsChanged);
    window->open();
}

void NutritionCommands::openNewFood(QWidget* parent)
{
    auto* window = new FoodWindow(std::nullopt, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The signal here takes no argument, so the food's code is dropped.
    connect(window, &FoodWindow::foodStored, this, &NutritionCommands::foodStored);
    window->open();
}
