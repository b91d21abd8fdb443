#include "PicturePage.h"

#include "HandlerGuard.h"
#include "JpegResource.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

QLabel* pictureLabel(const QString& pictureName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(pictureName.toLower());
    guarded([&] {
        const QPixmap picture = QPixmap::fromImage(LoadJpegResource(pictureName));
        label->setPixmap(picture);
        label->setFixedSize(picture.size());
    });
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
    m_picture->move(place);
}
