/*
 * Checks how today's workout is picked and changed: which exercises get drawn, how stalled ones
 * are marked, and what happens when the user redraws the day or switches goal. A test prepares
 * catalogue rows and usually a day by SQL and Fixture, calls into Generation with a fixed date,
 * and reads the tables back. Where chance or the user's choice matters, a ScriptedRandom or a
 * lambda supplies the answer, so the outcome can be written down in advance. The expected exercise
 * IDs lean on the catalogue that FreshStore brings along.
 */
#include "AppErrorOf.h"
#include "Generation.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

namespace {

// Fixed, and handed to the code under test as an argument, so the day counts below give the same
// result whenever the tests run.
const QDate today(2026, 12, 20);

// Goes through storeDate() so that a test can compare a column with the stored text directly, as
// the mark of exercise 3 is compared with daysAgo(5).
QString daysAgo(int days)
{
    return storeDate(today.addDays(-days));
}

// Takes a QVariant rather than a date so that QVariant() can write NULL, which stands for an
// exercise never done.
void setLastUsed(Tdm1& store, int exerciseId, const QVariant& day)
{
    store.execute(QStringLiteral("UPDATE Workouts SET LastUsed = ? WHERE ID = ?"), {day, exerciseId});
}

}

class tst_Generation final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so no row
    // sees the changes of the one before.
    void init() { m_fresh = std::make_unique<FreshStore>(); }
    void cleanup() { m_fresh.reset(); }

    void stallScan_data();
    void stallScan();
    void classicScanDropsTheOtherRulesMarks();
    void draw_data();
    void draw();
    void drawStoresOneForAMissingWeight();
    void redrawMovesToTheNextMuscleGroup_data();
    void redrawMovesToTheNextMuscleGroup();
    void customRedrawKeepsTheCount();
    void commandsWithoutADay();
    void changeGoal_data();
    void changeGoal();
    void changeGoalAfterACustomSave();
    void failedRedrawLeavesTodayAsItWas_data();
    void failedRedrawLeavesTodayAsItWas();

private:
    Tdm1& store() { return m_fresh->store(); }
    std::unique_ptr<FreshStore> m_fresh;
};

void tst_Generation::stallScan_data()
{
    // A QVariant column, because the "never done" row needs a NULL date. QFETCH must name the same
    // type as addColumn.
    QTest::addColumn<QVariant>("lastUsed");
    QTest::addColumn<int>("total2");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("reps");
    QTest::addColumn<int>("expectedReps");
    QTest::addColumn<bool>("marked");

    // Three conditions must hold together: last used more than ten days ago, a Total2 of 10 and a
    // weight above 0. The rows break them one at a time. Day 11 qualifies and day 10 does not.
    QTest::newRow("eleven days ago, 10 reps") << QVariant(daysAgo(11)) << 10 << 100 << 10 << 14 << true;
    QTest::newRow("exactly ten days ago") << QVariant(daysAgo(10)) << 10 << 100 << 10 << 10 << false;
    // Only two of the rep counts tried here are raised: 10 becomes 14 and 15 becomes 20. With 12
    // or 14 the exercise still gets its mark but keeps its reps.
    QTest::newRow("15 reps go to 20") << QVariant(daysAgo(30)) << 10 << 100 << 15 << 20 << true;
    QTest::newRow("12 reps only marked") << QVariant(daysAgo(11)) << 10 << 100 << 12 << 12 << true;
    QTest::newRow("already raised stays") << QVariant(daysAgo(11)) << 10 << 100 << 14 << 14 << true;
    QTest::newRow("no load") << QVariant(daysAgo(11)) << 10 << 0 << 10 << 10 << false;
    QTest::newRow("timed cardio") << QVariant(daysAgo(11)) << 10 << -1 << 10 << 10 << false;
    QTest::newRow("counter not at 10") << QVariant(daysAgo(11)) << 9 << 100 << 10 << 10 << false;
    QTest::newRow("never done") << QVariant() << 10 << 100 << 10 << 10 << false;
}

