#pragma once

#include "Palette.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <optional>

struct TextStyle {
    QString family = fonts::sans;
    int maxPixels = 12;
    int minPixels = 8;
    bool bold = false;
    bool italic = false;
    QColor colour = palette::text;
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
};

// Text is fitted, never clipped: the largest size from maxPixels down to
// minPixels at which the whole text fits the box is used, and a text that
// fits at no size stops the generator with its wording.
QFont fittingFont(const QRectF& box, const QString& text, const TextStyle& style);

// The same search without stopping: empty when the text fits at no size.
std::optional<QFont> findFittingFont(const QRectF& box, const QString& text, const TextStyle& style);

// Draws the text fitted into the box; returns the height the text took.
qreal drawFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

// Draws the text in the box with a font already chosen.
qreal drawWithFont(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                   const QFont& font);

// Draws one block of text at the top of the box; returns the y below it.
qreal drawBlock(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

// Draws a bulleted column from the top of the box, the bullets in the accent
// colour, items apart by the gap; returns the y below the last item.
qreal drawBullets(QPainter& painter, const QRectF& box, const QStringList& items, const TextStyle& style,
                  const QColor& accent, qreal gap);

// Every style starts from these: body text and headings.
TextStyle bodyText(int pixels, const QColor& colour = palette::text);
TextStyle headingText(int pixels, const QColor& colour = palette::navy);
