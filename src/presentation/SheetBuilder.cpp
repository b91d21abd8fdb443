/*
 * Fills the grid, the report and the state from one sheet in a single pass, so that row n means
 * the same exercise in all three. Everything is cleared first, then each row is added in full
 * before the next.
 */
#include "SheetBuilder.h"

#include "DailyReport.h"
#include "JpegResource.h"
#include "TodaySheet.h"
#include "WebAddresses.h"
#include "WorkoutSheetGrid.h"

#include <QImage>
#include <QScopeGuard>

namespace {

QImage promoPictureOf(const SheetRow& row)
{
    return row.promoPicture.isEmpty() ? QImage() : LoadJpegResource(row.promoPicture);
}

}

void buildTodaySheet(const TodaySheet& sheet, WorkoutSheetGrid& grid, DailyReport& report, SheetState& state)
{
    const QString site = WebAddresses::home();
    grid.beginBuild();
    // Runs on a throw as well, so a missing picture cannot leave the grid inside its build.
    const auto repaint = qScopeGuard([&grid] { grid.endBuild(); });
    report.reset();
    report.setProvisionalTitle(sheet.firstDate, sheet.firstType, site);
    state = SheetState{};

    const int count = int(sheet.rows.size());
    for (int n = 1; n <= count; ++n) {
        const SheetRow& row = sheet.rows.at(n - 1);
        const QImage smallPicture = LoadJpegResource(exercisePictureName(row.description, QStringLiteral("_SMALL")));
        const QString bigPicture = exercisePictureName(row.description, QStringLiteral("_BIG"));
        requireJpegResource(bigPicture);  // the report prints it: a missing one fails here, at its row
        const QImage promoPicture = promoPictureOf(row);

        // The pictures are looked up above this line, so a row that fails there has entered
        // neither grid, state nor report.
        grid.appendRow(row, smallPicture, promoPicture);
        state.rowDescriptions << row.description;
        state.rowExerciseIDs << QString::number(row.exerciseId);
        state.exerciseCount = n;
        report.fillSlot(n, row, bigPicture);
        report.followExercise(n, count, sheet.isBodyBuildingDay, site);
    }
}
