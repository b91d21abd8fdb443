/*
 * A spin box that holds its value only as text. Setting and stepping write the line edit, and
 * reading parses it again, so the number may be missing or out of range at any time. Stepping and
 * the arrows' state allow for both cases.
 */
#include "TypedNumberBox.h"

#include "NumberFormat.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>

TypedNumberBox::TypedNumberBox(QWidget* parent) : QAbstractSpinBox(parent) {}

void TypedNumberBox::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void TypedNumberBox::setValue(double value)
{
    lineEdit()->setText(QLocale().toString(value, 'f', m_decimals));
}

std::optional<double> TypedNumberBox::typedNumber() const
{
    return NumberFormat::parseDouble(text());
}

void TypedNumberBox::stepBy(int steps)
{
    // Text that is no number counts as the minimum, and only the result is clamped. With the range
    // 0 to 99 and step 1, 150 stepped down is 149, stored as 99.
    setValue(std::clamp(typedNumber().value_or(m_minimum) + steps * m_step, m_minimum, m_maximum));
    selectAll();
}

// Every text stands, whole: the reader of the box judges it.
QValidator::State TypedNumberBox::validate(QString& /*input*/, int& /*pos*/) const
{
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TypedNumberBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    const std::optional<double> number = typedNumber();
    if (!number)
        return StepNone;
    // Each side is tested by itself: a typed 150 over a maximum of 99 can still step down, but not
    // up.
    StepEnabled enabled = StepNone;
    if (*number < m_maximum)
        enabled |= StepUpEnabled;
    if (*number > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QVariant TypedNumberBox::valueProperty() const
{
    const std::optional<double> number = typedNumber();
    // An invalid variant stands for text that is no number, so it is not mistaken for 0.
    return number ? QVariant(*number) : QVariant();
}
