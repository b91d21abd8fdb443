#include "StoreExport.h"

#include "CsvReader.h"
#include "StoreRow.h"
#include "WeightUnits.h"
#include "WholeFile.h"
#include "data1.h"

#include <cmath>

namespace {

// A text a spreadsheet would take for a formula (or that hides one behind a
// tab or a carriage return) gets a leading quote, which the spreadsheet
// shows as text.
void appendText(QByteArray& line, QByteArrayView utf8)
{
    static constexpr QByteArrayView formulaStarts("=+-@\t\r");
    if (!utf8.isEmpty() && formulaStarts.contains(utf8.front()))
        Csv::appendField(line, '\'' + utf8.toByteArray());
    else
        Csv::appendField(line, utf8);
}

// Calories are fractional: "." always, whatever the user's separator. Qt
// pads a whole number's fifteen digits through its slow exact path; below
// 10^15 a whole number prints the same as the integer it is.
void appendReal(QByteArray& line, double value)
{
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        line += QByteArray::number(qint64(value));
    else
        line += QByteArray::number(value, 'g', 15);
}

// A number as it is; anything else as guarded text. `kind` is read before
// any other access to the value, since SQLite may convert it meanwhile.
void appendValue(QByteArray& line, const StoreRow& row, int column, StoreRow::Kind kind)
{
    switch (kind) {
    case StoreRow::Kind::Null:
        break;
    case StoreRow::Kind::Real:
        appendReal(line, row.real(column));
        break;
    case StoreRow::Kind::Integer:
        line += row.text(column);
        break;
    case StoreRow::Kind::Text:
        appendText(line, row.text(column));
        break;
    }
}

void appendCell(QByteArray& line, const StoreRow& row, int column)
{
    appendValue(line, row, column, row.kind(column));
}

struct Column {
    QByteArray header;
    void (*cell)(QByteArray& line, const StoreRow& row, int column) = appendCell;
};

bool hasWeight(const StoreRow& row, int column)
{
    return row.kind(column) != StoreRow::Kind::Null && row.real(column) >= 1;
}

// The workouts' weight column, whose header and cells go together: a weight
// below 1 is no load (0) or a timed exercise (-1), so its cell stays empty.
// The store's pounds are written as they are, or as the kilograms shown.
Column weightColumn(WeightUnit unit)
{
    if (unit == WeightUnit::kilograms) {
        return {"Weight (kg)", [](QByteArray& line, const StoreRow& row, int column) {
                    if (hasWeight(row, column))
                        line += WeightUnits::shownNumber(int(row.real(column)), WeightUnit::kilograms).toLatin1();
                }};
    }
    return {"Weight", [](QByteArray& line, const StoreRow& row, int column) {
                if (hasWeight(row, column))
                    appendCell(line, row, column);
            }};
}

// A measure stored in pounds or inches, written to a tenth of the unit shown.
template <double perStoredUnit>
void appendTenths(QByteArray& line, const StoreRow& row, int column)
{
    appendReal(line, std::round(row.real(column) * perStoredUnit * 10) / 10);
}

// What is gathered before it goes to the file: little, so memory stays flat.
constexpr qsizetype chunkSize = 64 * 1024;

// The header, then one line per row of `sql`, written as the store hands
// the rows over.
void writeCsv(const Tdm1& store, const QString& path, const QList<Column>& columns, const QString& sql)
{
    QByteArray chunk("\xEF\xBB\xBF");
    chunk.reserve(chunkSize + 4096);
    for (qsizetype i = 0; i < columns.size(); ++i)
        chunk += (i > 0 ? "," : "") + columns[i].header;
    chunk += "\r\n";
    WholeFile file(path);
    store.forEachStoredRow(sql, [&](const StoreRow& row) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                chunk += ',';
            columns[i].cell(chunk, row, int(i));
        }
        chunk += "\r\n";
        if (chunk.size() >= chunkSize) {
            file.write(chunk);
            chunk.resize(0);
        }
    });
    file.write(chunk);
    file.commit();
}

}

namespace StoreExport {

const QString workoutsQuery = QStringLiteral(
    "SELECT Days.WorkOutDate, Days.Description, Workouts.Description, WorkoutHistory.Weight, "
    "       (SELECT Notes FROM NOtes WHERE NOtes.WID = Days.ID ORDER BY NoteID LIMIT 1), "
    "       Workouts.Reps, Workouts.Time "
    "FROM vwWorkOuts AS Days "
    "LEFT JOIN WorkoutHistory ON WorkoutHistory.WorkoutID = Days.ID "
    "LEFT JOIN Workouts ON Workouts.ID = WorkoutHistory.ExerciseID "
    "ORDER BY Days.WorkOutDate, Days.ID, WorkoutHistory.HistoryID");

const QString foodDiaryQuery = QStringLiteral(
    "SELECT Itemdate, Type, Item_Desc, Item_Code, Calories FROM CalCounter "
    "ORDER BY Itemdate, CASE Type WHEN 'BREAKFAST' THEN 1 WHEN 'LUNCH' THEN 2 WHEN 'DINNER' THEN 3 "
    "                             WHEN 'SNACKS' THEN 4 ELSE 5 END, ItemID");

const QString bodyWeightQuery = QStringLiteral("SELECT WeighDate, Pounds, Inches FROM BodyWeight ORDER BY WeighDate");

void writeWorkouts(const Tdm1& store, const QString& path, WeightUnit unit)
{
    writeCsv(store, path,
             {{"Date"}, {"Goal"}, {"Exercise"}, weightColumn(unit), {"Note"}, {"Current Reps"}, {"Current Time"}},
             workoutsQuery);
}

void writeFoodDiary(const Tdm1& store, const QString& path)
{
    writeCsv(store, path,
             {{"Date"}, {"Meal"}, {"Food"}, {"Food Code"}, {"Calories"}},
             foodDiaryQuery);
}

void writeBodyWeight(const Tdm1& store, const QString& path, WeightUnit unit)
{
    const bool isKilograms = unit == WeightUnit::kilograms;
    const QList<Column> columns =
        isKilograms ? QList<Column>{{"Date"}, {"Weight (kg)", appendTenths<WeightUnits::kilogramsPerPound>}, {"Height (cm)", appendTenths<2.54>}}
                    : QList<Column>{{"Date"}, {"Weight (lb)", appendTenths<1.0>}, {"Height (in)", appendTenths<1.0>}};
    writeCsv(store, path, columns, bodyWeightQuery);
}

}
