#pragma once

#include "ImportedSet.h"
#include "WorkoutFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What an import would bring, from one pass over the file.
struct ImportPreview {
    struct Exercise {
        QString sourceName;
        qint64 sets = 0;
    };
    QString formatName;
    std::optional<WeightUnit> headerUnit;
    bool unitsPerRow = false;   // FitNotes: each row names its unit
    bool mixedUnits = false;    // rows in both units
    QDate firstDay, lastDay;
    qint64 sessions = 0;
    qint64 sets = 0;
    QList<Exercise> exercises;  // by name, as the file spells them
    SkippedRows skipped;
};

// Reads the whole file once. `keepGoing` is asked between rows with the
// bytes read (WorkoutFile::setKeepGoing); false cancels and gives nothing.
// Throws as WorkoutFile does.
std::optional<ImportPreview> previewOf(WorkoutFile& file, const std::function<bool(qint64 bytesRead)>& keepGoing);
