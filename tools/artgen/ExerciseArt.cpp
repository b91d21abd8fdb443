/*
 * Turns a pose, a list of equipment tokens and an optional badge text into an exercise picture.
 * The figure is first recorded in scene units, then the recording is measured and a transform fits
 * it into the space that badge and caption leave, and only then is it replayed on the canvas.
 * Background, floor, figure, badge and caption follow in that order, since later ones paint over
 * earlier ones. Recording and fitting also serve the posed figures set into larger window
 * pictures.
 */
#include "ExerciseArt.h"

#include "Chrome.h"
#include "Equipment.h"
#include "Poses.h"
#include "Text.h"
#include "Words.h"

#include <QCoreApplication>
#include <QPicture>

#include <stdexcept>

namespace {

// In the program's pixels. drawExercise keeps this much free at the bottom of the big picture, so
// the strip does not cover the feet.
constexpr int captionHeight = 20;

// Records the figure and its equipment in scene units, so that the finished
// drawing can be measured and fitted to the picture.
QPicture recordScene(const Skeleton& body, const QStringList& equipment)
{
    QPicture scene;
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order of these calls is the depth order: each one paints over those before it, and the
    // movement arrows lie on top.
    drawEquipment(painter, body, equipment, Layer::Back);
    drawFarLimbs(painter, body);
    drawEquipment(painter, body, equipment, Layer::Middle);
    drawTrunk(painter, body);
    drawNearLimbs(painter, body);
    drawEquipment(painter, body, equipment, Layer::Front);
    drawMotions(painter, body);
    // The painter has to let go of the picture before it is returned and measured.
    painter.end();
    return scene;
}

// Scales the scene into the box with its floor on the box's bottom edge;
// lying figures are not blown up past the size of a standing one.
QTransform fitScene(const QRectF& sceneBounds, const QRectF& box)
{
    // The smaller ratio keeps the whole scene inside the box without distorting it. The bounds
    // must not be empty; both callers widen them by a unit on each side.
    const qreal fit = qMin(box.width() / sceneBounds.width(), box.height() / sceneBounds.height());
    // A scene lower than 72 units is scaled as if it were 72 high. With a box of 200 by 144 and a
    // scene of 80 by 30, the fit is 2.5 but the cap is 2, so the scene becomes 60 high.
    const qreal scale = qMin(fit, box.height() / 72);
    QTransform transform;
    // The scale set next acts on points before this shift, so the scene's centre and bottom are
    // multiplied by it here. The middle of the scene's lower edge then lands on the middle of the
    // box's.
    transform.translate(box.center().x() - sceneBounds.center().x() * scale, box.bottom() - sceneBounds.bottom() * scale);
    transform.scale(scale, scale);
    return transform;
}

// The floor line is given in picture pixels, already mapped from the scene.
void drawFloor(QPainter& painter, const QRectF& picture, qreal floorLine)
{
    painter.fillRect(QRectF(picture.left(), floorLine, picture.width(), picture.bottom() - floorLine), QColor(0xdd, 0xe3, 0xea));
    painter.setPen(QPen(palette::midGrey, 1));
    painter.drawLine(QPointF(picture.left(), floorLine), QPointF(picture.right(), floorLine));
}

// Used both to draw the badge and to keep the figure below it, so the two cannot drift apart. A
// picture 150 high gets a badge of 27.
qreal badgeHeight(const QSize& size)
{
    return qRound(size.height() * 0.18);
}

void drawBadge(QPainter& painter, const QSize& size, const QString& text)
{
    const qreal height = badgeHeight(size);
    const QRectF badge(3, 3, height * 2.9, height);
    drawPanel(painter, badge, palette::orange, palette::orangeDeep, height / 3);
    TextStyle style = headingText(int(height * 0.75), palette::white);
    style.family = fonts::narrow;
    style.minPixels = 7;
    style.flags = Qt::AlignCenter;
    drawFitted(painter, badge.adjusted(2, 0, -2, 0), text, style);
}

void drawCaption(QPainter& painter, const QSize& size, const QString& name)
{
    const QRectF strip(0, size.height() - captionHeight, size.width(), captionHeight);
    painter.fillRect(strip, palette::navy);
    painter.fillRect(QRectF(0, strip.top(), size.width(), 2), palette::orange);
    TextStyle style = headingText(12, palette::white);
    style.minPixels = 8;
    style.flags = Qt::AlignCenter;
    // The name as the program shows it: the catalogue's translation (context
    // "Exercise" of the program's own words), else the stored name.
    const QByteArray stored = displayName(name).toUtf8();
    // The source text is passed as UTF-8, which translate expects. The top inset of 2 keeps the
    // name below the orange rule.
    drawFitted(painter, strip.adjusted(4, 2, -4, 0), QCoreApplication::translate("Exercise", stored.constData()), style);
}

}

// Empty parts are dropped, so "LEG__PRESS" gives "Leg Press". The result is also the key under
// which drawCaption looks up the translation, so another spelling here would miss the catalogue's
// entries.
QString displayName(const QString& name)
{
    QStringList words = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

QImage drawExercise(const QString& name, const QSize& size, qreal scale, bool big, const QStringList& arguments)
{
    // Only the badge may be left out. The equipment field may be empty, which gives no tokens.
    if (arguments.size() < 2)
        throw std::runtime_error("exercise " + name.toStdString() + " needs a pose and equipment");
    const QStringList equipment = arguments[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    checkEquipment(equipment);
    const QPicture scene = recordScene(poseSkeleton(findPose(arguments[0])), equipment);

    Canvas canvas(size, scale);
    QPainter& painter = canvas.painter;
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    fillVertical(painter, picture, palette::white, QColor(0xe8, 0xed, 0xf3));
    const bool badged = arguments.size() > 2 && !arguments[2].isEmpty();
    const qreal inset = size.height() * 0.04;
    const qreal top = badged ? badgeHeight(size) + 4 : inset;
    // A big picture of 200 by 150 with a badge has an inset of 6, a top of 27 + 4 = 31 and a
    // bottom margin of 20 + 6, so the box runs from (6, 31) to (194, 124).
    const QRectF box = picture.adjusted(inset, top, -inset, -(big ? captionHeight + inset : inset));
    const QTransform transform = fitScene(QRectF(scene.boundingRect()).adjusted(-1, -1, 1, 1), box);
    // Mapped with the figure's own transform, so the floor meets the feet at any scale. At 92.5
    // the line lies between soleY (91) and floorY (94), and the feet stand slightly into the
    // floor.
    drawFloor(painter, picture, transform.map(QPointF(0, floorY - 1.5)).y());
    painter.setTransform(transform);
    painter.drawPicture(0, 0, scene);
    // Badge and caption are laid out in picture pixels, so the scene's transform has to go first.
    painter.resetTransform();
    if (badged)
        drawBadge(painter, size, manifestWords(arguments[2]));
    if (big)
        drawCaption(painter, size, name);
    return canvas.finished();
}

void drawPosedFigure(QPainter& painter, const QRectF& box, const QString& pose, const QStringList& equipment)
{
    checkEquipment(equipment);
    const QPicture scene = recordScene(poseSkeleton(findPose(pose)), equipment);
    painter.save();
    // The true adds the fit to the transform the caller has set instead of replacing it; restore
    // then brings the caller's state back.
    painter.setTransform(fitScene(QRectF(scene.boundingRect()).adjusted(-1, -1, 1, 1), box), true);
    painter.drawPicture(0, 0, scene);
    painter.restore();
}
