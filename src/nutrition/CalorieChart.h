#pragma once

#include "CalorieHistory.h"

#include <QChartView>

class CalorieHistoryPage;

// The calories of the last 31 diary days, one bar a day stacked by meal in
// the order BREAKFAST, LUNCH, DINNER, SNACKS. More days would crowd several
// onto a pixel; the table above the chart lists them all.
class CalorieChart final : public QChartView {
    Q_OBJECT
public:
    static constexpr int shownDays = 31;

    explicit CalorieChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CalorieChart)

    // Puts a chart under the page's table at the page's first rebuild (not
    // before: a page never shown costs no chart) and redraws it from the
    // page's days at every rebuild.
    static void attachTo(CalorieHistoryPage& page);

    // Draws the last `shownDays` of `history` (calendar order, as read).
    void showDays(const QList<CalorieHistory::Day>& history);

    // The days drawn, oldest first.
    const QList<CalorieHistory::Day>& days() const { return m_days; }

private:
    QList<CalorieHistory::Day> m_days;
};
