/*
 * Keeps weighings in the table BodyWeight and reads them back, in pounds and inches; shownWeight
 * turns pounds into the user's unit for display. save checks the entry before it writes, so a
 * refused one leaves the table untouched.
 */
#include "BodyWeight.h"

#include "AppError.h"
#include "Bmi.h"
#include "NumberFormat.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <cmath>

void BodyWeight::save(Tdm1& store, const Entry& entry)
{
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(entry.pounds >= lightestPounds && entry.pounds <= heaviestPounds))
        throw AppError(QCoreApplication::translate("BodyWeight", "A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg)."));
    if (!(entry.inches > 0))
        throw AppError(QCoreApplication::translate("BodyWeight", "Please select a valid height!"));
    store.execute(QStringLiteral("INSERT OR REPLACE INTO BodyWeight (WeighDate, Pounds, Inches) VALUES (?, ?, ?)"),
                  {storeDate(entry.day), entry.pounds, entry.inches});
}

QList<BodyWeight::Entry> BodyWeight::entries(const Tdm1& store)
{
    QList<Entry> entries;
    // ISO dates sort as text in the order of the days.
    store.forEachRow(QStringLiteral("SELECT WeighDate, Pounds, Inches FROM BodyWeight ORDER BY WeighDate"), {},
                     [&](const QSqlQuery& row) {
                         entries.append({QDate::fromString(row.value(0).toString(), Qt::ISODate), row.value(1).toDouble(),
                                         row.value(2).toDouble()});
                     });
    return entries;
}

void BodyWeight::remove(Tdm1& store, QDate day)
{
    store.execute(QStringLiteral("DELETE FROM BodyWeight WHERE WeighDate = ?"), {storeDate(day)});
}

qint64 BodyWeight::bmiOf(const Entry& entry)
{
    return Bmi::bmiOf(entry.pounds, entry.inches);
}

QString BodyWeight::shownWeight(double pounds, WeightUnit unit)
{
    const double shown = unit == WeightUnit::kilograms ? pounds * WeightUnits::kilogramsPerPound : pounds;
    // Rounded before formatting, so that a converted 69.99999 shows as 70: times 10 it rounds to
    // 700, then / 10.
    return NumberFormat::generalDecimal(std::round(shown * 10) / 10);
}
