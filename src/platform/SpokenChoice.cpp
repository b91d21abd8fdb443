/*
 * Keeps the accessible name of a combo box's caption in step with the chosen text, and announces a
 * new choice while the box has the keyboard and its list is closed.
 */
#include "SpokenChoice.h"

#include "Announcer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

void nameAfterChoice(QLabel& caption, const QString& spokenCaption, const QComboBox& box)
{
    caption.setAccessibleName(QCoreApplication::translate("SpokenValue", "%1: %2").arg(spokenCaption, box.currentText()));
}

}

void speakChoice(QComboBox& box, QLabel& caption, const QString& spokenCaption)
{
    caption.setBuddy(&box);
    nameAfterChoice(caption, spokenCaption, box);
    // With the caption as context, the connection ends when either object is destroyed, so the
    // captured references are not used after that.
    QObject::connect(&box, &QComboBox::currentIndexChanged, &caption, [&box, &caption, spokenCaption] {
        nameAfterChoice(caption, spokenCaption, box);
        if (box.hasFocus() && !box.view()->isVisible())
            Announcer::say(box, box.currentText());
    });
}
