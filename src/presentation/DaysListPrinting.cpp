/*
 * Paints the days list page by page in layout units, which PrintLayout sets up on the painter.
 * print works out how many rows fit, then repeats the title, the stamp and the heading row on each
 * page before its share of the days. Heading and day rows go through the same drawRow, so their
 * columns line up.
 */
#include "DaysListPrinting.h"

#include "PrintLayout.h"
#include "ShownNames.h"

#include <QCoreApplication>


#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <array>

namespace {

constexpr int rowHeight = 20;
constexpr int titleHeight = 40;
constexpr int padding = 4;
constexpr std::array<int, 4> columnWidths{105, 137, 98, 236};
// A function rather than a constant, so the headings are translated at the time of printing.
std::array<QString, 4> headings()
{
    return {QCoreApplication::translate("DaysListPrinting", "Workout Date"),
            QCoreApplication::translate("DaysListPrinting", "Fitness Goal"),
            QCoreApplication::translate("DaysListPrinting", "Intensity Level"),
            QCoreApplication::translate("DaysListPrinting", "Completed Yesterday's Workout")};
}

// 105 + 137 + 98 + 236 = 576 layout units.
constexpr int gridWidth()
{
    int width = 0;
    for (const int column : columnWidths)
        width += column;
    return width;
}

void drawTick(QPainter& painter, const QRect& cell, bool isTicked)
{
    // In a row whose top is 0 the centre is at 9, so the box covers 3 to 14 and clears the row's
    // edges.
    const QRect box(cell.left() + padding, cell.center().y() - 6, 12, 12);
    painter.drawRect(box);
    if (!isTicked)
        return;
    QPainterPath tick;
    tick.moveTo(box.left() + 2, box.center().y());
    tick.lineTo(box.left() + 5, box.bottom() - 2);
    tick.lineTo(box.right() - 2, box.top() + 2);
    painter.drawPath(tick);
}

// A text too long for its column ends in an ellipsis, as on screen.
void drawCellText(QPainter& painter, const QRect& cell, const QString& text)
{
    const QRect inside = cell.adjusted(padding, 0, -padding, 0);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, inside.width()));
}

// Without a value in ticked, the fourth column is drawn as text, as the heading row needs; with
// one, the box is drawn and the fourth text is ignored.
void drawRow(QPainter& painter, int left, int top, const std::array<QString, 4>& texts, std::optional<bool> ticked)
{
    int x = left;
    for (std::size_t c = 0; c < columnWidths.size(); ++c) {
        const QRect cell(x, top, columnWidths[c], rowHeight);
        if (c == 3 && ticked)
            drawTick(painter, cell, *ticked);
        else
            drawCellText(painter, cell, texts[c]);
        x += columnWidths[c];
    }
}

void drawPageTop(QPainter& painter, int pageWidth, const QString& printedAt, const QFont& font)
{
    QFont titleFont = font;
    // The font must be sized in pixels: pixelSize is -1 for one sized in points.
    titleFont.setPixelSize(font.pixelSize() * 2);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRect(0, 0, pageWidth, titleHeight - 10), Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("DaysListPrinting", "Previous Workouts"));
    // Back to the plain font for the stamp, and also for the rows drawn afterwards, which use
    // whatever font the painter holds.
    painter.setFont(font);
    painter.drawText(QRect(0, 0, pageWidth, titleHeight - 10), Qt::AlignRight | Qt::AlignTop, printedAt);
}

}

QString DaysListPrinting::shownDate(QDate date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

void DaysListPrinting::print(QPrinter& printer, const QList<WorkoutHistory::Day>& days, const QDateTime& printedAt, const QFont& font)
{
    // Set before the painter begins, so that it holds from the first page on.
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&printer);
    const QSize page = PrintLayout::scaleToLayout(painter, printer);
    const int pageWidth = page.width();
    // The heading row takes one row off: a height of 1000 gives 960 / 20 - 1 = 47 days. At least 1
    // keeps the page loop moving forward on a very low page.
    const int rowsPerPage = std::max(1, (page.height() - titleHeight) / rowHeight - 1);
    const int left = std::max(0, (pageWidth - gridWidth()) / 2);
    const QFont shown = PrintLayout::layoutFont(font);
    const QString stamp = printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm"));

    // An empty list still gets one page with title and headings. With 47 rows a page, 100 days
    // start pages at 0, 47 and 94.
    for (qsizetype first = 0; first == 0 || first < days.size(); first += rowsPerPage) {
        if (first > 0)
            printer.newPage();
        drawPageTop(painter, pageWidth, stamp, shown);
        drawRow(painter, left, titleHeight, headings(), std::nullopt);
        // The last page takes what is left, 100 - 94 = 6 days; an empty list gives 0.
        const qsizetype count = std::min<qsizetype>(rowsPerPage, days.size() - first);
        for (qsizetype i = 0; i < count; ++i) {
            const WorkoutHistory::Day& day = days.at(first + i);
            drawRow(painter, left, titleHeight + rowHeight * int(i + 1),
                    {shownDate(day.date), ShownNames::goal(day.goal), ShownNames::intensity(day.level), QString()},
                    day.isComplete);
        }
        painter.drawLine(left, titleHeight + rowHeight, left + gridWidth(), titleHeight + rowHeight);
        // The frame encloses the heading and the rows present, not the full page: 6 days make it 7
        // rows high.
        painter.drawRect(left, titleHeight, gridWidth(), rowHeight * int(count + 1));
    }
}
