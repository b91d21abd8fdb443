#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class AppError;

// Number texts as the user sees and types them.
namespace NumberFormat {

// The general decimal form: the shortest text with at most 15 significant
// digits, no thousands separator, no trailing zeros, the user's decimal
// separator (shown here with "."):
//   1075.5 -> "1075.5"   717.0 -> "717"   16.665 -> "16.665"
//   0.1 + 0.2 -> "0.3"   -2.5 -> "-2.5"   0.0 -> "0"   1e20 -> "1E20"
QString generalDecimal(double value);

// The standard conversions. They accept the user's decimal separator and "."
// and throw AppError:
//   toInteger("abc") -> "'abc' is not a valid integer value"
//   toDouble("abc")  -> "'abc' is not a valid floating point value"
int toInteger(const QString& text);
double toDouble(const QString& text);
// toDouble without the error: nullopt for a text that is no finite number.
std::optional<double> parseDouble(const QString& text);
// The error toDouble throws for `text`.
AppError invalidFloat(const QString& text);

}

// A fixed-point amount with four decimals, stored as a whole number of
// ten-thousandths; conversions from floating point round half to even:
//   1.23445 -> 1.2344   1.23455 -> 1.2346   -0.00005 -> 0   2.5 -> 2.5
// Amounts beyond +-922337203685477 (and NaN, infinity) throw AppError
// "'1E20' is not a valid amount".
class Fixed4 {
public:
    static constexpr double maxWhole = 922337203685477.0;

    constexpr Fixed4() = default;
    static Fixed4 fromDouble(double value);
    static constexpr Fixed4 fromUnits(qint64 units) { return Fixed4(units); }

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / 10000.0; }
    QString toString() const { return NumberFormat::generalDecimal(toDouble()); }

    constexpr Fixed4 operator+(Fixed4 other) const { return Fixed4(m_units + other.m_units); }
    constexpr Fixed4 operator-(Fixed4 other) const { return Fixed4(m_units - other.m_units); }
    Fixed4& operator+=(Fixed4 other) { m_units += other.m_units; return *this; }
    Fixed4& operator-=(Fixed4 other) { m_units -= other.m_units; return *this; }
    constexpr bool operator==(const Fixed4&) const = default;

private:
    constexpr explicit Fixed4(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};
