/*
 * Paints the daily report and the pass page from fixed layout tables. The set-up functions choose
 * paper and margins on the printer; the print functions then open a painter, scale it to the
 * layout's pixels and draw in those coordinates. Each daily page is drawn in the same order:
 * title, separating lines, exercise slots, then the extra pictures, so a later item covers an
 * earlier one where they overlap. Pen and font live in the shared painter, so each helper sets
 * what it needs or relies on what the one before it left.
 */
#include "ReportPainting.h"

#include "JpegResource.h"
#include "PrintLayout.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <array>

namespace {

// Millimetres: 12.7 mm is half an inch, or 48 layout pixels at 96 per inch.
constexpr QMarginsF reportMargins(12.7, 12.7, 12.7, 12.7);
// Column edges within the band: pictures take 0 to 300, the description and the amount start at
// 318, the sets at 478.
constexpr int descriptionLeft = 318;
constexpr int setsLeft = 478;
constexpr int bandWidth = 698;

// Tops of one slot's fields.
struct SlotPlace {
    int picture;
    int description;
    int amount;
    int sets;
};

// One entry per slot from the top down, in the order picture, description, amount, sets. The steps
// between slots are uneven, so the tops cannot be computed from the slot's number.
constexpr std::array<SlotPlace, 6> page1Places{{
    {63, 69, 99, 99}, {218, 222, 252, 252}, {373, 377, 407, 407},
    {530, 532, 573, 573}, {685, 687, 717, 717}, {841, 842, 872, 872},
}};
constexpr std::array<SlotPlace, 4> page2Places{{
    {64, 68, 115, 114}, {219, 222, 268, 264}, {374, 377, 425, 424}, {547, 540, 573, 566},
}};
constexpr std::array<int, 5> page1Lines{210, 365, 520, 677, 832};
// Page 1 has lines only between its six slots; page 2 also has one below its fourth slot, whose
// picture box ends at 547 + 140 = 687.
constexpr std::array<int, 4> page2Lines{210, 365, 528, 693};

QFont layoutFont(const QString& family, int points, bool bold = false)
{
    QFont font(family, points);
    font.setBold(bold);
    return PrintLayout::layoutFont(font);
}

void setUpPage(QPrinter& printer, QPageSize::PageSizeId size)
{
    printer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, reportMargins, QPageLayout::Millimeter));
}

// A picture centred in its box, shrunk to fit when it is larger.
void drawCentred(QPainter& painter, const QRect& box, const QString& resource)
{
    if (resource.isEmpty())
        return;
    const QImage picture = LoadJpegResource(resource, printedPictureRatio);
    // Uses the size in layout units, not the image's pixel count, because the picture is loaded
    // with a device pixel ratio for sharper print.
    QSize size = picture.deviceIndependentSize().toSize();
    // Only shrinks, never enlarges: in a 300 by 145 box a 400 by 100 picture becomes 300 by 75,
    // while a 200 by 100 one keeps its size.
    if (size.width() > box.width() || size.height() > box.height())
        size.scale(box.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(box.center());
    painter.drawImage(target, picture);
}

// A slot line grows with its text and wraps at the band's edge.
void drawLine(QPainter& painter, int left, int top, int width, const QString& text)
{
    // The height of 80 is no limit, because TextDontClip lets longer text run on below it; only
    // the width forces a wrap.
    painter.drawText(QRect(left, top, width, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text);
}

void drawTitle(QPainter& painter, const QRect& box, const QString& title)
{
    painter.setFont(layoutFont(QStringLiteral("Arial"), 15, true));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, title);
}

void drawSilverLines(QPainter& painter, const auto& tops)
{
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    for (const int top : tops)
        painter.drawLine(8, top, 8 + 680, top);
    // Back to black, because the slot texts drawn next use the painter's current pen and would
    // otherwise print in silver.
    painter.setPen(Qt::black);
}

void drawSlots(QPainter& painter, const auto& exerciseSlots, const auto& places, int pictureHeight, WeightUnit unit)
{
    painter.setFont(layoutFont(QStringLiteral("Arial"), 12));
    // Slot and place are paired by index, so the table needs at least as many entries as the page
    // has slots.
    for (std::size_t n = 0; n < exerciseSlots.size(); ++n) {
        const ReportSlot& slot = exerciseSlots[n];
        const SlotPlace& place = places[n];
        drawCentred(painter, QRect(0, place.picture, 300, pictureHeight), slot.picture);
        // The description may use the rest of the band, 698 - 318 = 380 wide. The amount gets only
        // 478 - 318 = 160, as the sets stand to its right.
        drawLine(painter, descriptionLeft, place.description, bandWidth - descriptionLeft, slot.description);
        drawLine(painter, descriptionLeft, place.amount, setsLeft - descriptionLeft, slot.amount(unit));
        drawLine(painter, setsLeft, place.sets, bandWidth - setsLeft, slot.sets);
    }
}

void paintPage1(QPainter& painter, const ReportPage1& page, WeightUnit unit)
{
    drawTitle(painter, QRect(2, 4, 694, 25), page.title);
    drawSilverLines(painter, page1Lines);
    drawSlots(painter, page.exerciseSlots, page1Places, 145, unit);
    drawCentred(painter, QRect(318, 124, 361, 84), page.topPicture);
    // This picture's top comes from the page data, unlike the fixed boxes around it.
    drawCentred(painter, QRect(318, page.endPictureTop, 371, 84), page.endPicture);
}

void paintPage2(QPainter& painter, const ReportPage2& page, WeightUnit unit)
{
    drawTitle(painter, QRect(13, 12, 722, 25), page.title);
    drawSilverLines(painter, page2Lines);
    drawSlots(painter, page.exerciseSlots, page2Places, 140, unit);
    drawCentred(painter, QRect(320, 603, 369, 85), page.lastPicture);
}

}

void ReportPainting::setUpDailyReportPage(QPrinter& printer)
{
    setUpPage(printer, QPageSize::A4);
}

void ReportPainting::setUpPassPage(QPrinter& printer)
{
    setUpPage(printer, QPageSize::Letter);
}

void ReportPainting::printDailyReport(QPrinter& printer, const ReportPage1& page1, const ReportPage2& page2, bool withPage2,
                                      WeightUnit unit)
{
    // The painter's construction starts the print job and its destruction ends it, so both pages
    // have to be painted within this scope to stay one job. The scale belongs to the painter and
    // still holds after newPage.
    QPainter painter(&printer);
    PrintLayout::scaleToLayout(painter, printer);
    paintPage1(painter, page1, unit);
    if (withPage2) {
        printer.newPage();
        paintPage2(painter, page2, unit);
    }
}

void ReportPainting::printPassPage(QPrinter& printer, const QImage& passPicture, const QString& gymsAddress)
{
    QPainter painter(&printer);
    PrintLayout::scaleToLayout(painter, printer);
    // Drawing into a rectangle stretches the picture to 400 by 300 whatever its proportions. The
    // terms picture's box starts right below, at 116 + 300 = 416.
    if (!passPicture.isNull())
        painter.drawImage(QRect(160, 116, 400, 300), passPicture);
    drawCentred(painter, QRect(160, 416, 399, 101), QStringLiteral("PASSTERMS"));
    painter.setFont(layoutFont(QStringLiteral("Verdana"), 10, true));
    painter.drawText(
        QRect(200, 529, 321, 32), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
        QCoreApplication::translate("ReportPainting", "GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT %1").arg(gymsAddress));
}
