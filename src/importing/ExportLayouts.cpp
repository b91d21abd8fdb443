/*
 * Tells from a CSV header which tracker's export it is and where each kind of value stands.
 * recognise goes through the list from layouts() and takes the first entry whose required columns
 * are all there, so the order of that list is part of the recognition. The Columns it returns hold
 * one index per Role, -1 for a column that is absent, and point to the matched layout, which lives
 * in a static list and so stays valid until the program ends.
 */
#include "ExportLayouts.h"

#include <QCoreApplication>

namespace ExportLayouts {
namespace {

using enum Role;

// Strong's semicolon layout, its older one, then its comma layout (whose
// columns the older one also has); FitNotes' newer layout before this
// program's own, which FitNotes' older one would take for its "Weight (kg)".
const QList<Layout>& layouts()
{
    // The optional lists play no part in recognition: a column missing from the header is merely
    // marked absent.
    static const QList<std::pair<Role, const char*>> strongSemicolonOptional{
        {sessionDuration, "Duration (sec)"}, {rpe, "RPE"}, {distance, "Distance (meters)"}, {seconds, "Seconds"},
        {notes, "Notes"}, {sessionNotes, "Workout Notes"}};
    static const QList<std::pair<Role, const char*>> hevyOptional{
        {endTime, "end_time"}, {sessionNotes, "description"}, {notes, "exercise_notes"},
        {seconds, "duration_seconds"}, {rpe, "rpe"}};
    static const QList<std::pair<Role, const char*>> fitNotesOptional{
        {distance, "Distance"}, {distanceUnit, "Distance Unit"}, {seconds, "Time"}, {notes, "Comment"}};
    static const QList<std::pair<Role, const char*>> ownOptional{{sessionNotes, "Note"}, {seconds, "Current Time"}};
    // The unit is written in the weight column's name, so each unit needs a layout of its own; the
    // other columns are shared.
    const auto strongSemicolon = [&](WeightUnit unit, const char* weightColumn) {
        return Layout{ImportFormat::strong, unit, DistanceIn::meters,
                      {{date, "Date"}, {sessionName, "Workout Name"}, {exercise, "Exercise Name"}, {setOrder, "Set Order"},
                       {weight, weightColumn}, {reps, "Reps"}},
                      strongSemicolonOptional};
    };
    // Here the name of the distance column changes with the layout as well, so it is added to a
    // copy of the shared optional list.
    const auto hevy = [&](WeightUnit unit, const char* weightColumn, DistanceIn distanceIn, const char* distanceColumn) {
        QList<std::pair<Role, const char*>> optional = hevyOptional;
        optional.append({distance, distanceColumn});
        return Layout{ImportFormat::hevy, unit, distanceIn,
                      {{sessionName, "title"}, {date, "start_time"}, {exercise, "exercise_title"}, {setIndex, "set_index"},
                       {setType, "set_type"}, {weight, weightColumn}, {reps, "reps"}},
                      optional};
    };
    // Only four columns are required, and common ones, so these layouts fit many headers and must
    // be tried last.
    const auto fitNotesOlder = [&](WeightUnit unit, const char* weightColumn) {
        return Layout{ImportFormat::fitNotes, unit, DistanceIn::rowUnit,
                      {{date, "Date"}, {exercise, "Exercise"}, {weight, weightColumn}, {reps, "Reps"}},
                      fitNotesOptional};
    };
    const auto own = [&](WeightUnit unit, const char* weightColumn) {
        return Layout{ImportFormat::own, unit, DistanceIn::meters,
                      {{date, "Date"}, {sessionName, "Goal"}, {exercise, "Exercise"}, {weight, weightColumn},
                       {reps, "Current Reps"}},
                      ownOptional};
    };
    // An entry without a header unit cannot tell the weight's unit from its column names. Two of
    // these entries require a "Weight Unit" column instead; Strong's comma layout has neither, so
    // the header leaves the unit open.
    static const QList<Layout> all{
        strongSemicolon(WeightUnit::kilograms, "Weight (kg)"),
        strongSemicolon(WeightUnit::pounds, "Weight (lbs)"),
        {ImportFormat::strong, std::nullopt, DistanceIn::rowUnit,
         {{date, "Date"}, {sessionName, "Workout Name"}, {exercise, "Exercise Name"}, {setOrder, "Set Order"},
          {weight, "Weight"}, {weightUnit, "Weight Unit"}, {reps, "Reps"}},
         {{rpe, "RPE"}, {distance, "Distance"}, {distanceUnit, "Distance Unit"}, {seconds, "Seconds"},
          {notes, "Notes"}, {sessionNotes, "Workout Notes"}, {sessionDuration, "Workout Duration"}}},
        {ImportFormat::strong, std::nullopt, DistanceIn::weightUnit,
         {{date, "Date"}, {sessionName, "Workout Name"}, {exercise, "Exercise Name"}, {setOrder, "Set Order"},
          {weight, "Weight"}, {reps, "Reps"}},
         {{sessionDuration, "Duration"}, {distance, "Distance"}, {seconds, "Seconds"}, {notes, "Notes"},
          {sessionNotes, "Workout Notes"}, {rpe, "RPE"}}},
        hevy(WeightUnit::kilograms, "weight_kg", DistanceIn::kilometers, "distance_km"),
        hevy(WeightUnit::pounds, "weight_lbs", DistanceIn::miles, "distance_miles"),
        {ImportFormat::fitNotes, std::nullopt, DistanceIn::rowUnit,
         {{date, "Date"}, {exercise, "Exercise"}, {weight, "Weight"}, {weightUnit, "Weight Unit"}, {reps, "Reps"}},
         fitNotesOptional},
        own(WeightUnit::pounds, "Weight"),
        own(WeightUnit::kilograms, "Weight (kg)"),
        fitNotesOlder(WeightUnit::kilograms, "Weight (kgs)"),
        fitNotesOlder(WeightUnit::kilograms, "Weight (kg)"),
        fitNotesOlder(WeightUnit::pounds, "Weight (lbs)"),
    };
    return all;
}

// The first field equal to the name, ignoring case and outer blanks; a repeated column further
// right is not used. Whole names are compared, so "Weight" does not match "Weight (kg)".
qsizetype indexOf(const QStringList& header, const char* name)
{
    const QLatin1StringView wanted(name);
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<Columns> matched(const Layout& layout, const QStringList& header)
{
    Columns columns;
    // Keeps the address, so the layout passed in must outlive the result; the elements of the
    // static list do.
    columns.layout = &layout;
    columns.count = header.size();
    // The array starts out as zeros, and 0 is a real column. Without this, a role the layout does
    // not name would read the row's first cell.
    columns.index.fill(-1);
    for (const auto& [role, name] : layout.required) {
        columns.index[std::size_t(role)] = indexOf(header, name);
        // One missing required column rules the layout out.
        if (!columns.has(role))
            return std::nullopt;
    }
    // Stores -1 for an absent column, for which Columns::cell gives an empty string.
    for (const auto& [role, name] : layout.optional)
        columns.index[std::size_t(role)] = indexOf(header, name);
    return columns;
}

}

std::optional<Columns> recognise(const QStringList& header)
{
    // For "Date, Exercise, Weight (kg), Reps", the Strong layouts fail for lack of "Workout Name",
    // Hevy's for "title", FitNotes' newer one for "Weight" and the program's own for "Goal".
    // FitNotes' older layout with "Weight (kgs)" fails too, and the next one, with "Weight (kg)",
    // matches.
    for (const Layout& layout : layouts()) {
        if (std::optional<Columns> columns = matched(layout, header))
            return columns;
    }
    return std::nullopt;
}

QString formatName(ImportFormat format)
{
    // Without a default case a compiler can warn when a new format has no name here; the return
    // after the switch serves values outside the enum.
    switch (format) {
    case ImportFormat::strong:
        return QStringLiteral("Strong");
    case ImportFormat::hevy:
        return QStringLiteral("Hevy");
    case ImportFormat::fitNotes:
        return QStringLiteral("FitNotes");
    case ImportFormat::own:
        return QStringLiteral("BrawnQuest");
    }
    return {};
}

QString knownFormats()
{
    // Written out by hand, not built from formatName, so a new format has to be added here too.
    return QCoreApplication::translate("WorkoutFile", "Strong, Hevy, FitNotes, BrawnQuest's own workouts CSV");
}

}
