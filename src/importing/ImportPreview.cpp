/*
 * Counts what a file holds in one pass and writes nothing. Format and units are asked of the file
 * first, then sets are drawn until next() gives none; as a cancel ends the loop too, cancelled()
 * is checked before the totals are returned.
 */
#include "ImportPreview.h"

#include <QMap>

std::optional<ImportPreview> previewOf(WorkoutFile& file, const std::function<bool(qint64 bytesRead)>& keepGoing)
{
    ImportPreview preview;
    preview.formatName = file.formatName();
    preview.headerUnit = file.headerUnit();
    preview.unitsPerRow = file.unitsPerRow();
    // The unit the user is asked for afterwards changes no count.
    if (!preview.headerUnit && !preview.unitsPerRow)
        file.assumeUnit(WeightUnit::pounds);
    // A QMap, so that the exercises come out sorted by name.
    QMap<QString, qint64> setsByName;
    std::optional<WeightUnit> firstUnit;
    QDateTime session;
    file.setKeepGoing(keepGoing);
    while (const std::optional<ImportedSet> set = file.next()) {
        ++preview.sets;
        ++setsByName[set->sourceName];
        // Compared with the set before: starts A, A, B make two sessions, A, B, A three.
        if (set->sessionStart != session) {
            session = set->sessionStart;
            ++preview.sessions;
        }
        const QDate day = set->sessionStart.date();
        if (!preview.firstDay.isValid() || day < preview.firstDay)
            preview.firstDay = day;
        if (!preview.lastDay.isValid() || day > preview.lastDay)
            preview.lastDay = day;
        // Sets without a weight do not count towards mixed units.
        if (preview.unitsPerRow && set->weight) {
            if (firstUnit && *firstUnit != set->unit)
                preview.mixedUnits = true;
            firstUnit = set->unit;
        }
    }
    if (file.cancelled())
        return std::nullopt;
    for (auto it = setsByName.cbegin(); it != setsByName.cend(); ++it)
        preview.exercises.append({it.key(), it.value()});
    preview.skipped = file.skipped();
    return preview;
}
