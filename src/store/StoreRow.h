#pragma once

#include <QByteArrayView>

struct sqlite3_stmt;

// The current row of a select as SQLite holds it, read without a copy
// (Tdm1::forEachStoredRow); valid only while the row is current.
class StoreRow final {
public:
    // What a column holds; a blob counts as text.
    enum class Kind { Null, Integer, Real, Text };

    explicit StoreRow(sqlite3_stmt* statement) : m_statement(statement) {}

    // Read before the value itself: SQLite may convert it on access, after
    // which its kind is no longer known.
    Kind kind(int column) const;
    // The column as UTF-8 text; a number as SQLite writes it, NULL as empty.
    QByteArrayView text(int column) const;
    // The column as a number, converted as SQLite converts it (text that is
    // no number gives 0).
    double real(int column) const;

private:
    sqlite3_stmt* m_statement;
};
