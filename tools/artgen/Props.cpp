/*
 * Draws gym equipment as strokes, ellipses and rectangles straight onto the caller's painter. The
 * round-ended pen from roundPen carries the straight parts, and post and tower both finish with a
 * frame laid along the floor as their foot. dumbbellAt saves and restores the painter; the others
 * leave their pen, and the brush where they fill, set on it, so a caller must choose its own
 * before drawing on.
 */
#include "Props.h"

#include "Figure.h"

namespace props {

QPen roundPen(const QColor& ink, double width)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void frame(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& ink)
{
    p.setPen(roundPen(ink, width));
    p.drawLine(a, b);
}

void pad(QPainter& p, const QPointF& a, const QPointF& b, double width)
{
    // The wider edge stroke has to go first: the fill then covers its middle and leaves a rim of
    // 1.6 / 2 = 0.8 units all round.
    p.setPen(roundPen(padEdge, width + 1.6));
    p.drawLine(a, b);
    p.setPen(roundPen(padFill, width));
    p.drawLine(a, b);
}

void post(QPainter& p, const QPointF& top, double foot)
{
    frame(p, top, QPointF(top.x(), floorY - 1.5));
    frame(p, QPointF(top.x() - foot, floorY - 1.5), QPointF(top.x() + foot, floorY - 1.5), 3, darkInk);
}

void roller(QPainter& p, const QPointF& centre, double radius)
{
    p.setPen(QPen(padEdge, 1.2));
    p.setBrush(padFill);
    p.drawEllipse(centre, radius, radius);
}

void plate(QPainter& p, const QPointF& centre, double radius)
{
    p.setPen(QPen(palette::orangeDeep, 1.4));
    p.setBrush(palette::orange);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.68, radius * 0.68);
    p.setPen(Qt::NoPen);
    p.setBrush(darkInk);
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
}

void tower(QPainter& p, double x, double top)
{
    p.setPen(QPen(darkInk, 1.2));
    p.setBrush(palette::lightGrey);
    p.drawRoundedRect(QRectF(x - 5, top, 10, floorY - 1.5 - top), 2, 2);
    p.setPen(QPen(palette::orangeDeep, 0.8));
    p.setBrush(palette::orange);
    // Blocks 4.4 high at a pitch of 5.2 leave gaps of 0.8. Their tops lie 9, 14.2, 19.4 and 24.6
    // above floorY whatever the column's height.
    for (int block = 0; block < 4; ++block)
        p.drawRect(QRectF(x - 7.5, floorY - 9 - block * 5.2, 15, 4.4));
    frame(p, QPointF(x - 10, floorY - 1.5), QPointF(x + 10, floorY - 1.5), 3, darkInk);
}

void dumbbellAt(QPainter& p, const QPointF& hand, double forearmAngle)
{
    p.save();
    p.translate(hand);
    // The handle lies along the local x axis, so the extra 90 degrees turn it across the forearm.
    p.rotate(forearmAngle + 90);
    p.setPen(roundPen(darkInk, 2.4));
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    p.setPen(QPen(palette::orangeDeep, 1));
    p.setBrush(palette::orange);
    p.drawRoundedRect(QRectF(-8.5, -4.5, 4, 9), 1.2, 1.2);
    p.drawRoundedRect(QRectF(4.5, -4.5, 4, 9), 1.2, 1.2);
    p.restore();
}

}
