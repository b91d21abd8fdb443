/*
 * Draws an exercise's weights as a line through the step points and a separate dot for each
 * workout day. Each draw installs a new chart, then adds the series, then fits the axes; that
 * order matters because fitAxes attaches its axes to whatever series the chart holds. Both lists
 * carry pounds and are converted only when a value is plotted.
 */
#include "WeightChart.h"

#include "ChartStyle.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

WeightChart::WeightChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chtWeight"));
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Weight chart"));
}

void WeightChart::draw(const QString& title, const Points& days, const Points& steps, WeightUnit unit)
{
    auto* fresh = new QChart;
    ChartStyle::apply(*fresh, title);
    // The chart is swapped in before the empty check, so an exercise without days clears the
    // previous drawing. The two helpers then reach the new chart through chart().
    ChartStyle::replaceChart(*this, fresh);
    if (days.isEmpty())
        return;
    addSeries(days, steps, unit);
    fitAxes(days, unit);
}

// The line joins the points of steps as given, so holding a weight until it changes depends on the
// caller supplying the corner points.
void WeightChart::addSeries(const Points& days, const Points& steps, WeightUnit unit)
{
    auto* line = new QLineSeries;
    line->setName(tr("Weight (%1)").arg(WeightUnits::unitName(unit)));
    line->setPen(QPen(ChartStyle::navy, 2));
    for (const ChartDrawing::WeightPoint& point : steps)
        line->append(ChartStyle::chartTime(point.day), WeightUnits::shownValue(point.weight, unit));
    auto* dots = new QScatterSeries;
    dots->setName(tr("Workouts reviewed as done"));
    dots->setMarkerSize(7);
    dots->setColor(ChartStyle::orange);
    dots->setBorderColor(ChartStyle::orange);
    for (const ChartDrawing::WeightPoint& point : days)
        dots->append(ChartStyle::chartTime(point.day), WeightUnits::shownValue(point.weight, unit));
    chart()->addSeries(line);
    chart()->addSeries(dots);
}

// One point, or a weight that never changed, still gets a visible span.
void WeightChart::fitAxes(const Points& days, WeightUnit unit)
{
    // Only days sets the ranges, and it must not be empty; step points beyond these ranges would
    // fall outside the plot.
    const auto [lightest, heaviest] = std::minmax_element(days.cbegin(), days.cend(),
                                                          [](const auto& a, const auto& b) { return a.weight < b.weight; });
    // A day either side; the span is widened to whole steps of days so that
    // every tick, and so every label, falls on a midnight.
    const QDate first = days.constFirst().day.addDays(-1);
    // For a single workout day the span is 2: the day before to the day after.
    const qint64 span = first.daysTo(days.constLast().day.addDays(1));
    const qint64 steps = std::min<qint64>(5, span);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM yy"));
    // The division rounds up to a multiple of steps. Workouts 10 days apart give a span of 12 and
    // 5 steps, so the range becomes (12 + 4) / 5 * 5 = 15 days, with 6 ticks 3 days apart.
    time->setRange(first.startOfDay(), first.addDays((span + steps - 1) / steps * steps).startOfDay());
    time->setTickCount(int(steps) + 1);
    auto* weights = new QValueAxis;
    const bool isPounds = unit == WeightUnit::pounds;
    weights->setTitleText(isPounds ? tr("Pounds") : tr("Kilograms"));
    weights->setLabelFormat(QStringLiteral("%d"));
    const double margin = isPounds ? 5 : 2.5;
    // The margin is in the shown unit, so it is applied after the conversion; the lower end never
    // goes below zero.
    weights->setRange(std::max(0.0, WeightUnits::shownValue(lightest->weight, unit) - margin),
                      WeightUnits::shownValue(heaviest->weight, unit) + margin);
    weights->applyNiceNumbers();
    chart()->addAxis(time, Qt::AlignBottom);
    chart()->addAxis(weights, Qt::AlignLeft);
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(time);
        series->attachAxis(weights);
    }
}
