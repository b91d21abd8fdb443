#pragma once

#include "WeightUnits.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The exports this program reads workouts from, by what stored rows call them.
enum class ImportFormat { strong, hevy, fitNotes, own };

// How a set was meant: a warm-up is no working set; drop and failure sets are.
enum class SetKind { normal, warmup, failure, drop };

// One set as read from an export, before its name is mapped onto the
// catalogue. Sets come in file order, a session's sets together.
struct ImportedSet {
    QDateTime sessionStart;  // local time; midnight where the file gives only the day
    QString sessionName;
    std::optional<int> sessionSeconds;
    QString sessionNotes;
    int position = 0;        // among its session's sets, from 1
    QString sourceName;      // the exercise as the file names it
    std::optional<int> setNumber;
    SetKind kind = SetKind::normal;
    bool assisted = false;   // the weight is the help, not the load
    std::optional<double> weight;
    WeightUnit unit = WeightUnit::pounds;
    std::optional<int> reps;
    std::optional<double> rpe;
    std::optional<double> meters;
    std::optional<int> seconds;
    QString notes;
    qint64 line = 0;         // where the row began in the file, from 1
};
