/*
 * Checks how an exercise on today's sheet is replaced by another and how changed reps and weight
 * are stored, against a fresh database for each test. A substitute is chosen from the same slot by
 * when it was last used, and only today's history row may change. Storing writes both the
 * catalogue and today's history row, and must leave both as they were if either write fails.
 * Helpers set the dates the choice depends on and read single history values back.
 */
#include "AppError.h"
#include "ExerciseChanges.h"
#include "TestSupport.h"

#include <QTest>

using ExerciseChanges::ShownExercise;

namespace {

// A fixed day keeps the results independent of the clock.
const QDate today(2026, 12, 20);

// Body-building "A" exercises of muscle-group day 1: IDs 1 to 5. Exercise 1
// is replaced; 2 was never done, 3 two weeks ago, 4 and 5 yesterday.
void useSlot(Tdm1& store)
{
    // Exercise 1 has the oldest real date, so it would be chosen ahead of 3 if the replaced
    // exercise were not left out.
    const QList<std::pair<int, QDate>> lastUsed = {
        {1, today.addDays(-30)}, {2, QDate()}, {3, today.addDays(-14)}, {4, today.addDays(-1)}, {5, today.addDays(-1)}};
    // An invalid date is bound as a null value, so the column holds NULL for "never done" and not
    // an empty text.
    for (const auto& [id, day] : lastUsed)
        store.execute(QStringLiteral("UPDATE Workouts SET LastUsed = ? WHERE ID = ?"), {day.isValid() ? QVariant(storeDate(day)) : QVariant(), id});
}

int historyValue(const Tdm1& store, const char* column, qint64 historyId)
{
    // A column name cannot be a bound parameter, so it is put into the text; the ID is bound. A
    // NULL reads as 0 here.
    return store.selectValue(QStringLiteral("SELECT %1 FROM WorkoutHistory WHERE HistoryID = ?").arg(QLatin1String(column)), {historyId}).toInt();
}

}

class TestExerciseChanges final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void candidateOrder_data();
    void candidateOrder();
    void substitutionWritesTodaysRow();
    void noCandidateChangesNothing();
    void storeWritesCatalogueAndToday();
    void failedStoreChangesNothing();
    void unknownExerciseIsAnError();
};

void TestExerciseChanges::candidateOrder_data()
{
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<int>("chosen");  // 0: none
    // Exercise 2 has no date and so comes before every dated one. Once it is on the sheet, 3
    // follows with a date 14 days back.
    QTest::newRow("never done first") << QStringList{"1"} << 2;
    QTest::newRow("never done on the sheet") << QStringList{"1", "2"} << 3;
    // 4 and 5 were both done yesterday, so the lower ID wins.
    QTest::newRow("equal dates by ID") << QStringList{"1", "2", "3"} << 4;
    // "02" and " 4" must count as 2 and 4, which leaves only 5. Compared as text they would match
    // nothing, and 2 would be chosen.
    QTest::newRow("compared as integers") << QStringList{"1", "02", "3", " 4"} << 5;
    QTest::newRow("all on the sheet") << QStringList{"1", "2", "3", "4", "5"} << 0;
    // Exercise 1 is not in this list, yet it must not be offered as its own substitute.
    QTest::newRow("never the replaced one") << QStringList{"2", "3", "4", "5"} << 0;
}

void TestExerciseChanges::candidateOrder()
{
    QFETCH(QStringList, sheet);
    QFETCH(int, chosen);
    FreshStore fresh;
    useSlot(fresh.store());
    const auto substitute = ExerciseChanges::chooseSubstitute(fresh.store(), ExerciseChanges::readExercise(fresh.store(), 1), sheet);
    // No exercise here has ID 0, so 0 can stand for an empty result.
    QCOMPARE(substitute.value_or(0), chosen);
}

