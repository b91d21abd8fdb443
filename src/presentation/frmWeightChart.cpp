/*
 * Charts one exercise's weights by day, or shows a message when there are none. showExercise
 * remembers the exercise so that refresh can read the same one again; both go through readAndDraw,
 * which reads the points and leaves it to draw to show either the chart or the message.
 */
#include "frmWeightChart.h"

#include "ChartDrawing.h"
#include "HandlerGuard.h"
#include "ShownNames.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QList<ChartDrawing::WeightPoint> chartPoints(const QList<WeightHistory::Point>& points)
{
    QList<ChartDrawing::WeightPoint> drawn;
    drawn.reserve(points.size());
    for (const WeightHistory::Point& point : points)
        drawn.append({point.day, point.weight});
    return drawn;
}

}

TfmWeightChart::TfmWeightChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmWeightChart"));
    setWindowTitle(tr("Weight Progress"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(560, 360);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("lblNoWeights"));
    m_empty->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_empty, 1);
}

void TfmWeightChart::showExercise(int exerciseId, const QString& description)
{
    guarded([&] {
        m_exerciseId = exerciseId;
        m_description = description;
        readAndDraw();
        bringUpModeless(*this);
    });
}

void TfmWeightChart::refresh()
{
    if (isVisible())
        guarded([&] { readAndDraw(); });
}

void TfmWeightChart::readAndDraw()
{
    const Tdm1& store = Tdm1::current();
    const bool isTimed = WeightHistory::isTimed(store, m_exerciseId);
    // A timed exercise gets an empty list, so draw hides the chart by the same path as for an
    // exercise without workouts; only the message differs.
    m_points = isTimed ? QList<WeightHistory::Point>() : WeightHistory::ofExercise(store, m_exerciseId);
    m_empty->setText(isTimed ? tr("Timed exercise: no weight to chart")
                             : tr("No workout with this exercise yet: the chart fills as you train."));
    draw(m_description);
}

void TfmWeightChart::draw(const QString& description)
{
    ChartDrawing& drawing = ChartDrawing::current();
    // The view is made at the first draw and reused after that. It goes in above the message, and
    // the cast relies on the constructor's QVBoxLayout.
    if (!m_view) {
        m_view = drawing.newWeightChart(this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_view, 1);
    }
    drawing.drawWeights(*m_view, ShownNames::exercise(description), chartPoints(m_points),
                        chartPoints(WeightHistory::steps(m_points)), WeightUnits::chosen());
    // Exactly one of the two is visible, so it gets the whole window.
    m_view->setVisible(!m_points.isEmpty());
    m_empty->setVisible(m_points.isEmpty());
}
