/*
 * Checks how answering a review moves exercises, days and totals in the store. Each test that
 * needs a store builds a fresh one, puts exercises into a known state, adds workout days and lets
 * the review find the day before a fixed today. The answer, done or not done, is then given for
 * that day, and the tables are read back directly. The order matters: the day has to be found
 * before it is answered, since an answer stamps it as reviewed and it is not found again. Where
 * nothing else may change, whole dumps of the tables are compared.
 */
#include "AppError.h"
#include "AppErrorOf.h"
#include "Review.h"
#include "StoreDump.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

namespace {

const QDate today(2026, 12, 20);
const QDate yesterday = today.addDays(-1);

// The member order is the order of the brace lists in the tests: {100, 14, 5, 10, mark} is 100 lb,
// 14 reps, Total1 5, Total2 10 and a mark.
struct Exercise {
    int weight = 0;
    int reps = 0;
    int total1 = 0;
    int total2 = 0;
    QString weightCalc;  // empty: NULL
};

}

// The type lives in an unnamed namespace, but the macro needs global scope, so the namespace is
// closed before it and opened again after it.
Q_DECLARE_METATYPE(Exercise)

namespace {

// A catalogue exercise reset to the given progression state; returns its ID.
int setExercise(Tdm1& store, int id, const Exercise& e)
{
    // LastUsed is cleared as well, so a date found there later was written by the answer under
    // test.
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = ?, Reps = ?, Total1 = ?, Total2 = ?, WeightCalc = ?, "
                                 "LastUsed = NULL WHERE ID = ?"),
                  {e.weight, e.reps, e.total1, e.total2, e.weightCalc.isEmpty() ? QVariant() : QVariant(e.weightCalc), id});
    return id;
}

QSqlRecord exerciseRow(const Tdm1& store, int id)
{
    return *store.selectFirst(QStringLiteral("SELECT * FROM Workouts WHERE ID = ?"), {id});
}

// A placeholder can bind a value but not a column name, so the name is put into the text of the
// statement. Callers pass literals that name a column of Totals.
int totalsColumn(const Tdm1& store, int goalType, const char* column)
{
    return store.selectValue(QStringLiteral("SELECT %1 FROM Totals WHERE WorkOutID = ?").arg(QLatin1String(column)), {goalType}).toInt();
}

// QVERIFY returns without a value and so can't be used in a function with a result. Throwing stops
// the test before an empty optional is dereferenced.
Review::ReviewedDay dayToReview(const Tdm1& store)
{
    const auto day = Review::findDayToReview(store, today);
    if (!day)
        throw AppError(QStringLiteral("no day to review"));
    return *day;
}

}

class TestReview final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void weightStep_data();
    void weightStep();
    void answerMovesExercise_data();
    void answerMovesExercise();
    void doneMarksYesterdaysDaysComplete();
    void notDoneLowersTotalsWithFloor_data();
    void notDoneLowersTotalsWithFloor();
    void customDayDoneTouchesNoExercise();
    void customDayNotDoneCountsAsAnyOther();
    void firstOfTwoDaysGivesTypeAndExercises();
    void exerciseTwiceInOneDayMovesTwice();
    void missingExerciseIsSkipped();
    void nothingToReview_data();
    void nothingToReview();
    void errorPartWayChangesNothing_data();
    void errorPartWayChangesNothing();
};

// The pairs sit on the edges of the steps: up to 50 adds 2, from 51 adds 3, from 100 adds 4 and
// from 150 adds 5. The result stops at 250, so 248 gives 250, and 260 is not pulled down. Weights
// of 0 and -1 stay as they are.
void TestReview::weightStep_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("raised");
    const QList<std::pair<int, int>> cases = {
        {1, 3},     {50, 52},   {51, 54},   {99, 102},  {100, 104}, {149, 153}, {150, 155},
        {199, 204}, {200, 205}, {244, 249}, {248, 250}, {250, 250}, {260, 260}, {0, 0}, {-1, -1},
    };
    for (const auto& [weight, raised] : cases)
        QTest::addRow("%d", weight) << weight << raised;
}

void TestReview::weightStep()
{
    QFETCH(int, weight);
    QFETCH(int, raised);
    QCOMPARE(Review::weightStep(weight), raised);
}

