/*
 * Builds the history list and the details behind its entries from the store. readDays merges
 * imported sessions and workout days into one list, and exercisesOf takes an entry of it and reads
 * a session's own sets or the workout day's date. readNote supplies the noteId by which saveNote
 * chooses between editing a row and inserting one.
 */
#include "WorkoutHistory.h"

#include "ImportedSessions.h"
#include "data1.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QVariant shownWeight(const QVariant& pounds, WeightUnit unit)
{
    // 0 and -1 are marks, not weights, so they pass unconverted; a null stays null, where toInt()
    // would make it 0.
    if (unit == WeightUnit::pounds || pounds.isNull() || pounds.toInt() < 1)
        return pounds;
    return WeightUnits::shownValue(pounds.toInt(), unit);
}

}

namespace WorkoutHistory {

QList<Day> readDays(const Tdm1& store)
{
    const QList<Day> sessions = ImportedSessions::read(store);
    auto nextSession = sessions.cbegin();
    // Ten years are 3,650 rows: streamed, not copied into records.
    QList<Day> days;
    store.forEachRow(QStringLiteral("SELECT ID, WorkOutDate, Description, Type, Complete FROM vwWorkOuts ORDER BY ID"), {},
                     [&](const QSqlQuery& row) {
                         const QDate date = QDate::fromString(row.value(1).toString(), Qt::ISODate);
                         // Sessions dated up to and including this row's date go in first:
                         // sessions on 1 and 3 May with workout days on 2 and 3 May give session
                         // 1, day 2, session 3, day 3.
                         for (; nextSession != sessions.cend() && nextSession->date <= date; ++nextSession)
                             days.append(*nextSession);
                         days.append({row.value(0).toLongLong(), date, row.value(2).toString(), row.value(3).toString(),
                                      row.value(4).toBool()});
                     });
    // Sessions still waiting here are later than the workout days read, or there were no workout
    // days.
    for (; nextSession != sessions.cend(); ++nextSession)
        days.append(*nextSession);
    return days;
}

QList<Exercise> readExercises(const Tdm1& store, QDate date, WeightUnit unit)
{
    QList<Exercise> exercises;
    const QList<QSqlRecord> rows = store.select(
        QStringLiteral("SELECT \"MyWorkOuts.ID\", WorkOutDate, Description, Type, Reps, Weight FROM vwHistory WHERE WorkOutDate = ?"),
        {storeDate(date)});
    for (const QSqlRecord& row : rows) {
        exercises.append({row.value(0).toLongLong(), QDate::fromString(row.value(1).toString(), Qt::ISODate), row.value(2).toString(),
                          row.value(3).toString(), row.value(4), shownWeight(row.value(5), unit)});
    }
    return exercises;
}

QList<Exercise> exercisesOf(const Tdm1& store, const Day& day, WeightUnit unit)
{
    return day.isImported() ? ImportedSessions::exercisesOf(store, day, unit) : readExercises(store, day.date, unit);
}

Note readNote(const Tdm1& store, qint64 workoutId)
{
    const auto row = store.selectFirst(QStringLiteral("SELECT NoteID, Notes FROM NOtes WHERE WID = ? ORDER BY NoteID LIMIT 1"), {workoutId});
    if (!row)
        return {};
    return {row->value(0).toLongLong(), row->value(1).toString()};
}

Note saveNote(Tdm1& store, qint64 workoutId, const Note& note)
{
    StoreTransaction transaction(store);
    Note saved = note;
    // An existing row is found by its NoteID alone; workoutId counts only for a new row.
    if (note.noteId)
        store.execute(QStringLiteral("UPDATE NOtes SET Notes = ? WHERE NoteID = ?"), {note.text, *note.noteId});
    else
        saved.noteId = store.insert(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)"), {workoutId, note.text});
    transaction.commit();
    return saved;
}

}
