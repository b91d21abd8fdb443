/*
 * Turns a typed text into a number within limits or throws a message naming the field and the
 * range; the optional form only adds the blank case.
 */
#include "EnteredValue.h"

#include "AppError.h"
#include "NumberFormat.h"

#include <QCoreApplication>

#include <cmath>

double enteredValue(const QString& text, const QString& field, double limit, bool mustBePositive)
{
    const std::optional<double> value = NumberFormat::parseDouble(text.trimmed());
    // The limit itself passes: with a limit of 100, 100 is accepted and 100.5 refused. Testing
    // value first guards the dereferences after it.
    const bool inRange = value && std::isfinite(*value) && *value <= limit && (mustBePositive ? *value > 0.0 : *value >= 0.0);
    if (!inRange) {
        const QString lowest = mustBePositive ? QCoreApplication::translate("EnteredValue", "above 0")
                                              : QCoreApplication::translate("EnteredValue", "from 0");
        throw AppError(QCoreApplication::translate("EnteredValue", "%1 must be a number %2 up to %3.")
                           .arg(field, lowest, NumberFormat::generalDecimal(limit)));
    }
    return *value;
}

std::optional<double> optionalEnteredValue(const QString& text, const QString& field, double limit, bool mustBePositive)
{
    // Spaces alone count as empty; other text that is no number still throws.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return enteredValue(text, field, limit, mustBePositive);
}
