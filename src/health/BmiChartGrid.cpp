#include "BmiChartGrid.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

constexpr int headingColumnWidth = 55;
constexpr int chartRowHeight = 20;
constexpr int captionRowHeight = 40;
constexpr int widthBeyondContent = 10;
const QColor ivory(255, 255, 240);

QFont markFont(QFont font)
{
    font.setBold(true);
    return font;
}

}

BmiChartGrid::BmiChartGrid(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("grdMain"));
    setAccessibleName(QStringLiteral("BMI chart"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setAlternatingRowColors(true);
    QPalette banded = palette();
    banded.setColor(QPalette::AlternateBase, ivory);
    setPalette(banded);

    QFont bold = font();
    bold.setBold(true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setFont(bold);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setFixedHeight(chartRowHeight);
    verticalHeader()->setFixedWidth(headingColumnWidth);
    verticalHeader()->setDefaultSectionSize(chartRowHeight);

    // The top-left heading sits on the corner button, which would otherwise
    // be blank; with nothing selectable it does nothing.
    if (auto* corner = findChild<QAbstractButton*>()) {
        m_corner = new QLabel(corner);
        m_corner->setFont(bold);
        m_corner->setAlignment(Qt::AlignCenter);
        auto* layout = new QHBoxLayout(corner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_corner);
    }
}

void BmiChartGrid::load(const Bmi::Chart& chart)
{
    m_chart = chart;
    setUpdatesEnabled(false);
    clear();
    setRowCount(std::max(chartRowCount() - 1, 0));
    setColumnCount(std::max(chartColumnCount() - 1, 0));
    fillCells();
    fitColumns();
    writeHeadings();
    setUpdatesEnabled(true);
}

// Every cell gets an item, ragged lines included, so any cell can be marked.
void BmiChartGrid::fillCells()
{
    for (int row = 0; row < chartRowCount(); ++row) {
        for (int column = 0; column < chartColumnCount(); ++column) {
            auto* item = new QTableWidgetItem(row == 1 ? QString() : m_chart.rows.at(row).value(column));
            item->setTextAlignment(Qt::AlignCenter);
            if (row == 0 && column > 0)
                setHorizontalHeaderItem(column - 1, item);
            else if (column == 0 && row > 0)
                setVerticalHeaderItem(row - 1, item);
            else if (row > 0)
                setItem(row - 1, column - 1, item);
            else
                delete item;  // the corner: a label, not an item
        }
    }
}

// The widest text of each column, its bold heading included, plus a margin.
// (Qt's own fit adds the header's sort-indicator room, and the chart would no
// longer fit the page.)
void BmiChartGrid::fitColumns()
{
    const QFontMetrics plain(font());
    const QFontMetrics heading(horizontalHeader()->font());
    for (int column = 1; column < chartColumnCount(); ++column) {
        int width = heading.horizontalAdvance(text(0, column));
        for (int row = 2; row < chartRowCount(); ++row)
            width = std::max(width, plain.horizontalAdvance(text(row, column)));
        setColumnWidth(column - 1, width + widthBeyondContent);
    }
}

void BmiChartGrid::writeHeadings()
{
    if (m_corner)
        m_corner->setText(chartRowCount() > 0 ? QStringLiteral("BMI >>") : QString());
    if (chartRowCount() < 2)
        return;
    verticalHeaderItem(0)->setText(QStringLiteral("Height (inches)"));
    verticalHeaderItem(0)->setData(Qt::TextAlignmentRole, int(Qt::AlignCenter) | int(Qt::TextWordWrap));
    verticalHeader()->resizeSection(0, captionRowHeight);
    if (columnCount() == 0)
        return;
    if (columnCount() > 1)
        setSpan(0, 0, 1, columnCount());
    QTableWidgetItem* caption = item(0, 0);
    caption->setText(QStringLiteral("WEIGHT IN POUNDS"));
    caption->setFont(markFont(font()));
}

QTableWidgetItem* BmiChartGrid::cellItem(int row, int column) const
{
    if (row < 0 || column < 0 || row >= chartRowCount() || column >= chartColumnCount() || (row == 0 && column == 0))
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(column - 1);
    if (column == 0)
        return verticalHeaderItem(row - 1);
    return item(row - 1, column - 1);
}

QString BmiChartGrid::text(int row, int column) const
{
    if (row == 0 && column == 0 && m_corner)
        return m_corner->text();
    const QTableWidgetItem* cell = cellItem(row, column);
    return cell ? cell->text() : QString();
}

bool BmiChartGrid::isMarked(int row, int column) const
{
    const QTableWidgetItem* cell = cellItem(row, column);
    return cell && cell->foreground().color() == Qt::red && cell->font().bold();
}

void BmiChartGrid::mark(Bmi::Cell cell)
{
    QTableWidgetItem* marked = cellItem(cell.row, cell.column);
    if (!marked)
        return;
    marked->setForeground(Qt::red);
    marked->setFont(markFont(font()));
    if (cell.row == 0 || columnCount() == 0)
        return;
    // A height cell is always in view sideways: keep the chart where it is.
    const int column = cell.column > 0 ? cell.column - 1 : std::max(columnAt(0), 0);
    scrollTo(model()->index(cell.row - 1, column));
}
