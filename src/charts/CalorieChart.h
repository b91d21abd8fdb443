#pragma once

#include "ChartDrawing.h"

#include <QChartView>

// The calories of the last 31 diary days, one bar a day stacked by meal in
// the order BREAKFAST, LUNCH, DINNER, SNACKS. More days would crowd several
// onto a pixel; the table above the chart lists them all.
class CalorieChart final : public QChartView {
    Q_OBJECT
public:
    static constexpr int shownDays = 31;

    explicit CalorieChart(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CalorieChart)

    // Draws the last `shownDays` of `history`.
    void showDays(const ChartDrawing::Calories& history);

    // The days drawn, oldest first.
    const QList<ChartDrawing::CalorieDay>& days() const { return m_days; }

private:
    QList<ChartDrawing::CalorieDay> m_days;
};
