#pragma once

#include <QString>

#include <optional>

// A number the user typed into a named field, checked before anything is
// stored: a number from 0 to `limit` (above 0 when `mustBePositive`), or an
// AppError whose message names the field. Empty, not a number, not finite,
// negative and over the limit are refused alike.
double enteredValue(const QString& text, const QString& field, double limit, bool mustBePositive = false);
// The same, but an empty text is no value.
std::optional<double> optionalEnteredValue(const QString& text, const QString& field, double limit, bool mustBePositive = false);
