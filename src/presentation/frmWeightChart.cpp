#include "frmWeightChart.h"

#include "ChartStyle.h"
#include "HandlerGuard.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

qreal chartTime(QDate day)
{
    return qreal(day.startOfDay().toMSecsSinceEpoch());
}

}

TfmWeightChart::TfmWeightChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmWeightChart"));
    setWindowTitle(QStringLiteral("Weight Progress"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(560, 360);
    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("chtWeight"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(QStringLiteral("Weight chart"));
    m_empty = new QLabel(QStringLiteral("No workout with this exercise yet: the chart fills as you train."), this);
    m_empty->setObjectName(QStringLiteral("lblNoWeights"));
    m_empty->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_empty, 1);
}

QChart& TfmWeightChart::chart() const
{
    return *m_view->chart();
}

void TfmWeightChart::showExercise(int exerciseId, const QString& description)
{
    guarded([&] {
        m_points = WeightHistory::ofExercise(Tdm1::current(), exerciseId);
        draw(description);
        bringUpModeless(*this);
    });
}

void TfmWeightChart::draw(const QString& description)
{
    auto* chart = new QChart;
    ChartStyle::apply(*chart, description);
    m_view->setChart(chart);  // the view owns it and drops the previous one
    m_view->setVisible(!m_points.isEmpty());
    m_empty->setVisible(m_points.isEmpty());
    if (m_points.isEmpty())
        return;
    addSeries();
    fitAxes();
}

void TfmWeightChart::addSeries()
{
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Weight (lbs)"));
    line->setPen(QPen(ChartStyle::navy, 2));
    for (const WeightHistory::Point& point : WeightHistory::steps(m_points))
        line->append(chartTime(point.day), point.weight);
    auto* days = new QScatterSeries;
    days->setName(QStringLiteral("Workout days"));
    days->setMarkerSize(7);
    days->setColor(ChartStyle::orange);
    days->setBorderColor(ChartStyle::orange);
    for (const WeightHistory::Point& point : m_points)
        days->append(chartTime(point.day), point.weight);
    chart().addSeries(line);
    chart().addSeries(days);
}

// One point, or a weight that never changed, still gets a visible span.
void TfmWeightChart::fitAxes()
{
    const auto [lightest, heaviest] = std::minmax_element(m_points.cbegin(), m_points.cend(),
                                                          [](const auto& a, const auto& b) { return a.weight < b.weight; });
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM yy"));
    time->setRange(m_points.constFirst().day.addDays(-1).startOfDay(), m_points.constLast().day.addDays(1).startOfDay());
    time->setTickCount(std::min<int>(6, int(m_points.size()) + 2));
    auto* pounds = new QValueAxis;
    pounds->setTitleText(QStringLiteral("Pounds"));
    pounds->setLabelFormat(QStringLiteral("%d"));
    pounds->setRange(std::max(0, lightest->weight - 5), heaviest->weight + 5);
    pounds->applyNiceNumbers();
    chart().addAxis(time, Qt::AlignBottom);
    chart().addAxis(pounds, Qt::AlignLeft);
    for (QAbstractSeries* series : chart().series()) {
        series->attachAxis(time);
        series->attachAxis(pounds);
    }
}
