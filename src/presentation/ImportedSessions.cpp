/*
 * Turns rows of imported sets into the day and exercise entries that the workout history shows.
 * Listing the sessions gives each entry its stored format and start text, and reading a session's
 * exercises binds those two texts again, so they must reach it unchanged. The sets are folded one
 * by one into a summary per exercise name, and the summaries become table cells once the last row
 * is read. Nothing is kept between calls except the table of format names.
 */
#include "ImportedSessions.h"

#include "data1.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// DISTINCT walks the covering index that starts with (Format, SessionStart);
// the name is then one row's look-up per session. Of the ways tried with the
// indexes the store has (a scan of the table kept at each session's first
// set, the first SetID of each group), the fastest: 50,000 sets, 7.5 ms.
const QString sessionsQuery = QStringLiteral(
    "SELECT Format, SessionStart, (SELECT SessionName FROM ImportedSets AS Named "
    "WHERE Named.Format = Sessions.Format AND Named.SessionStart = Sessions.SessionStart LIMIT 1) "
    "FROM (SELECT DISTINCT Format, SessionStart FROM ImportedSets) AS Sessions");

// The order by Position also decides the order of the exercises, since each one is listed where
// its first set turns up.
const QString setsQuery = QStringLiteral(
    "SELECT COALESCE(Exercise, SourceName), Kind = 'warmup', Assisted, Weight, Unit, Reps FROM ImportedSets "
    "WHERE Format = ? AND SessionStart = ? ORDER BY Position");

// The best set is held twice: in pounds to compare sets of mixed units, and as recorded so that it
// can be shown without a conversion there and back.
struct Summary {
    QString name;
    int sets = 0;
    std::optional<int> reps{};  // every set's, while they agree
    bool repsDiffer = false;
    std::optional<double> bestPounds{};
    double bestWeight = 0;
    WeightUnit bestUnit = WeightUnit::pounds;
};

void count(Summary& summary, bool isWarmUp, bool isAssisted, const QVariant& weight, WeightUnit unit, const QVariant& reps)
{
    // Leaves before the set is counted, so an exercise with nothing but warm-ups keeps 0 sets and
    // is still listed.
    if (isWarmUp)
        return;
    const std::optional<int> setReps = reps.isNull() ? std::nullopt : std::optional<int>(reps.toInt());
    // Zero sets marks the first working set, so the counter may only go up after this test.
    if (summary.sets == 0)
        summary.reps = setReps;
    else if (summary.reps != setReps || !setReps)
        summary.repsDiffer = true;
    ++summary.sets;
    const double recorded = weight.toDouble();
    // An assisted, unweighted or rep-less set has been counted by now; it just cannot become the
    // best weight.
    if (isAssisted || recorded <= 0 || setReps.value_or(0) <= 0)
        return;
    const double pounds = unit == WeightUnit::kilograms ? recorded / WeightUnits::kilogramsPerPound : recorded;
    // Strictly greater, so the first of equally heavy sets stays, with its own unit.
    if (!summary.bestPounds || pounds > *summary.bestPounds) {
        summary.bestPounds = pounds;
        summary.bestWeight = recorded;
        summary.bestUnit = unit;
    }
}

QVariant shownWeight(const Summary& summary, WeightUnit unit)
{
    if (!summary.bestPounds)
        return {};
    if (summary.bestUnit == unit)
        return summary.bestWeight;
    // Doubling before rounding and halving after gives steps of 0.5: 135 pounds are about 61.23
    // kg, doubled 122.47, rounded 122, shown as 61.
    if (unit == WeightUnit::kilograms)
        return std::round(*summary.bestPounds * WeightUnits::kilogramsPerPound * 2) / 2;
    return std::round(*summary.bestPounds);
}

QString setsAndReps(const Summary& summary)
{
    if (summary.sets == 0)
        return QCoreApplication::translate("ImportedSessions", "Warm-up only");
    // Two texts rather than "%n sets": English has no translation file to form its plural.
    if (summary.sets == 1 && !summary.reps)
        return QCoreApplication::translate("ImportedSessions", "1 set");
    // Sets that agree in having no reps end here too, as there is no number to put after the "x".
    if (summary.repsDiffer || !summary.reps)
        return QCoreApplication::translate("ImportedSessions", "%1 sets").arg(summary.sets);
    return QStringLiteral("%1 x %2").arg(summary.sets).arg(*summary.reps);
}

}

namespace ImportedSessions {

QString shownFormatName(const QString& storedFormat)
{
    static const QList<std::pair<QString, QString>> names{
        {QStringLiteral("strong"), QStringLiteral("Strong")},
        {QStringLiteral("hevy"), QStringLiteral("Hevy")},
        {QStringLiteral("fitnotes"), QStringLiteral("FitNotes")},
        {QStringLiteral("own"), QStringLiteral("BrawnQuest")},
        {QStringLiteral("brawnquest"), QStringLiteral("BrawnQuest")},
    };
    // Case is ignored, and two of the stored texts share one shown name, so a shown name cannot be
    // turned back into the stored one.
    for (const auto& [stored, shown] : names)
        if (storedFormat.compare(stored, Qt::CaseInsensitive) == 0)
            return shown;
    return storedFormat;
}

QList<WorkoutHistory::Day> read(const Tdm1& store)
{
    QList<WorkoutHistory::Day> sessions;
    store.forEachRow(sessionsQuery, {}, [&sessions](const QSqlQuery& row) {
        WorkoutHistory::Day session;
        session.importedFormat = row.value(0).toString();
        session.sessionStart = row.value(1).toString();
        session.date = storedDay(session.sessionStart);
        session.goal =
            QCoreApplication::translate("ImportedSessions", "Imported (%1)").arg(shownFormatName(session.importedFormat));
        session.level = row.value(2).toString();
        session.isComplete = true;
        sessions.append(session);
    });
    // The starts are compared as text, which is order in time only while they are stored in one
    // layout with the largest unit first. Sessions with equal starts keep the order of the query.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const WorkoutHistory::Day& a, const WorkoutHistory::Day& b) { return a.sessionStart < b.sessionStart; });
    return sessions;
}

QList<WorkoutHistory::Exercise> exercisesOf(const Tdm1& store, const WorkoutHistory::Day& session, WeightUnit unit)
{
    QList<Summary> summaries;
    store.forEachRow(setsQuery, {session.importedFormat, session.sessionStart}, [&summaries](const QSqlQuery& row) {
        const QString name = row.value(0).toString();
        // Looks through all summaries rather than just the last, so sets of one exercise with
        // another in between still end up in one row.
        auto found = std::find_if(summaries.begin(), summaries.end(), [&](const Summary& s) { return s.name == name; });
        // Inserting may move the list's elements, so the iterator is taken anew from insert().
        if (found == summaries.end())
            found = summaries.insert(summaries.end(), Summary{name});
        // A unit other than exactly "kg" is read as pounds.
        const WeightUnit setUnit = row.value(4).toString() == QLatin1String("kg") ? WeightUnit::kilograms : WeightUnit::pounds;
        count(*found, row.value(1).toBool(), row.value(2).toBool(), row.value(3), setUnit, row.value(5));
    });
    const QString type = QCoreApplication::translate("ImportedSessions", "Imported");
    QList<WorkoutHistory::Exercise> exercises;
    for (const Summary& summary : summaries)
        exercises.append({0, session.date, summary.name, type, setsAndReps(summary), shownWeight(summary, unit)});
    return exercises;
}

}