void tst_Generation::stallScan()
{
    QFETCH(QVariant, lastUsed);
    QFETCH(int, total2);
    QFETCH(int, weight);
    QFETCH(int, reps);
    QFETCH(int, expectedReps);
    QFETCH(bool, marked);
    // Clearing WeightCalc first means that a mark found afterwards comes from this scan.
    store().execute(QStringLiteral("UPDATE Workouts SET LastUsed = ?, Total2 = ?, Weight = ?, Reps = ?, WeightCalc = NULL WHERE ID = 1"),
                    {lastUsed, total2, weight, reps});

    Generation::stallScan(store(), today);

    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Reps FROM Workouts WHERE ID = 1")).toInt(), expectedReps);
    const QVariant mark = Fixture::value(store(), QStringLiteral("SELECT WeightCalc FROM Workouts WHERE ID = 1"));
    // A mark is the day of the scan, not the day of last use. NULL is turned into an empty string
    // so that both outcomes fit one comparison.
    QCOMPARE(mark.isNull() ? QString() : mark.toString(), marked ? storeDate(today) : QString());
    // The scan touches nothing that does not qualify.
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE WeightCalc IS NOT NULL")).toInt(), marked ? 1 : 0);
}

// A switch to the classic rule cut short leaves the other rule's marks; the
// next classic scan drops them with their raised reps (past ten, and at ten
// within the rest) and keeps a mark at ten that went through a workout not done.
void tst_Generation::classicScanDropsTheOtherRulesMarks()
{
    // Weight stays at 100 so that a missing load never decides the outcome; only the counter, the
    // reps and the two dates differ.
    const auto setExercise = [this](int id, int total2, int reps, const QString& markDay, const QString& lastUsed) {
        store().execute(QStringLiteral("UPDATE Workouts SET Total2 = ?, Weight = 100, Reps = ?, WeightCalc = ?, LastUsed = ? WHERE ID = ?"),
                        {total2, reps, markDay, lastUsed, id});
    };
    const auto state = [this](int id) {
        // Joining text with NULL gives NULL in SQL, so without IFNULL a dropped mark would take
        // the reps with it. A '-' stands for no mark.
        return Fixture::value(store(), QStringLiteral("SELECT Reps || ' ' || IFNULL(WeightCalc, '-') FROM Workouts WHERE ID = ?"), {id})
            .toString();
    };
    // Exercise 1 is past ten. Exercise 2 is at ten, but was marked yesterday, two days after its
    // last use, too soon for the classic rule. Exercise 3 was marked five days ago and used since,
    // yesterday.
    setExercise(1, 12, 20, daysAgo(1), daysAgo(2));
    setExercise(2, 10, 14, daysAgo(1), daysAgo(3));
    setExercise(3, 10, 14, daysAgo(5), daysAgo(1));

    Generation::stallScan(store(), today);

    // Dropping a mark also undoes its raise, 20 back to 15 and 14 back to 10. Exercise 3 keeps
    // both its reps and its old date, so the scan does not mark it afresh.
    QCOMPARE(state(1), QStringLiteral("15 -"));
    QCOMPARE(state(2), QStringLiteral("10 -"));
    QCOMPARE(state(3), QStringLiteral("14 ") + daysAgo(5));
}

void tst_Generation::draw_data()
{
    // Body-building chest day: "A" exercises 1..5, "B" exercises 6..9.
    // LastUsed: 1 a week ago, 2 never, 3 a month ago, 4 never, 5 yesterday.
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("countB");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("expected");

    // The full order of the "A" half is 2, 4, 3, 1, 5: NULL dates first by ID, then 30, 7 and 1
    // days ago. Three of them give 2, 4, 3. The "B" half has no dates, so its order is by ID. "A"
    // comes before "B" in the day.
    QTest::newRow("3 of 5: never done first, then oldest") << 3 << 2 << QList<int>{} << QList<int>{2, 4, 3, 6, 7};
    QTest::newRow("3 of 2: both") << 3 << 1 << QList<int>{3, 4, 5} << QList<int>{2, 1, 6};
    // A count of 0 is treated as 1, while a count above the size of the group takes the whole
    // group without repeating an exercise.
    QTest::newRow("0 still takes one") << 0 << 0 << QList<int>{} << QList<int>{2, 6};
    QTest::newRow("more than the group holds") << 9 << 9 << QList<int>{} << QList<int>{2, 4, 3, 1, 5, 6, 7, 8, 9};
}

void tst_Generation::draw()
{
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, expected);
    // Exercises 2 and 4 are left alone, since the catalogue ships them without a date.
    setLastUsed(store(), 1, daysAgo(7));
    setLastUsed(store(), 3, daysAgo(30));
    setLastUsed(store(), 5, daysAgo(1));
    for (int id : removed)
        store().execute(QStringLiteral("DELETE FROM Workouts WHERE ID = ?"), {id});
    // A different weight for every exercise, so a weight copied from the wrong row would show in
    // the last check.
    store().execute(QStringLiteral("UPDATE Workouts SET Weight = ID * 10"));
    const qint64 day = Fixture::addDay(store(), today, 1, 1);

    // The letter is the goal's, matching the Option column that changeGoal() reads back, and has
    // nothing to do with the "B" half of the day. The 1 after it is the muscle group.
    Generation::drawExercises(store(), day, QLatin1Char('B'), 1, countA, countB);

    QCOMPARE(Fixture::exercisesOfDay(store(), day), expected);
    // The day keeps a copy of each catalogue weight.
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory WHERE Weight <> ExerciseID * 10")).toInt(), 0);
}

