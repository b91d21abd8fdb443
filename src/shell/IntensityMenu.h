#pragma once

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;

// The "Intensity" menu: the three levels, exactly one of them ticked, each
// storing its level for today's goal type, and the two choices kept in
// options.ini, the raise rule and the weight unit.
class IntensityMenu final : public QObject {
    Q_OBJECT
public:
    // Fills `menu`; `todayGoalType` says which goal type a level is stored for.
    IntensityMenu(QMenu& menu, std::function<int()> todayGoalType);
    Q_DISABLE_COPY_MOVE(IntensityMenu)

    // Ticks the level (1 Easy, 2 Normal, 3 Advanced) and unticks the others.
    void tick(int level);

Q_SIGNALS:
    // The user picked a level; it is ticked and about to be stored.
    void levelChosen(int level);
    // The raise rule moved the store's marks: the reps shown change.
    void raiseRuleSwitched();
    // The weights are now shown and typed in the other unit.
    void unitSwitched();

private:
    void addLevels(QMenu& menu);
    void addOptions(QMenu& menu);
    void Easy1Click();
    void intermediate1Click();
    void Advanced1Click();
    void chooseLevel(int level);

    std::function<int()> m_todayGoalType;
    std::array<QAction*, 3> m_levelActions{};  // Easy1, intermediate1, Advanced1
};
