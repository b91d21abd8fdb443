#include "AppErrorOf.h"
#include "CustomWorkout.h"
#include "TestSupport.h"
#include "StoreDump.h"

#include <QSqlRecord>
#include <QTest>

namespace {

const QDate today(2026, 12, 20);

// "ID:Weight" of each exercise of the day, in order.
QStringList exercisesWithWeights(const Tdm1& store, qint64 workoutId)
{
    QStringList rows;
    // HistoryID order makes the comparison cover the sequence of the exercises too, so "14:30",
    // "1:1" differs from "1:1", "14:30".
    for (const QSqlRecord& row : store.select(
             QStringLiteral("SELECT ExerciseID, Weight FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {workoutId}))
        rows << row.value(0).toString() + QLatin1Char(':') + row.value(1).toString();
    return rows;
}

// "RunningTot:ConsTot" of goal types 1..4.
QStringList totals(const Tdm1& store)
{
    QStringList rows;
    // Sorting by WorkOutID puts goal type 1 first and type 4 last, which the expected lists rely
    // on.
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT RunningTot, ConsTot FROM Totals ORDER BY WorkOutID")))
        rows << row.value(0).toString() + QLatin1Char(':') + row.value(1).toString();
    return rows;
}

}

class tst_CustomWorkout final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each data row as well, so no row sees the days or triggers of
    // the row before.
    void init() { m_fresh = std::make_unique<FreshStore>(); }
    void cleanup() { m_fresh.reset(); }

    void exerciseNames();
    void newDay_data();
    void newDay();
    void reviewOfTheMostRecentDay();
    void todayAlreadyHasADay_data();
    void todayAlreadyHasADay();
    void dayAlreadyThereIsKeptWhenStartingTheDay();
    void failedSaveStoresNothing_data();
    void failedSaveStoresNothing();

private:
    Tdm1& store() { return m_fresh->store(); }
    std::unique_ptr<FreshStore> m_fresh;
};

void tst_CustomWorkout::exerciseNames()
{
    const QStringList names = CustomWorkout::exerciseNames(store());

    QCOMPARE(names.size(), 44);
    QCOMPARE(names.first(), QStringLiteral("10 Minute Treadmill"));
    QStringList sorted = names;
    sorted.sort();
    // sort() compares by character code, so this also requires the names to arrive in that order,
    // digits before letters.
    QCOMPARE(names, sorted);
    // The name has several catalogue rows, one for each goal letter, yet may be offered only once.
    QCOMPARE(names.count(QStringLiteral("Flat Bench Press")), 1);
}

void tst_CustomWorkout::newDay_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("exercises");  // ID:Weight

    // The day row and the counters are checked for this case too, although no exercise belongs to
    // the day.
    QTest::newRow("empty list still makes the day") << QStringList{} << QStringList{};
    // A name recurs under each goal letter: the lowest ID stands for it.
    QTest::newRow("list order, lowest ID, current weight")
        << QStringList{"Standing Curl", "Flat Bench Press", "Leg Raises"} << QStringList{"14:30", "1:1", "27:0"};
    // The unknown name is skipped and the one after it is still stored; no error is expected.
    QTest::newRow("a name without a row adds nothing") << QStringList{"Moon Walk", "Flat Bench Press"} << QStringList{"1:1"};
    // Exercise 109 is added by newDay(). The quote in its name must not end the string in the
    // lookup.
    QTest::newRow("apostrophe") << QStringList{"Farmer's Walk"} << QStringList{"109:12"};
    // Duplicates are kept: each entry of the list gives its own history row.
    QTest::newRow("the same name twice") << QStringList{"Flat Bench Press", "Flat Bench Press"} << QStringList{"1:1", "1:1"};
}

void tst_CustomWorkout::newDay()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, exercises);
    // With 30 in the catalogue, the expected "14:30" shows that the weight is read from there at
    // the time of saving.
    store().execute(QStringLiteral("UPDATE Workouts SET Weight = 30 WHERE ID = 14"));
    store().execute(QStringLiteral("INSERT INTO Workouts (ID, Description, Reps, Weight, Time, ABGroup, MuscleGroup, Option) "
                                   "VALUES (109, 'Farmer''s Walk', 10, 12, 0, 'A', 1, 'B')"));

    // The last argument is left out, which selects replacing over keeping if today already has a
    // day.
    const CustomWorkout::SavedDay day = CustomWorkout::save(store(), today, names);

    // Into an empty MyWorkOuts: the first day's identifier.
    QCOMPARE(day.workoutId, 1);
    QVERIFY(!day.replacedToday);
    QVERIFY(day.reviewWanted);
    // The table holds only the day just saved, so the query needs no WHERE.
    const auto row = store().selectFirst(QStringLiteral("SELECT WorkOutDate, Wtype, Complete, Intensity, EID, Updated FROM MyWorkOuts"));
    QCOMPARE(row->value(0).toString(), storeDate(today));
    QCOMPARE(row->value(1).toInt(), 4);
    QCOMPARE(row->value(2).toInt(), 0);
    QCOMPARE(row->value(3).toInt(), 1);
    QCOMPARE(row->value(4).toInt(), 1);
    // A null Updated means the day has not been reviewed yet, in line with reviewWanted above.
    QVERIFY(row->value(5).isNull());
    QCOMPARE(exercisesWithWeights(store(), day.workoutId), exercises);
    // Only the counters of goal type 4, the custom one, go up, both from 0 to 1.
    QCOMPARE(totals(store()), (QStringList{"0:0", "0:0", "0:0", "1:1"}));
}