void TestReview::answerMovesExercise_data()
{
    QTest::addColumn<bool>("done");
    QTest::addColumn<Exercise>("before");
    QTest::addColumn<Exercise>("after");
    const QString mark = QStringLiteral("2026-12-01");
    // Due means marked with Total2 at ten before the answer. The raise then moves the weight, sets
    // reps back from 14 to 10, restarts Total2 at 0 and removes the mark, while Total1 counts on
    // to 6.
    QTest::newRow("done, due, 14 reps") << true << Exercise{100, 14, 5, 10, mark} << Exercise{104, 10, 6, 0, {}};
    QTest::newRow("done, due, 20 reps") << true << Exercise{50, 20, 5, 10, mark} << Exercise{52, 15, 6, 0, {}};
    QTest::newRow("done, due, 12 reps") << true << Exercise{199, 12, 5, 10, mark} << Exercise{204, 12, 6, 0, {}};
    // Ten without a mark isn't due: the workout is only counted, and Total2 goes to 11.
    QTest::newRow("done, 10 without mark") << true << Exercise{100, 10, 5, 10, {}} << Exercise{100, 10, 6, 11, {}};
    // The count is judged before this workout is added: at 9 the mark raises nothing yet, and the
    // exercise becomes due at 10 for the next answer.
    QTest::newRow("done, marked below 10") << true << Exercise{100, 14, 5, 9, mark} << Exercise{100, 14, 6, 10, mark};
    // Not done at the mark sets Total2 to 7 and keeps weight, reps and mark, so the raise is put
    // off, not lost.
    QTest::newRow("not done, due") << false << Exercise{100, 14, 5, 10, mark} << Exercise{100, 14, 5, 7, mark};
    // A workout not done still counts as reviewed, so Total2 rises to 4, while Total1 counts only
    // workouts done and stays at 5.
    QTest::newRow("not done, not due") << false << Exercise{100, 10, 5, 3, {}} << Exercise{100, 10, 5, 4, {}};
    QTest::newRow("not done, 10 without mark") << false << Exercise{100, 10, 5, 10, {}} << Exercise{100, 10, 5, 11, {}};
}

void TestReview::answerMovesExercise()
{
    QFETCH(bool, done);
    QFETCH(Exercise, before);
    QFETCH(Exercise, after);
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const int id = setExercise(store, 1, before);
    Fixture::addExercise(store, Fixture::addDay(store, yesterday, 1, 1), id, before.weight);

    done ? Review::answerDone(store, dayToReview(store), today) : Review::answerNotDone(store, dayToReview(store), today);

    const QSqlRecord row = exerciseRow(store, id);
    QCOMPARE(row.value("Weight").toInt(), after.weight);
    QCOMPARE(row.value("Reps").toInt(), after.reps);
    QCOMPARE(row.value("Total1").toInt(), after.total1);
    QCOMPARE(row.value("Total2").toInt(), after.total2);
    QCOMPARE(row.value("WeightCalc").toString(), after.weightCalc);
    // toString() gives an empty text for NULL and for an empty value alike, so this line makes
    // sure that a removed mark is NULL.
    QCOMPARE(row.value("WeightCalc").isNull(), after.weightCalc.isEmpty());
    // The date of the workout is stored, not the date on which it was reviewed.
    QCOMPARE(row.value("LastUsed").toString(), storeDate(yesterday));
}

void TestReview::doneMarksYesterdaysDaysComplete()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    // An unreviewed day on either side of yesterday shows that the answer is limited to one date.
    const qint64 older = Fixture::addDay(store, today.addDays(-2), 1, 4);
    const qint64 reviewed = Fixture::addDay(store, yesterday, 1, 1);
    const qint64 todays = Fixture::addDay(store, today, 1, 2);

    Review::answerDone(store, dayToReview(store), today);

    const auto state = [&](qint64 id) {
        const auto row = *store.selectFirst(QStringLiteral("SELECT Complete, Updated FROM MyWorkOuts WHERE ID = ?"), {id});
        return std::pair{row.value(0).toBool(), row.value(1).toString()};
    };
    QCOMPARE(state(reviewed), std::pair(true, storeDate(today)));
    QCOMPARE(state(older), std::pair(false, QString()));
    QCOMPARE(state(todays), std::pair(false, QString()));
    QCOMPARE(totalsColumn(store, 1, "RunningTot"), 0);
    // The day now has a value in Updated, which takes it out of the search.
    QVERIFY(!Review::findDayToReview(store, today));
}

void TestReview::notDoneLowersTotalsWithFloor_data()
{
    QTest::addColumn<int>("runningBefore");
    QTest::addColumn<int>("runningAfter");
    QTest::addColumn<int>("consAfter");
    QTest::newRow("3 running") << 3 << 2 << 0;
    QTest::newRow("1 running") << 1 << 0 << 0;
    // With nothing running there is nothing to lower, and ConsTot keeps its 5 too; in the other
    // rows it drops to 0.
    QTest::newRow("0 running: unchanged") << 0 << 0 << 5;
}

