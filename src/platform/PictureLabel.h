#pragma once

#include "HandlerGuard.h"
#include "JpegResource.h"

#include <QLabel>
#include <QPixmap>

// A label showing one of the compiled-in pictures at a fixed place, as the
// windows' backgrounds and drawn bars are. A missing picture is reported and
// leaves the label empty, so the window still works.
inline QLabel* addPictureLabel(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    guarded([&] { label->setPixmap(QPixmap::fromImage(LoadJpegResource(resource))); });
    return label;
}
