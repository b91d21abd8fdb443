/*
 * Checks by name whether an open database has the tables and views this program needs, and words
 * the message for a file that lacks some. Names are matched together with their type, so a view
 * called like an expected table does not stand in for it. Columns and indexes are not looked at.
 */
#include "StoreShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QSet>

QStringList StoreShape::expectedTables()
{
    return {QStringLiteral("MyWorkOuts"), QStringLiteral("Workouts"), QStringLiteral("WorkoutHistory"),
            QStringLiteral("Totals"), QStringLiteral("Intensity"), QStringLiteral("NOtes"),
            QStringLiteral("CalCounter"), QStringLiteral("NFDB")};
}

QStringList StoreShape::expectedViews()
{
    return {QStringLiteral("qryInt"), QStringLiteral("vwWorkOuts"), QStringLiteral("vwHistory")};
}

QStringList StoreShape::missingObjects(const QSqlDatabase& db)
{
    // SQLite's names are case-insensitive, so the comparison is too.
    QSet<QString> present;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // When the select fails, `present` stays empty, so every expected name is reported missing;
    // the driver's own error text is not passed on.
    if (query.exec(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view')"))) {
        while (query.next())
            present.insert(query.value(0).toString() + QLatin1Char(':') + query.value(1).toString().toLower());
    }
    QStringList missing;
    const auto collect = [&](const QStringList& names, const QString& type) {
        for (const QString& name : names) {
            if (!present.contains(type + QLatin1Char(':') + name.toLower()))
                missing << name;
        }
    };
    collect(expectedTables(), QStringLiteral("table"));
    collect(expectedViews(), QStringLiteral("view"));
    return missing;
}

QString StoreShape::notAStoreMessage(const QString& filePath, const QStringList& missing)
{
    return QCoreApplication::translate("StoreShape", "%1 is not a BrawnQuest store: it has no %2.")
        .arg(QDir::toNativeSeparators(filePath), missing.join(QStringLiteral(", ")));
}
