#include "PictureLabel.h"

#include "HandlerGuard.h"
#include "JpegResource.h"
#include "PictureTexts.h"

#include <QPainter>
#include <QPaintEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace {

// Kept pictures are RGB888, which the raster engine converts as it draws.
// Drawn a band at a time, a window-sized picture needs no full-size copy and
// no helper threads for that.
constexpr int bandRows = 64;

}

PictureLabel::PictureLabel(QWidget* parent, const QString& pictureName) : QLabel(parent), m_pictureName(pictureName)
{
    setAccessibleDescription(pictureText(pictureName));
}

void PictureLabel::setPictureName(const QString& name)
{
    m_pictureName = name;
    setAccessibleDescription(pictureText(name));
    clear();
    if (isVisible())
        showPicture();
}

void PictureLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // A window restored after being minimised still has its pixmap, so nothing is decoded again.
    if (!pixmap().isNull() || m_pictureName.isEmpty())
        return;
    guarded([this] { showPicture(); });
}

void PictureLabel::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // A window minimised keeps its pictures.
    if (!event->spontaneous()) {
        clear();
        // The label and this hash share the pixmap's data, so both must let go before the memory
        // is freed.
        m_decoded.clear();
    }
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // A 2x picture on a screen of another ratio is scaled as it is drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = shown.devicePixelRatio();
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    const QRect place = QStyle::alignedRect(layoutDirection(), alignment, shown.deviceIndependentSize().toSize(), contentsRect());
    for (int top = 0; top < shown.height(); top += bandRows) {
        const QRect band(0, top, shown.width(), std::min(bandRows, shown.height() - top));
        const QRectF target(QPointF(place.topLeft()) + QPointF(band.topLeft()) / ratio, QSizeF(band.size()) / ratio);
        if (QRectF(event->rect()).intersects(target))
            painter.drawPixmap(target, shown, band);
    }
}

void PictureLabel::showPicture()
{
    if (m_pictureName.isEmpty())
        return;
    auto found = m_decoded.constFind(m_pictureName);
    if (found == m_decoded.cend())
        found = m_decoded.insert(m_pictureName, pictureAsPixmap(decoded()));
    setPixmap(found.value());
}

void PictureLabel::decodeAhead()
{
    if (m_pictureName.isEmpty() || isPictureDecoded())
        return;
    m_aheadName = m_pictureName;
    m_ahead = std::async(std::launch::async, [name = m_pictureName, ratio = screenPictureRatio()] {
        return LoadJpegResource(name, ratio);
    });
}

// The decoder's errors reach the showing, from the thread as from here.
QImage PictureLabel::decoded()
{
    // get() waits for a thread still decoding and rethrows its error. It also leaves the future
    // invalid, so a later showing decodes afresh.
    if (m_ahead.valid() && m_aheadName == m_pictureName)
        return m_ahead.get();
    return LoadJpegResource(m_pictureName);
}

PictureLabel* addPictureLabel(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry)
{
    auto* label = new PictureLabel(parent, resource);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    return label;
}
