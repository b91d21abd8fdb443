/*
 * Finds the heaviest weight per exercise name from two sources, the done workout days and the
 * imported working sets, and words it for display. The list of all names keeps one running record
 * per name while it reads, whereas the look-up for a single exercise gathers every day first,
 * because it must also tell whether the latest day set the record. Both let the earliest of equal
 * weights win, which rests on the order the days are visited in. Weights stay whole pounds
 * throughout; the unit matters only in the functions that build text.
 */
#include "PersonalRecords.h"

#include "ImportedSessions.h"
#include "StoreRow.h"
#include "data1.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

// Compared with "greater than", so a stored weight of exactly 1 is left out.
constexpr int firstDayWeight = 1;
// A marker in the catalogue's Weight column, not a weight.
constexpr int byTime = -1;

// Every done day with a weight, oldest first.
QString doneDaysQuery()
{
    // The order matters to all(): it keeps the first of equal weights it meets, which is the
    // earliest day only because the rows come by date.
    return QStringLiteral("SELECT Workouts.Description, MyWorkOuts.WorkOutDate, WorkoutHistory.Weight, Workouts.Reps "
                          "FROM WorkoutHistory "
                          "JOIN MyWorkOuts ON MyWorkOuts.ID = WorkoutHistory.WorkoutID "
                          "JOIN Workouts ON Workouts.ID = WorkoutHistory.ExerciseID "
                          "WHERE MyWorkOuts.Complete <> 0 AND WorkoutHistory.Weight > %1 AND Workouts.Weight <> %2 "
                          "ORDER BY MyWorkOuts.WorkOutDate, MyWorkOuts.ID, WorkoutHistory.HistoryID")
        .arg(firstDayWeight)
        .arg(byTime);
}

// Each catalogue name done with a load: its heaviest imported working set,
// the earliest of equal ones (to the pound, as records count), with its
// format. One pass in SQLite, whose MAX() hands over the bare columns of the
// row it picks; the key puts the pounds first and an earlier start above a
// later one. Names done by time or without load have no record, whatever a
// file says.
const QString importedRecordsQuery = QStringLiteral(
    "SELECT Best.Exercise, Best.SessionStart, Best.Pounds, Best.Reps, ImportRuns.Format FROM "
    "(SELECT Exercise, MAX(ROUND(Pounds) * 10000000 - julianday(SessionStart)), SessionStart, Pounds, Reps, RunID "
    " FROM ImportedWorkingSets WHERE Exercise IN (SELECT Description FROM Workouts WHERE Weight > 0) GROUP BY Exercise) AS Best "
    "JOIN ImportRuns ON ImportRuns.RunID = Best.RunID");

// One exercise name's imported working sets.
const QString importedSetsOfQuery = QStringLiteral(
    "SELECT Working.SessionStart, Working.Pounds, Working.Reps, ImportRuns.Format "
    "FROM ImportedWorkingSets AS Working JOIN ImportRuns ON ImportRuns.RunID = Working.RunID "
    "WHERE Working.Exercise = ?");

QString shownWeight(int pounds, WeightUnit unit)
{
    return QStringLiteral("%1 %2").arg(WeightUnits::shownNumber(pounds, unit), WeightUnits::unitName(unit));
}

}

