#include "PictureLabel.h"

#include "HandlerGuard.h"
#include "JpegResource.h"

#include <QShowEvent>

PictureLabel::PictureLabel(QWidget* parent, const QString& pictureName) : QLabel(parent), m_pictureName(pictureName)
{
}

void PictureLabel::setPictureName(const QString& name)
{
    m_pictureName = name;
    clear();
    if (isVisible())
        showPicture();
}

void PictureLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (!pixmap().isNull() || m_pictureName.isEmpty())
        return;
    guarded([this] { showPicture(); });
}

void PictureLabel::showPicture()
{
    if (m_pictureName.isEmpty())
        return;
    auto found = m_decoded.constFind(m_pictureName);
    if (found == m_decoded.cend())
        found = m_decoded.insert(m_pictureName, pictureAsPixmap(LoadJpegResource(m_pictureName)));
    setPixmap(found.value());
}

QLabel* addPictureLabel(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry)
{
    auto* label = new PictureLabel(parent, resource);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    return label;
}