void tst_CustomWorkout::reviewOfTheMostRecentDay()
{
    // A later day, already reviewed, is the most recent one: the main window follows.
    const qint64 later = Fixture::addDay(store(), today.addDays(3), 1, 2);
    // A date in Updated marks the later day as reviewed.
    store().execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE ID = ?"), {storeDate(today.addDays(4)), later});

    const CustomWorkout::SavedDay day = CustomWorkout::save(store(), today, {QStringLiteral("Leg Raises")});

    // The new identifier follows the existing one, although the new day lies three days earlier.
    QCOMPARE(day.workoutId, later + 1);
    // The latest day by date decides, not the one just saved. That day has been reviewed, so no
    // review is due.
    QVERIFY(!day.reviewWanted);
}

void tst_CustomWorkout::todayAlreadyHasADay_data()
{
    QTest::addColumn<int>("oldType");
    QTest::addColumn<QStringList>("totalsAfter");  // from 5:5 each

    // Replacing the day takes back its old count and adds the new one: type 1 falls from 5 to 4
    // and type 4 rises from 5 to 6.
    QTest::newRow("body building day") << 1 << QStringList{"4:4", "5:5", "5:5", "6:6"};
    QTest::newRow("fitness day") << 3 << QStringList{"5:5", "5:5", "4:4", "6:6"};
    // The old day was custom as well. Its count is not taken back, and the save still adds one, so
    // type 4 ends at 6 and not at 5.
    QTest::newRow("custom day again: nothing lowered") << 4 << QStringList{"5:5", "5:5", "5:5", "6:6"};
}

void tst_CustomWorkout::todayAlreadyHasADay()
{
    QFETCH(int, oldType);
    QFETCH(QStringList, totalsAfter);
    store().execute(QStringLiteral("UPDATE Totals SET RunningTot = 5, ConsTot = 5"));
    // A neighbouring day with its own exercise shows that the replacement is limited to today.
    const qint64 yesterday = Fixture::addDay(store(), today.addDays(-1), 2, 2);
    Fixture::addExercise(store(), yesterday, 40, 1);
    const qint64 todays = Fixture::addDay(store(), today, oldType, 3, 2);
    Fixture::addExercise(store(), todays, 2, 1);
    Fixture::addExercise(store(), todays, 3, 1);

    const CustomWorkout::SavedDay day = CustomWorkout::save(store(), today, {QStringLiteral("Leg Raises"), QStringLiteral("Standing Curl")});

    QVERIFY(day.replacedToday);
    // The day keeps its identifier, so it is the same row with new contents and the count below
    // stays at one.
    QCOMPARE(day.workoutId, todays);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)}).toInt(), 1);
    const auto row = store().selectFirst(QStringLiteral("SELECT Wtype, Intensity, EID FROM MyWorkOuts WHERE ID = ?"), {todays});
    QCOMPARE(row->value(0).toInt(), 4);
    QCOMPARE(row->value(1).toInt(), 1);
    // EID is 3 before and after: replacing a day does not move it on.
    QCOMPARE(row->value(2).toInt(), 3);
    // Exercises 2 and 3 are gone. Exercise 14 has weight 1 here, because this test does not raise
    // it to 30 as newDay() does.
    QCOMPARE(exercisesWithWeights(store(), todays), (QStringList{"27:0", "14:1"}));
    QCOMPARE(Fixture::exercisesOfDay(store(), yesterday), QList<int>{40});
    QCOMPARE(totals(store()), totalsAfter);
}

void tst_CustomWorkout::dayAlreadyThereIsKeptWhenStartingTheDay()
{
    const qint64 todays = Fixture::addDay(store(), today, 2, 3);
    Fixture::addExercise(store(), todays, 46, 1);
    const QStringList before = reviewTablesDump(store());

    // With keep, an existing day wins over the new list: "Leg Raises" is dropped and the
    // identifier of the stored day is returned.
    const CustomWorkout::SavedDay day =
        CustomWorkout::save(store(), today, {QStringLiteral("Leg Raises")}, CustomWorkout::ExistingDay::keep);

    QVERIFY(day.keptToday);
    QVERIFY(!day.replacedToday);
    QCOMPARE(day.workoutId, todays);
    QVERIFY(!day.reviewWanted);
    // The dump holds the counters and the catalogue besides the day, so a counter raised by
    // mistake would show up as well.
    QCOMPARE(reviewTablesDump(store()), before);
}

void tst_CustomWorkout::failedSaveStoresNothing_data()
{
    QTest::addColumn<bool>("todayExists");
    QTest::newRow("new day") << false;
    QTest::newRow("replacing today") << true;
}

void tst_CustomWorkout::failedSaveStoresNothing()
{
    QFETCH(bool, todayExists);
    if (todayExists)
        Fixture::addExercise(store(), Fixture::addDay(store(), today, 1, 1), 5, 1);
    // The store fails at the second exercise, after the counters, the day and the first row.
    store().execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON WorkoutHistory WHEN NEW.ExerciseID = 14 "
                                   "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    const QStringList before = reviewTablesDump(store());

    const std::optional<QString> error = appErrorOf(
        [&] { CustomWorkout::save(store(), today, {QStringLiteral("Leg Raises"), QStringLiteral("Standing Curl")}); });
    QVERIFY2(error, "the store error was not reported");
    QVERIFY2(error->contains(QStringLiteral("disk is full")), qPrintable(*error));
    QCOMPARE(reviewTablesDump(store()), before);
}

QTEST_GUILESS_MAIN(tst_CustomWorkout)
#include "tst_customworkout.moc"
