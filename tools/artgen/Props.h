#pragma once

#include "Palette.h"

#include <QPainter>
#include <QPointF>

// The drawing primitives of gym equipment, in scene units with the floor at
// floorY (Figure.h): frames, pads, posts, rollers, plates, stacks, dumbbells.
namespace props {

inline const QColor padFill{0xa9, 0xb5, 0xc5};
inline const QColor padEdge = palette::steelDark;
inline const QColor frameInk = palette::steel;
inline const QColor darkInk = palette::steelDark;

QPen roundPen(const QColor& ink, double width);

void frame(QPainter& p, const QPointF& a, const QPointF& b, double width = 3, const QColor& ink = frameInk);
void pad(QPainter& p, const QPointF& a, const QPointF& b, double width = 7);

// An upright from top down to the floor, standing on a foot bar.
void post(QPainter& p, const QPointF& top, double foot = 8);

void roller(QPainter& p, const QPointF& centre, double radius = 4.5);
void plate(QPainter& p, const QPointF& centre, double radius);

// A weight-stack column standing on the floor at x, its top at y.
void tower(QPainter& p, double x, double top);

// A dumbbell gripped at the hand, across the forearm's direction.
void dumbbellAt(QPainter& p, const QPointF& hand, double forearmAngle);

}
