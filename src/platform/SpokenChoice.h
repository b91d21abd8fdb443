#pragma once

class QComboBox;
class QLabel;
class QString;

// A closed combo box as screen readers should meet it: "caption: choice",
// and each new choice heard. On Linux Qt 6.4 publishes such a box's current
// text as its name and offers no selection, so Orca speaks either the box's
// label or its choice, and nothing when the choice changes: the caption
// becomes the box's label (its buddy), named after the choice, and a choice
// made while the box has the keyboard is said (the open list speaks itself).
void speakChoice(QComboBox& box, QLabel& caption, const QString& spokenCaption);
