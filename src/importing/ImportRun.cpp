/*
 * Lists the imports held in the store and deletes one of them with its sets. Both functions work
 * on ImportRuns and ImportedSets, tied by RunID, and the id that runs() reports is the one
 * remove() takes.
 */
#include "ImportRun.h"

#include "AppError.h"
#include "ImportedSessions.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace ImportRun {

QList<Run> runs(const Tdm1& store)
{
    QList<Run> found;
    // The LEFT JOIN keeps an import that has no sets: COUNT skips its NULL SetID and gives 0, and
    // its first and last day are read from NULL.
    store.forEachRow(
        QStringLiteral("SELECT Runs.RunID, Runs.Format, Runs.FileName, Runs.ImportedAt, COUNT(Sets.SetID), "
                       "MIN(Sets.SessionStart), MAX(Sets.SessionStart) "
                       "FROM ImportRuns AS Runs LEFT JOIN ImportedSets AS Sets ON Sets.RunID = Runs.RunID "
                       "GROUP BY Runs.RunID ORDER BY Runs.RunID"),
        {}, [&](const QSqlQuery& row) {
            found << Run{row.value(0).toLongLong(),
                         ImportedSessions::shownFormatName(row.value(1).toString()),
                         row.value(2).toString(),
                         QDateTime::fromString(row.value(3).toString(), storedTimeFormat),
                         row.value(4).toLongLong(),
                         storedDay(row.value(5).toString()),
                         storedDay(row.value(6).toString())};
        });
    return found;
}

void remove(Tdm1& store, qint64 runId)
{
    StoreTransaction transaction(store);
    store.execute(QStringLiteral("DELETE FROM ImportedSets WHERE RunID = ?"), {runId});
    // No row deleted means the import is already gone; the throw leaves before commit().
    if (store.execute(QStringLiteral("DELETE FROM ImportRuns WHERE RunID = ?"), {runId}) == 0)
        throw AppError(QCoreApplication::translate("ImportRun", "That import is no longer in the database."));
    transaction.commit();
}

}
