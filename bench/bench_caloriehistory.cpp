// The calorie history over ten years of diary (3,650 days, eight entries a
// day): the one grouped query, the page's whole rebuild from it, and, for
// comparison, the same table read with one query per day and meal.
// Usage: QT_QPA_PLATFORM=offscreen bench_caloriehistory [PROGRAMDIR] [REPEATS]
//        (PROGRAMDIR holds a ten-year store, as make_tenyear_store writes it;
//        without it, the folder of $BQ_TENYEAR_STORE)

#include "AppError.h"
#include "BenchSupport.h"
#include "CalorieHistory.h"
#include "CalorieHistoryPage.h"
#include "MealEntry.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlRecord>

#include <string>

namespace {

// The distinct days, then one sum per day and meal type.
int readDayByDay(const Tdm1& store)
{
    const QList<QSqlRecord> days = store.select(QStringLiteral("SELECT DISTINCT Itemdate FROM CalCounter ORDER BY Itemdate"));
    for (const QSqlRecord& day : days) {
        for (const Meals::Meal& meal : Meals::all)
            store.selectValue(QStringLiteral("SELECT SUM(Calories) FROM CalCounter WHERE Itemdate = ? AND Type = ?"), {day.value(0), meal.type});
    }
    return int(days.size());
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QFileInfo(qEnvironmentVariable("BQ_TENYEAR_STORE")).absolutePath();
    if (argc < 2 && qEnvironmentVariableIsEmpty("BQ_TENYEAR_STORE")) {
        std::fprintf(stderr, "usage: bench_caloriehistory PROGRAMDIR [REPEATS]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 50;
    try {
        Tdm1 store(folder);
        if (!store.isOpen())
            throw AppError(store.openError());
        CalorieHistoryPage page;
        page.resize(792, 471);
        page.show();

        qsizetype days = 0;
        const auto query = timedRuns(repeats, [&] { days = CalorieHistory::read(store).size(); });
        const auto rebuild = timedRuns(repeats, [&] {
            page.TabSheet9Show();
            page.repaint();
        });
        const auto dayByDay = timedRuns(std::max(1, repeats / 10), [&] { readDayByDay(store); });
        const std::string what = std::to_string(days) + " diary days";
        printTimings((what + ", grouped query").c_str(), query);
        printTimings((what + ", page rebuilt and painted").c_str(), rebuild);
        printTimings((what + ", one query per day and meal").c_str(), dayByDay);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
