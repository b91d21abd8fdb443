// Time to create a new workout day (counting it, adding its row, the stall
// scan and the draw) on a copy of the shipped store, one day after another.
// Usage: bench_newday [days]   (prints the median and the slowest day in ms)

#include "BenchSupport.h"
#include "GoalChoice.h"
#include "data1.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int days = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 300;
    ShippedStoreCopy copy;
    Tdm1& store = copy.store();

    std::vector<double> times;
    QDate day(2026, 1, 1);
    for (int i = 0; i < days; ++i, day = day.addDays(1)) {
        // Mark the previous day's exercises done, so the scan and the draw see a history.
        store.execute(QStringLiteral("UPDATE Workouts SET LastUsed = ?, Total2 = 10 WHERE ID IN "
                                     "(SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = (SELECT MAX(ID) FROM MyWorkOuts))"),
                      {storeDate(day.addDays(-1))});
        QElapsedTimer timer;
        timer.start();
        GoalChoice::startNewDay(store, day, 1 + i % 3);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    printTimings(("new day over " + std::to_string(days) + " days").c_str(), times);
    return 0;
}
