// The stacked bar chart of the last 31 diary days.
#include "CalorieChart.h"
#include "CalorieChartSlot.h"
#include "CalorieHistoryPage.h"
#include "TestSupport.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

#include <cmath>

namespace {

// The bars as "label: breakfast lunch dinner snacks", one line a day.
QStringList bars(const CalorieChart& chart)
{
    // The stacked bars must stay the chart's first series; a goal line, when there is one, comes
    // second.
    const auto* series = qobject_cast<QStackedBarSeries*>(chart.chart()->series().constFirst());
    const auto* days = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).constFirst());
    QStringList lines;
    for (int day = 0; day < days->count(); ++day) {
        QString line = days->at(day) + QLatin1Char(':');
        // The order of the bar sets gives the order of the numbers in a line. QString::number
        // keeps six significant digits, so the largest double reads 1.79769e+308.
        for (const QBarSet* meal : series->barSets())
            line += QLatin1Char(' ') + QString::number(meal->at(day));
        lines << line;
    }
    return lines;
}

// Adds one diary row straight to the table, so a test can store values without going through the
// program's own entry forms. The bound values follow the order of the question marks: date,
// calories, meal.
void addEntry(Tdm1& store, QDate day, const QString& type, double calories)
{
    store.execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, 'Food', 1, ?, ?)"),
                  {storeDate(day), calories, type});
}

}

