/*
 * Turns today's rows of the history view into ready texts, flags and picture names for the grid.
 * readTodaySheet takes the day's ID, date and type from the first row, then passes each record
 * through rowFrom, which fills the amount columns, and describeColumn3, which needs the row's
 * position and the kind of day. The type must therefore be known before the loop starts.
 */
#include "TodaySheet.h"

#include "data1.h"

#include <QCoreApplication>
#include <QSqlRecord>


namespace {

// Column 1 and 2: sets and weight, or minutes for an exercise done by time.
void describeAmount(SheetRow& row)
{
    // Compared as text, so anything but exactly "0", an empty value included, is treated as sets.
    if (row.reps != QLatin1String("0")) {
        row.setsText = QCoreApplication::translate("TodaySheet", "3 Sets of %1 reps each").arg(row.reps);
        // Weights of 0 and below leave weightText empty.
        if (row.weight > 0)
            row.weightText = (row.unit == WeightUnit::pounds ? QCoreApplication::translate("TodaySheet", "%1 Lbs")
                                                             : QCoreApplication::translate("TodaySheet", "%1 kg"))
                                 .arg(WeightUnits::shownNumber(row.weight, row.unit));

    } else {
        row.setsText = QCoreApplication::translate("TodaySheet", "%1 mins").arg(row.time);
    }
    row.isWeightRed = row.weight == 1;
}

// Column 3 of row n (1-based) of count: the hint where no promotion blocks
// it, the promotions on the first row and on a body-building day's last.
void describeColumn3(SheetRow& row, int n, int count, bool isBodyBuildingDay)
{
    const bool isLast = n == count;
    // Of five rows, rows 2 to 4 can carry the hint on any day, and row 5 only when the day is not
    // a body-building one.
    const bool hintFits = (n > 1 && !isLast) || (isLast && !isBodyBuildingDay);
    row.hasFirstDayHint = row.weight == 1 && hintFits;
    if (n == 1)
        row.promoPicture = isBodyBuildingDay ? SheetTexts::bodyBuildingTop : SheetTexts::otherTop;
    // Comes after the first-row case on purpose of order: on a body-building day with a single
    // row, that row is both first and last and ends with this picture.
    if (isLast && isBodyBuildingDay)
        row.promoPicture = SheetTexts::bodyBuildingEnd;
}

SheetRow rowFrom(const QSqlRecord& record, WeightUnit unit)
{
    SheetRow row;
    row.unit = unit;
    // Position 1 is the second column of the SELECT in readTodaySheet, so the two must change
    // together.
    row.exerciseId = record.value(1).toInt();
    row.description = record.value(QStringLiteral("Description")).toString();
    row.reps = record.value(QStringLiteral("Reps")).toString();
    row.weight = record.value(QStringLiteral("Weight")).toInt();
    row.time = record.value(QStringLiteral("Time")).toInt();
    describeAmount(row);
    return row;
}

}

bool isBodyBuildingType(const QString& type)
{
    return type.contains(QLatin1String("bodybuilding"), Qt::CaseInsensitive);
}

TodaySheet readTodaySheet(const Tdm1& store, QDate today, WeightUnit unit)
{
    // Columns 0 and 1 are "MyWorkOuts.ID" and "WorkOuts.ID", named with the dot.
    const QList<QSqlRecord> records = store.select(
        QStringLiteral("SELECT \"MyWorkOuts.ID\", \"WorkOuts.ID\", WorkOutDate, Description, Type, Reps, Weight, Time "
                       "FROM vwHistory WHERE WorkOutDate = ?"),
        {storeDate(today)});
    TodaySheet sheet;
    // A day without rows gives the default sheet: ID 0, no type and no rows.
    if (records.isEmpty())
        return sheet;
    const QSqlRecord& first = records.first();
    sheet.todayWorkoutID = first.value(0).toInt();
    sheet.firstDate = first.value(QStringLiteral("WorkOutDate")).toString();
    sheet.firstType = first.value(QStringLiteral("Type")).toString();
    // The first row decides for the whole day, even if later rows have another type.
    sheet.isBodyBuildingDay = isBodyBuildingType(sheet.firstType);
    for (const QSqlRecord& record : records) {
        SheetRow row = rowFrom(record, unit);
        // The row is not yet in the list, so its size plus one is this row's 1-based number.
        describeColumn3(row, int(sheet.rows.size()) + 1, int(records.size()), sheet.isBodyBuildingDay);
        sheet.rows << row;
    }
    return sheet;
}

QString SheetTexts::firstDayHint()
{
    return QCoreApplication::translate("SheetTexts",
                                       "This program will automatically increase weight for you, but for the 1st day "
                                       "you must input the amount of weight you can comfortably lift for 10 reps. "
                                       "Please change the 1 to this weight amount, you only have to do this once.");
}