void tst_Generation::drawStoresOneForAMissingWeight()
{
    store().execute(QStringLiteral("UPDATE Workouts SET Weight = NULL WHERE ID = 1"));
    const qint64 day = Fixture::addDay(store(), today, 1, 1);

    // One exercise per half is enough: none has been done, so the lowest ID, exercise 1 with its
    // NULL weight, is sure to be drawn.
    Generation::drawExercises(store(), day, QLatin1Char('B'), 1, 1, 1);

    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Weight FROM WorkoutHistory WHERE ExerciseID = 1")), QVariant(1));
}

void tst_Generation::redrawMovesToTheNextMuscleGroup_data()
{
    // The muscle group in EID moves on by one and wraps from 4 back to 1, for the day's own goal.
    // The expected IDs therefore lie in a different part of the catalogue for each goal.
    QTest::addColumn<int>("goalType");
    QTest::addColumn<int>("eid");
    QTest::addColumn<int>("nextEid");
    QTest::addColumn<QList<int>>("expected");

    // Normal levels draw 3 "A" and 2 "B" exercises, never done: the lowest IDs.
    QTest::newRow("body building 4 -> 1") << 1 << 4 << 1 << QList<int>{1, 2, 3, 6, 7};
    QTest::newRow("weight loss 1 -> 2") << 2 << 1 << 2 << QList<int>{46, 47, 48, 51, 52};
    QTest::newRow("fitness 3 -> 4") << 3 << 3 << 4 << QList<int>{100, 101, 102, 105, 106};
}

void tst_Generation::redrawMovesToTheNextMuscleGroup()
{
    QFETCH(int, goalType);
    QFETCH(int, eid);
    QFETCH(int, nextEid);
    QFETCH(QList<int>, expected);
    const qint64 day = Fixture::addDay(store(), today, goalType, eid);
    // An old exercise that is in none of the expected lists. It has to be gone afterwards, because
    // the whole list of the day is compared.
    Fixture::addExercise(store(), day, 20, 5);
    // Exercise 30 is made to qualify for the stall scan though it is not drawn. Its 14 reps at the
    // end show that a redraw runs the scan over the catalogue first.
    store().execute(QStringLiteral("UPDATE Workouts SET Total2 = 10, LastUsed = ? WHERE ID = 30"), {daysAgo(20)});
    ScriptedRandom random({0});

    Generation::changeExercises(store(), today, random);

    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT EID FROM MyWorkOuts WHERE ID = ?"), {day}).toInt(), nextEid);
    QCOMPARE(Fixture::exercisesOfDay(store(), day), expected);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Reps FROM Workouts WHERE ID = 30")).toInt(), 14);
    // ScriptedRandom records the ranges it is asked for. An empty list proves that the redraw of
    // these goals is decided by LastUsed and ID alone.
    QVERIFY(random.ranges.isEmpty());
}

void tst_Generation::customRedrawKeepsTheCount()
{
    // A catalogue of 40 exercises, the most recently used being 17.
    store().execute(QStringLiteral("DELETE FROM Workouts WHERE ID > 40"));
    // Higher IDs get later dates: exercise 1 was done 99 days ago and exercise 40 60 days ago.
    // Exercises 17 and 5 are then moved to the two ends of the order.
    for (int id = 1; id <= 40; ++id)
        setLastUsed(store(), id, daysAgo(100 - id));
    setLastUsed(store(), 17, daysAgo(0));
    setLastUsed(store(), 5, QVariant());
    const qint64 day = Fixture::addDay(store(), today, 4, 2, 1);
    // Exercise 3 is there twice on purpose: the redraw counts rows, not different exercises, and
    // so has to draw six.
    for (int id : {3, 3, 8, 9, 10, 11})
        Fixture::addExercise(store(), day, id, 1);
    // Offsets into the list by LastUsed: 5 (never done), 1, 2, 3, ...; 17 last.
    ScriptedRandom random({0, 1, 107, 39, 40, 0});

    Generation::changeExercises(store(), today, random);

    // Offset 0 gives 5 and offset 1 gives 1. With 40 exercises the last offset is 39, which is 17;
    // 40 and 107 lie past the end and fall back to that last one. The same exercise may be drawn
    // more than once.
    QCOMPARE(Fixture::exercisesOfDay(store(), day), (QList<int>{5, 1, 17, 17, 17, 5}));
    // The range asked for is the same for all six draws and does not shrink to the 40 exercises
    // present, which is why offsets past the end can occur.
    QCOMPARE(random.ranges, (QList<std::pair<int, int>>(6, {0, 107})));
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT EID FROM MyWorkOuts WHERE ID = ?"), {day}).toInt(), 3);
}

