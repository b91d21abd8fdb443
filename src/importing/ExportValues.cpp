/*
 * Turns the text cells of an export into numbers, durations, units and dates. An empty cell gives
 * no value where a number or duration is read; a cell that cannot be read throws RowSkipped with a
 * translated reason, which a caller can catch for each row. number does the basic parsing for
 * wholeNumber and for durations given as plain seconds. DateReader also keeps its outcome for the
 * last cell, a date or a refusal, so a run of equal cells is parsed once.
 */
#include "ExportValues.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Being noreturn, it can end a function that returns a value, as in weightUnit.
[[noreturn]] void skip(const QString& reason)
{
    throw RowSkipped{reason};
}

const QDate earliestDay(1970, 1, 1);

int capturedInt(const QRegularExpressionMatch& match, int group)
{
    // A group that took no part in the match reads as 0, so hours or seconds left out count as
    // zero.
    return match.capturedView(group).toInt();
}

void addMonthNames(QHash<QString, int>& months, const QLocale& locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            // Some languages spell a month differently in a date and on its own, so both forms go
            // in. The final dot is cut because the pattern for named months leaves it out of its
            // capture.
            for (QString name : {locale.monthName(month, form), locale.standaloneMonthName(month, form)}) {
                name = name.toLower();
                if (name.endsWith(QLatin1Char('.')))
                    name.chop(1);
                months.insert(name, month);
            }
        }
    }
}

}

