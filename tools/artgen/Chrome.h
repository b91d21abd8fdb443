#pragma once

#include "Palette.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// The shared furniture of window pictures: buttons, panels, bands, fields and
// the product logo.

enum class ButtonTone { Action, Calm };

// A button filling exactly the region a click area lies over.
void drawButton(QPainter& painter, const QRectF& region, const QString& caption,
                ButtonTone tone = ButtonTone::Action);

void fillVertical(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom);

void drawPanel(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border,
               qreal radius = 6);

// A plain white field with a thin frame, where a line edit or label sits.
void drawFieldBox(QPainter& painter, const QRectF& box);

// A navy band with orange stripes at its right end and an orange rule under it.
void drawBand(QPainter& painter, const QRectF& band);

// The band with the title in white.
void drawTitleBand(QPainter& painter, const QRectF& band, const QString& title, int pixels);

// The dumbbell mark and the word BrawnQuest, left-aligned in the box and as
// tall as it allows; returns the width used.
qreal drawLogo(QPainter& painter, const QRectF& box, bool onDark);

// Orange diagonal stripes clipped to the box: the accent of headers.
void drawStripes(QPainter& painter, const QRectF& box, const QColor& colour, int count);

// Every picture is painted anti-aliased on a fresh image through this, in
// the program's pixels: at a scale of 2 the same drawing is made with twice
// the pixels each way, for high-density screens and for print.
struct Canvas {
    Canvas(const QSize& size, qreal scale, QImage::Format format = QImage::Format_RGB32,
           const QColor& ground = palette::white);
    // Ends the painting and hands the picture over.
    QImage finished();

    QImage image;
    QPainter painter;
};
