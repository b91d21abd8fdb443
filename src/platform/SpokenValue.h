#pragma once

#include <QCoreApplication>
#include <QLabel>

// A label that shows a value: screen readers meet it as "caption: value"
// rather than a bare number, and hear the name change with the value.
inline void showSpokenValue(QLabel& label, const QString& caption, const QString& value)
{
    label.setText(value);
    // A countdown shows the same value at several ticks: tell only changes.
    //: A value label's name for screen readers: its caption, then its value.
    const QString name = QCoreApplication::translate("SpokenValue", "%1: %2").arg(caption, value);
    if (label.accessibleName() != name)
        label.setAccessibleName(name);
}