void TestExerciseChanges::substitutionWritesTodaysRow()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    useSlot(store);
    // The weight has to turn up in today's history row, while the total is there to show that
    // substituting leaves it alone.
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 135, Total2 = 4 WHERE ID = 3"));
    const qint64 yesterdayDay = Fixture::addDay(store, today.addDays(-1), 1, 1);
    const qint64 todayDay = Fixture::addDay(store, today, 1, 1);
    // In a fresh store the history IDs follow the order of these calls: 1 is yesterday's row, 2 is
    // today's row for exercise 1, and 3 is today's row for exercise 2. The checks below use those
    // numbers.
    Fixture::addExercise(store, yesterdayDay, 1, 80);
    Fixture::addExercise(store, todayDay, 1, 80);
    Fixture::addExercise(store, todayDay, 2, 60);
    const auto substituteLastUsed = Fixture::value(store, QStringLiteral("SELECT LastUsed FROM Workouts WHERE ID = 3"));

    // Exercise 2 would come first as never done, but it is on the sheet, so 3 is taken.
    const auto substitute = ExerciseChanges::substituteExercise(store, ExerciseChanges::readExercise(store, 1), {"1", "2"}, int(todayDay));

    QVERIFY(substitute);
    QCOMPARE(substitute->id, 3);
    QCOMPARE(substitute->description, QStringLiteral("Decline Bench Press"));
    QCOMPARE(historyValue(store, "ExerciseID", 2), 3);
    QCOMPARE(historyValue(store, "Weight", 2), 135);
    QCOMPARE(historyValue(store, "ExerciseID", 1), 1);  // yesterday's row stays
    QCOMPARE(historyValue(store, "ExerciseID", 3), 2);
    // Being put on the sheet does not count as being done, so the date of last use stays.
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT LastUsed FROM Workouts WHERE ID = 3")), substituteLastUsed);
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT Total2 FROM Workouts WHERE ID = 3")).toInt(), 4);
}

void TestExerciseChanges::noCandidateChangesNothing()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 todayDay = Fixture::addDay(store, today, 1, 1);
    Fixture::addExercise(store, todayDay, 1, 80);

    // All five candidates are on the sheet, so the result does not depend on dates and useSlot()
    // is not needed.
    const auto substitute = ExerciseChanges::substituteExercise(store, ExerciseChanges::readExercise(store, 1),
                                                                {"1", "2", "3", "4", "5"}, int(todayDay));

    QVERIFY(!substitute);
    QCOMPARE(historyValue(store, "ExerciseID", 1), 1);
    QCOMPARE(historyValue(store, "Weight", 1), 80);
}

void TestExerciseChanges::storeWritesCatalogueAndToday()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 yesterdayDay = Fixture::addDay(store, today.addDays(-1), 1, 1);
    const qint64 todayDay = Fixture::addDay(store, today, 1, 1);
    // Both days hold the same exercise, so a write that picked its row by exercise alone would
    // change yesterday's too.
    Fixture::addExercise(store, yesterdayDay, 1, 1);
    Fixture::addExercise(store, todayDay, 1, 1);

    ExerciseChanges::storeExercise(store, 1, 12, 95, int(todayDay), today);

    const auto row = *store.selectFirst(QStringLiteral("SELECT Reps, Weight, LastChanged FROM Workouts WHERE ID = 1"));
    QCOMPARE(row.value(0).toInt(), 12);
    QCOMPARE(row.value(1).toInt(), 95);
    QCOMPARE(row.value(2).toString(), storeDate(today));
    QCOMPARE(historyValue(store, "Weight", 2), 95);
    QCOMPARE(historyValue(store, "Weight", 1), 1);
}

void TestExerciseChanges::failedStoreChangesNothing()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 todayDay = Fixture::addDay(store, today, 1, 1);
    Fixture::addExercise(store, todayDay, 1, 1);
    // Makes every update of a history row fail, while the insert above was not affected. Whichever
    // table is written first, the catalogue must end up unchanged.
    store.execute(QStringLiteral("CREATE TRIGGER failing BEFORE UPDATE ON WorkoutHistory BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));

    QVERIFY_THROWS_EXCEPTION(AppError, ExerciseChanges::storeExercise(store, 1, 12, 95, int(todayDay), today));

    const auto row = *store.selectFirst(QStringLiteral("SELECT Reps, Weight, LastChanged FROM Workouts WHERE ID = 1"));
    // These are the values exercise 1 has in a fresh store, and its date of change is still NULL.
    QCOMPARE(row.value(0).toInt(), 10);
    QCOMPARE(row.value(1).toInt(), 1);
    QVERIFY(row.value(2).isNull());
}

void TestExerciseChanges::unknownExerciseIsAnError()
{
    FreshStore fresh;
    // An ID that is not in the catalogue must throw, not return a blank exercise.
    QVERIFY_THROWS_EXCEPTION(AppError, ExerciseChanges::readExercise(fresh.store(), 9999));
}

QTEST_GUILESS_MAIN(TestExerciseChanges)
#include "tst_exercisechanges.moc"
