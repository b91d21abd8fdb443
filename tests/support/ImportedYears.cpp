/*
 * Generates a large, repeatable set of imported workouts inside one transaction. One run row is
 * inserted first, then a single prepared statement is executed for each set, with all values
 * computed from the session and position counters.
 */
#include "ImportedYears.h"

#include "AppError.h"
#include "data1.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

constexpr int setsPerSession = 20;
constexpr int setsPerExercise = 4;

const QStringList mapped{QStringLiteral("Flat Bench Press"), QStringLiteral("Incline Bench Press"),
                         QStringLiteral("Standing Curl"), QStringLiteral("Tricep Cable Push Down")};

}

ImportedYears::Counts ImportedYears::fill(Tdm1& store, QDate lastDay, int days, int sets)
{
    StoreTransaction transaction(store);
    const qint64 runId = store.insert(QStringLiteral("INSERT INTO ImportRuns (Format, FileName, ImportedAt) VALUES ('strong', 'strong.csv', ?)"),
                                      {storeDate(lastDay) + QStringLiteral(" 12:00:00")});
    QSqlQuery insert(store.dbConn());
    if (!insert.prepare(QStringLiteral("INSERT INTO ImportedSets (RunID, Format, SessionStart, SessionName, SessionSeconds, Position, "
                                       "SourceName, Exercise, SetNumber, Kind, Weight, Unit, Reps) "
                                       "VALUES (?, 'strong', ?, ?, 3600, ?, ?, ?, ?, ?, ?, ?, ?)")))
        throw AppError(insert.lastError().text());
    // Rounds up, so a remainder gets a shorter last session: 45 sets make (45 + 19) / 20 = 3
    // sessions, the third with 5 sets.
    const int sessions = (sets + setsPerSession - 1) / setsPerSession;
    Counts counts;
    for (int session = 0; session < sessions && counts.sets < sets; ++session) {
        // Session 0 falls on the last day and later ones go back from it: with 30 days and 10
        // sessions, session 9 is 27 days earlier. The product is taken in 64 bits so that it
        // cannot overflow.
        const QDate day = lastDay.addDays(-qint64(session) * days / sessions);
        const QString start = storeDate(day) + QStringLiteral(" 18:%1:00").arg(session % 60, 2, 10, QLatin1Char('0'));
        const bool inKilograms = session % 2 == 1;
        for (int position = 1; position <= setsPerSession && counts.sets < sets; ++position, ++counts.sets) {
            const int exercise = (position - 1) / setsPerExercise;
            // Positions 17 to 20 give index 4, one past the end of the mapped names, so this must
            // be known before at() is called.
            const bool isUnmapped = exercise == 4;
            const QString source = isUnmapped ? QStringLiteral("Landmine Press") : mapped.at(exercise) + QStringLiteral(" (Barbell)");
            // Restarts with each exercise: position 6 is set 2 of the second one.
            const int setNumber = (position - 1) % setsPerExercise + 1;
            const double pounds = 60 + (session % 50) + 10 * setNumber;
            // Bound by index below, so the order here must match the placeholders of the
            // statement.
            const QVariantList values{runId, start, QStringLiteral("Workout %1").arg(session % 7 + 1), position, source,
                                      isUnmapped ? QVariant() : QVariant(mapped.value(exercise)), setNumber,
                                      setNumber == 1 ? QStringLiteral("warmup") : QStringLiteral("normal"),
                                      inKilograms ? pounds / 2 : pounds, inKilograms ? QStringLiteral("kg") : QStringLiteral("lb"),
                                      8 + setNumber % 2};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values.at(i));
            if (!insert.exec())
                throw AppError(insert.lastError().text());
        }
        ++counts.sessions;
    }
    transaction.commit();
    return counts;
}