void TestReview::notDoneLowersTotalsWithFloor()
{
    QFETCH(int, runningBefore);
    QFETCH(int, runningAfter);
    QFETCH(int, consAfter);
    FreshStore fresh;
    Tdm1& store = fresh.store();
    // The rows of all goal types get the same start, so the checks on type 1 below can show that
    // only type 2, the type of the day, was lowered.
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = ?, ConsTot = 5"), {runningBefore});
    const qint64 day = Fixture::addDay(store, yesterday, 2, 1);

    Review::answerNotDone(store, dayToReview(store), today);

    QCOMPARE(totalsColumn(store, 2, "RunningTot"), runningAfter);
    QCOMPARE(totalsColumn(store, 2, "ConsTot"), consAfter);
    QCOMPARE(totalsColumn(store, 1, "RunningTot"), runningBefore);
    QCOMPARE(totalsColumn(store, 1, "ConsTot"), 5);
    const auto row = *store.selectFirst(QStringLiteral("SELECT Complete, Updated FROM MyWorkOuts WHERE ID = ?"), {day});
    // Complete stays false after a not done; it is Updated that records the review.
    QCOMPARE(row.value(0).toBool(), false);
    QCOMPARE(row.value(1).toString(), storeDate(today));
}

void TestReview::customDayDoneTouchesNoExercise()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 day = Fixture::addDay(store, yesterday, Review::customGoalType, 1, 1);
    // This exercise is due and would go to 104 on a day of another goal type, so an unchanged row
    // shows that a custom day leaves exercises out.
    Fixture::addExercise(store, day, setExercise(store, 3, {100, 14, 5, 10, QStringLiteral("2026-12-01")}), 100);
    Fixture::addExercise(store, day, 4, 1);
    QStringList before = reviewTablesDump(store);

    Review::answerDone(store, dayToReview(store), today);

    QStringList after = reviewTablesDump(store);
    const QString reviewedDay = QStringLiteral("MyWorkOuts:%1|%2|4|1|1|1|%3").arg(day).arg(storeDate(yesterday), storeDate(today));
    // The one line that may differ is taken out of both dumps, and the count of 1 proves that it
    // was there in the expected form. What remains has to be equal, which covers exercises and
    // totals together.
    QCOMPARE(after.removeAll(reviewedDay), 1);
    QCOMPARE(before.removeAll(QStringLiteral("MyWorkOuts:%1|%2|4|0|1|1|NULL").arg(day).arg(storeDate(yesterday))), 1);
    QCOMPARE(after, before);
}

void TestReview::customDayNotDoneCountsAsAnyOther()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 2, ConsTot = 2 WHERE WorkOutID = 4"));
    const qint64 day = Fixture::addDay(store, yesterday, Review::customGoalType, 1, 1);
    const int id = setExercise(store, 3, {100, 14, 5, 10, QStringLiteral("2026-12-01")});
    Fixture::addExercise(store, day, id, 100);

    Review::answerNotDone(store, dayToReview(store), today);

    // Only the done answer spares the exercises of a custom day. Not done postpones the raise from
    // 10 to 7, sets LastUsed and lowers the totals as for other types.
    QCOMPARE(exerciseRow(store, id).value("Total2").toInt(), 7);
    QCOMPARE(exerciseRow(store, id).value("LastUsed").toString(), storeDate(yesterday));
    QCOMPARE(totalsColumn(store, 4, "RunningTot"), 1);
    QCOMPARE(totalsColumn(store, 4, "ConsTot"), 0);
}

void TestReview::firstOfTwoDaysGivesTypeAndExercises()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 2, ConsTot = 2"));
    const qint64 first = Fixture::addDay(store, yesterday, 2, 1);
    const qint64 second = Fixture::addDay(store, yesterday, 3, 1);
    Fixture::addExercise(store, first, setExercise(store, 5, {100, 10, 0, 3, {}}), 100);
    Fixture::addExercise(store, second, setExercise(store, 6, {100, 10, 0, 3, {}}), 100);

    // With two days on one date the one added first is found, and its goal type and exercises
    // alone are used: exercise 5 counts from 3 to 4, exercise 6 stays at 3.
    const Review::ReviewedDay day = dayToReview(store);
    QCOMPARE(day.id, first);
    QCOMPARE(day.goalType, 2);
    Review::answerNotDone(store, day, today);

    QCOMPARE(exerciseRow(store, 5).value("Total2").toInt(), 4);
    QCOMPARE(exerciseRow(store, 6).value("Total2").toInt(), 3);
    QCOMPARE(totalsColumn(store, 2, "RunningTot"), 1);
    QCOMPARE(totalsColumn(store, 3, "RunningTot"), 2);
    // Both days are stamped all the same, so the second doesn't come up for review afterwards.
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE Updated = ?"), {storeDate(today)}).toInt(), 2);
}

