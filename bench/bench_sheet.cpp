// Time to build today's sheet for a day of 12 exercises: reading the rows,
// loading the pictures, filling the grid and the daily report, sizing rows.
// Usage: QT_QPA_PLATFORM=offscreen bench_sheet [builds]   (median and slowest in ms)

#include "BenchSupport.h"
#include "DailyReport.h"
#include "SheetBuilder.h"
#include "TodaySheet.h"
#include "WorkoutSheetGrid.h"
#include "data1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <string>
#include <vector>

namespace {

// What any table of text costs: rows of four short texts, rows fitted to them.
void fillPlainTable(QTableWidget& table, int rows)
{
    table.clear();
    table.setRowCount(rows);
    table.setColumnCount(4);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 4; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("3 Sets of 10 reps each")));
    table.resizeRowsToContents();
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int builds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;
    ShippedStoreCopy copy;
    Tdm1& store = copy.store();
    const QDate today(2026, 12, 20);
    const qint64 day = store.insert(
        QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID) VALUES (?, 1, 0, 3, 1)"),
        {storeDate(today)});
    for (int exercise = 1; exercise <= 12; ++exercise)
        store.execute(QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, 1, ?)"), {day, exercise});

    WorkoutSheetGrid grid;
    grid.resize(591, 415);
    grid.show();
    ReportPage1 page1;
    ReportPage2 page2;
    DailyReport report(page1, page2);
    SheetState state;
    std::vector<double> times;
    for (int i = 0; i < builds; ++i) {
        QElapsedTimer timer;
        timer.start();
        buildTodaySheet(readTodaySheet(store, today), grid, report, state);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const std::string what = "sheet of " + std::to_string(state.exerciseCount) + " exercises over " + std::to_string(builds) + " builds";
    printTimings(what.c_str(), times);
    QTableWidget table;
    table.resize(grid.size());
    table.show();
    printTimings("baseline: a plain table of the grid's size filled with the same rows of text, rows fitted",
                 timedRuns(builds, [&table, rows = state.exerciseCount] { fillPlainTable(table, rows); }));
    return 0;
}
