/*
 * Draws small one-colour pictograms by name. Each icon is a function working on a fixed 24 by 24
 * grid, and a table ties names to functions. drawIcon finds the entry, moves and scales the
 * painter so that the grid fills a centred square in the box, and calls the function. The
 * painter's state is saved around that call, so icons may change pen and brush freely.
 */
#include "Icons.h"

#include <QPainterPath>

#include <array>
#include <stdexcept>

namespace {

// Icons draw on a 24 x 24 grid with the pen and brush already set to the ink.
using IconPainter = void (*)(QPainter&, const QColor&);

// The width is in grid units and grows with the icon: 1.8 on a 48-pixel icon is drawn 3.6 wide.
QPen strokePen(const QColor& ink, qreal width = 2.2)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void printer(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
    // The sheet is white whatever the ink, so it shows up only against a darker ink. It is drawn
    // after the body to cover the body's lower edge.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 13, 10, 8));
    p.setBrush(ink);
    p.drawRect(QRectF(9, 15, 6, 1.3));
    p.drawRect(QRectF(9, 18, 6, 1.3));
}

void envelope(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 6, 18, 13), 1.5, 1.5);
    p.drawPolyline(std::array {QPointF(3.5, 7), QPointF(12, 14), QPointF(20.5, 7)}.data(), 3);
}

void dumbbell(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(6, 10.8, 12, 2.4), 1, 1);
    // The plates mirror each other about x 12: the inner pair covers 3 to 6.5 and 17.5 to 21, and
    // the outer pair sits directly against them.
    for (const qreal x : {3.0, 17.5}) {
        p.drawRoundedRect(QRectF(x, 6, 3.5, 12), 1, 1);
    }
    for (const qreal x : {1.0, 21.0}) {
        p.drawRoundedRect(QRectF(x, 8.5, 2, 7), 0.8, 0.8);
    }
}

void heart(QPainter& p, const QColor& ink)
{
    // The right half repeats the left with x replaced by 24 - x, and the last curve ends at the
    // starting point. Change both halves together to keep the heart even.
    QPainterPath path;
    path.moveTo(12, 20.5);
    path.cubicTo(4, 15, 1.5, 10.5, 3.5, 6.5);
    path.cubicTo(5.5, 2.8, 10.5, 3.2, 12, 7);
    path.cubicTo(13.5, 3.2, 18.5, 2.8, 20.5, 6.5);
    path.cubicTo(22.5, 10.5, 20, 15, 12, 20.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

void globe(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawEllipse(QRectF(8, 3, 8, 18));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(4.8, 7.5), QPointF(19.2, 7.5));
    p.drawLine(QPointF(4.8, 16.5), QPointF(19.2, 16.5));
}

void calendar(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 1.5, 1.5);
    p.drawLine(QPointF(8, 3), QPointF(8, 7));
    p.drawLine(QPointF(16, 3), QPointF(16, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(3.5, 8, 17, 2.5));
    // Cells run three to a row: cell 4 is column 1 of row 1, at (10.5, 16.5).
    for (int cell = 0; cell < 6; ++cell)
        p.drawRect(QRectF(6.5 + (cell % 3) * 4, 12.5 + (cell / 3) * 4, 2.4, 2.4));
}

void scale(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 4, 17, 17), 3, 3);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, so this
    // dial runs from 20 to 160 degrees, evenly over the top.
    p.drawArc(QRectF(7, 7, 10, 10), 20 * 16, 140 * 16);
    p.drawLine(QPointF(12, 12), QPointF(14.5, 8.5));
}

