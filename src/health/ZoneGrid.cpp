/*
 * Shows the training zones as a read-only table with one selectable row. fill puts in the rows and
 * remembers how many there are; highlightAgeRow then selects one of them, with rows counted from
 * 1. The highlight is the table's own selection, so highlightedAgeRow also reports a row the user
 * picked, and 0 when there is none.
 */
#include "ZoneGrid.h"

#include "GridKeys.h"
#include "StretchedColumns.h"

#include <QHeaderView>

#include <array>
#include <numeric>

namespace {

QStringList headers()
{
    return {ZoneGrid::tr("AGE"),          ZoneGrid::tr("maxHR"),        ZoneGrid::tr("Warm Up Zone"),
            ZoneGrid::tr("Fitness Zone"), ZoneGrid::tr("Aerobic Zone"), ZoneGrid::tr("Anaerobic Zone"),
            ZoneGrid::tr("Red Zone")};
}

// One width for each entry of headers(), in the same order.
constexpr std::array<int, 7> designedWidths{40, 90, 90, 90, 90, 96, 79};
constexpr int headerHeight = 25;
constexpr int zoneRowHeight = 21;
const QColor lightBlue(223, 239, 255);

}

ZoneGrid::ZoneGrid(QWidget* parent) : FocusTrueTable(parent)
{
    setObjectName(QStringLiteral("grdH"));
    setAccessibleName(tr("Heart-rate zones"));
    setEditTriggers(NoEditTriggers);
    letTabLeave(*this);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette banded = palette();
    banded.setColor(QPalette::AlternateBase, lightBlue);
    setPalette(banded);

    // The columns must exist before the labels, which are set only on existing columns.
    setColumnCount(int(headers().size()));
    setHorizontalHeaderLabels(headers());
    // The zone names fit their columns only in a smaller type.
    QFont headerFont = horizontalHeader()->font();
    headerFont.setPointSize(7);
    horizontalHeader()->setFont(headerFont);
    horizontalHeader()->setFixedHeight(headerHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // A style's minimum could otherwise be larger than zoneRowHeight.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(zoneRowHeight);
    setRowCount(1);
}

void ZoneGrid::fill(const QList<QStringList>& rows)
{
    clearContents();
    clearSelection();
    m_ageRowCount = int(rows.size());
    // One blank row stays below the ages, as in the empty table before the first fill.
    setRowCount(m_ageRowCount + 1);
    QFont heading = font();
    heading.setBold(true);
    for (int row = 0; row < m_ageRowCount; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem(rows.at(row).value(column));
            item->setTextAlignment(Qt::AlignCenter);
            if (column == 0) {
                item->setFont(heading);
                item->setBackground(palette().button());
            }
            // The table takes ownership of the item, and clearContents deletes it at the next
            // fill.
            setItem(row, column, item);
        }
    }
}

void ZoneGrid::highlightAgeRow(int row)
{
    // Cleared before the check, so a row out of range, such as 22 of 18, leaves nothing
    // highlighted.
    clearSelection();
    if (row < 1 || row > m_ageRowCount)
        return;
    selectRow(row - 1);
    scrollToItem(item(row - 1, 0));
}

int ZoneGrid::highlightedAgeRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? 0 : ranges.first().topRow() + 1;
}

void ZoneGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    stretchColumns();
}

void ZoneGrid::stretchColumns()
{
    ::stretchColumns(*this, designedWidths);
}
