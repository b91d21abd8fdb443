/*
 * Paints the three pictures that deal with the gym pass: a strip with two buttons above the terms,
 * the terms alone in a bordered sheet, and a sign-up form. Each function lays down its background
 * first and then places buttons, fields and text over it at fixed pixel positions, so the order of
 * calls is the stacking order. Both terms pictures take their wording from the same constant and
 * their style from one helper.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "Text.h"
#include "Words.h"

#include "PictureWords.h"

namespace {

// Fitting starts two pixels above the requested size and may go down to 8, so a request for 11
// tries 13 first. A long translation therefore shrinks before it stops the generator.
TextStyle termsStyle(int pixels, const QColor& colour)
{
    TextStyle style = bodyText(pixels, colour);
    style.family = fonts::narrow;
    style.maxPixels = pixels + 2;
    style.minPixels = 8;
    style.flags = Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap;
    return style;
}

}

void drawPassButtons(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::paper, palette::lightGrey);
    painter.fillRect(QRectF(0, 0, size.width(), 2), palette::orange);
    drawButton(painter, QRectF(53, 8, 116, 28), PictureTexts::tr("BACK"), ButtonTone::Calm);
    drawButton(painter, QRectF(225, 8, 120, 28), PictureTexts::tr("PRINT"));
    // The terms take whatever height is left below the buttons: starting at 44 and 48 shorter than
    // the picture, they end 4 pixels above its lower edge.
    drawFitted(painter, QRectF(10, 44, size.width() - 20, size.height() - 48), words(pictureWords::passTerms),
               termsStyle(11, palette::textSoft));
}

void drawPassTerms(QPainter& painter, const QSize& size)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    painter.fillRect(all, palette::white);
    drawPanel(painter, all, palette::white, palette::text, 0);
    TextStyle title = headingText(10, palette::text);
    title.flags = Qt::AlignHCenter | Qt::AlignTop;
    drawFitted(painter, QRectF(6, 4, size.width() - 12, 13), words(pictureWords::passTermsTitle).toUpper(), title);
    drawFitted(painter, QRectF(8, 18, size.width() - 16, size.height() - 21), words(pictureWords::passTerms),
               termsStyle(10, palette::text));
}

namespace {

// The caption box ends one pixel above the field: for a field at y 92 it runs from 75 to 91.
void drawCaption(QPainter& painter, const QRectF& field, const QString& caption)
{
    TextStyle style = headingText(11, palette::navy);
    style.flags = Qt::AlignLeft | Qt::AlignBottom;
    drawFitted(painter, QRectF(field.left(), field.top() - 17, field.width() + 20, 16), caption, style);
    drawFieldBox(painter, field);
}

}

void drawPassSignup(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    const QRectF band(0, 0, size.width(), 38);
    drawBand(painter, band);
    TextStyle headline = headingText(19, palette::white);
    headline.flags = Qt::AlignCenter;
    drawFitted(painter, band.adjusted(6, 0, -6, -3), PictureTexts::tr("FREE 7 DAY GYM PASS"), headline);
    TextStyle invitation = bodyText(11);
    invitation.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawFitted(painter, QRectF(12, 42, size.width() - 24, 30),
               PictureTexts::tr("Register now and we will find a participating gym near you."), invitation);
    drawCaption(painter, QRectF(16, 92, 161, 22), PictureTexts::tr("Your e-mail address"));
    drawCaption(painter, QRectF(190, 92, 73, 22), PictureTexts::tr("Zip"));
    TextStyle note = bodyText(10, palette::textSoft);
    note.flags = Qt::AlignHCenter | Qt::AlignTop;
    drawFitted(painter, QRectF(12, 122, size.width() - 24, 16),
               PictureTexts::tr("Your pass is ready to print in seconds."), note);
    drawButton(painter, QRectF(100, 148, 100, 30), PictureTexts::tr("SUBMIT"));
}
