#pragma once

#include "data1.h"

#include <QSqlRecord>
#include <QStringList>

// Every row of the tables a review writes, one line each, so a test can prove
// that an action changed nothing.
inline QStringList reviewTablesDump(const Tdm1& store)
{
    QStringList lines;
    for (const char* table : {"MyWorkOuts", "Workouts", "WorkoutHistory", "Totals"}) {
        for (const QSqlRecord& row : store.select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)))) {
            QStringList values;
            for (int i = 0; i < row.count(); ++i)
                values << (row.isNull(i) ? QStringLiteral("NULL") : row.value(i).toString());
            lines << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}
