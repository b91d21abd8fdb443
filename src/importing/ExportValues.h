#pragma once

#include "WeightUnits.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// The cells of other trackers' exports read as values. An empty cell is none;
// a cell that cannot be read throws RowSkipped, which leaves its row out of
// the import and counts it under the reason.
struct RowSkipped {
    QString reason;
};

namespace ExportValues {

// "102.5", "102,5" (a decimal comma); never below zero.
std::optional<double> number(const QString& cell);
// A count such as reps: "8", also "8.0".
std::optional<int> wholeNumber(const QString& cell);
// Seconds from "95", "29m", "1h 5m", "45s", "1:05:00" or "5:00".
std::optional<int> seconds(const QString& cell);
// "kg", "kgs", "lb", "lbs", in any case.
WeightUnit weightUnit(const QString& cell);
// Metres per one of "km", "mi", "m", ... in any case.
double metersPer(const QString& unitCell);

QString unreadableNumber();
QString unknownUnit();

// Session dates as the trackers write them, between 1970 and today
// (Clock::current()): "2025-07-23 19:16:49", a 12-hour "2025-07-23 7:16:49 PM"
// (with U+202F or a space before the PM), "2025-07-23", and "22 Dec 2025, 08:00"
// with the month named in English or in the desktop's language.
class DateReader {
public:
    DateReader();
    QDateTime dateTime(const QString& cell);

private:
    QDateTime checked(const QString& cell) const;
    std::optional<QDateTime> written(const QString& cell) const;
    QHash<QString, int> m_months;  // lower case, without a closing dot
    // A session's rows repeat its date, and a local time costs the time
    // zone's look-up: the last cell's answer is kept.
    QString m_lastCell;
    QDateTime m_lastDateTime;
    std::optional<RowSkipped> m_lastSkip;
};

}
