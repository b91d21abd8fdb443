// Food searches of the calorie counter over the shipped USDA table: the
// search itself (the model's first screen of rows), the search with the
// result grid painted, and, for comparison, fetching every matching row with
// every column.
// Usage: QT_QPA_PLATFORM=offscreen bench_foodsearch [TEXT] [REPEATS]
//        (an empty TEXT lists every food; median and slowest in ms)

#include "BenchSupport.h"
#include "FoodGrid.h"
#include "FoodSearch.h"

#include <QApplication>

#include <string>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString text = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("raw");
    const int repeats = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 200;
    ShippedStoreCopy copy;
    FoodSearch search;
    FoodGrid grid(search);
    grid.resize(290, 407);
    grid.show();

    const auto firstScreen = timedRuns(repeats, [&] { search.find(copy.store(), text); });
    const auto painted = timedRuns(repeats, [&] {
        search.find(copy.store(), text);
        grid.showResult();
        grid.repaint();
    });
    int rows = 0;
    const auto everyRow = timedRuns(repeats, [&] {
        search.find(copy.store(), text);
        while (search.canFetchMore())
            search.fetchMore();
        rows = search.rowCount();
    });
    const std::string what = "\"" + text.toStdString() + "\" (" + std::to_string(rows) + " foods)";
    printTimings((what + ", search").c_str(), firstScreen);
    printTimings((what + ", search and grid painted").c_str(), painted);
    printTimings((what + ", every row fetched").c_str(), everyRow);
    return 0;
}
