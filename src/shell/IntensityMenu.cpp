/*
 * Fills the menu with three levels, of which one is ticked, and two on/off options, and does what
 * a click on them asks for. The level handlers meet in chooseLevel, which ticks, announces and
 * then stores. The options act through the callbacks given to OptionAction, and their switched
 * signals are passed on as signals of this class.
 */
#include "IntensityMenu.h"

#include "Clock.h"
#include "HandlerGuard.h"
#include "IntensityLevels.h"
#include "OptionAction.h"
#include "ProgramOptions.h"
#include "Progression.h"
#include "Prompter.h"
#include "WeightUnits.h"
#include "data1.h"

#include <QActionGroup>
#include <QMenu>

// As a child of the menu this object is deleted with it, so `todayGoalType` must stay callable for
// as long as the menu lives.
IntensityMenu::IntensityMenu(QMenu& menu, std::function<int()> todayGoalType)
    : QObject(&menu), m_todayGoalType(std::move(todayGoalType))
{
    addLevels(menu);
    menu.addSeparator();
    addOptions(menu);
}

void IntensityMenu::addLevels(QMenu& menu)
{
    struct Item {
        const char* name;
        QString caption;
        void (IntensityMenu::*handler)();
    };
    // The order counts, because tick looks up index level - 1: Easy is level 1 at index 0,
    // Advanced level 3 at index 2.
    const std::array<Item, 3> items{{
        {"Easy1", tr("Easy"), &IntensityMenu::Easy1Click},
        {"intermediate1", tr("Normal"), &IntensityMenu::intermediate1Click},
        {"Advanced1", tr("Advanced"), &IntensityMenu::Advanced1Click},
    }};
    // An action group is exclusive by default, so ticking one level unticks the one before.
    auto* levels = new QActionGroup(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = menu.addAction(items[i].caption, this, items[i].handler);
        action->setObjectName(QLatin1String(items[i].name));
        action->setCheckable(true);
        levels->addAction(action);
        m_levelActions[i] = action;
    }
}

// Both kept in options.ini. The raise rule moves the store's marks with it;
// the unit changes only what is shown and typed.
void IntensityMenu::addOptions(QMenu& menu)
{
    auto* raiseWithoutRest = new OptionAction(
        tr("Raise Weights Without a Rest"), QStringLiteral("RaiseWithoutRest1"), &ProgramOptions::raiseWithoutRest,
        [](bool isOn) { Progression::switchOption(Tdm1::current(), Clock::current().today(), isOn); }, &menu);
    menu.addAction(raiseWithoutRest);
    connect(raiseWithoutRest, &OptionAction::switched, this, &IntensityMenu::raiseRuleSwitched);
    auto* kilograms = new OptionAction(
        tr("Show Weights in Kilograms"), QStringLiteral("Kilograms1"), &ProgramOptions::kilograms,
        [](bool isOn) { WeightUnits::choose(isOn ? WeightUnit::kilograms : WeightUnit::pounds); }, &menu);
    menu.addAction(kilograms);
    connect(kilograms, &OptionAction::switched, this, &IntensityMenu::unitSwitched);
}

void IntensityMenu::tick(int level)
{
    // `level` must be 1 to 3, or the index falls outside the array. setChecked does not emit
    // triggered, so a call from elsewhere moves the tick without storing anything.
    m_levelActions[level - 1]->setChecked(true);
}

void IntensityMenu::Easy1Click()
{
    chooseLevel(IntensityLevels::easy);
}

void IntensityMenu::intermediate1Click()
{
    chooseLevel(IntensityLevels::normal);
}

void IntensityMenu::Advanced1Click()
{
    chooseLevel(IntensityLevels::advanced);
}

// The tick and the workout tab's label follow at once; the banner waits for
// the main window's next showing.
void IntensityMenu::chooseLevel(int level)
{
    guarded([&] {
        tick(level);
        // Sent before the level is stored: a listener has to use the number it is given, as the
        // store still holds the old one. The goal type is asked for at each click, not remembered
        // from when the menu was made.
        Q_EMIT levelChosen(level);
        IntensityLevels::SetIntensityLevel(Tdm1::current(), m_todayGoalType(), level);
        Prompter::current().showMessage(tr("This change will only be reflected on your next workout"));
    });
}
