/*
 * Maps between the levels 1 to 3 and the Intensity row ID that Totals holds for a goal type.
 * SetIntensityLevel stores the ID, and shownLevel gets the level back through qryInt.
 */
#include "IntensityLevels.h"

#include "data1.h"

namespace IntensityLevels {

int todayGoalType(const Tdm1& store, QDate today)
{
    const QVariant type = store.selectValue(
        QStringLiteral("SELECT Wtype FROM MyWorkOuts WHERE WorkOutDate = ? ORDER BY ID LIMIT 1"), {storeDate(today)});
    return type.isValid() ? type.toInt() : 0;
}

int shownLevel(const Tdm1& store, int goalType)
{
    const QVariant level = store.selectValue(
        QStringLiteral("SELECT IntensityLvl FROM qryInt WHERE WorkoutID = ? LIMIT 1"), {goalType});
    const int value = level.isValid() ? level.toInt() : easy;
    // A level out of range is reset, not clamped: 4 is shown as 1, not as 3.
    return value >= easy && value <= advanced ? value : easy;
}

void SetIntensityLevel(Tdm1& store, int goalType, int level)
{
    const QVariant id = store.selectValue(
        QStringLiteral("SELECT ID FROM Intensity WHERE WTYPE = ? AND IntensityLvl = ? LIMIT 1"), {goalType, level});
    store.execute(QStringLiteral("UPDATE Totals SET CurrentIntensity = ? WHERE WorkOutID = ?"),
                  {id.isValid() ? id.toInt() : 0, goalType});
}

}
