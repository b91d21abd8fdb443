/*
 * Stores one imported set, first finding or creating the import run of its format, then numbering
 * it after the rows its session already has.
 */
#include "ImportedSetFixture.h"

#include <QSqlRecord>

void Fixture::addImportedSet(Tdm1& store, const ImportedRow& row)
{
    const auto run = store.selectFirst(QStringLiteral("SELECT RunID FROM ImportRuns WHERE Format = ?"), {row.format});
    const qint64 runId = run ? run->value(0).toLongLong()
                             : store.insert(QStringLiteral("INSERT INTO ImportRuns (Format, FileName, ImportedAt) VALUES (?, ?, ?)"),
                                            {row.format, row.format + QStringLiteral(".csv"), QStringLiteral("2026-12-01 10:00:00")});
    // Format and start time alone identify a session: with two such rows stored, the next gets
    // position 3, whatever its exercise.
    const auto before = store.selectFirst(QStringLiteral("SELECT COUNT(*) FROM ImportedSets WHERE Format = ? AND SessionStart = ?"),
                                          {row.format, row.sessionStart});
    const qint64 position = before->value(0).toLongLong() + 1;
    // An empty optional becomes an invalid QVariant, bound as NULL, so a missing weight stays
    // distinct from 0.
    const auto nullable = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    // SetNumber repeats Position, so it does not restart with each exercise.
    store.execute(QStringLiteral("INSERT INTO ImportedSets (RunID, Format, SessionStart, SessionName, Position, SourceName, Exercise, "
                                 "SetNumber, Kind, Assisted, Weight, Unit, Reps) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {runId, row.format, row.sessionStart, row.sessionName, position,
                   row.sourceName.isEmpty() ? row.exercise : row.sourceName,
                   row.exercise.isEmpty() ? QVariant() : QVariant(row.exercise), position, row.kind, row.isAssisted,
                   nullable(row.weight), row.unit, nullable(row.reps)});
}
