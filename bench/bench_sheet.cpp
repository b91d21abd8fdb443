// Time to build today's sheet for a day of 12 exercises: reading the rows,
// loading the pictures, filling the grid and the daily report, sizing rows.
// Usage: QT_QPA_PLATFORM=offscreen bench_sheet [builds]   (median and slowest in ms)

#include "DailyReport.h"
#include "SheetBuilder.h"
#include "TodaySheet.h"
#include "WorkoutSheetGrid.h"
#include "data1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int builds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;
    QTemporaryDir folder;
    const QString copy = folder.filePath(Tdm1::fileName);
    if (!QFile::copy(QStringLiteral(BQ_PROGRAM_DIR "/myworkouts.mdb"), copy)) {
        std::fprintf(stderr, "no shipped store in %s\n", BQ_PROGRAM_DIR);
        return 1;
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    Tdm1 store(folder.path());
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
    std::sort(times.begin(), times.end());
    std::printf("sheet of %d exercises over %d builds: median %.3f ms, slowest %.3f ms\n", state.exerciseCount, builds,
                times[times.size() / 2], times.back());
    return 0;
}