namespace ExportValues {

QString unreadableNumber()
{
    return QCoreApplication::translate("WorkoutFile", "unreadable number");
}

QString unknownUnit()
{
    return QCoreApplication::translate("WorkoutFile", "unknown unit");
}

std::optional<double> number(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A comma is taken as the decimal sign only if there is no dot: "82,5" is 82.5, while
    // "1,234.5" keeps its comma and is refused.
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        skip(unreadableNumber());
    return value;
}

std::optional<int> wholeNumber(const QString& cell)
{
    const std::optional<double> value = number(cell);
    // "8.0" passes as 8 and "8.5" is refused; the upper limit keeps the conversion to int in
    // range.
    if (value && (*value != std::trunc(*value) || *value > 1e9))
        skip(unreadableNumber());
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

std::optional<int> seconds(const QString& cell)
{
    static const QRegularExpression clock(QStringLiteral("^(?:(\\d+):)?(\\d{1,2}):(\\d{2})$"));
    static const QRegularExpression parts(QStringLiteral("^(?:(\\d+)\\s*h)?\\s*(?:(\\d+)\\s*m(?:in)?)?\\s*(?:(\\d+)\\s*s)?$"));
    const QString text = cell.trimmed();
    // Must come before the patterns: every part of the second is optional, so it would match empty
    // text and give 0 seconds instead of none.
    if (text.isEmpty())
        return std::nullopt;
    // Both patterns number their groups hours, minutes, seconds, so one formula serves: "1:05:30"
    // gives 3600 + 300 + 30 = 3930, and "1h 5m" gives 3900.
    for (const QRegularExpression* form : {&clock, &parts}) {
        const QRegularExpressionMatch match = form->match(text);
        if (match.hasMatch())
            return capturedInt(match, 1) * 3600 + capturedInt(match, 2) * 60 + capturedInt(match, 3);
    }
    const std::optional<double> plain = number(text);
    // number cannot come back empty here, as the text is not empty; it gives a value or throws.
    // "90.5" rounds to 91.
    return int(std::lround(*plain));
}

WeightUnit weightUnit(const QString& cell)
{
    const QString unit = cell.trimmed().toLower();
    if (unit == u"kg" || unit == u"kgs")
        return WeightUnit::kilograms;
    if (unit == u"lb" || unit == u"lbs")
        return WeightUnit::pounds;
    skip(unknownUnit());
}

// The factor to multiply a distance by: 3 miles are 3 * 1609.344 = 4828.032 meters.
double metersPer(const QString& unitCell)
{
    static const QHash<QString, double> perUnit{
        {QStringLiteral("m"), 1},          {QStringLiteral("meters"), 1},   {QStringLiteral("metres"), 1},
        {QStringLiteral("km"), 1000},      {QStringLiteral("kms"), 1000},   {QStringLiteral("mi"), 1609.344},
        {QStringLiteral("miles"), 1609.344}, {QStringLiteral("mile"), 1609.344}, {QStringLiteral("ft"), 0.3048},
        {QStringLiteral("feet"), 0.3048},  {QStringLiteral("yd"), 0.9144},  {QStringLiteral("yards"), 0.9144},
    };
    const auto found = perUnit.constFind(unitCell.trimmed().toLower());
    if (found == perUnit.cend())
        skip(unknownUnit());
    return *found;
}

DateReader::DateReader()
{
    // English names first, then those of the default locale, which win where the same name stands
    // for another month.
    addMonthNames(m_months, QLocale::c());
    addMonthNames(m_months, QLocale());
}

QDateTime DateReader::dateTime(const QString& cell)
{
    // A null m_lastCell compares equal to an empty cell. Without the second test, an empty first
    // cell would be answered with a result never worked out.
    if (cell != m_lastCell || m_lastCell.isNull()) {
        m_lastCell = cell;
        m_lastSkip.reset();
        try {
            m_lastDateTime = checked(cell);
        } catch (const RowSkipped& skip) {
            // The refusal is kept as well, so each further row with this cell is skipped for the
            // same reason without parsing.
            m_lastSkip = skip;
        }
    }
    if (m_lastSkip)
        throw *m_lastSkip;
    return m_lastDateTime;
}

QDateTime DateReader::checked(const QString& cell) const
{
    const std::optional<QDateTime> when = written(cell.trimmed());
    if (!when || !when->isValid())
        skip(QCoreApplication::translate("WorkoutFile", "unreadable date"));
    if (when->date() < earliestDay)
        skip(QCoreApplication::translate("WorkoutFile", "date before 1970"));
    // Only the day is compared, so a later hour today still passes.
    if (when->date() > Clock::current().today())
        skip(QCoreApplication::translate("WorkoutFile", "date in the future"));
    return *when;
}

std::optional<QDateTime> DateReader::written(const QString& cell) const
{
    // 2025-07-23, 2025-07-23 19:16:49, 2025-07-23 7:16:49 PM
    static const QRegularExpression numeric(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?[\\s\\x{202F}]*(?:([AaPp])\\.?[Mm]\\.?)?)?$"));
    // 22 Dec 2025, 08:00
    static const QRegularExpression named(QStringLiteral(
        "^(\\d{1,2})\\.?\\s+([^\\d\\s,]+?)\\.?\\s+(\\d{4}),?\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (const QRegularExpressionMatch match = numeric.match(cell); match.hasMatch()) {
        year = capturedInt(match, 1);
        month = capturedInt(match, 2);
        day = capturedInt(match, 3);
        // A cell with a date alone leaves these groups empty and so means midnight.
        hour = capturedInt(match, 4);
        minute = capturedInt(match, 5);
        second = capturedInt(match, 6);
        if (match.hasCaptured(7)) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // 12 becomes 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM is 12 and 7 PM is
            // 19.
            hour = hour % 12 + (match.capturedView(7).compare(u"p", Qt::CaseInsensitive) == 0 ? 12 : 0);
        }
    } else if (const QRegularExpressionMatch match = named.match(cell); match.hasMatch()) {
        day = capturedInt(match, 1);
        // An unknown month name gives 0, which the check of the date below refuses.
        month = m_months.value(match.captured(2).toLower());
        year = capturedInt(match, 3);
        hour = capturedInt(match, 4);
        minute = capturedInt(match, 5);
        second = capturedInt(match, 6);
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime when(date, time);
    // If clocks jump from 2:00 to 3:00 and 2:30 comes out invalid, the last line adds two and a
    // half hours to midnight, which reads 3:30.
    if (when.isValid())
        return when;
    // A time the clocks skipped as they went forward: as long after the day's start.
    return date.startOfDay().addSecs(QTime(0, 0).secsTo(time));
}

}
