#pragma once

#include <QPushButton>

// A push button found by `objectName`, whose caption is also its accessible name.
inline QPushButton* namedButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    return button;
}