class tst_CalorieChart final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheLast31DiaryDaysStackedByMeal()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // Forty-one diary days (every other calendar day, then one more): only the last 31 are drawn.
        for (int n = 0; n < 40; ++n) {
            // Runs from 1 September (n = 0) to 18 November (n = 39, 78 days later). The calories,
            // 300 + n, tell which day a bar came from.
            const QDate day = QDate(2026, 9, 1).addDays(2 * n);
            addEntry(store, day, QStringLiteral("BREAKFAST"), 300 + n);
            if (n % 2 == 0)
                addEntry(store, day, QStringLiteral("SNACKS"), 150.5);
        }
        // Two lunches on one day must be added into one bar: 600 + 75.5 = 675.5.
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("LUNCH"), 600);
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("LUNCH"), 75.5);
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("DINNER"), 800);

        CalorieChart chart;
        chart.showDays(chartCalories(CalorieHistory::read(store)));

        const QStringList shown = bars(chart);
        QCOMPARE(shown.size(), 31);
        // Of 41 days the oldest 10 (n = 0 to 9) drop out, so the first one drawn is n = 10: 1
        // September + 20 days, with 310 calories and, 10 being even, snacks.
        QCOMPARE(chart.days().constFirst().day, QDate(2026, 9, 21));
        QCOMPARE(shown.constFirst(), QStringLiteral("21 Sep: 310 0 0 150.5"));
        // Index 29 is n = 39, an odd day without snacks; 18 December follows it as the 31st bar.
        QCOMPARE(shown.at(29), QStringLiteral("18 Nov: 339 0 0 0"));
        QCOMPARE(shown.constLast(), QStringLiteral("18 Dec: 0 675.5 800 0"));
        QStringList meals;
        for (const QBarSet* meal : qobject_cast<QStackedBarSeries*>(chart.chart()->series().constFirst())->barSets())
            meals << meal->label();
        QCOMPARE(meals, (QStringList{"Breakfast", "Lunch", "Dinner", "Snacks"}));
    }

    // Two rows of one meal whose sum is beyond the largest number, as a
    // diary could be saved before such portions were refused.
    void aMealBeyondTheLargestNumberKeepsEveryBarInItsPlace()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The two rows add up to 2.868e308, past the largest double (about 1.798e308), so a plain
        // sum would be infinite.
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("BREAKFAST"), 1.434e308);
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("BREAKFAST"), 1.434e308);
        addEntry(store, QDate(2026, 12, 18), QStringLiteral("LUNCH"), 500);
        addEntry(store, QDate(2026, 12, 19), QStringLiteral("BREAKFAST"), 250);

        CalorieChart chart;
        chart.showDays(chartCalories(CalorieHistory::read(store)));

        // The overflowing breakfast is held at the largest double, while the lunch beside it and
        // the next day keep their own values and places.
        QCOMPARE(bars(chart), (QStringList{QStringLiteral("18 Dec: 1.79769e+308 500 0 0"), QStringLiteral("19 Dec: 250 0 0 0")}));
        // An infinite upper end would leave the axis without a usable scale.
        QVERIFY(std::isfinite(qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).constFirst())->max()));
    }

    void madeAtTheFirstShowingUnderTheTableAndRereadEachTime()
    {
        FreshStore fresh;
        CalorieHistoryPage page;
        attachCalorieChart(page);
        QVERIFY(!page.findChild<CalorieChart*>());  // a page never shown costs no chart

        // Added after the chart was attached but before the page is shown, so it can appear only
        // if the diary is read at the showing.
        addEntry(fresh.store(), QDate(2026, 12, 19), QStringLiteral("DINNER"), 700);
        page.resize(780, 460);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.TabSheet9Show();
        auto* chart = page.findChild<CalorieChart*>();
        QVERIFY(chart);
        QCOMPARE(bars(*chart), QStringList{QStringLiteral("19 Dec: 0 0 700 0")});
        // Waits for the chart to become visible before its place is compared, as the layout may
        // need the event loop to run.
        QTRY_VERIFY(chart->isVisible());
        // Each geometry is relative to its widget's parent, so the comparison holds only while
        // chart and table share one.
        QVERIFY(chart->geometry().top() >= page.findChild<QTableView*>(QStringLiteral("grdCAL"))->geometry().bottom());

        addEntry(fresh.store(), QDate(2026, 12, 20), QStringLiteral("BREAKFAST"), 250);
        page.TabSheet9Show();
        // The second showing must reuse the chart: another one would add to the count, and the
        // pointer taken earlier is read again below.
        QCOMPARE(page.findChildren<CalorieChart*>().size(), 1);
        QCOMPARE(bars(*chart), (QStringList{QStringLiteral("19 Dec: 0 0 700 0"), QStringLiteral("20 Dec: 250 0 0 0")}));
    }

    void noDataOrOneDay()
    {
        FreshStore fresh;
        CalorieChart chart;
        chart.showDays(chartCalories(CalorieHistory::read(fresh.store())));
        QVERIFY(chart.days().isEmpty());
        // Grabbing renders the widget, so the painting code runs with no days at all, and again
        // below with a single one.
        QVERIFY(!chart.grab().isNull());

        addEntry(fresh.store(), QDate(2026, 12, 20), QStringLiteral("LUNCH"), 1075.5);
        chart.showDays(chartCalories(CalorieHistory::read(fresh.store())));
        QCOMPARE(bars(chart), QStringList{QStringLiteral("20 Dec: 0 1075.5 0 0")});
        QVERIFY(!chart.grab().isNull());
    }

    // The calorie goal is a line across every day, and the scale reaches it.
    void theGoalIsDrawnAsALine()
    {
        FreshStore fresh;
        addEntry(fresh.store(), QDate(2026, 12, 19), QStringLiteral("LUNCH"), 900);
        addEntry(fresh.store(), QDate(2026, 12, 20), QStringLiteral("LUNCH"), 1100);
        CalorieChart chart;
        ChartDrawing::Calories calories = chartCalories(CalorieHistory::read(fresh.store()));
        chart.showDays(calories);
        // No goal has been set yet, so the bars are the only series.
        QCOMPARE(chart.chart()->series().size(), 1);
        calories.goal = 2500;
        chart.showDays(calories);
        QCOMPARE(chart.chart()->series().size(), 2);
        const auto* goal = qobject_cast<QLineSeries*>(chart.chart()->series().at(1));
        QVERIFY(goal);
        // Bars are centred on 0, 1 and so on, each category reaching half a unit to either side.
        // For two days the line therefore runs from -0.5 to 1.5, the full width of the plot.
        QCOMPARE(goal->points(), (QList<QPointF>{{-0.5, 2500}, {1.5, 2500}}));
        const auto* scale = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).constFirst());
        // The highest bar is 1100, so a scale fitted to the bars alone could leave the line at
        // 2500 outside the plot.
        QVERIFY(scale->max() >= 2500);
    }
};

QTEST_MAIN(tst_CalorieChart)
#include "tst_caloriechart.moc"
