/*
 * Reads the definitions out of a SQLite schema and finds the first difference between two such
 * sets. shipped() gets the expected set by running the program's own schema and upgrade steps in a
 * memory database and reading the result with of(), just as another database is read. of() passes
 * each SQL text through normalized(), so comments and spacing do not count as differences.
 * difference() then matches the two maps by key().
 */
#include "StoreDefinitions.h"

#include "AppError.h"
#include "SqliteFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

QString key(const QString& type, const QString& name)
{
    // The type stays in the key so that messages and matches tell a table from an index: "table"
    // and "NOtes" give "table notes".
    return type + QLatin1Char(' ') + name.toLower();
}

// Quoted names and texts count as words, so the blank before a quote stays:
// X 'ab' (a name and a text) and X'ab' (a blob) remain apart.
bool isWordLike(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral("_$'\"`[]").contains(c);
}

// Where the quoted name or text that starts at `from` ends (one past its
// closing quote; a doubled quote is part of it), or from + 1 for any other character.
qsizetype tokenEnd(const QString& sql, qsizetype from)
{
    const QChar opening = sql.at(from);
    const QChar closing = opening == QLatin1Char('[') ? QLatin1Char(']') : opening;
    if (!QStringLiteral("'\"`[").contains(opening))
        return from + 1;
    for (qsizetype at = from + 1; at < sql.size(); ++at) {
        if (sql.at(at) != closing)
            continue;
        // A doubled quote is stepped over as a pair, but brackets have no such escape. In 'it''s'
        // the quote at 3 is followed by one at 4, so the scan goes on and ends at the quote at 6,
        // returning 7.
        if (closing != QLatin1Char(']') && at + 1 < sql.size() && sql.at(at + 1) == closing)
            ++at;
        else
            return at + 1;
    }
    return sql.size();
}

// Where the comment that starts at `from` ends, or `from` when none starts there.
qsizetype commentEnd(const QString& sql, qsizetype from)
{
    const QStringView rest = QStringView(sql).mid(from);
    if (rest.startsWith(u"--")) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), from);
        // The line break is left out of the comment; normalized() then takes it as a blank. A
        // comment that is never closed runs to the end of the text.
        return end < 0 ? sql.size() : end;
    }
    if (rest.startsWith(u"/*")) {
        const qsizetype end = sql.indexOf(QStringLiteral("*/"), from + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return from;
}

QString shippedSchemaText()
{
    QFile schema(QStringLiteral(":/store/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("StoreDefinitions", "The program's own database layout cannot be read"));
    return QString::fromUtf8(schema.readAll());
}

}

namespace StoreDefinitions {

Definitions shipped(const StoreVersion::Upgrades& steps)
{
    const SqliteFile::Database db = SqliteFile::openInMemory();
    SqliteFile::execute(db.get(), shippedSchemaText());
    const int layout = SqliteFile::intValue(db.get(), QStringLiteral("PRAGMA user_version"));
    // The steps run on top of the schema's own layout number, so the expected SQL is the text
    // SQLite itself keeps after those changes.
    for (const QString& statement : StoreVersion::upgradeStatements(layout, steps))
        SqliteFile::execute(db.get(), statement);
    return of(db.get());
}

Definitions of(sqlite3* db)
{
    Definitions definitions;
    const SqliteFile::Statement list = SqliteFile::prepare(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(list.get())) == SQLITE_ROW) {
        const Definition definition{SqliteFile::columnText(list.get(), 0), SqliteFile::columnText(list.get(), 1),
                                    normalized(SqliteFile::columnText(list.get(), 2))};
        definitions.insert(key(definition.type, definition.name), definition);
    }
    // The loop stops at anything but a row. Without this check a read that failed midway would
    // pass for a complete, shorter schema.
    if (result != SQLITE_DONE)
        throw AppError(SqliteFile::errorText(db));
    return definitions;
}

QString difference(const Definitions& expected, const Definitions& found)
{
    const auto isFound = [&](const Definition& definition) { return found.contains(key(definition.type, definition.name)); };
    const auto isTable = [](const Definition& definition) { return definition.type == QLatin1String("table"); };
    // One expected table found by name is enough to go on; its SQL is compared only below.
    if (std::none_of(expected.cbegin(), expected.cend(), [&](const Definition& d) { return isTable(d) && isFound(d); }))
        return notAStore;
    // Tables first: a missing table is the plainer reason when its indexes are missing too.
    for (const bool tables : {true, false}) {
        // The map is sorted by key, so of several differences in one pass the first by type and
        // name is reported.
        for (const Definition& definition : expected) {
            if (isTable(definition) != tables)
                continue;
            const auto match = found.constFind(key(definition.type, definition.name));
            if (match == found.cend())
                return QCoreApplication::translate("StoreDefinitions", "it has no %1 %2").arg(definition.type, definition.name);
            // Letter case inside the SQL still counts here, although names are matched without it.
            if (match->sql != definition.sql)
                return QCoreApplication::translate("StoreDefinitions", "its %1 %2 is not the one BrawnQuest defines").arg(definition.type, definition.name);
        }
    }
    for (const Definition& definition : found) {
        if (!expected.contains(key(definition.type, definition.name)))
            return QCoreApplication::translate("StoreDefinitions", "it has an extra %1 %2, which BrawnQuest never makes").arg(definition.type, definition.name);
    }
    return {};
}

QString normalized(const QString& sql)
{
    QString text;
    bool isBlankPending = false;
    for (qsizetype at = 0; at < sql.size();) {
        if (const qsizetype end = commentEnd(sql, at); end != at || sql.at(at).isSpace()) {
            isBlankPending = true;
            // For a plain blank `end` equals `at`, so at + 1 moves past it; for a comment `end` is
            // the larger. Either way the scan advances.
            at = std::max(end, at + 1);
            continue;
        }
        const qsizetype end = tokenEnd(sql, at);
        // A blank is written only between two word-like characters. In "T (x)  -- why" the one
        // before the bracket is dropped, and the last stays pending and is never written, leaving
        // "T(x)".
        if (isBlankPending && !text.isEmpty() && isWordLike(text.back()) && isWordLike(sql.at(at)))
            text += QLatin1Char(' ');
        isBlankPending = false;
        text += QStringView(sql).mid(at, end - at);
        at = end;
    }
    return text;
}

}