void tst_Generation::commandsWithoutADay()
{
    // A day exists, but yesterday's, so the commands must look for today's date and not take the
    // latest day.
    Fixture::addDay(store(), today.addDays(-1), 1, 1);
    ScriptedRandom random({0});
    bool asked = false;
    // Notes that it was called. The user must not be asked for a new goal when there is no day to
    // change.
    const auto choose = [&](int) { asked = true; return std::optional<int>(2); };

    for (const auto& command : std::initializer_list<std::function<void()>>{
             [&] { Generation::changeExercises(store(), today, random); },
             [&] { Generation::changeGoal(store(), today, random, choose); }}) {
        // appErrorOf() runs the command and hands back the text of its error, or nothing if it
        // went through.
        const std::optional<QString> error = appErrorOf(command);
        QVERIFY2(error, "no error for a missing day");
        QCOMPARE(*error, QStringLiteral("Did not find exercises for today!"));
    }
    QVERIFY(!asked);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt(), 0);
}

void tst_Generation::changeGoal_data()
{
    // When the goal really changes, the old goal's counters go down by one, from 5 to 4, and the
    // day takes on the new goal's intensity. An empty choice keeps goal, intensity and counters,
    // yet the exercises are still redrawn and the message names the same goal twice.
    QTest::addColumn<int>("oldType");
    QTest::addColumn<std::optional<int>>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("newIntensity");
    QTest::addColumn<QList<int>>("totals");  // RunningTot of types 1..4, starting from 5 each
    QTest::addColumn<QString>("letter");

    QTest::newRow("body building to weight loss") << 1 << std::optional<int>(2)
        << "Goal was successfully changed from Body Building to Weight Loss" << 2 << 5 << QList<int>{4, 5, 5, 5} << "W";
    QTest::newRow("fitness to body building") << 3 << std::optional<int>(1)
        << "Goal was successfully changed from Fitness to Body Building" << 1 << 2 << QList<int>{5, 5, 4, 5} << "B";
    QTest::newRow("closed without a choice") << 2 << std::optional<int>()
        << "Goal was successfully changed from Weight Loss to Weight Loss" << 2 << 4 << QList<int>{5, 5, 5, 5} << "W";
    // Goal type 4 has no name in the message, hence the two spaces after "from".
    QTest::newRow("custom day lowers no counter") << 4 << std::optional<int>(3)
        << "Goal was successfully changed from  to Fitness" << 3 << 8 << QList<int>{5, 5, 5, 5} << "F";
}

void tst_Generation::changeGoal()
{
    QFETCH(int, oldType);
    QFETCH(std::optional<int>, chosen);
    QFETCH(QString, message);
    QFETCH(int, newType);
    QFETCH(int, newIntensity);
    QFETCH(QList<int>, totals);
    QFETCH(QString, letter);
    store().execute(QStringLiteral("UPDATE Totals SET RunningTot = 5, ConsTot = 5"));
    // The day starts at muscle group 2 with intensity 4. No changed goal expects a 4, so the row
    // closed without a choice can show that the day's own intensity is kept.
    const qint64 day = Fixture::addDay(store(), today, oldType, 2, 4);
    Fixture::addExercise(store(), day, 10, 1);
    ScriptedRandom random({0});
    int askedWith = 0;

    // The callback stands in for the goal window: it receives the day's present goal and returns
    // the choice, or nothing if the window was closed.
    const std::optional<QString> shown =
        Generation::changeGoal(store(), today, random, [&](int old) { askedWith = old; return chosen; });

    QCOMPARE(askedWith, oldType);
    QCOMPARE(shown.value_or(QStringLiteral("(none)")), message);
    const auto row = store().selectFirst(QStringLiteral("SELECT Wtype, Intensity, EID FROM MyWorkOuts WHERE ID = ?"), {day});
    QCOMPARE(row->value(0).toInt(), newType);
    QCOMPARE(row->value(1).toInt(), newIntensity);
    QCOMPARE(row->value(2).toInt(), 3);
    QList<int> running, consecutive;
    for (const QSqlRecord& total : store().select(QStringLiteral("SELECT RunningTot, ConsTot FROM Totals ORDER BY WorkOutID"))) {
        running << total.value(0).toInt();
        consecutive << total.value(1).toInt();
    }
    QCOMPARE(running, totals);
    QCOMPARE(consecutive, totals);
    // Five rows must match goal letter and the next muscle group, 3. The plain count after it must
    // be five too, so the old exercise 10 has not been left behind.
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory JOIN Workouts ON Workouts.ID = ExerciseID "
                                                    "WHERE WorkoutID = ? AND Option = ? AND MuscleGroup = 3"), {day, letter}).toInt(), 5);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt(), 5);
}

