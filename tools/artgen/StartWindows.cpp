/*
 * Paints the start screen and the welcome window, each put together from small helpers that draw
 * one area. The top-level functions own the layout and pass rectangles down, and the helpers
 * divide those further. Text columns flow: each block starts a little below the y returned by the
 * one before, so longer translations move what follows. Filled areas are painted before the
 * figures, icons and text that lie on them.
 */
#include "WindowArt.h"

#include "Chrome.h"
#include "ExerciseArt.h"
#include "Icons.h"
#include "Text.h"
#include "Words.h"

namespace {

// The start screen's title line: logo and version on the navy band.
void drawVersionBand(QPainter& painter, const QRectF& band)
{
    drawBand(painter, band);
    // The version follows the logo, so it needs the width drawLogo reports back: a logo 150 wide
    // puts the version at 14 + 150 + 8 = 172.
    const qreal used = drawLogo(painter, QRectF(14, band.top() + 8, 260, band.height() - 16), true);
    TextStyle version = headingText(20, palette::white);
    version.flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawFitted(painter, QRectF(14 + used + 8, band.top(), 80, band.height() - 3), QStringLiteral("V3.0"), version);
}

// Two headings, each with a paragraph, stacked by passing y along. Only the left edge, top and
// width of the column matter after the first block, since the later blocks bring their own
// heights.
void drawPartnerCall(QPainter& painter, const QRectF& column)
{
    qreal y = drawBlock(painter, column, PictureTexts::tr("Train with a partner!"), headingText(21, palette::orange));
    y = drawBlock(painter, QRectF(column.left(), y + 8, column.width(), 60),
                  PictureTexts::tr("Friends who work out together keep each other going: they train more often and "
                                 "push a little harder."),
                  bodyText(13));
    y = drawBlock(painter, QRectF(column.left(), y + 14, column.width(), 24), PictureTexts::tr("Free 7 day gym pass"),
                  headingText(16));
    drawBlock(painter, QRectF(column.left(), y + 6, column.width(), 60),
              PictureTexts::tr("Print a free 7-day pass for your friends and bring them along to a "
                             "participating gym."),
              bodyText(13));
}

void drawPartners(QPainter& painter, const QRectF& box)
{
    drawPanel(painter, box, palette::orangePale, palette::orange.lighter(130), 8);
    const QRectF inner = box.adjusted(10, 6, -10, -6);
    // Both figures get equal halves: a box of 220 by 76 leaves an inner area of 200 by 64, so each
    // figure has 100 by 64.
    const qreal half = inner.width() / 2;
    drawPosedFigure(painter, QRectF(inner.left(), inner.top(), half, inner.height()), QStringLiteral("side-raise"),
                    {QStringLiteral("dumbbells")});
    drawPosedFigure(painter, QRectF(inner.left() + half, inner.top(), half, inner.height()),
                    QStringLiteral("upright-row"), {QStringLiteral("barbell")});
}

}

namespace {

// What the pass area shows until a pass picture has been downloaded.
void drawPassPlaceholder(QPainter& painter, const QRectF& area)
{
    const qreal side = 72;
    // The icon stands on the area's middle line and the hint begins 12 pixels below it. For the
    // area at (10, 50) sized 402 by 302, the middle is y 201, the icon spans 129 to 201 and the
    // hint 213 to 257.
    drawIcon(painter, QStringLiteral("printer"), QRectF(area.center().x() - side / 2, area.center().y() - side, side, side),
             palette::midGrey);
    TextStyle hint = bodyText(13, palette::textSoft);
    hint.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    drawFitted(painter, QRectF(area.left() + 50, area.center().y() + 12, area.width() - 100, 44),
               PictureTexts::tr("Your free 7 day gym pass appears here once you have signed up."), hint);
}

}

void drawStartScreen(QPainter& painter, const QSize& size)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, all, palette::paper, palette::lightGrey);
    drawVersionBand(painter, QRectF(0, 0, size.width(), 44));
    // The panel is one pixel larger on each side than the pass area on the next line, so its
    // border frames that area without lying inside it.
    drawPanel(painter, QRectF(9, 49, 404, 304), palette::white, palette::midGrey, 0);
    drawPassPlaceholder(painter, QRectF(10, 50, 402, 302));
    drawPartnerCall(painter, QRectF(428, 58, 252, 190));
    drawPartners(painter, QRectF(444, 252, 220, 76));
    // The two click regions sit a pixel apart in height: both buttons span
    // the pair's band, and the pass button keeps clear of the pass panel.
    drawButton(painter, QRectF(416, 337, 129, 26), PictureTexts::tr("PRINT FREE 7 DAY PASS"), ButtonTone::Calm);
    drawButton(painter, QRectF(558, 337, 121, 26), PictureTexts::tr("START TODAY'S WORKOUT"));
    drawBlock(painter, QRectF(12, 360, 396, 20),
              PictureTexts::tr("Every day starts here: BrawnQuest plans today's workout for you."),
              bodyText(11, palette::textSoft));
}

