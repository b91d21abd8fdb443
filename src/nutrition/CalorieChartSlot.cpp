#include "CalorieChartSlot.h"

#include "CalorieHistoryPage.h"
#include "ChartDrawing.h"
#include "HandlerGuard.h"

namespace {

// Without the charts module the table is whole all the same: the user is
// told at the first showing, and the module is not looked for again this run.
bool isModuleMissing = false;

ChartDrawing& chartDrawing()
{
    try {
        return ChartDrawing::current();
    } catch (const AppError&) {
        isModuleMissing = true;
        throw;
    }
}

}

void attachCalorieChart(CalorieHistoryPage& page)
{
    // The chart library loads while the diary is read.
    QObject::connect(&page, &CalorieHistoryPage::rebuilding, &page, [] { ChartDrawing::loadAhead(); });
    QObject::connect(&page, &CalorieHistoryPage::rebuilt, &page, [&page] {
        if (isModuleMissing)
            return;
        guarded([&page] {
            ChartDrawing& drawing = chartDrawing();
            auto* chart = page.findChild<QWidget*>(QStringLiteral("chtCalories"));
            if (!chart) {
                chart = drawing.newCalorieChart(&page);
                page.addBelowTable(chart);
            }
            drawing.drawCalories(*chart, page.days());
        });
    });
}
