#pragma once

#include <QStringList>

class DailyReport;
class WorkoutSheetGrid;
struct TodaySheet;

// What the last build of today's sheet leaves for the other windows.
struct SheetState {
    QStringList rowDescriptions;  // Description per grid row
    QStringList rowExerciseIDs;   // WorkOuts.ID per grid row, as decimal text
    int exerciseCount = 0;        // rows built
};

// Builds today's sheet into the grid, the daily report and `state`,
// replacing what they held. A missing picture throws AppError
// "Resource NAME not found" at its row: the rows before it stay in the grid,
// the report and the state, and the grid repaints.
void buildTodaySheet(const TodaySheet& sheet, WorkoutSheetGrid& grid, DailyReport& report, SheetState& state);