namespace {

void drawWelcomeBand(QPainter& painter, const QSize& size)
{
    drawBand(painter, QRectF(0, 0, size.width(), 66));
    drawLogo(painter, QRectF(20, 14, 300, 36), true);
}

// Draws one row per feature, sharing the box height equally. A row's icon tile is a square sized
// from the row height, so the height of the box also sets how far the text is indented.
void drawWelcomeFeatures(QPainter& painter, const QRectF& box)
{
    // Icons and lines are paired by position and the loop counts the lines, so a new feature needs
    // an entry in both lists.
    const QStringList icons {QStringLiteral("dumbbell"), QStringLiteral("calendar"), QStringLiteral("printer")};
    const QStringList lines {PictureTexts::tr("Exercises, weights and reps chosen for you"),
                             PictureTexts::tr("Every workout remembered"), PictureTexts::tr("A free 7 day gym pass")};
    const qreal step = box.height() / lines.size();
    for (int row = 0; row < lines.size(); ++row) {
        const QRectF line(box.left(), box.top() + row * step, box.width(), step);
        drawPanel(painter, QRectF(line.left(), line.top() + 3, step - 6, step - 6), palette::navy, palette::navy, 5);
        // The icon sits 5 pixels inside its tile on each side: a step of 40 gives a tile of 34 and
        // an icon of 24. A step of 16 or less would leave the icon no size.
        drawIcon(painter, icons[row], QRectF(line.left() + 5, line.top() + 8, step - 16, step - 16), palette::orange);
        TextStyle style = headingText(13);
        style.flags = Qt::AlignLeft | Qt::AlignVCenter;
        drawFitted(painter, line.adjusted(step + 4, 0, 0, 0), lines[row], style);
    }
}

}

void drawWelcome(QPainter& painter, const QSize& size)
{
    fillVertical(painter, QRectF(0, 0, size.width(), 390), palette::white, palette::lightGrey);
    drawWelcomeBand(painter, size);
    drawPanel(painter, QRectF(20, 84, 190, 290), palette::orangePale, palette::orange.lighter(130), 10);
    // A floor strip inside the panel, one pixel clear of its left, right and bottom borders. It is
    // painted before the figure, whose box reaches 2 pixels into it, to y 320.
    painter.fillRect(QRectF(21, 318, 188, 55), QColor(0xf6, 0xcf, 0xb0));
    drawPosedFigure(painter, QRectF(34, 120, 162, 200), QStringLiteral("curl-alternate"), {QStringLiteral("dumbbells")});
    qreal y = drawBlock(painter, QRectF(232, 82, 420, 30), PictureTexts::tr("Welcome to BrawnQuest!"),
                        headingText(24));
    y = drawBlock(painter, QRectF(232, y + 8, 420, 70),
                  PictureTexts::tr("BrawnQuest plans your training for you. Every day it recommends the exercises, "
                                 "the weights and the number of repetitions, and it remembers each workout you "
                                 "complete, so every session builds on the last."),
                  bodyText(13));
    y = drawBlock(painter, QRectF(232, y + 10, 420, 60),
                  PictureTexts::tr("Before your first workout, find out at your gym how much weight you can "
                                 "handle for each exercise, or use your free 7-day pass and ask a trainer there."),
                  bodyText(13, palette::orangeDeep));
    // The features fill what the paragraphs leave, always ending at y 372: if the last paragraph
    // ends at 238, the box runs from 252 and is 120 high, 40 per row. Longer texts above therefore
    // shrink the rows.
    drawWelcomeFeatures(painter, QRectF(232, y + 14, 420, 372 - y - 14));
    painter.fillRect(QRectF(0, 390, size.width(), size.height() - 390), palette::paper);
    // The dividing line covers the last pixel row of the upper background, just above the plain
    // area that starts at 390.
    painter.fillRect(QRectF(0, 389, size.width(), 1), palette::midGrey);
}
