#pragma once

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QGraphicsLayout>
#include <QPen>

#include <memory>

// The program's look for its charts: navy and orange on white, Verdana,
// no animations (a chart is redrawn from the store at every showing).
namespace ChartStyle {

inline const QColor navy{0x1b, 0x2a, 0x41};
inline const QColor orange{0xfc, 0x7c, 0x1f};

inline void apply(QChart& chart, const QString& title)
{
    chart.setTitle(title);
    chart.setTitleFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    chart.setTitleBrush(QBrush(navy));
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setMargins(QMargins(6, 6, 6, 6));
    chart.legend()->setFont(QFont(QStringLiteral("Verdana"), 8));
}

// A day's place on a date-time axis: its midnight.
inline qreal chartTime(QDate day)
{
    return qreal(day.startOfDay().toMSecsSinceEpoch());
}

// The view owns the new chart but only lets go of the previous one.
inline void replaceChart(QChartView& view, QChart* chart)
{
    const std::unique_ptr<QChart> previous(view.chart());
    view.setChart(chart);
}

}
