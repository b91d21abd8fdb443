/*
 * Tests how a day's workout is started and how its goal is changed, by reading the stored rows
 * back afterwards. Each test, and each row of a data table, gets its own store from init, so
 * counts and marks start from the shipped values. A test seeds days and exercises through Fixture
 * and plain SQL, makes one GoalChoice call and compares tables. The date is passed into each call,
 * so the results do not depend on the day the tests run.
 */
#include "AppError.h"
#include "GoalChoice.h"
#include "StoreDump.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

namespace {

const QDate today(2026, 12, 20);

// Joins the columns of each row with '|' so that a whole result can be compared as one list of
// strings. A NULL column gives an empty piece, the same as an empty text would.
QStringList rowsOf(const Tdm1& store, const QString& sql)
{
    QStringList rows;
    for (const QSqlRecord& row : store.select(sql)) {
        QStringList values;
        for (int i = 0; i < row.count(); ++i)
            values << row.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

}

class tst_GoalChoice final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fresh = std::make_unique<FreshStore>(); }
    void cleanup() { m_fresh.reset(); }

    void newDayMuscleGroupAndReview_data();
    void newDayMuscleGroupAndReview();
    void newDayCountsAndDraws_data();
    void newDayCountsAndDraws();
    void failedNewDayStoresNothing();
    void dayAlreadyThereIsKept();
    void goalChangeHasNoFloor();

private:
    Tdm1& store() { return m_fresh->store(); }
    std::unique_ptr<FreshStore> m_fresh;
};

void tst_GoalChoice::newDayMuscleGroupAndReview_data()
{
    // Earlier days as "days from today, EID, reviewed".
    QTest::addColumn<QList<std::tuple<int, int, bool>>>("days");
    QTest::addColumn<int>("eid");
    QTest::addColumn<bool>("reviewWanted");

    QTest::newRow("very first day") << QList<std::tuple<int, int, bool>>{} << 1 << true;
    // The muscle-group day wraps round: after EID 4 comes 1 again.
    QTest::newRow("after day 4") << QList<std::tuple<int, int, bool>>{{-2, 3, true}, {-1, 4, false}} << 1 << true;
    QTest::newRow("after a custom day") << QList<std::tuple<int, int, bool>>{{-1, 1, false}} << 2 << true;
    // The day five days ago is inserted last and so has the higher ID, but yesterday's EID 2
    // decides and gives 3.
    QTest::newRow("by date, not by ID") << QList<std::tuple<int, int, bool>>{{-1, 2, true}, {-5, 4, true}} << 3 << true;
    // A day after today counts as the latest one: its EID 2 gives 3, where yesterday's EID 1 would
    // have given 2. It is also the one case here that wants no review, because a later day is
    // already reviewed.
    QTest::newRow("a reviewed later day") << QList<std::tuple<int, int, bool>>{{-1, 1, true}, {3, 2, true}} << 3 << false;
}

void tst_GoalChoice::newDayMuscleGroupAndReview()
{
    using Day = std::tuple<int, int, bool>;
    QFETCH(QList<Day>, days);
    QFETCH(int, eid);
    QFETCH(bool, reviewWanted);
    for (const auto& [offset, dayEid, reviewed] : days) {
        const qint64 id = Fixture::addDay(store(), today.addDays(offset), 1, dayEid);
        // A day counts as reviewed once Updated is set; here it gets the date of the following
        // day.
        if (reviewed)
            store().execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE ID = ?"), {storeDate(today.addDays(offset + 1)), id});
    }

    const GoalChoice::NewDay day = GoalChoice::startNewDay(store(), today, 1);

    QCOMPARE(day.reviewWanted, reviewWanted);
    const auto row = store().selectFirst(QStringLiteral("SELECT WorkOutDate, EID, Complete, Updated FROM MyWorkOuts WHERE ID = ?"), {day.workoutId});
    QVERIFY(row);
    QCOMPARE(row->value(0).toString(), storeDate(today));
    QCOMPARE(row->value(1).toInt(), eid);
    QCOMPARE(row->value(2).toInt(), 0);
    QVERIFY(row->value(3).isNull());
}

void tst_GoalChoice::newDayCountsAndDraws_data()
{
    QTest::addColumn<int>("goalType");
    QTest::addColumn<QString>("totalsChange");  // SQL run first to shape the goal's totals
    QTest::addColumn<int>("intensity");
    QTest::addColumn<QList<int>>("exercises");
    // Each string is a whole Totals row: the goal, its two counts, and last its current intensity.
    // "3|1|1|8" is fitness with both counts raised from 0 to 1, while the other goals keep theirs.
    QTest::addColumn<QStringList>("totals");

    // Fitness at Normal (3 "A", 2 "B"), muscle-group day 2: "A" 82..86, "B" 87..90;
    // 82 was done yesterday, so it comes last.
    QTest::newRow("fitness at normal") << 3 << QString() << 8 << QList<int>{83, 84, 85, 87, 88}
        << QStringList{"1|0|0|2", "2|0|0|5", "3|1|1|8", "4|0|0|1"};
    // A goal without its Totals row: intensity 1, no counts, still one of each group.
    QTest::newRow("goal without totals") << 2 << QStringLiteral("DELETE FROM Totals WHERE WorkOutID = 2") << 1 << QList<int>{46, 51}
        << QStringList{"1|0|0|2", "3|0|0|8", "4|0|0|1"};
}

