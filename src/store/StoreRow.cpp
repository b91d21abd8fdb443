/*
 * Reads columns straight from the statement's current row through SQLite's own accessors.
 */
#include "StoreRow.h"

#include <sqlite3.h>

StoreRow::Kind StoreRow::kind(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return Kind::Null;
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Real;
    default:
        return Kind::Text;
    }
}

QByteArrayView StoreRow::text(int column) const
{
    // The text is fetched before its length because this call may convert the value, and the
    // length must describe the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return {text, sqlite3_column_bytes(m_statement, column)};
}

double StoreRow::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}