namespace PersonalRecords {

double epley(double weight, int reps)
{
    // The divisor is a double so that the reps are not cut to whole thirtieths: 104 pounds for 10
    // reps give 104 × 1.333, about 138.7. A single rep gives slightly more than the weight itself.
    return weight * (1 + reps / 30.0);
}

std::optional<DoneDay> heaviest(const QList<DoneDay>& days)
{
    std::optional<DoneDay> best;
    // Strictly greater, so with the days oldest first a later day that only equals the best does
    // not replace it.
    for (const DoneDay& day : days)
        if (!best || day.weight > best->weight)
            best = day;
    return best;
}

QList<Record> all(const Tdm1& store)
{
    // Keyed by the name's bytes as stored, so rows that do not beat a record are dropped before
    // their name or date is decoded.
    QHash<QByteArray, Record> byName;
    store.forEachStoredRow(doneDaysQuery(), [&](const StoreRow& row) {
        const int weight = static_cast<int>(row.real(2));
        const QByteArrayView name = row.text(0);
        auto found = byName.find(name.toByteArray());
        // An equal weight is dropped as well: the record already held is from the same day or an
        // earlier one.
        if (found != byName.end() && found->weight >= weight)
            return;
        const QDate day = QDate::fromString(QString::fromUtf8(row.text(1)), Qt::ISODate);
        // A day that cannot be read sets no record; the one held before it stands.
        if (!day.isValid())
            return;
        Record record{QString::fromUtf8(name), weight, day, static_cast<int>(row.real(3))};
        if (found != byName.end())
            *found = record;
        else
            byName.insert(name.toByteArray(), record);
    });
    // A tie with a workout day goes to the earlier day.
    store.forEachStoredRow(importedRecordsQuery, [&](const StoreRow& row) {
        // Imported pounds can have a fraction, for example 220.46 from 100 kg, and are rounded to
        // 220 before they meet the whole pounds of the workout days.
        const int weight = static_cast<int>(std::lround(row.real(2)));
        const QByteArray name = row.text(0).toByteArray();
        const auto found = byName.constFind(name);
        if (weight < 1 || (found != byName.cend() && found->weight > weight))
            return;
        const QDate day = storedDay(QString::fromUtf8(row.text(1)));
        // At equal weight the import wins only with a strictly earlier day. On the same day the
        // workout's record stays.
        if (!day.isValid() || (found != byName.cend() && found->weight == weight && found->day <= day))
            return;
        // Replaces the workout's record of that name, or adds a name that has only imported sets.
        byName.insert(name, Record{QString::fromUtf8(name), weight, day, static_cast<int>(row.real(3)),
                                   ImportedSessions::shownFormatName(QString::fromUtf8(row.text(4)))});
    });
    QList<Record> records = byName.values();
    // A QHash has no order of its own, so the promised order by name is made here.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.name < b.name; });
    return records;
}

// The rows of the name first, then their done days: WorkoutHistory has no
// index on the exercise, and its scan alone is what the view's opening pays.
std::optional<ExerciseRecord> ofExercise(const Tdm1& store, int exerciseId)
{
    const auto catalogue =
        store.selectFirst(QStringLiteral("SELECT Description, Weight FROM Workouts WHERE ID = ?"), {exerciseId});
    // Also ends here when no catalogue row has this ID.
    if (!catalogue || catalogue->value(1).toInt() == byTime)
        return std::nullopt;
    const QString name = catalogue->value(0).toString();
    // One name can stand in several catalogue rows with different reps, so each done day looks up
    // the reps of the row it was done under.
    QHash<int, int> repsOfRow;
    QStringList rows;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT ID, Reps FROM Workouts WHERE Description = ?"), {name})) {
        repsOfRow.insert(row.value(0).toInt(), row.value(1).toInt());
        // The IDs are joined into the text of the query below, as their number varies from name to
        // name.
        rows << row.value(0).toString();
    }
    QList<DoneDay> days;
    store.forEachStoredRow(
        QStringLiteral("SELECT WorkoutHistory.ExerciseID, MyWorkOuts.WorkOutDate, WorkoutHistory.Weight FROM WorkoutHistory "
                       "JOIN MyWorkOuts ON MyWorkOuts.ID = WorkoutHistory.WorkoutID "
                       "WHERE WorkoutHistory.ExerciseID IN (%1) AND WorkoutHistory.Weight > %2 AND MyWorkOuts.Complete <> 0")
            .arg(rows.join(QLatin1Char(',')))
            .arg(firstDayWeight),
        [&](const StoreRow& row) {
            // The weight is cut to a whole number just as in all(), so both give the same figure
            // for the same day.
            if (const QDate day = QDate::fromString(QString::fromUtf8(row.text(1)), Qt::ISODate); day.isValid())
                days << DoneDay{day, static_cast<int>(row.real(2)), repsOfRow.value(static_cast<int>(row.real(0)))};
        });
    // With a catalogue weight of 0 the imported sets are left out, while the workout days gathered
    // above still count.
    const bool isDoneWithLoad = catalogue->value(1).toInt() > 0;
    if (isDoneWithLoad) {
        store.forEachRow(importedSetsOfQuery, {name}, [&](const QSqlQuery& row) {
            const QDate day = storedDay(row.value(0).toString());
            const int weight = static_cast<int>(std::lround(row.value(1).toDouble()));
            // Tested after rounding: 0.4 pounds become 0 and are dropped, 0.5 become 1 and count.
            if (day.isValid() && weight >= 1)
                days << DoneDay{day, weight, row.value(2).toInt(), ImportedSessions::shownFormatName(row.value(3).toString())};
        });
    }
    // Sorted here: asked for in the query, the order makes SQLite walk the days by date.
    std::stable_sort(days.begin(), days.end(), [](const DoneDay& a, const DoneDay& b) { return a.day < b.day; });
    // The workout days were added before the imported sets and the sort is stable, so on one day
    // with equal weights the workout day is found first, as in all().
    const auto best = heaviest(days);
    // Returns for an empty list, which the first and last element below rely on.
    if (!best)
        return std::nullopt;
    // 100 on one day and 105 on the next is new. 105 on both is not, since the earlier day holds
    // the record, and neither is a sole day, which has nothing to beat.
    const bool isNew = best->day == days.constLast().day && days.constFirst().day != best->day;
    return ExerciseRecord{Record{name, best->weight, best->day, best->reps, best->importedFrom}, isNew};
}

QString shownOneRepMax(const Record& record, WeightUnit unit)
{
    const double estimate = record.oneRepMax();
    // Converted before the one rounding below: 138.7 pounds are 62.9 kg, shown as 63.
    const double shown = unit == WeightUnit::kilograms ? estimate * WeightUnits::kilogramsPerPound : estimate;
    return QString::number(std::lround(shown));
}

QString withSource(const Record& record, const QString& shownDate)
{
    if (record.importedFrom.isEmpty())
        return shownDate;
    return QCoreApplication::translate("PersonalRecords", "%1 (imported from %2)").arg(shownDate, record.importedFrom);
}

QString recordLine(const Record& record, WeightUnit unit)
{
    // All four texts go into one arg() call, so a percent sign inside an inserted text is not
    // taken for a place marker.
    return QCoreApplication::translate("PersonalRecords", "Record: %1 on %2, one-rep max %3 %4 (Epley)")
        .arg(shownWeight(record.weight, unit), withSource(record, record.day.toString(QStringLiteral("dd/MM/yyyy"))),
             shownOneRepMax(record, unit), WeightUnits::unitName(unit));
}

QString newRecordLine(const Record& record, WeightUnit unit)
{
    return QCoreApplication::translate("PersonalRecords", "New record: %1").arg(shownWeight(record.weight, unit));
}

}
