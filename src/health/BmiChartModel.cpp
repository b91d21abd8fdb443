/*
 * Serves a chart read from a file to a table view, with two numberings side by side: the chart's
 * own, headings included, and the view's, which begins one row and one column later. data and
 * headerData turn the view's numbers into chart numbers and leave nearly all the rest to cellData,
 * which takes texts from chartText and red and bold from the set of marks. Marks gather until
 * setChart replaces the chart.
 */
#include "BmiChartModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

namespace {

constexpr int headingRow = 0;
constexpr int captionRow = 1;

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

}

void BmiChartModel::setChart(const Bmi::Chart& chart)
{
    beginResetModel();
    m_chart = chart;
    // Marks are positions, so they would point at unrelated cells of another chart.
    m_marks.clear();
    endResetModel();
}

QString BmiChartModel::chartText(int row, int column) const
{
    if (row < 0 || row >= chartRowCount() || column < 0 || column >= chartColumnCount())
        return {};
    if (row == headingRow && column == 0)
        return tr("BMI >>");
    if (row == captionRow)
        return column == 0 ? tr("Height (inches)") : column == 1 ? tr("WEIGHT IN POUNDS") : QString();
    // A line with fewer fields than the chart has columns gives an empty text here.
    return m_chart.rows.at(row).value(column);
}

void BmiChartModel::mark(Bmi::Cell cell)
{
    // Row 0 is refused because nothing lies at cell.row - 1 for it; chart cell (1, 0) is the first
    // that can be marked, as vertical section 0.
    if (cell.row <= headingRow || cell.row >= chartRowCount() || cell.column < 0 || cell.column >= chartColumnCount())
        return;
    m_marks.insert({cell.row, cell.column});
    if (cell.column == 0) {
        Q_EMIT headerDataChanged(Qt::Vertical, cell.row - 1, cell.row - 1);
    } else {
        const QModelIndex changed = index(cell.row - 1, cell.column - 1);
        Q_EMIT dataChanged(changed, changed);
    }
}

int BmiChartModel::rowCount(const QModelIndex& parent) const
{
    // Without the clamp an empty chart would report -1 rows.
    return parent.isValid() ? 0 : std::max(chartRowCount() - 1, 0);
}

int BmiChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(chartColumnCount() - 1, 0);
}

QVariant BmiChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    if (role == Qt::FontRole && row == captionRow)
        return boldFont();
    return cellData(row, index.column() + 1, role);
}

QVariant BmiChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int row = orientation == Qt::Horizontal ? headingRow : section + 1;
    const int column = orientation == Qt::Horizontal ? section + 1 : 0;
    // The caption row is twice as high: its heading wraps onto two lines.
    if (role == Qt::TextAlignmentRole && row == captionRow && column == 0)
        return int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    return cellData(row, column, role);
}

QVariant BmiChartModel::cellData(int row, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return chartText(row, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::FontRole:
        return isMarked(row, column) ? QVariant(boldFont()) : QVariant();
    case Qt::ForegroundRole:
        return isMarked(row, column) ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}
