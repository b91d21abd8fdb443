#pragma once

#include "WeightUnits.h"

#include <QDate>
#include <QList>
#include <QString>

class Tdm1;

// The body weight over time: one weight a day in the table BodyWeight, kept
// in pounds with the height it was weighed at, in inches, as the BMI page
// computes with them. These rules know no window.
namespace BodyWeight {

// Outside these the store refuses a weight.
constexpr double lightestPounds = 50;
constexpr double heaviestPounds = 1000;

struct Entry {
    QDate day;
    double pounds = 0;
    double inches = 0;
    bool operator==(const Entry&) const = default;
};

// Keeps `entry` as its day's weight, in place of one stored earlier that
// day. Throws AppError with the user's text for a weight outside
// lightestPounds..heaviestPounds or a height that is not positive. Writes.
void save(Tdm1& store, const Entry& entry);
// Every entry, oldest first.
QList<Entry> entries(const Tdm1& store);
// Drops the day's entry; a day without one is left as it is. Writes.
void remove(Tdm1& store, QDate day);

// The entry's body-mass index by the BMI page's own rule (whole numbers).
qint64 bmiOf(const Entry& entry);

// A weight as the windows show it, in `unit` to 0.1: 154.3236 lb -> "154.3" or "70".
QString shownWeight(double pounds, WeightUnit unit);

}
