/*
 * Raises a store file from the layout number held in its user_version to the one a list of steps
 * leads to. For an older store, bringUpToDate takes the write lock, reads the number again, copies
 * the file and runs what upgradeStatements returns, which ends by setting the new number.
 * Statements and number share one transaction, so a failed upgrade is rolled back to the old
 * tables with the old number. The copy stays beside the store after a success and is removed after
 * a failure.
 */
#include "StoreVersion.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Turns a failed statement into an AppError with the driver's text, so callers need not check a
// result. Qt's SQLite driver runs one statement per exec, so each string passed here holds just
// one.
QSqlQuery run(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw AppError(query.lastError().text().trimmed());
    return query;
}

// SQLite reports 0 where user_version was never set, which is the layout the first step starts
// from. The query ends with the function, so it leaves no read open when the transaction begins or
// commits.
int layoutOf(QSqlDatabase db)
{
    QSqlQuery query = run(db, QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

// True when the store needs upgrading; a store newer than the program is an error.
bool isOlder(int layout, int target, const QString& filePath)
{
    if (layout > target)
        throw AppError(QCoreApplication::translate("StoreVersion", "%1 was written by a newer version of BrawnQuest (store layout %2; this version knows "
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
    // QFile::copy refuses to overwrite, hence the free name from copyPath. Throwing here ends the
    // upgrade before its first statement, so no store is altered without a copy.
    if (!QFile::copy(filePath, copy))
        throw AppError(QCoreApplication::translate("StoreVersion", "no copy of the old file could be written to %1").arg(QDir::toNativeSeparators(copy)));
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
    // A step's place in the list is the layout it starts from. A new step therefore goes at the
    // end, and an edit to an earlier one does not reach stores already past it. An empty step
    // still counts, as it raises the number. Statements run inside a transaction, so one that
    // SQLite refuses there, such as VACUUM, cannot be part of a step.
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
        // 3 -> 4: the user's own foods, and the grams of every diary row whose food has energy.
        {
            QStringLiteral("CREATE INDEX NFDB_Code ON NFDB (CAST(NDB_No AS INTEGER))"),
            QStringLiteral("CREATE TABLE UserFoods (FoodID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL, "
                           "Energ_Kcal DOUBLE NOT NULL, Protein DOUBLE NOT NULL, Lipd_Tot DOUBLE NOT NULL, "
                           "Carbohydrt DOUBLE NOT NULL, Fiber_TD DOUBLE NOT NULL, Sugar_Tot DOUBLE NOT NULL, "
                           "Serving_Desc TEXT, Serving_Grams DOUBLE, Hidden INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE VIEW FoodList AS "
                           "SELECT -FoodID AS Code, CAST(-FoodID AS TEXT) AS NDB_No, Name AS Shrt_Desc, Energ_Kcal, Protein, "
                           "Lipd_Tot, Carbohydrt, Fiber_TD, Sugar_Tot, NULL AS FA_Sat, NULL AS FA_Mono, NULL AS FA_Poly, "
                           "NULL AS Cholestrl, Serving_Grams AS GmWt_1, Serving_Desc AS GmWt_Desc1, NULL AS GmWt_2, "
                           "NULL AS GmWt_Desc2, 1 AS Own, Hidden FROM UserFoods "
                           "UNION ALL "
                           "SELECT CAST(NDB_No AS INTEGER), NDB_No, Shrt_Desc, Energ_Kcal, Protein, Lipd_Tot, Carbohydrt, "
                           "Fiber_TD, Sugar_Tot, FA_Sat, FA_Mono, FA_Poly, Cholestrl, GmWt_1, GmWt_Desc1, GmWt_2, GmWt_Desc2, "
                           "0, 0 FROM NFDB"),
            QStringLiteral("ALTER TABLE CalCounter ADD COLUMN Grams DOUBLE"),
            // x / 0 is NULL in SQLite: a food without energy leaves the grams unknown.
            QStringLiteral("UPDATE CalCounter SET Grams = Calories * 100.0 / "
                           "(SELECT Energ_Kcal FROM NFDB WHERE CAST(NDB_No AS INTEGER) = CalCounter.Item_Code)"),
        },
        // 4 -> 5: workouts imported from other trackers' exports, and the names mapped for them.
        {
            QStringLiteral("CREATE TABLE ImportRuns (RunID INTEGER PRIMARY KEY AUTOINCREMENT, Format TEXT NOT NULL, "
                           "FileName TEXT NOT NULL, ImportedAt TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE ImportedSets (SetID INTEGER PRIMARY KEY AUTOINCREMENT, RunID INTEGER NOT NULL, "
                           "Format TEXT NOT NULL, SessionStart TEXT NOT NULL, SessionName TEXT, SessionSeconds INTEGER, "
                           "SessionNotes TEXT, Position INTEGER NOT NULL, SourceName TEXT NOT NULL, Exercise VARCHAR(50), "
                           "SetNumber INTEGER, Kind TEXT NOT NULL CHECK (Kind IN ('normal', 'warmup', 'failure', 'drop')), "
                           "Assisted BOOLEAN NOT NULL DEFAULT 0, Weight DOUBLE, "
                           "Unit TEXT NOT NULL CHECK (Unit IN ('lb', 'kg')), Reps INTEGER, RPE DOUBLE, Meters DOUBLE, "
                           "Seconds INTEGER, Notes TEXT)"),
            QStringLiteral("CREATE UNIQUE INDEX ImportedSets_Once ON ImportedSets "
                           "(Format, SessionStart, SourceName, IFNULL(SetNumber, -1), Position)"),
            QStringLiteral("CREATE INDEX ImportedSets_Run ON ImportedSets (RunID)"),
            QStringLiteral("CREATE INDEX ImportedSets_Exercise ON ImportedSets (Exercise, SessionStart)"),
            QStringLiteral("CREATE TABLE ExerciseMappings (SourceName TEXT PRIMARY KEY, Exercise VARCHAR(50))"),
            QStringLiteral("CREATE VIEW ImportedWorkingSets AS "
                           "SELECT SetID, RunID, SessionStart, Exercise, SourceName, SetNumber, Reps, "
                           "CASE Unit WHEN 'kg' THEN Weight / 0.45359237 ELSE Weight END AS Pounds "
                           "FROM ImportedSets WHERE Kind <> 'warmup' AND NOT Assisted AND Weight > 0 AND Reps > 0"),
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
    // The first copy of a store at layout 3 ends in ".layout3.bak"; if that exists, the next ends
    // in ".layout3-2.bak", so earlier copies are kept.
    QString copy = QStringLiteral("%1.layout%2.bak").arg(filePath).arg(layout);
    for (int n = 2; QFile::exists(copy); ++n)
        copy = QStringLiteral("%1.layout%2-%3.bak").arg(filePath).arg(layout).arg(n);
    return copy;
}

void StoreVersion::bringUpToDate(QSqlDatabase db, const QString& filePath, const Upgrades& steps)
{
    const int target = int(steps.size());
    // This first read takes no write lock, so a store already up to date returns at once, with
    // neither a transaction nor a copy.
    int layout = layoutOf(db);
    if (!isOlder(layout, target, filePath))
        return;
    // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write and let
    // another connection change the file while it is copied. It stands outside the try because a
    // refused lock leaves no transaction to roll back.
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    QString copy;
    try {
        // Read again under the lock: another start of the program may have upgraded it meanwhile.
        layout = layoutOf(db);
        if (isOlder(layout, target, filePath)) {
            copy = keepCopy(filePath, layout);
            upgrade(db, steps, layout);
        }
        // Also reached with nothing done, when the second read found the store already upgraded. A
        // failing commit goes through the same handler as a failing step.
        run(db, QStringLiteral("COMMIT"));
    } catch (const AppError& error) {
        // Run without `run`, so that a rollback that fails, for instance because SQLite has
        // already ended the transaction, does not throw over the error being handled.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        // `copy` is set only once keepCopy has succeeded, so an empty one means there is nothing
        // of this run to delete.
        if (!copy.isEmpty())
            QFile::remove(copy);
        // `layout` exceeds `target` here only when the second read met a newer store; that message
        // is already complete, so it goes up without the upgrade wording.
        if (layout > target)
            throw;
        throw AppError(QCoreApplication::translate("StoreVersion", "%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4")
                           .arg(QDir::toNativeSeparators(filePath))
                           .arg(layout)
                           .arg(target)
                           .arg(error.message()));
    }
}
