#include "CalorieChart.h"

#include "ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One colour a meal, from the program's palette.
const std::array<QColor, 4> mealColours{QColor(0xfc, 0x7c, 0x1f), QColor(0x1b, 0x2a, 0x41), QColor(0x4a, 0x7f, 0xb5),
                                        QColor(0xf5, 0xc2, 0x42)};

constexpr double largest = std::numeric_limits<double>::max();

// A sum beyond the largest number (diaries saved before such portions were
// refused hold them) is drawn to the top: a bar set drops a value that is no
// number, and every later day's bar would move into its place.
double drawable(double calories)
{
    return std::isnan(calories) ? 0.0 : std::clamp(calories, -largest, largest);
}

}

CalorieChart::CalorieChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chtCalories"));
    setAccessibleName(tr("Calories of the last 31 diary days"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(190);
    // A picture of the table above it, which the keyboard reads: no empty Tab stop.
    setFocusPolicy(Qt::NoFocus);
}

void CalorieChart::showDays(const ChartDrawing::Calories& history)
{
    m_days = history.days.mid(std::max<qsizetype>(0, history.days.size() - shownDays));
    auto* chart = new QChart;
    ChartStyle::apply(*chart, {});
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* bars = new QStackedBarSeries;
    QStringList labels;
    for (const ChartDrawing::CalorieDay& day : m_days)
        labels << QLocale().toString(day.day, QStringLiteral("d MMM"));
    for (std::size_t meal = 0; meal < history.meals.size(); ++meal) {
        auto* set = new QBarSet(history.meals[meal]);
        set->setColor(mealColours[meal]);
        set->setBorderColor(mealColours[meal]);
        for (const ChartDrawing::CalorieDay& day : m_days)
            set->append(drawable(day.meals[meal]));
        bars->append(set);
    }
    chart->addSeries(bars);
    auto* days = new QBarCategoryAxis;
    days->append(labels.isEmpty() ? QStringList{QString()} : labels);
    days->setLabelsAngle(-90);
    days->setTruncateLabels(false);
    days->setLabelsFont(QFont(QStringLiteral("Verdana"), 7));
    auto* calories = new QValueAxis;
    calories->setLabelFormat(QStringLiteral("%d"));
    calories->setTitleText(QStringLiteral("kcal"));
    double highest = 0.0;
    for (const ChartDrawing::CalorieDay& day : m_days)
        highest = std::max(highest, drawable(day.total));
    highest = std::max(highest, drawable(history.goal.value_or(0.0)));
    calories->setRange(0, highest > 0 ? std::min(highest * 1.05, largest) : 100);
    calories->applyNiceNumbers();
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(calories, Qt::AlignLeft);
    bars->attachAxis(days);
    bars->attachAxis(calories);
    if (history.goal) {
        // Across the whole width: the categories sit at 0, 1, ... on the axis.
        auto* goal = new QLineSeries;
        goal->setName(tr("Goal"));
        goal->setPen(QPen(QColor(0xb0, 0x3a, 0x2e), 2, Qt::DashLine));
        goal->append(-0.5, *history.goal);
        goal->append(std::max<qsizetype>(1, m_days.size()) - 0.5, *history.goal);
        chart->addSeries(goal);
        goal->attachAxis(days);
        goal->attachAxis(calories);
    }
    ChartStyle::replaceChart(*this, chart);
}