void apple(QPainter& p, const QColor& ink)
{
    QPainterPath body;
    body.moveTo(12, 8);
    body.cubicTo(6, 4.5, 2.5, 9, 4, 14.5);
    body.cubicTo(5.5, 20, 9, 22, 12, 20);
    body.cubicTo(15, 22, 18.5, 20, 20, 14.5);
    body.cubicTo(21.5, 9, 18, 4.5, 12, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(body);
    p.setPen(strokePen(ink, 1.6));
    p.drawLine(QPointF(12, 8), QPointF(13, 3.5));
    // The stem needed a pen but the leaf is only filled, with the brush still set from the body.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(13.5, 2.5, 4.5, 2.6));
}

void chart(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const std::array<qreal, 4> heights {6, 11, 8, 15};
    // Bars grow upwards from y 20, so each top is 20 minus its height; the tallest, 15, starts at
    // y 5.
    for (int bar = 0; bar < 4; ++bar)
        p.drawRect(QRectF(4.5 + bar * 4.2, 20 - heights[bar], 3, heights[bar]));
    p.setPen(strokePen(ink, 1.6));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

// Uses the pen and brush its caller has set. The order of the two x values gives the direction: a
// tip at 7 with a base at 17 points left, and swapping them points right.
void triangle(QPainter& p, qreal tipX, qreal baseX)
{
    p.drawPolygon(std::array {QPointF(tipX, 12), QPointF(baseX, 5.5), QPointF(baseX, 18.5)}.data(), 3);
}

void first(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The bar ends at 7.6 and the tip starts at 8, leaving a narrow gap; last() mirrors this with
    // its tip at 16 and its bar at 16.4.
    p.drawRect(QRectF(5, 5.5, 2.6, 13));
    triangle(p, 8, 18);
}

void previous(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    triangle(p, 7, 17);
}

void next(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    triangle(p, 17, 7);
}

void last(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    triangle(p, 16, 6);
    p.drawRect(QRectF(16.4, 5.5, 2.6, 13));
}

void plus(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 3.4));
    p.drawLine(QPointF(12, 5.5), QPointF(12, 18.5));
    p.drawLine(QPointF(5.5, 12), QPointF(18.5, 12));
}

void minus(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 3.4));
    p.drawLine(QPointF(5.5, 12), QPointF(18.5, 12));
}

void check(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 3));
    p.drawPolyline(std::array {QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 6.5)}.data(), 3);
}

void stopwatch(QPainter& p, const QColor& ink)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 5.5, 16, 16));
    // Both hands start at (12, 13.5), the centre of the case, and the stem below ends at 5.5, the
    // top of the case.
    p.drawLine(QPointF(12, 13.5), QPointF(12, 8.5));
    p.drawLine(QPointF(12, 13.5), QPointF(15, 15));
    p.drawLine(QPointF(10, 2.5), QPointF(14, 2.5));
    p.drawLine(QPointF(12, 2.5), QPointF(12, 5.5));
}

struct IconEntry {
    const char* name;
    IconPainter paint;
};

// An icon can be drawn only if it is listed here, so a new one needs both a function and an entry.
// Each function sets the pen it needs, and the brush where it fills, because drawIcon sets
// neither.
const IconEntry icons[] {
    {"printer", printer},   {"envelope", envelope}, {"dumbbell", dumbbell}, {"heart", heart},
    {"globe", globe},       {"calendar", calendar}, {"scale", scale},       {"apple", apple},
    {"chart", chart},       {"first", first},       {"previous", previous}, {"next", next},
    {"last", last},         {"plus", plus},         {"minus", minus},       {"check", check},
    {"stopwatch", stopwatch},
};

}

void drawIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& ink)
{
    for (const IconEntry& icon : icons) {
        // Names are compared exactly, including case.
        if (name != QLatin1String(icon.name))
            continue;
        // The shorter side decides, so an icon is never stretched: a box 40 by 24 gives a 24-pixel
        // icon with 8 pixels free on the left and right.
        const qreal side = qMin(box.width(), box.height());
        painter.save();
        painter.translate(box.center() - QPointF(side / 2, side / 2));
        painter.scale(side / 24, side / 24);
        icon.paint(painter, ink);
        painter.restore();
        return;
    }
    throw std::runtime_error("unknown icon " + name.toStdString());
}
