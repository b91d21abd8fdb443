#include "StoreExport.h"

#include "CsvReader.h"
#include "WholeFile.h"
#include "data1.h"

#include <QSqlRecord>

namespace {

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return {};
    // Calories are fractional; "." always, whatever the user's separator.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

void writeCsv(const QString& path, const QStringList& header, const QList<QSqlRecord>& rows)
{
    QByteArray text("\xEF\xBB\xBF");
    text += Csv::formatLine(header).toUtf8() + "\r\n";
    for (const QSqlRecord& row : rows) {
        QStringList fields;
        for (int column = 0; column < row.count(); ++column)
            fields << fieldText(row.value(column));
        text += Csv::formatLine(fields).toUtf8() + "\r\n";
    }
    WholeFile file(path);
    file.write(text);
    file.commit();
}

}

namespace StoreExport {

void writeWorkouts(const Tdm1& store, const QString& path)
{
    const auto rows = store.select(QStringLiteral(
        "SELECT Days.WorkOutDate, Days.Description, Workouts.Description, WorkoutHistory.Weight, "
        "       (SELECT Notes FROM NOtes WHERE NOtes.WID = Days.ID ORDER BY NoteID LIMIT 1), "
        "       Workouts.Reps, Workouts.Time "
        "FROM vwWorkOuts AS Days "
        "LEFT JOIN WorkoutHistory ON WorkoutHistory.WorkoutID = Days.ID "
        "LEFT JOIN Workouts ON Workouts.ID = WorkoutHistory.ExerciseID "
        "ORDER BY Days.WorkOutDate, Days.ID, WorkoutHistory.HistoryID"));
    writeCsv(path,
             {QStringLiteral("Date"), QStringLiteral("Goal"), QStringLiteral("Exercise"), QStringLiteral("Weight"),
              QStringLiteral("Note"), QStringLiteral("Current Reps"), QStringLiteral("Current Time")},
             rows);
}

void writeFoodDiary(const Tdm1& store, const QString& path)
{
    const auto rows = store.select(QStringLiteral(
        "SELECT Itemdate, Type, Item_Desc, Item_Code, Calories FROM CalCounter "
        "ORDER BY Itemdate, CASE Type WHEN 'BREAKFAST' THEN 1 WHEN 'LUNCH' THEN 2 WHEN 'DINNER' THEN 3 "
        "                             WHEN 'SNACKS' THEN 4 ELSE 5 END, ItemID"));
    writeCsv(path,
             {QStringLiteral("Date"), QStringLiteral("Meal"), QStringLiteral("Food"), QStringLiteral("Food Code"),
              QStringLiteral("Calories")},
             rows);
}

}
