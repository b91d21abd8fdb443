#pragma once

#include "WeightUnits.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Tdm1;

// Each exercise name's heaviest weight on a day reviewed as done, with an
// estimated one-rep max. A name stands in one catalogue row per goal, so a
// record is per name. The store keeps no reps per day: the estimate uses the
// reps the catalogue row holds now. Imported working sets mapped onto the name
// count as done days too (ImportedWorkingSets: no warm-ups, no assisted sets),
// to the nearest pound and with their own reps. Functions over the store; they
// know no window.
namespace PersonalRecords {

// Epley's estimate of the one-rep max: weight × (1 + reps ÷ 30).
double epley(double weight, int reps);

// One done day of an exercise: its weight and the catalogue row's reps.
struct DoneDay {
    QDate day;
    int weight = 0;
    int reps = 0;
    QString importedFrom{};  // the format's name for an imported set: "Strong"
};

struct Record {
    QString name;
    int weight = 0;  // pounds
    QDate day;
    int reps = 0;
    QString importedFrom{};  // empty when a workout day set it
    double oneRepMax() const { return epley(weight, reps); }
};

// The heaviest of `days` (oldest first), the earliest of equal ones; nullopt
// without a day.
std::optional<DoneDay> heaviest(const QList<DoneDay>& days);

// Every name that has a record, by name. Days not reviewed as done, the
// first day's weight of 1 and exercises done by time or without load count
// for nothing.
QList<Record> all(const Tdm1& store);

struct ExerciseRecord {
    Record record;
    // The latest done day set it, beating an earlier one.
    bool isNew = false;
};

// The record of the name of catalogue row `exerciseId`; nullopt without one.
std::optional<ExerciseRecord> ofExercise(const Tdm1& store, int exerciseId);

// "Record: 104 lbs on 30/12/2026, one-rep max 139 lbs (Epley)"; for an
// imported set "... on 30/12/2026 (imported from Strong), ...".
QString recordLine(const Record& record, WeightUnit unit);
// "New record: 104 lbs"
QString newRecordLine(const Record& record, WeightUnit unit);
// `shownDate` as it is, or "30/12/2026 (imported from Strong)" for an imported record.
QString withSource(const Record& record, const QString& shownDate);
// The estimate in `unit`, to the nearest whole number: "139" or "63".
QString shownOneRepMax(const Record& record, WeightUnit unit);

}
