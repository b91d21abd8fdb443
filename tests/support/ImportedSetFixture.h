#pragma once

#include "data1.h"

#include <QString>

#include <optional>

namespace Fixture {

// One ImportedSets row as a reader and the import would store it.
struct ImportedRow {
    QString sessionStart;                       // "2025-07-23 19:16:49"
    QString exercise{};                         // the mapped catalogue name; empty: unmapped
    QString sourceName{};                       // the file's name; the exercise's when empty
    std::optional<double> weight{};
    std::optional<int> reps{};
    QString unit = QStringLiteral("lb");
    QString kind = QStringLiteral("normal");
    bool isAssisted = false;
    QString format = QStringLiteral("strong");
    QString sessionName = QStringLiteral("Evening Workout");
};

// Inserts the row as the next set of its session, in a run of its format
// (made the first time a format is met).
void addImportedSet(Tdm1& store, const ImportedRow& row);

}
