// Time to create a new workout day (counting it, adding its row, the stall
// scan and the draw) and to redraw it, on a copy of the shipped store (or of
// STORE), one day after another from the day after the store's last, beside
// the store's floor: a commit of one changed row.
// Usage: bench_newday [days] [STORE]   (prints medians and slowest in ms)

#include "BenchSupport.h"
#include "Generation.h"
#include "GoalChoice.h"
#include "RandomSource.h"
#include "data1.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int days = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 300;
    ShippedStoreCopy copy = argc > 2 ? ShippedStoreCopy(QString::fromLocal8Bit(argv[2])) : ShippedStoreCopy();
    Tdm1& store = copy.store();
    const QVariant last = store.selectValue(QStringLiteral("SELECT MAX(WorkOutDate) FROM MyWorkOuts"));
    QDate day = last.isNull() ? QDate(2026, 1, 1) : QDate::fromString(last.toString(), Qt::ISODate).addDays(1);
    SeededRandomSource random(1);

    std::vector<double> newDays, redraws, commits;
    const auto timed = [](std::vector<double>& times, const auto& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(timer.nsecsElapsed() / 1e6);
    };
    for (int i = 0; i < days; ++i, day = day.addDays(1)) {
        // Mark the previous day's exercises done, so the scan and the draw see a history.
        store.execute(QStringLiteral("UPDATE Workouts SET LastUsed = ?, Total2 = 10 WHERE ID IN "
                                     "(SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = (SELECT MAX(ID) FROM MyWorkOuts))"),
                      {storeDate(day.addDays(-1))});
        timed(newDays, [&] { GoalChoice::startNewDay(store, day, 1 + i % 3); });
        timed(redraws, [&] { Generation::changeExercises(store, day, random); });
        timed(commits, [&] {
            StoreTransaction action(store);
            store.execute(QStringLiteral("UPDATE Totals SET ConsTot = ConsTot + 0 WHERE WorkOutID = 4"));
            action.commit();
        });
    }
    const std::string over = " over " + std::to_string(days) + " days";
    printTimings(("new day" + over).c_str(), newDays);
    printTimings(("redraw" + over).c_str(), redraws);
    printTimings(("one-row commit (baseline)" + over).c_str(), commits);
    return 0;
}
