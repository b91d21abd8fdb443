#include "StoreVersion.h"

#include "AppError.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlQuery run(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw AppError(query.lastError().text().trimmed());
    return query;
}

int layoutOf(QSqlDatabase db)
{
    QSqlQuery query = run(db, QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

// True when the store needs upgrading; a store newer than the program is an error.
bool isOlder(int layout, int target, const QString& filePath)
{
    if (layout > target)
        throw AppError(QStringLiteral("%1 was written by a newer version of BrawnQuest (store layout %2; this version knows "
                                      "layouts up to %3). It has been left unchanged: open it with the newer version.")
                           .arg(QDir::toNativeSeparators(filePath))
                           .arg(layout)
                           .arg(target));
    return layout < target;
}

// The copy is taken under the write lock the upgrade holds and before its
// first write, so it is the whole old file (the store keeps a rollback
// journal, never a write-ahead log, so the file alone is the store).
QString keepCopy(const QString& filePath, int layout)
{
    const QString copy = StoreVersion::copyPath(filePath, layout);
    if (!QFile::copy(filePath, copy))
        throw AppError(QStringLiteral("no copy of the old file could be written to %1").arg(QDir::toNativeSeparators(copy)));
    return copy;
}

void upgrade(QSqlDatabase db, const StoreVersion::Upgrades& steps, int from)
{
    for (const QString& statement : StoreVersion::upgradeStatements(from, steps))
        run(db, statement);
}

}

const StoreVersion::Upgrades& StoreVersion::upgrades()
{
    static const Upgrades steps{
        // 0 -> 1: stores from before layouts were numbered have layout 1's tables and views.
        {},
        // 1 -> 2: the calorie history reads a day's meal sums from the index alone.
        {
            QStringLiteral("DROP INDEX IF EXISTS CalCounter_Day"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS CalCounter_DayMealCalories ON CalCounter (Itemdate, Type, Calories)"),
        },
        // 2 -> 3: the body weight the BMI page saves, one a day.
        {
            QStringLiteral("CREATE TABLE IF NOT EXISTS BodyWeight (\n"
                           "  WeighDate DATE PRIMARY KEY,\n"
                           "  Pounds    DOUBLE NOT NULL CHECK (Pounds BETWEEN 50 AND 1000),\n"
                           "  Inches    DOUBLE NOT NULL CHECK (Inches > 0)\n"
                           ")"),
        },
    };
    return steps;
}

int StoreVersion::programLayout()
{
    return int(upgrades().size());
}

QStringList StoreVersion::upgradeStatements(int layout, const Upgrades& steps)
{
    QStringList statements;
    for (int step = layout; step < steps.size(); ++step)
        statements << steps.at(step);
    return statements << QStringLiteral("PRAGMA user_version = %1").arg(steps.size());
}

QString StoreVersion::copyPath(const QString& filePath, int layout)
{
    QString copy = QStringLiteral("%1.layout%2.bak").arg(filePath).arg(layout);
    for (int n = 2; QFile::exists(copy); ++n)
        copy = QStringLiteral("%1.layout%2-%3.bak").arg(filePath).arg(layout).arg(n);
    return copy;
}

void StoreVersion::bringUpToDate(QSqlDatabase db, const QString& filePath, const Upgrades& steps)
{
    const int target = int(steps.size());
    int layout = layoutOf(db);
    if (!isOlder(layout, target, filePath))
        return;
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    QString copy;
    try {
        // Read again under the lock: another start of the program may have upgraded it meanwhile.
        layout = layoutOf(db);
        if (isOlder(layout, target, filePath)) {
            copy = keepCopy(filePath, layout);
            upgrade(db, steps, layout);
        }
        run(db, QStringLiteral("COMMIT"));
    } catch (const AppError& error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        if (!copy.isEmpty())
            QFile::remove(copy);
        if (layout > target)
            throw;
        throw AppError(QStringLiteral("%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4")
                           .arg(QDir::toNativeSeparators(filePath))
                           .arg(layout)
                           .arg(target)
                           .arg(error.message()));
    }
}