void TestReview::exerciseTwiceInOneDayMovesTwice()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 day = Fixture::addDay(store, yesterday, 1, 1);
    // Due on the first row; the second row sees the raise and only counts.
    const int id = setExercise(store, 2, {100, 14, 0, 10, QStringLiteral("2026-12-01")});
    Fixture::addExercise(store, day, id, 100);
    Fixture::addExercise(store, day, id, 100);

    Review::answerDone(store, dayToReview(store), today);

    const QSqlRecord row = exerciseRow(store, id);
    QCOMPARE(row.value("Weight").toInt(), 104);
    QCOMPARE(row.value("Reps").toInt(), 10);
    // Both rows count as done, so Total1 is 2. Total2 went from 10 to 0 with the raise and then to
    // 1, which shows that the second row works on the values the first one stored.
    QCOMPARE(row.value("Total1").toInt(), 2);
    QCOMPARE(row.value("Total2").toInt(), 1);
}

void TestReview::missingExerciseIsSkipped()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 day = Fixture::addDay(store, yesterday, 1, 1);
    // The ID without an exercise comes first on purpose: the answer has to go on to the next row,
    // where Total2 moves from 3 to 4.
    Fixture::addExercise(store, day, 9999, 10);
    Fixture::addExercise(store, day, setExercise(store, 2, {100, 10, 0, 3, {}}), 100);

    Review::answerDone(store, dayToReview(store), today);

    QCOMPARE(exerciseRow(store, 2).value("Total2").toInt(), 4);
}

void TestReview::nothingToReview_data()
{
    QTest::addColumn<QDate>("dayDate");
    QTest::addColumn<QString>("updated");
    // An invalid date makes the test add no day at all.
    QTest::newRow("no day at all") << QDate() << QString();
    QTest::newRow("yesterday reviewed") << yesterday << storeDate(yesterday);
    QTest::newRow("only the day before yesterday") << today.addDays(-2) << QString();
    QTest::newRow("only today") << today << QString();
}

void TestReview::nothingToReview()
{
    QFETCH(QDate, dayDate);
    QFETCH(QString, updated);
    FreshStore fresh;
    Tdm1& store = fresh.store();
    if (dayDate.isValid()) {
        const qint64 day = Fixture::addDay(store, dayDate, 1, 1);
        if (!updated.isEmpty())
            store.execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE ID = ?"), {updated, day});
    }
    QVERIFY(!Review::findDayToReview(store, today));
}

void TestReview::errorPartWayChangesNothing_data()
{
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("failingTable");
    QTest::newRow("done, day update fails") << true << QStringLiteral("MyWorkOuts");
    QTest::newRow("not done, day update fails") << false << QStringLiteral("MyWorkOuts");
    QTest::newRow("not done, totals update fails") << false << QStringLiteral("Totals");
}

void TestReview::errorPartWayChangesNothing()
{
    QFETCH(bool, done);
    QFETCH(QString, failingTable);
    FreshStore fresh;
    Tdm1& store = fresh.store();
    store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 2, ConsTot = 2"));
    const qint64 day = Fixture::addDay(store, yesterday, 1, 1);
    Fixture::addExercise(store, day, setExercise(store, 1, {100, 14, 5, 10, QStringLiteral("2026-12-01")}), 100);
    Fixture::addExercise(store, day, setExercise(store, 2, {60, 10, 5, 4, {}}), 60);
    // The trigger comes after the setup, whose own update of Totals it could abort. RAISE(ABORT)
    // undoes only the failing statement, so changes made earlier in the answer disappear only if
    // the whole answer runs in one transaction.
    store.execute(QStringLiteral("CREATE TRIGGER failing BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                      .arg(failingTable));
    const QStringList before = reviewTablesDump(store);
    const Review::ReviewedDay reviewed = dayToReview(store);

    const std::optional<QString> error = appErrorOf(
        [&] { done ? Review::answerDone(store, reviewed, today) : Review::answerNotDone(store, reviewed, today); });
    QVERIFY2(error, "the answer should have failed");
    QVERIFY2(error->contains(QLatin1String("disk is full")), qPrintable(*error));

    QCOMPARE(reviewTablesDump(store), before);
    // The day is still open after the failure, so the same answer can be given again.
    QCOMPARE(Review::findDayToReview(store, today)->id, day);
}

QTEST_GUILESS_MAIN(TestReview)
#include "tst_review.moc"
