/*
 * Draws two lines over one time axis, the weight against a left axis and the BMI against a right
 * one, each scaled to its own values. Each draw puts a new chart in the view and fills it from the
 * days passed in, so nothing carries over from the previous drawing. The days must come oldest
 * first, because the time range is taken from the first and last entries.
 */
#include "BodyWeightChart.h"

#include "ChartStyle.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// The series has no parent; the chart takes ownership when draw adds it.
QLineSeries* line(const QString& name, const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2));
    series->setPointsVisible(true);
    return series;
}

// The series' values with a margin, so one point or a flat line still spans.
QValueAxis* valueAxis(const QString& title, const QLineSeries& series, double margin)
{
    const QList<QPointF> points = series.points();
    // Both iterators are dereferenced below, so the series needs at least one point; draw returns
    // early when there are no days.
    const auto [low, high] =
        std::minmax_element(points.cbegin(), points.cend(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%d"));
    // The lower end stops at zero: a lowest value of 3 with a margin of 5 gives 0, not -2.
    axis->setRange(std::max(0.0, low->y() - margin), high->y() + margin);
    axis->applyNiceNumbers();
    return axis;
}

}

BodyWeightChart::BodyWeightChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chtBodyWeight"));
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Body weight chart"));
}

void BodyWeightChart::draw(const Days& days, WeightUnit unit)
{
    auto* fresh = new QChart;
    ChartStyle::apply(*fresh, tr("Body Weight and BMI"));
    // Replacing the chart before the empty check clears an earlier drawing: without days the view
    // shows a titled chart with no lines.
    ChartStyle::replaceChart(*this, fresh);
    if (days.isEmpty())
        return;
    const bool isPounds = unit == WeightUnit::pounds;
    auto* weights = line(tr("Weight (%1)").arg(WeightUnits::unitName(unit)), ChartStyle::navy);
    auto* bmis = line(tr("BMI"), ChartStyle::orange);
    for (const ChartDrawing::BodyWeightPoint& day : days) {
        weights->append(ChartStyle::chartTime(day.day), isPounds ? day.pounds : day.pounds * WeightUnits::kilogramsPerPound);
        bmis->append(ChartStyle::chartTime(day.day), qreal(day.bmi));
    }
    fresh->addSeries(weights);
    fresh->addSeries(bmis);

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM yy"));
    // A day either side gives even a single day a range two days wide.
    time->setRange(days.constFirst().day.addDays(-1).startOfDay(), days.constLast().day.addDays(1).startOfDay());
    // One day gets 3 ticks, two days 4, and three or more stay at 5.
    time->setTickCount(std::min<int>(5, int(days.size()) + 2));
    QValueAxis* weightAxis = valueAxis(isPounds ? tr("Pounds") : tr("Kilograms"), *weights, isPounds ? 5 : 2.5);
    QValueAxis* bmiAxis = valueAxis(tr("BMI"), *bmis, 2);
    fresh->addAxis(time, Qt::AlignBottom);
    fresh->addAxis(weightAxis, Qt::AlignLeft);
    fresh->addAxis(bmiAxis, Qt::AlignRight);
    // The series and the axes must already belong to the chart before they are attached.
    weights->attachAxis(time);
    weights->attachAxis(weightAxis);
    bmis->attachAxis(time);
    bmis->attachAxis(bmiAxis);
}
