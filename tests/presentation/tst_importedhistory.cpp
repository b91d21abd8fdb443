// Imported sessions in the history, the weight chart, the records and the calendar.
#include "ImportedSessions.h"
#include "ImportedSetFixture.h"
#include "PersonalRecords.h"
#include "TestSupport.h"
#include "WeightHistory.h"
#include "WorkoutCalendar.h"

#include <QTest>

namespace {

using Fixture::ImportedRow;

// Stores imported sets and done workout days together in a fresh database, then checks how four
// readers merge the two: the history list, the weight chart, the personal records and the
// calendar. Each test fills its own store through the fixture helpers and queries the reader
// directly, so no test depends on another's rows. Dates decide most outcomes: a set imported on
// the date of a workout day yields to that day in the chart and calendar, but stays a separate
// entry in the history. Expected weights are in pounds unless a test asks for kilograms.
constexpr int benchBodybuilding = 1;  // Flat Bench Press, 10 reps
constexpr int legRaises = 27;         // done without load
const QString bench = QStringLiteral("Flat Bench Press");
const QString incline = QStringLiteral("Incline Bench Press");
const QString session = QStringLiteral("2025-06-01 18:30:00");

// Adds a day with one exercise, then marks it complete through SQL, since the records and streaks
// go by completed days. Updated takes the day's own date, so the row looks reviewed on the date it
// was trained. The values are bound in the order of the question marks: the date first, then the
// row's ID, which is also returned.
qint64 addDoneDay(Tdm1& store, QDate date, int exerciseId, int weight)
{
    const qint64 day = Fixture::addDay(store, date, 1, 1);
    Fixture::addExercise(store, day, exerciseId, weight);
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1, Updated = ? WHERE ID = ?"), {storeDate(date), day});
    return day;
}

// A set of the grid table: kind, assisted, weight, unit, reps.
struct Set {
    QString kind;
    bool isAssisted;
    std::optional<double> weight;
    QString unit;
    std::optional<int> reps;
};

// An absent weight or repetition count differs from zero, and the tables below use both: a timed
// set has neither value, while an unweighted set may carry a weight of 0.
const std::optional<double> noWeight;
const std::optional<int> noReps;

}

// The macro specialises a Qt template, so it stands outside the unnamed namespace and after the
// full definition of Set. Qt Test passes the "sets" column from addColumn to QFETCH as a metatype
// value.
Q_DECLARE_METATYPE(QList<Set>)

