/*
 * Paints the web links page, the mail-a-friend page, the two printing cards and the notes banner
 * onto the painter handed in. Backgrounds go down first, because later shapes cover earlier ones.
 * The two pages place their content at fixed coordinates and use the size just for background and
 * title band, whereas the cards and the banner work out much of their layout from the size. No
 * state is kept between calls, but pen, brush and font changes made here are not undone.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "ExerciseArt.h"
#include "Icons.h"
#include "Text.h"

namespace {

// The region sets more than the place of the text: drawLink derives the marker, the font size and
// the position of the note from it. Moving a region therefore moves the whole link, and its click
// area has to move along.
struct WebLink {
    QRectF region;
    const char* text;
    const char* note;
};

// The regions are where the Interactive tab's click areas lie.
const WebLink webLinks[] {
    {{128, 192, 273, 25}, "Online Exercise Descriptions", "How to do every exercise, step by step."},
    {{128, 256, 257, 17}, "Health and Fitness Forums", "Ask questions and share your progress."},
};

void drawLink(QPainter& painter, const WebLink& link)
{
    // The marker is a little taller than the link and is centred on it, ending 8 pixels before the
    // text. For the first link, 25 high, the side is 28 and the marker starts at x 92 (128 - 28 -
    // 8), in line with the paragraphs of the page.
    const qreal side = link.region.height() + 3;
    const QRectF marker(link.region.left() - side - 8, link.region.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::orange);
    painter.drawEllipse(marker);
    // The uneven inset, 3 on the left and 1 on the right, shifts the icon one pixel right of the
    // disc's centre.
    drawIcon(painter, QStringLiteral("next"), marker.adjusted(3, 3, -1, -3), palette::white);

    // The cast drops the fraction: a height of 25 asks for 20 pixels and a height of 17 for 13.
    TextStyle style = headingText(int(link.region.height() * 0.82), palette::link);
    style.minPixels = 11;
    style.flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QFont font = fittingFont(link.region, QString::fromLatin1(link.text), style);
    // The text is fitted first and underlined afterwards on a copy, so the underline plays no part
    // in choosing the size.
    QFont underlined = font;
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.setPen(palette::link);
    painter.drawText(link.region, style.flags, QString::fromLatin1(link.text));
    drawBlock(painter, QRectF(link.region.left(), link.region.bottom() + 4, 300, 18), QString::fromLatin1(link.note),
              bodyText(12, palette::textSoft));
}

void drawGlobeBadge(QPainter& painter, const QRectF& disc)
{
    // A 6 pixel pen reaches 3 pixels to either side of the outline, so the inset of 3 below keeps
    // the ring exactly inside the disc rectangle.
    painter.setPen(QPen(palette::orange, 6));
    painter.setBrush(palette::navy);
    painter.drawEllipse(disc.adjusted(3, 3, -3, -3));
    drawIcon(painter, QStringLiteral("globe"), disc.adjusted(40, 40, -40, -40), palette::white);
}

}

void drawWebLinks(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 64), QStringLiteral("Interactive (Internet)"), 26);
    drawBlock(painter, QRectF(92, 100, 400, 60),
              QStringLiteral("Get more out of every workout on the web. Click a link below to open it in "
                             "your browser."),
              bodyText(14));
    for (const WebLink& link : webLinks)
        drawLink(painter, link);
    drawGlobeBadge(painter, QRectF(540, 100, 190, 190));
    drawLogo(painter, QRectF(500, 330, 260, 40), false);
    drawBlock(painter, QRectF(92, 340, 380, 40),
              QStringLiteral("BrawnQuest stays up to date: new tips and exercise guides are added online."),
              bodyText(12, palette::textSoft));
}

void drawTellAFriend(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    drawTitleBand(painter, QRectF(0, 0, size.width(), 64), QStringLiteral("Email A Friend"), 26);
    drawPanel(painter, QRectF(60, 100, 240, 240), palette::navy, palette::navy, 16);
    drawIcon(painter, QStringLiteral("envelope"), QRectF(90, 130, 180, 180), palette::orange);
    qreal y = drawBlock(painter, QRectF(340, 104, 400, 60), QStringLiteral("Tell your friends about BrawnQuest!"),
                        headingText(24));
    // The result of the block above places this one, and y then places the panel and both figures.
    // The panel ends at y + 128 and shares x 520 to 600 with the logo, which stays at y 400, so
    // longer text may push y no further than 272.
    y = drawBlock(painter, QRectF(340, y + 12, 400, 90),
                  QStringLiteral("Training is more fun with a friend. Your mail program opens with a message "
                                 "about BrawnQuest ready to send: just add your friends' addresses."),
                  bodyText(15));
    drawPanel(painter, QRectF(340, y + 18, 260, 110), palette::orangePale, palette::orange.lighter(130), 10);
    drawPosedFigure(painter, QRectF(356, y + 26, 110, 94), QStringLiteral("run"));
    drawPosedFigure(painter, QRectF(474, y + 26, 110, 94), QStringLiteral("jack"));
    drawLogo(painter, QRectF(520, 400, 240, 36), false);
}

namespace {

void drawPrintCard(QPainter& painter, const QSize& size, const QString& icon, const QString& title,
                   const QString& note)
{
    fillVertical(painter, QRectF(0, 0, size.width(), size.height()), palette::white, palette::lightGrey);
    // The transparent colour keeps the gradient visible. The orange strip comes after this call so
    // that it lies over the top border.
    drawPanel(painter, QRectF(0, 0, size.width(), size.height()), Qt::transparent, palette::midGrey, 0);
    painter.fillRect(QRectF(0, 0, size.width(), 8), palette::orange);
    // Dividing by 2.0 keeps the half pixel when the width is odd, so the disc stays centred.
    const QRectF disc(size.width() / 2.0 - 50, 30, 100, 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::navy);
    painter.drawEllipse(disc);
    drawIcon(painter, icon, disc.adjusted(20, 20, -20, -20), palette::orange);
    TextStyle heading = headingText(22);
    heading.minPixels = 17;
    heading.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // The note starts 10 pixels below the y returned here, so it follows the title if that needs
    // more room.
    const qreal y = drawBlock(painter, QRectF(20, 146, size.width() - 40, 34), title, heading);
    TextStyle body = bodyText(13, palette::textSoft);
    body.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawBlock(painter, QRectF(30, y + 10, size.width() - 60, 50), note, body);
}

}

void drawPrinting(QPainter& painter, const QSize& size)
{
    drawPrintCard(painter, size, QStringLiteral("printer"), QStringLiteral("Your workout is being printed..."),
                  QStringLiteral("Please wait while today's workout goes to the printer."));
}

void drawPrinted(QPainter& painter, const QSize& size)
{
    drawPrintCard(painter, size, QStringLiteral("check"), QStringLiteral("Printing complete"),
                  QStringLiteral("Take your workout sheet to the gym. Have a great session!"));
}

void drawNotesBanner(QPainter& painter, const QSize& size)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, all, palette::navyMid, palette::navy);
    painter.fillRect(QRectF(0, 0, 5, size.height()), palette::orange);
    // The icon is a square 4 pixels smaller than the banner's height. At height 24 it runs from x
    // 9 to 29, and the text starts at 36, always 7 pixels after the icon.
    drawIcon(painter, QStringLiteral("calendar"), QRectF(9, 2, size.height() - 4, size.height() - 4), palette::orange);
    TextStyle style = headingText(13, palette::white);
    style.flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawFitted(painter, all.adjusted(size.height() + 12, 0, -4, 0), QStringLiteral("My Daily Notes"), style);
}
