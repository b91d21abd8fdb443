// The calorie chart on ten years of diary: building and painting the bars of
// the last 31 days, as every showing of the calorie history does.
//     bench_caloriechart [RUNS]
#include "BenchSupport.h"
#include "CalorieChart.h"
#include "CalorieChartSlot.h"
#include "TenYearStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

namespace {

// Times the calorie chart alone, with the store kept out of the figures: main fills a store copy
// and reads its history once, then hands the same days over for each run. One chart serves both
// loops and must be resized before the first call, since the image takes its size from it. The
// clock spans showDays and render, so building and painting both count.
double paintOnce(CalorieChart& chart, const ChartDrawing::Calories& days)
{
    QElapsedTimer clock;
    clock.start();
    chart.showDays(days);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    chart.render(&painter);
    return double(clock.nsecsElapsed()) / 1e6;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    ShippedStoreCopy copy;
    TenYearStore::fill(copy.store(), QDate(2026, 12, 20));
    const ChartDrawing::Calories history = chartCalories(CalorieHistory::read(copy.store()));
    CalorieChart chart;
    chart.resize(776, 190);
    std::vector<double> last;
    for (int run = 0; run < runs; ++run)
        last.push_back(paintOnce(chart, history));
    printTimings("last 31 diary days, build and paint", last);
    std::vector<double> empty;
    // The empty days are built as the argument, before the clock starts.
    for (int run = 0; run < runs; ++run)
        empty.push_back(paintOnce(chart, chartCalories({})));
    printTimings("baseline: the chart without days, build and paint", empty);
    std::printf("(%lld diary days in the store)\n", static_cast<long long>(history.days.size()));
    return 0;
}
