#pragma once

#include <QDate>

class Tdm1;

// The intensity level in force per goal type: Totals.CurrentIntensity holds
// the Intensity.ID of the level, qryInt reads it back. Levels are 1 Easy,
// 2 Normal, 3 Advanced.
namespace IntensityLevels {

inline constexpr int easy = 1;
inline constexpr int normal = 2;
inline constexpr int advanced = 3;

// Wtype of the first MyWorkOuts row dated `today`; 0 without one.
int todayGoalType(const Tdm1& store, QDate today);

// The level the main window shows for the goal type: IntensityLvl of its
// first qryInt row, Easy when there is none or it lies outside 1..3.
int shownLevel(const Tdm1& store, int goalType);

// Stores the Intensity.ID of (goalType, level) as the goal type's
// CurrentIntensity; 0 when no Intensity row matches (custom day, no day).
void SetIntensityLevel(Tdm1& store, int goalType, int level);

}