void tst_GoalChoice::newDayCountsAndDraws()
{
    QFETCH(int, goalType);
    QFETCH(QString, totalsChange);
    QFETCH(int, intensity);
    QFETCH(QList<int>, exercises);
    QFETCH(QStringList, totals);
    if (!totalsChange.isEmpty())
        store().execute(totalsChange);
    // Yesterday's EID 1 makes the new day muscle-group day 2, which the expected exercise IDs rely
    // on.
    Fixture::addDay(store(), today.addDays(-1), 1, 1);
    store().execute(QStringLiteral("UPDATE Workouts SET LastUsed = ? WHERE ID = 82"), {storeDate(today.addDays(-1))});
    // Ten reviewed workouts and a rest of eleven days make exercise 1 due for the stall scan. It
    // belongs to neither expected draw, so its mark can only come from the scan that starting a
    // day runs.
    store().execute(QStringLiteral("UPDATE Workouts SET Total2 = 10, LastUsed = ? WHERE ID = 1"), {storeDate(today.addDays(-11))});

    const GoalChoice::NewDay day = GoalChoice::startNewDay(store(), today, goalType);

    const auto row = store().selectFirst(QStringLiteral("SELECT Wtype, Intensity FROM MyWorkOuts WHERE ID = ?"), {day.workoutId});
    QCOMPARE(row->value(0).toInt(), goalType);
    QCOMPARE(row->value(1).toInt(), intensity);
    QCOMPARE(Fixture::exercisesOfDay(store(), day.workoutId), exercises);
    QCOMPARE(rowsOf(store(), QStringLiteral("SELECT * FROM Totals ORDER BY WorkOutID")), totals);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT WeightCalc FROM Workouts WHERE ID = 1")).toString(), storeDate(today));
}

// The trigger makes the insert into WorkoutHistory fail. The day, the counts and the scan's marks
// must then all be as they were, so the whole start has to be one transaction.
void tst_GoalChoice::failedNewDayStoresNothing()
{
    Fixture::addDay(store(), today.addDays(-1), 1, 1);
    // Without an exercise that is due, the scan would mark nothing and the test could not tell
    // whether its marks are undone.
    store().execute(QStringLiteral("UPDATE Workouts SET Total2 = 10, LastUsed = ? WHERE ID = 1"), {storeDate(today.addDays(-11))});
    store().execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON WorkoutHistory BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    // One row holds the three things a half-finished start could leave behind: the number of days,
    // the goals' counts and the number of marked exercises.
    const QString state = QStringLiteral("SELECT (SELECT COUNT(*) FROM MyWorkOuts), (SELECT group_concat(RunningTot || ConsTot) FROM Totals), "
                                         "(SELECT COUNT(*) FROM Workouts WHERE WeightCalc IS NOT NULL)");
    const QStringList before = rowsOf(store(), state);

    QVERIFY_THROWS_EXCEPTION(AppError, GoalChoice::startNewDay(store(), today, 3));

    QCOMPARE(rowsOf(store(), state), before);
}

// Another copy of the program, or another window, made today's day after the
// start screen found none: the new day takes that one and writes nothing.
void tst_GoalChoice::dayAlreadyThereIsKept()
{
    Fixture::addDay(store(), today.addDays(-1), 1, 1);
    // Today's day has goal 2 and the call below asks for goal 1, so the two cannot be mistaken for
    // each other.
    const qint64 todays = Fixture::addDay(store(), today, 2, 3);
    Fixture::addExercise(store(), todays, 46, 1);
    // Due for the stall scan, which must not run.
    store().execute(QStringLiteral("UPDATE Workouts SET Total2 = 10, LastUsed = ? WHERE ID = 1"), {storeDate(today.addDays(-11))});
    const QStringList before = reviewTablesDump(store());

    const GoalChoice::NewDay day = GoalChoice::startNewDay(store(), today, 1);

    QVERIFY(day.existedAlready);
    QCOMPARE(day.workoutId, todays);
    // No review is asked for, although yesterday's day is still unreviewed.
    QVERIFY(!day.reviewWanted);
    QCOMPARE(reviewTablesDump(store()), before);
}

// The day is added without raising the counts, so goal 1 stands at 0. Taking the day away from it
// gives -1 in both counts instead of stopping at 0.
void tst_GoalChoice::goalChangeHasNoFloor()
{
    Fixture::addDay(store(), today, 1, 2, 2);

    GoalChoice::changeTodaysGoal(store(), today, 1, 3);

    // Goal 3 stays at 0|0: the change lowers the old goal but does not count the new one. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(rowsOf(store(), QStringLiteral("SELECT * FROM Totals ORDER BY WorkOutID")),
             (QStringList{"1|-1|-1|2", "2|0|0|5", "3|0|0|8", "4|0|0|1"}));
    // The day keeps its row and takes the new goal along with that goal's current intensity, 8 for
    // fitness.
    QCOMPARE(rowsOf(store(), QStringLiteral("SELECT Wtype, Intensity FROM MyWorkOuts")), QStringList{"3|8"});
}

QTEST_GUILESS_MAIN(tst_GoalChoice)
#include "tst_goalchoice.moc"
