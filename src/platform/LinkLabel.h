#pragma once

#include "ClickArea.h"

#include <QLabel>

// A text link: the label shows the text, the click area under it takes the
// clicks and the keyboard and carries the text as its accessible name;
// screen readers meet it as a link.
// Returns the label, for its font, colour and alignment.
inline QLabel* addLinkLabel(ClickArea& area, const QString& text)
{
    area.setLink(true);
    auto* label = new QLabel(text, &area);
    label->setGeometry(area.rect());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
