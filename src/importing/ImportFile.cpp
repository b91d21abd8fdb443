/*
 * Writes the sets of a WorkoutFile into ImportedSets under a new ImportRuns row. importFile backs
 * the store up, inserts the run to get its ID, then draws sets from the file and counts them as
 * added, already there, or belonging to a day the store has. The helpers above it turn a set into
 * the values of the insert statement, with NULL for what the file left out. Returning before the
 * commit is how a cancelled import is given up.
 */
#include "ImportRun.h"

#include "StoreFiles.h"
#include "data1.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

namespace {

// Replaced by each import: the store as it was before the latest one.
const QString backupName = QStringLiteral("myworkouts-before-import.mdb");

// What stored rows call a format; the history shows them by name.
QString storedFormat(ImportFormat format)
{
    // A new format needs a case of its own here, or its rows are stored as "strong".
    switch (format) {
    case ImportFormat::hevy: return QStringLiteral("hevy");
    case ImportFormat::fitNotes: return QStringLiteral("fitnotes");
    case ImportFormat::own: return QStringLiteral("own");
    case ImportFormat::strong: break;
    }
    return QStringLiteral("strong");
}

QString kindName(SetKind kind)
{
    switch (kind) {
    case SetKind::warmup: return QStringLiteral("warmup");
    case SetKind::failure: return QStringLiteral("failure");
    case SetKind::drop: return QStringLiteral("drop");
    case SetKind::normal: break;
    }
    return QStringLiteral("normal");
}

template <typename T>
QVariant orNull(const std::optional<T>& value, QMetaType::Type type)
{
    // The null keeps its type, and a real zero stays apart from it: 0 reps are stored as 0,
    // missing reps as NULL.
    return value ? QVariant::fromValue(*value) : QVariant(QMetaType(type));
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// The dates the store has a workout day for: its own export of them would
// add each day a second time.
QSet<QDate> daysOfStore(const Tdm1& store)
{
    QSet<QDate> days;
    store.forEachRow(QStringLiteral("SELECT DISTINCT WorkOutDate FROM MyWorkOuts"), {},
                     [&](const QSqlQuery& row) { days.insert(QDate::fromString(row.value(0).toString(), Qt::ISODate)); });
    return days;
}

// The 19 placeholders are filled by position from valuesOf, so the two lists have to change
// together. OR IGNORE passes over a row the table's constraints refuse instead of failing the
// import.
const QString insertSet = QStringLiteral(
    "INSERT OR IGNORE INTO ImportedSets (RunID, Format, SessionStart, SessionName, SessionSeconds, SessionNotes, "
    "Position, SourceName, Exercise, SetNumber, Kind, Assisted, Weight, Unit, Reps, RPE, Meters, Seconds, Notes) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

QVariantList valuesOf(qint64 runId, const QString& format, const ImportedSet& set, const QHash<QString, QString>& mapping)
{
    // The weight is stored as read, unconverted, with its unit beside it. A name absent from
    // `mapping` gives an empty text and so a NULL Exercise, while SourceName keeps the file's
    // spelling.
    return {runId,
            format,
            set.sessionStart.toString(ImportRun::storedTimeFormat),
            textOrNull(set.sessionName),
            orNull(set.sessionSeconds, QMetaType::Int),
            textOrNull(set.sessionNotes),
            set.position,
            set.sourceName,
            textOrNull(mapping.value(set.sourceName)),
            orNull(set.setNumber, QMetaType::Int),
            kindName(set.kind),
            set.assisted,
            orNull(set.weight, QMetaType::Double),
            set.unit == WeightUnit::kilograms ? QStringLiteral("kg") : QStringLiteral("lb"),
            orNull(set.reps, QMetaType::Int),
            orNull(set.rpe, QMetaType::Double),
            orNull(set.meters, QMetaType::Double),
            orNull(set.seconds, QMetaType::Int),
            textOrNull(set.notes)};
}

}

namespace ImportRun {

std::optional<Result> importFile(Tdm1& store, WorkoutFile& file, const QHash<QString, QString>& mapping,
                                 const std::function<bool(qint64 bytesRead)>& keepGoing)
{
    // Taken before this function's first write, so an import that is cancelled later has replaced
    // the backup as well.
    StoreFiles::backUp(store, QDir(QFileInfo(store.filePath()).absolutePath()).filePath(backupName));
    StoreTransaction transaction(store);
    const QString format = storedFormat(file.format());
    Result result;
    result.runId = store.insert(QStringLiteral("INSERT INTO ImportRuns (Format, FileName, ImportedAt) VALUES (?, ?, ?)"),
                                {format, QFileInfo(file.path()).fileName(),
                                 QDateTime::currentDateTime().toString(storedTimeFormat)});
    // Other formats get an empty set here, which lets all their days through to the insert.
    const QSet<QDate> daysInStore = file.format() == ImportFormat::own ? daysOfStore(store) : QSet<QDate>();
    StoreStatement insert(store, insertSet);
    file.setKeepGoing(keepGoing);
    // next() gives none both at the end and on a cancel; cancelled() tells them apart after the
    // loop.
    while (const std::optional<ImportedSet> set = file.next()) {
        if (daysInStore.contains(set->sessionStart.date()))
            ++result.daysInStore;
        else if (insert.execute(valuesOf(result.runId, format, *set, mapping)) == 1)
            ++result.added;
        else
            ++result.alreadyThere;
    }
    if (file.cancelled())
        return std::nullopt;
    result.skipped = file.skipped();
    // Importing the same file twice adds nothing the second time: its run row is taken out again
    // and runId 0 stands for no run.
    if (result.added == 0) {
        store.execute(QStringLiteral("DELETE FROM ImportRuns WHERE RunID = ?"), {result.runId});
        result.runId = 0;
    }
    transaction.commit();
    return result;
}

}
