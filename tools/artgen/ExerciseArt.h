#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

// An exercise picture: the posed figure with its equipment on a floor, the
// badge text (a treadmill's minutes) in a corner, and on the big picture the
// exercise's name along the bottom. Arguments: pose | equipment | badge.
QImage drawExercise(const QString& name, const QSize& size, qreal scale, bool big, const QStringList& arguments);

// "DUMBELL_FLAT_BENCH_PRESS" -> "Dumbell Flat Bench Press".
QString displayName(const QString& name);

// Draws a named pose with its equipment into the box, standing on the box's
// bottom edge: the figures of the window pictures.
class QPainter;
class QRectF;
void drawPosedFigure(QPainter& painter, const QRectF& box, const QString& pose, const QStringList& equipment = {});
