/*
 * Draws a bench with a barbell and a rack of dumbbells as one recorded scene, then fits the
 * recording to the target box. Recording first allows the scene to be measured, so pieces can be
 * moved without adjusting the scale by hand.
 */
#include "WindowArt.h"

#include "Figure.h"
#include "Props.h"

#include <QPicture>

namespace {

using namespace props;

// Scene units as for the exercise figures: 200 wide, the floor at floorY.
void drawBenchWithBarbell(QPainter& p)
{
    post(p, QPointF(34, 64), 8);
    post(p, QPointF(84, 64), 8);
    pad(p, QPointF(22, 60), QPointF(94, 60), 8);
    post(p, QPointF(24, 30), 12);
    frame(p, QPointF(24, 38), QPointF(30, 38), 2.5, darkInk);
    plate(p, QPointF(30, 32), 15);
}

void drawDumbbellRack(QPainter& p)
{
    for (const double x : {112.0, 190.0})
        post(p, QPointF(x, 44), 7);
    for (const double y : {50.0, 72.0})
        frame(p, QPointF(108, y), QPointF(194, y), 3.5, darkInk);
    for (int slot = 0; slot < 6; ++slot) {
        // Three slots to a shelf, held 5 units above it: slot 4 is the second on the lower shelf,
        // at (151, 67).
        const QPointF hand(126 + (slot % 3) * 25, (slot < 3 ? 50.0 : 72.0) - 5);
        dumbbellAt(p, hand, -90);
    }
}

}

void drawGymEquipment(QPainter& painter, const QRectF& box)
{
    QPicture scene;
    QPainter recorder(&scene);
    recorder.setRenderHint(QPainter::Antialiasing);
    drawBenchWithBarbell(recorder);
    drawDumbbellRack(recorder);
    plate(recorder, QPointF(100, floorY - 12), 10);
    recorder.end();

    const QRectF bounds = QRectF(scene.boundingRect()).adjusted(-2, -2, 2, 2);
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    painter.save();
    // Painted before the transform is applied, because this strip is measured in the box's own
    // units.
    painter.fillRect(QRectF(box.left(), box.bottom() - 6, box.width(), 6), QColor(0xd5, 0xdc, 0xe5));
    painter.translate(box.center().x() - bounds.center().x() * scale, box.bottom() - bounds.bottom() * scale);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, scene);
    painter.restore();
}
