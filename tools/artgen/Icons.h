#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small pictograms drawn in one colour on a 24-unit grid and scaled into the
// box: printer, envelope, dumbbell, heart, globe, calendar, scale, apple,
// chart, first, previous, next, last, plus, minus, check, stopwatch.
// An unknown name stops the generator.
void drawIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& ink);