void tst_Generation::changeGoalAfterACustomSave()
{
    const qint64 day = Fixture::addDay(store(), today, 4, 2, 1);
    Fixture::addExercise(store(), day, 10, 1);
    // All counters joined into one text, so that one comparison at the end covers every goal's
    // row.
    const QVariant totals = Fixture::value(store(), QStringLiteral("SELECT group_concat(RunningTot || ':' || ConsTot) FROM Totals"));
    ScriptedRandom random({0});

    // The builder has already stored today's list: nothing is redrawn and no message is due.
    const std::optional<QString> shown = Generation::changeGoal(store(), today, random, [](int) { return std::optional<int>(4); });

    // Choosing custom gives an empty result instead of a message. Exercise, muscle group and
    // counters must all stay as the day had them.
    QVERIFY(!shown);
    QCOMPARE(Fixture::exercisesOfDay(store(), day), QList<int>{10});
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT EID FROM MyWorkOuts")).toInt(), 2);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT group_concat(RunningTot || ':' || ConsTot) FROM Totals")), totals);
}

void tst_Generation::failedRedrawLeavesTodayAsItWas_data()
{
    QTest::addColumn<int>("goalType");
    QTest::addColumn<bool>("changeOfGoal");

    QTest::newRow("change exercises") << 1 << false;
    QTest::newRow("custom change exercises") << 4 << false;
    QTest::newRow("change goal") << 1 << true;
}

void tst_Generation::failedRedrawLeavesTodayAsItWas()
{
    QFETCH(int, goalType);
    QFETCH(bool, changeOfGoal);
    const qint64 day = Fixture::addDay(store(), today, goalType, 2);
    Fixture::addExercise(store(), day, 12, 40);
    Fixture::addExercise(store(), day, 13, 50);
    // Gives the stall scan something to change, so that a redraw which kept the scan's marks after
    // the failure would be noticed.
    store().execute(QStringLiteral("UPDATE Workouts SET Total2 = 10, LastUsed = ? WHERE ID = 30"), {daysAgo(20)});
    // The store fails at the first new row, after the EID, the stall scan and the delete.
    store().execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON WorkoutHistory BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    // Takes a text copy of everything a redraw or a change of goal may touch: the day, its
    // exercises, the counters and the marked catalogue rows. Exercise 30 is listed even without a
    // mark, to catch a change in its reps.
    const auto state = [&] {
        QStringList rows;
        for (const QString& sql : {QStringLiteral("SELECT ID, Wtype, Intensity, EID FROM MyWorkOuts"),
                                   QStringLiteral("SELECT WorkoutID, Weight, ExerciseID FROM WorkoutHistory"),
                                   QStringLiteral("SELECT * FROM Totals"),
                                   QStringLiteral("SELECT ID, Reps, WeightCalc FROM Workouts WHERE WeightCalc IS NOT NULL OR ID = 30")})
            for (const QSqlRecord& row : store().select(sql)) {
                QStringList values;
                for (int i = 0; i < row.count(); ++i)
                    values << row.value(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        return rows;
    };
    // Taken after the trigger is in place and the two old exercises are stored, since adding them
    // later would fail as well.
    const QStringList before = state();
    ScriptedRandom random({0});

    const std::optional<QString> error = appErrorOf([&] {
        if (changeOfGoal)
            Generation::changeGoal(store(), today, random, [](int) { return std::optional<int>(3); });
        else
            Generation::changeExercises(store(), today, random);
    });
    QVERIFY2(error, "the store error was not reported");
    QVERIFY2(error->contains(QStringLiteral("disk is full")), qPrintable(*error));
    // RAISE(ABORT) undoes just the failing statement in SQLite. The earlier updates and the delete
    // come back only if the whole command runs in one transaction that is rolled back.
    QCOMPARE(state(), before);
}

// No widgets are involved, so the test runs without a GUI application. The .moc include is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_Generation)
#include "tst_generation.moc"
