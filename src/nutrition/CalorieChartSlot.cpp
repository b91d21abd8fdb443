#include "CalorieChartSlot.h"

#include "CalorieHistoryPage.h"
#include "ChartDrawing.h"
#include "HandlerGuard.h"

void attachCalorieChart(CalorieHistoryPage& page)
{
    // The chart library loads while the diary is read.
    QObject::connect(&page, &CalorieHistoryPage::rebuilding, &page, [] { ChartDrawing::loadAhead(); });
    QObject::connect(&page, &CalorieHistoryPage::rebuilt, &page, [&page] {
        guarded([&page] {
            ChartDrawing& drawing = ChartDrawing::current();
            auto* chart = page.findChild<QWidget*>(QStringLiteral("chtCalories"));
            if (!chart) {
                chart = drawing.newCalorieChart(&page);
                page.addBelowTable(chart);
            }
            drawing.drawCalories(*chart, page.days());
        });
    });
}
