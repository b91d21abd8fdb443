/*
 * Builds a page around a single picture label, either centred by a layout or placed at a given
 * point. Both constructors get the label from pictureLabel, which sets its name and fixed size.
 */
#include "PicturePage.h"

#include "HandlerGuard.h"
#include "JpegResource.h"
#include "PictureLabel.h"

#include <QGridLayout>

namespace {

// Sized from the picture's header; decoded when the page is first shown.
QLabel* pictureLabel(const QString& pictureName, QWidget* parent)
{
    auto* label = new PictureLabel(parent, pictureName);
    // The object name is the picture name in lower case: INTERACTIVE becomes interactive.
    label->setObjectName(pictureName.toLower());
    guarded([&] { label->setFixedSize(jpegResourceSize(pictureName)); });
    return label;
}

}

PicturePage::PicturePage(const QString& objectName, const QString& pictureName, QWidget* parent)
    : QWidget(parent), m_picture(pictureLabel(pictureName, this))
{
    setObjectName(objectName);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 0, 0, Qt::AlignCenter);
}

PicturePage::PicturePage(const QString& objectName, const QString& pictureName, QPoint place, QWidget* parent)
    : QWidget(parent), m_picture(pictureLabel(pictureName, this))
{
    setObjectName(objectName);
    // This page has no layout, since one would move the label away from the given place.
    m_picture->move(place);
}
