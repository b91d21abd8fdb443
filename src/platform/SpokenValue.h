#pragma once

#include <QLabel>

// A label that shows a value: screen readers meet it as "caption: value"
// rather than a bare number, and hear the name change with the value.
inline void showSpokenValue(QLabel& label, const QString& caption, const QString& value)
{
    label.setText(value);
    label.setAccessibleName(caption + QStringLiteral(": ") + value);
}
