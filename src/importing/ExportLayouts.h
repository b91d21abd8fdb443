#pragma once

#include "ImportedSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The header layouts of the exports read, each recognised by its required
// columns; columns a layout does not name are ignored.
namespace ExportLayouts {

// What a column holds, whatever the tracker calls it.
enum class Role {
    date, endTime, sessionName, sessionDuration, sessionNotes, exercise, setOrder, setIndex, setType,
    weight, weightUnit, reps, rpe, distance, distanceUnit, seconds, notes,
    count
};

// Where a distance's unit comes from.
enum class DistanceIn { meters, kilometers, miles, rowUnit, weightUnit };

struct Layout {
    ImportFormat format;
    std::optional<WeightUnit> headerUnit;
    DistanceIn distance;
    QList<std::pair<Role, const char*>> required;
    QList<std::pair<Role, const char*>> optional;
};

// A layout matched against a header: where each role's column is.
struct Columns {
    const Layout* layout = nullptr;
    std::array<qsizetype, std::size_t(Role::count)> index{};
    qsizetype count = 0;  // fields in the header

    bool has(Role role) const { return index[std::size_t(role)] >= 0; }
    // The row's cell for `role`; empty where the layout has no such column.
    QString cell(const QStringList& row, Role role) const
    {
        return has(role) ? row.at(index[std::size_t(role)]) : QString();
    }
};

// The first layout whose required columns the header has; none when none does.
std::optional<Columns> recognise(const QStringList& header);

QString formatName(ImportFormat format);
// "Strong, Hevy, FitNotes, BrawnQuest's workouts CSV".
QString knownFormats();

}
