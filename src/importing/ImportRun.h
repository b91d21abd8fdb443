#pragma once

#include "WorkoutFile.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Tdm1;

// One import of one file into the store, and taking one out again.
namespace ImportRun {

// How SessionStart and ImportedAt are stored: local time, as the schema has it.
inline const QString storedTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct Result {
    qint64 runId = 0;
    qint64 added = 0;
    qint64 alreadyThere = 0;    // sets an earlier import of the file holds
    qint64 daysInStore = 0;     // own export: sets of dates the store has a day for
    SkippedRows skipped;
};

// Backs the store up first (to myworkouts-before-import.mdb beside it,
// replaced by each import), then writes every set of `file` in one
// transaction: mapped names take `mapping`'s exercise (a name missing from it
// is unmapped). `keepGoing` is asked between rows with the bytes read; false
// rolls everything back and gives nothing. Throws AppError (nothing written)
// when the backup, a row or the store fails.
std::optional<Result> importFile(Tdm1& store, WorkoutFile& file, const QHash<QString, QString>& mapping,
                                 const std::function<bool(qint64 bytesRead)>& keepGoing);

struct Run {
    qint64 runId = 0;
    QString formatName;
    QString fileName;
    QDateTime importedAt;
    qint64 sets = 0;
    QDate firstDay, lastDay;
};
QList<Run> runs(const Tdm1& store);
// Takes out every set of one run, and the run; one transaction.
void remove(Tdm1& store, qint64 runId);

}