class tst_ImportedHistory final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A session and a workout day of one date stay two entries, the session first.
    void sessionsAreEntriesOfTheirOwnByDate()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The rows are stored out of date order, with 5 December before 1 December and 30 November
        // last, so the ascending list expected below can only come from the reader's sorting.
        const qint64 planned = Fixture::addDay(store, QDate(2026, 12, 1), 1, 1);
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-12-05 07:00:00"), .exercise = bench,
                                        .format = QStringLiteral("hevy"), .sessionName = QStringLiteral("Morning")});
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-12-01 19:00:00"), .exercise = bench});
        // This set has the same start as the one before but another exercise, so both belong to
        // one session. That gives four entries from five additions, and two exercises for the
        // session on 1 December.
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-12-01 19:00:00"), .exercise = incline});
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-11-30 19:00:00"), .exercise = bench});

        const QList<WorkoutHistory::Day> days = WorkoutHistory::readDays(store);
        QStringList entries;
        for (const WorkoutHistory::Day& day : days)
            entries << QStringLiteral("%1 %2 %3").arg(day.date.toString(Qt::ISODate), day.goal, day.level);
        QCOMPARE(entries, (QStringList{"2026-11-30 Imported (Strong) Evening Workout", "2026-12-01 Imported (Strong) Evening Workout",
                                       "2026-12-01 Body Building Normal Bodybuilding", "2026-12-05 Imported (Hevy) Morning"}));
        QCOMPARE(days.at(2).id, planned);
        QVERIFY(!days.at(2).isImported());
        // The imported entry has id 0 rather than the id of the workout day on its date. Code that
        // looks up exercises by id alone can't find it, so exercisesOf is given the whole Day.
        QCOMPARE(days.at(1).id, 0);
        QVERIFY(days.at(1).isImported());
        // The session's own exercises, never the workout day's of its date.
        QCOMPARE(WorkoutHistory::exercisesOf(store, days.at(1), WeightUnit::pounds).size(), 2);
        // The planned day has no exercises of its own. A lookup by date would return the session's
        // two here.
        QVERIFY(WorkoutHistory::exercisesOf(store, days.at(2), WeightUnit::pounds).isEmpty());
    }

    // Mapped sets under the catalogue's name, unmapped ones under the file's, in the file's order.
    void exercisesNamedAsMappedInFileOrder()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // Cable Fly is stored before and after the bench set. Its two sets must fold into one row
        // at the place of the first, showing both sets and the heavier weight: 30 and 35 give "2 x
        // 12" at 35.
        Fixture::addImportedSet(store, {.sessionStart = session, .sourceName = QStringLiteral("Cable Fly"), .weight = 30, .reps = 12});
        // This set has both a catalogue exercise and a name from the file. The catalogue name must
        // win, so the row reads "Flat Bench Press" although the file says "Bench Press (Barbell)".
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = bench, .sourceName = QStringLiteral("Bench Press (Barbell)"),
                                        .weight = 135, .reps = 8});
        Fixture::addImportedSet(store, {.sessionStart = session, .sourceName = QStringLiteral("Cable Fly"), .weight = 35, .reps = 12});
        // The first entry is copied out of the temporary list that read returns, so it stays valid
        // after this statement.
        const WorkoutHistory::Day day = ImportedSessions::read(store).constFirst();
        const QList<WorkoutHistory::Exercise> rows = ImportedSessions::exercisesOf(store, day, WeightUnit::pounds);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).description, QStringLiteral("Cable Fly"));
        QCOMPARE(rows.at(0).reps.toString(), QStringLiteral("2 x 12"));
        QCOMPARE(rows.at(0).weight.toDouble(), 35.0);
        QCOMPARE(rows.at(1).description, bench);
        QCOMPARE(rows.at(1).date, QDate(2025, 6, 1));
        QCOMPARE(rows.at(1).workoutId, 0);
    }

    // Qt Test calls this function before the slot of the same name and runs that slot once for
    // each row. Each row gives the sets of one exercise, the unit to show, and the expected
    // repetition text and weight.
    void bestWorkingSetAndSetsTimesReps_data()
    {
        QTest::addColumn<QList<Set>>("sets");
        QTest::addColumn<WeightUnit>("unit");
        QTest::addColumn<QString>("reps");
        QTest::addColumn<QVariant>("weight");
        const QString n = QStringLiteral("normal");
        const QString w = QStringLiteral("warmup");
        const QString lb = QStringLiteral("lb");
        const QString kg = QStringLiteral("kg");
        // The count and the best weight follow different rules. The warm-up is left out of both,
        // while the assisted set is counted but can't be the best: three sets of 8 remain, and 155
        // wins over the assisted 300 and the warm-up 200.
        QTest::newRow("warm-ups and assisted sets are no best")
            << QList<Set>{{w, false, 200, lb, 3}, {n, false, 150, lb, 8}, {n, false, 155, lb, 8}, {n, true, 300, lb, 8}}
            << WeightUnit::pounds << "3 x 8" << QVariant(155.0);
        // Comparing the bare numbers would pick 200 over 100. In pounds, 100 kg is about 220.46,
        // so it is the heavier set and shows as 220.
        QTest::newRow("heaviest by pounds across units") << QList<Set>{{n, false, 200, lb, 5}, {n, false, 100, kg, 5}}
                                                         << WeightUnit::pounds << "2 x 5" << QVariant(220.0);
        // The repetitions differ, 5 and 3, so the text falls back to a plain count of sets. The
        // heavier set of 102.5 kg is about 225.97 lb, which rounds to 226.
        QTest::newRow("kilograms shown in pounds") << QList<Set>{{n, false, 100, kg, 5}, {n, false, 102.5, kg, 3}} << WeightUnit::pounds
                                                   << "2 sets" << QVariant(226.0);
        // A weight shown in the unit it was recorded in keeps its fraction; only a converted
        // weight is rounded to a whole number.
        QTest::newRow("kilograms shown as recorded") << QList<Set>{{n, false, 102.5, kg, 3}} << WeightUnit::kilograms << "1 x 3"
                                                     << QVariant(102.5);
        // 225 lb is about 102.06 kg and shows as 102.
        QTest::newRow("pounds shown in kilograms") << QList<Set>{{n, false, 225, lb, 5}} << WeightUnit::kilograms << "1 x 5"
                                                   << QVariant(102.0);
        QTest::newRow("drop and failure sets count") << QList<Set>{{QStringLiteral("drop"), false, 90, lb, 8}, {QStringLiteral("failure"), false, 95, lb, 8}}
                                                     << WeightUnit::pounds << "2 x 8" << QVariant(95.0);
        // With no repetitions to multiply, only the sets are counted. The next row checks the
        // singular, "1 set".
        QTest::newRow("timed sets") << QList<Set>{{n, false, noWeight, lb, noReps}, {n, false, noWeight, lb, noReps}} << WeightUnit::pounds
                                    << "2 sets" << QVariant();
        QTest::newRow("one timed set") << QList<Set>{{n, false, noWeight, lb, noReps}} << WeightUnit::pounds << "1 set" << QVariant();
        // A missing weight and a weight of 0 are treated alike: the row shows no weight at all,
        // not a zero.
        QTest::newRow("unweighted sets") << QList<Set>{{n, false, noWeight, lb, 10}, {n, false, 0, lb, 10}} << WeightUnit::pounds << "2 x 10"
                                         << QVariant();
        // An exercise with nothing but warm-ups still gets a row, but the text replaces the count
        // and its 45 lb is not shown as a best weight.
        QTest::newRow("warm-ups only") << QList<Set>{{w, false, 45, lb, 10}} << WeightUnit::pounds << "Warm-up only" << QVariant();
    }
    void bestWorkingSetAndSetsTimesReps()
    {
        QFETCH(QList<Set>, sets);
        QFETCH(WeightUnit, unit);
        QFETCH(QString, reps);
        QFETCH(QVariant, weight);
        FreshStore fresh;
        // All sets go under one session start and one exercise, which is why exactly one row is
        // expected, whatever mix of units and kinds the table gives.
        for (const Set& set : sets)
            Fixture::addImportedSet(fresh.store(), {.sessionStart = session, .exercise = bench, .weight = set.weight, .reps = set.reps,
                                                    .unit = set.unit, .kind = set.kind, .isAssisted = set.isAssisted});
        const QList<WorkoutHistory::Exercise> rows =
            ImportedSessions::exercisesOf(fresh.store(), ImportedSessions::read(fresh.store()).constFirst(), unit);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().reps.toString(), reps);
        // The comparison is between QVariants, so a row expecting an empty value fails if the
        // reader returns 0.0 instead of nothing.
        QCOMPARE(rows.constFirst().weight, weight);
    }

    // Imported working sets of the name chart beside the workout days; a
    // date with a workout day counts by it; warm-ups and unmapped sets never chart.
    void chartTakesImportedWorkingSets()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        addDoneDay(store, QDate(2026, 11, 1), benchBodybuilding, 100);
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = bench, .weight = 100, .reps = 5, .unit = QStringLiteral("kg")});
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = bench, .weight = 150, .reps = 2, .unit = QStringLiteral("kg"),
                                        .kind = QStringLiteral("warmup")});
        // The bench name is only the file's name here and no catalogue exercise is given, so the
        // set is unmapped. Its 300 must stay off the chart even though the text matches.
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2025-06-08 18:00:00"), .sourceName = bench, .weight = 300, .reps = 5});
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2025-06-10 18:00:00"), .exercise = bench, .weight = 200, .reps = 5,
                                        .isAssisted = true});
        // This session falls on the date of the done day and is heavier, 180 against 100. The
        // chart still shows 100, because a workout day decides its own date.
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-11-01 07:00:00"), .exercise = bench, .weight = 180, .reps = 5});
        // Five imported sets leave one imported point: 100 kg on 1 June 2025, rounded from 220.46
        // to 220. The 150 kg warm-up of that session would have given 331.
        QCOMPARE(WeightHistory::ofExercise(store, benchBodybuilding),
                 (QList<WeightHistory::Point>{{QDate(2025, 6, 1), 220}, {QDate(2026, 11, 1), 100}}));
    }

    // The heaviest working set, imported or not, is the record, and says where it came from.
    void recordsTakeImportedWorkingSets()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The done day's 200 lb must lose to the imported 102.5 kg, about 226 lb, though it is the
        // later date and the larger bare number.
        addDoneDay(store, QDate(2026, 11, 1), benchBodybuilding, 200);
        addDoneDay(store, QDate(2026, 11, 2), 2, 150);  // Incline Bench Press
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = bench, .weight = 102.5, .reps = 5, .unit = QStringLiteral("kg")});
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = bench, .weight = 150, .reps = 2, .unit = QStringLiteral("kg"),
                                        .kind = QStringLiteral("warmup")});
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = incline, .weight = 300, .reps = 8, .isAssisted = true});
        Fixture::addImportedSet(store, {.sessionStart = session, .sourceName = QStringLiteral("Floor Press"), .weight = 400, .reps = 3});
        // Done without load in the catalogue: no record, whatever the file says.
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = QStringLiteral("Leg Raises"), .weight = 20, .reps = 12});
        // An equal weight later than the workout day's leaves the record to the day.
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-11-20 18:00:00"), .exercise = incline, .weight = 150, .reps = 6,
                                        .format = QStringLiteral("fitnotes")});

        // Of equal imported sets (to the pound) the earliest, whatever the order they were stored in.
        const QString decline = QStringLiteral("Decline Bench Press");
        Fixture::addImportedSet(store, {.sessionStart = session, .exercise = decline, .weight = 200, .reps = 5});
        // 199.6 rounds to 200 and so ties with the set stored before it. The tie goes to the
        // earlier date, 1 March 2024, and the record takes that set's 4 repetitions and its
        // source, not the 5 of the other.
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2024-03-01 09:00:00"), .exercise = decline, .weight = 199.6,
                                        .reps = 4, .format = QStringLiteral("hevy")});

        // The records come back in order of name: Decline, Flat, Incline. Leg Raises and the
        // unmapped Floor Press add none, which leaves three.
        QList<PersonalRecords::Record> records = PersonalRecords::all(store);
        QCOMPARE(records.size(), 3);
        // takeFirst removes the decline record from the list, so the bench record moves to index 0
        // and the incline one to index 1. The reference to the bench record is taken only
        // afterwards.
        const PersonalRecords::Record declineRecord = records.takeFirst();
        QCOMPARE(declineRecord.name, decline);
        QCOMPARE(declineRecord.weight, 200);
        QCOMPARE(declineRecord.day, QDate(2024, 3, 1));
        QCOMPARE(declineRecord.reps, 4);
        QCOMPARE(declineRecord.importedFrom, QStringLiteral("Hevy"));
        const PersonalRecords::Record& benchRecord = records.at(0);
        QCOMPARE(benchRecord.name, bench);
        QCOMPARE(benchRecord.weight, 226);
        QCOMPARE(benchRecord.day, QDate(2025, 6, 1));
        QCOMPARE(benchRecord.reps, 5);
        QCOMPARE(benchRecord.importedFrom, QStringLiteral("Strong"));
        QCOMPARE(records.at(1).name, incline);
        QCOMPARE(records.at(1).weight, 150);
        QCOMPARE(records.at(1).day, QDate(2026, 11, 2));
        // An empty source marks a record set on a workout day. Incline keeps the 150 of 2
        // November: the imported 150 came later and the 300 was assisted.
        QVERIFY(records.at(1).importedFrom.isEmpty());

        QVERIFY(!PersonalRecords::ofExercise(store, legRaises));
        const auto ofBench = PersonalRecords::ofExercise(store, benchBodybuilding);
        QVERIFY(ofBench);
        QCOMPARE(ofBench->record.weight, 226);
        // The record is held by the imported session of June 2025, while the latest done day
        // reached only 200, so nothing new was set.
        QVERIFY(!ofBench->isNew);
        // The line shows the 102.5 kg that was recorded, not the rounded 226 lb converted back,
        // which would lose the half. The estimate is 102.5 x (1 + 5/30), about 119.6, shown as
        // 120.
        QCOMPARE(PersonalRecords::recordLine(ofBench->record, WeightUnit::kilograms),
                 QStringLiteral("Record: 102.5 kg on 01/06/2025 (imported from Strong), one-rep max 120 kg (Epley)"));
    }

    // A date with only imported sessions is marked; one with a workout day
    // counts by the day; neither changes a streak.
    void calendarMarksImportedOnlyDates()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        addDoneDay(store, QDate(2026, 11, 2), benchBodybuilding, 100);
        addDoneDay(store, QDate(2026, 11, 4), benchBodybuilding, 100);
        // The streaks are read before any import and compared again at the end. The sessions on 3
        // November fall between the two done days, where counting them as training could change
        // the result.
        const WorkoutCalendar::Streaks before = WorkoutCalendar::streaks(store);
        // The last two starts test the end of the range: 23:59:59 on 30 November is inside,
        // midnight of 1 December is outside. The two sessions on 3 November must make one entry,
        // not two.
        for (const char* start : {"2026-11-02 07:00:00", "2026-11-03 07:00:00", "2026-11-03 19:00:00", "2026-11-30 23:59:59", "2026-12-01 00:00:00"})
            Fixture::addImportedSet(store, {.sessionStart = QLatin1String(start), .exercise = bench});
        Fixture::addImportedSet(store, {.sessionStart = QStringLiteral("2026-11-05 07:00:00"), .exercise = bench, .format = QStringLiteral("hevy")});
        using WorkoutCalendar::Review;
        // The last flag in an entry marks a date that has imported sessions only. 2 November has a
        // session as well, but its done day leaves the flag off.
        QCOMPARE(WorkoutCalendar::days(store, QDate(2026, 11, 1), QDate(2026, 11, 30)),
                 (QList<WorkoutCalendar::Day>{{QDate(2026, 11, 2), Review::done},
                                              {QDate(2026, 11, 3), Review::notReviewed, false, true},
                                              {QDate(2026, 11, 4), Review::done},
                                              {QDate(2026, 11, 5), Review::notReviewed, false, true},
                                              {QDate(2026, 11, 30), Review::notReviewed, false, true}}));
        QCOMPARE(WorkoutCalendar::streaks(store), before);
    }
};

// This main creates a QCoreApplication without a GUI, enough for tests that only read data. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ImportedHistory)
#include "tst_importedhistory.moc"
