/*
 * Converts reps to and from their raised values, in C++ and as SQL text, with one table of pairs
 * behind both forms so that they agree.
 */
#include "RaiseRule.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Reps without and with a pending raise.
constexpr std::array<std::pair<int, int>, 2> pendingPairs{{{10, 14}, {15, 20}}};

// With toPending true this gives "CASE Reps WHEN 10 THEN 14 WHEN 15 THEN 20 ELSE Reps END"; reps
// outside the table stay unchanged.
QString repsCase(bool toPending)
{
    QStringList whens;
    for (const auto& [plain, pending] : pendingPairs)
        whens << QStringLiteral("WHEN %1 THEN %2").arg(toPending ? plain : pending).arg(toPending ? pending : plain);
    return QStringLiteral("CASE Reps %1 ELSE Reps END").arg(whens.join(QLatin1Char(' ')));
}

}

namespace RaiseRules {

int repsAfterPending(int reps)
{
    for (const auto& [plain, pending] : pendingPairs)
        if (reps == pending)
            return plain;
    return reps;
}

QString pendingRepsSql()
{
    return repsCase(true);
}

QString repsAfterPendingSql()
{
    return repsCase(false);
}

}
