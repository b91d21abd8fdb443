#include "NumberFormat.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include <cmath>

namespace {

QString withUserSeparator(QString text)
{
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString withDotSeparator(QString text)
{
    // With a comma locale "1,5" becomes "1.5", while a typed "1.5" passes unchanged, so both forms
    // parse.
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(separator, QLatin1String("."));
    return text.trimmed();
}

}

QString NumberFormat::generalDecimal(double value)
{
    // Also catches negative zero, which would otherwise read "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'));
    if (exponentAt >= 0) {
        // "1e+20" -> "1E20", "1.5e-07" -> "1.5E-7"
        QString exponent = text.mid(exponentAt + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(exponentAt) + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return withUserSeparator(text);
}

int NumberFormat::toInteger(const QString& text)
{
    bool ok = false;
    // Fails for empty text and for values outside int too, not just for letters.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw AppError(QCoreApplication::translate("NumberFormat", "'%1' is not a valid integer value").arg(text));
    return value;
}

double NumberFormat::toDouble(const QString& text)
{
    const std::optional<double> value = parseDouble(text);
    if (!value)
        throw invalidFloat(text);
    return *value;
}

std::optional<double> NumberFormat::parseDouble(const QString& text)
{
    bool ok = false;
    const double value = withDotSeparator(text).toDouble(&ok);
    // The finite check turns away "inf" and "nan", which Qt parses successfully.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

AppError NumberFormat::invalidFloat(const QString& text)
{
    return AppError(QCoreApplication::translate("NumberFormat", "'%1' is not a valid floating point value").arg(text));
}

Fixed4 Fixed4::fromDouble(double value)
{
    // Within this bound the value times 10000 still fits a qint64.
    if (!std::isfinite(value) || std::fabs(value) > maxWhole)
        throw AppError(QCoreApplication::translate("NumberFormat", "'%1' is not a valid amount").arg(NumberFormat::generalDecimal(value)));
    // Round the value's 15-digit decimal text rather than the binary value, so
    // 1.23445 (stored a hair below) still counts as a tie.
    const double magnitude = std::fabs(value);
    const int wholeDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // At least five decimals, so the tail below always has a digit to round on; 1075.5 has four
    // whole digits and gets eleven.
    const QString text = QString::number(magnitude, 'f', std::max(15 - wholeDigits, 5));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString decimals = text.mid(dot + 1);
    // For 1.23445 the units are 12344 and the tail starts with 5 followed by zeros: a tie, and
    // 12344 is even, so it stays. 1.23455 gives 12345, which is odd and goes up to 12346.
    qint64 units = text.left(dot).toLongLong() * 10000 + decimals.left(4).toLongLong();
    const QString tail = decimals.mid(4);
    const bool aboveHalf = tail.at(0) > QLatin1Char('5')
        || (tail.at(0) == QLatin1Char('5')
            && std::any_of(tail.cbegin() + 1, tail.cend(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }));
    const bool exactHalf = tail.at(0) == QLatin1Char('5') && !aboveHalf;
    if (aboveHalf || (exactHalf && units % 2 == 1))
        ++units;
    // The sign returns only after rounding, so both signs round alike.
    return Fixed4(value < 0 ? -units : units);
}
