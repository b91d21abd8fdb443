/*
 * Works out training zones in fixed point: a resting rate and ages go in, rows of text come out.
 * zoneTable calls zoneRow for each listed age, which takes its maximum from maxRate and its limits
 * from bound, and turns them into whole numbers with shown. bound and shown both round through
 * divideHalfToEven.
 */
#include "HeartRateZones.h"

#include "AppError.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr qint64 unitsPerWhole = 10000;
// Far above any heart rate, and small enough that no product overflows.
constexpr double largestRestingRate = 1e9;

// numerator / denominator to the nearest whole number, ties to even.
qint64 divideHalfToEven(qint64 numerator, qint64 denominator)
{
    // C++ division cuts towards zero, so the correction steps away from it. 1275000 / 10000 gives
    // 127 with remainder 5000, a tie, and the odd 127 becomes 128; 1525000 stays at the even 152.
    // The denominator must be positive.
    qint64 quotient = numerator / denominator;
    const qint64 twiceRemainder = 2 * std::abs(numerator % denominator);
    const qint64 away = numerator < 0 ? -1 : 1;
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

QString zone(qint64 lower, qint64 upper)
{
    return QStringLiteral("%1-%2").arg(lower).arg(upper);
}

}

Fixed4 HeartRateZones::maxRate(int age)
{
    const long double rate = 214.0L - 0.8L * age;
    return Fixed4::fromDouble(static_cast<double>(rate));
}

Fixed4 HeartRateZones::bound(Fixed4 maxRate, Fixed4 resting, int tenths)
{
    // Negative when the resting rate is above the maximum; the bounds then fall as tenths grows.
    const Fixed4 reserve = maxRate - resting;
    return resting + Fixed4::fromUnits(divideHalfToEven(reserve.units() * tenths, 10));
}

qint64 HeartRateZones::shown(Fixed4 amount)
{
    return divideHalfToEven(amount.units(), unitsPerWhole);
}

Fixed4 HeartRateZones::restingRate(const QString& text)
{
    double rate = defaultRestingRate;
    try {
        rate = NumberFormat::toDouble(text);
    } catch (const AppError&) {
        // Not a number: the default, without a message.
    }
    // At the limit the reserve is about 1e13 units, and times 10 about 1e14, well within qint64.
    if (std::fabs(rate) > largestRestingRate)
        throw AppError(QCoreApplication::translate("HeartRateZones", "'%1' is too large for a heart rate").arg(text));
    return Fixed4::fromDouble(rate);
}

int HeartRateZones::ageRow(int age)
{
    // The division cuts towards zero, so 11 to 14 would also give row 1; callers must refuse ages
    // under 15 first.
    return (age - firstAge) / ageStep + 1;
}

QStringList HeartRateZones::zoneRow(int age, Fixed4 resting)
{
    const Fixed4 maximum = maxRate(age);
    QStringList row{QString::number(age), QString::number(shown(maximum))};
    qint64 lower = shown(bound(maximum, resting, 5));
    for (int tenths = 6; tenths <= 10; ++tenths) {
        const qint64 upper = shown(bound(maximum, resting, tenths));
        row << zone(lower, upper);
        // Neighbouring zones share a bound: 128-140 is followed by 140-152.
        lower = upper;
    }
    return row;
}

QList<QStringList> HeartRateZones::zoneTable(Fixed4 resting)
{
    QList<QStringList> rows;
    for (int age = firstAge; age <= lastAge; age += ageStep)
        rows << zoneRow(age, resting);
    return rows;
}

qint64 HeartRateZones::beatsPerMinute(qint64 beatsIn15Seconds)
{
    return beatsIn15Seconds * 4;
}
