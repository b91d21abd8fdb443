#pragma once

#include "NumberFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

// Training heart-rate zones by the heart-rate reserve: each zone bound is the
// resting rate plus a share of (maximum rate - resting rate). Amounts are
// four-decimal fixed point, every product rounded half to even. These rules
// know no window.
namespace HeartRateZones {

constexpr int firstAge = 15;
constexpr int lastAge = 100;
constexpr int ageStep = 5;
constexpr int ageRowCount = (lastAge - firstAge) / ageStep + 1;  // 18
// A resting rate that does not parse as a number.
constexpr double defaultRestingRate = 60.0;

// 214 - 0.8 x age: 202 at 15, 190 at 30, 134 at 100.
Fixed4 maxRate(int age);

// resting + tenths/10 x (maxRate - resting), for the shares 5..10 tenths.
//   bound(190, 65, 5) -> 127.5   bound(190, 65, 7) -> 152.5
Fixed4 bound(Fixed4 maxRate, Fixed4 resting, int tenths);

// The nearest whole number, ties to even: 127.5 -> 128, 152.5 -> 152, 190 -> 190.
qint64 shown(Fixed4 amount);

// The resting rate typed by the user: a decimal number, or 60 when the text
// is none. Throws AppError for a number too large for the table's arithmetic.
Fixed4 restingRate(const QString& text);

// The table row of an age of 15 or over, counting the age rows from 1:
// the row of the largest listed age not above it (33 -> 4, the row of 30).
int ageRow(int age);

// One row of the table: age, maxHR, then the five zones "lower-upper".
//   resting 65, age 30 -> 30 | 190 | 128-140 | 140-152 | 152-165 | 165-178 | 178-190
QStringList zoneRow(int age, Fixed4 resting);

// The 18 rows for the ages 15, 20, ..., 100.
QList<QStringList> zoneTable(Fixed4 resting);

// beats per minute from the beats counted in fifteen seconds.
qint64 beatsPerMinute(qint64 beatsIn15Seconds);

}
