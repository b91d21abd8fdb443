/*
 * Paints a table page by page. The column widths, the left edge and the rows per page are worked
 * out once from the scaled page size, then each page repeats the stamp and headings above its own
 * slice of the rows. All positions are in the units that scaleToLayout() sets up, so it comes
 * before any measuring.
 */
#include "TablePrinting.h"

#include "PrintLayout.h"

#include <QPainter>
#include <QPrinter>

#include <numeric>

namespace {

constexpr int stampHeight = 24;
constexpr int padding = 4;

QList<int> widthsWithin(const QList<int>& widths, int available)
{
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= available)
        return widths;
    // Each width is rounded down, so the sum never exceeds the page: 100, 200 and 400 on 600
    // become 85, 171 and 342, together 598.
    QList<int> narrowed;
    for (const int width : widths)
        narrowed << width * available / total;
    return narrowed;
}

void drawRow(QPainter& painter, const QList<int>& widths, const PrintedTable& table, int left, int top, const QStringList& texts)
{
    int x = left;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        const Qt::Alignment alignment = column < table.alignments.size() ? table.alignments.at(column) : Qt::AlignLeft;
        const QRect cell(x, top, widths.at(column), table.rowHeight);
        // A row with fewer texts than columns gets empty cells, as value() returns an empty string
        // past the end.
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), int(alignment | Qt::AlignVCenter), texts.value(column));
        x += widths.at(column);
    }
}

}

void TablePrinting::print(QPrinter& printer, const PrintedTable& table, const QDateTime& printedAt, const QFont& font)
{
    // Set before the painter starts, since a change during printing would not reach the first
    // page.
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&printer);
    const QSize page = PrintLayout::scaleToLayout(painter, printer);
    const int pageWidth = page.width();
    const QList<int> widths = widthsWithin(table.columnWidths, pageWidth);
    const int tableWidth = std::accumulate(widths.begin(), widths.end(), 0);
    const int left = (pageWidth - tableWidth) / 2;
    // One row is taken off for the headings: a page height of 1000 with rows of 21 gives 976 / 21
    // = 46, less 1 = 45. The minimum of 1 keeps the page loop advancing on a very low page.
    const int rowsPerPage = std::max(1, (page.height() - stampHeight) / table.rowHeight - 1);
    const QString stamp = printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    painter.setFont(PrintLayout::layoutFont(font));

    // The test for 0 prints one page with headings even for an empty table. With 45 rows per page,
    // 100 rows start pages at 0, 45 and 90.
    for (qsizetype first = 0; first == 0 || first < table.rows.size(); first += rowsPerPage) {
        if (first > 0)
            printer.newPage();
        painter.drawText(QRect(0, 0, pageWidth, stampHeight - 6), Qt::AlignRight | Qt::AlignTop, stamp);
        drawRow(painter, widths, table, left, stampHeight, table.headings);
        const qsizetype count = std::min<qsizetype>(rowsPerPage, table.rows.size() - first);
        for (qsizetype i = 0; i < count; ++i)
            drawRow(painter, widths, table, left, stampHeight + table.rowHeight * int(i + 1), table.rows.at(first + i));
        painter.drawLine(left, stampHeight + table.rowHeight, left + tableWidth, stampHeight + table.rowHeight);
        // The frame ends at the last row printed, so a short last page gets a short frame; the
        // extra 1 is the heading row.
        painter.drawRect(left, stampHeight, tableWidth, table.rowHeight * int(count + 1));
    }
}
