/*
 * Draws the food search results as a one-column list and reports which row is current. FoodSearch
 * supplies the rows; after each new query showResult hides the other columns and makes the first
 * food current. A change of the current row arrives through the selection model, and its handler
 * repaints the marker column and emits currentRowChanged.
 */
#include "FoodGrid.h"

#include "FoodSearch.h"
#include "GridKeys.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int foodRowHeight = 35;
constexpr int markerWidth = 14;

// The fixed first column: a plain header cell per row, the current row
// marked with a small triangle.
class CurrentRowMarker final : public QHeaderView {
public:
    explicit CurrentRowMarker(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    // The option's text is left unset, so no row number is drawn. The header may have no selection
    // model yet, hence the null test.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
            return;
        // In a 14 by 35 cell at the origin the centre is (7, 17.5), which puts the corners at (4,
        // 12.5), (10, 17.5) and (4, 22.5).
        const QPointF centre = QRectF(rect).center();
        QPainterPath triangle;
        triangle.moveTo(centre.x() - 3, centre.y() - 5);
        triangle.lineTo(centre.x() + 3, centre.y());
        triangle.lineTo(centre.x() - 3, centre.y() + 5);
        triangle.closeSubpath();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipRect(rect);
        painter->fillPath(triangle, palette().text());
        painter->restore();
    }
};

}

FoodGrid::FoodGrid(FoodSearch& search, QWidget* parent) : FocusTrueTable(parent), m_search(search)
{
    setObjectName(QStringLiteral("grdFood"));
    setAccessibleName(tr("Foods found"));
    auto* marker = new CurrentRowMarker(this);
    marker->setSectionResizeMode(QHeaderView::Fixed);
    marker->setDefaultSectionSize(foodRowHeight);
    marker->setFixedWidth(markerWidth);
    setVerticalHeader(marker);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    letTabLeave(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setModel(&m_search);
    // Connected after setModel, because that call creates the selection model. The whole header is
    // repainted, since the triangle leaves one row and appears in another.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        verticalHeader()->viewport()->update();
        Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1);
    });
}

void FoodGrid::showResult()
{
    const int shown = m_search.descriptionColumn();
    // Repeated for each result because the column set varies: findRecent adds LastGrams.
    for (int column = 0; column < m_search.columnCount(); ++column)
        setColumnHidden(column, column != shown);
    scrollToTop();
    // With no row there is no index to make current, so -1 is sent directly.
    if (m_search.rowCount() > 0)
        setCurrentIndex(m_search.index(0, shown));
    else
        Q_EMIT currentRowChanged(-1);
}
