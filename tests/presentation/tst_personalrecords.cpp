/*
 * Checks the personal records taken from done workout days: the Epley estimate, the choice of the
 * heaviest day, the grouping by exercise name, the flag for a new record and the text shown. The
 * first tests call the pure functions with plain values. The later ones write days to a fresh
 * store and read them back through all, which lists the record of each name, and ofExercise, which
 * answers for one catalogue id.
 */
#include "PersonalRecords.h"
#include "TestSupport.h"

#include <QTest>

using PersonalRecords::DoneDay;

namespace {

// Flat Bench Press in the body-building catalogue (10 reps) and the
// weight-loss one (15 reps); a treadmill done by time.
constexpr int benchBodybuilding = 1;
// A different catalogue row from benchBodybuilding but the same exercise name, so days of either
// id compete for one record.
constexpr int benchWeightLoss = 39;
constexpr int treadmill = 42;

const QDate firstDay(2026, 11, 1);

// A day of `exerciseId` at `weight`, reviewed as done or not.
void addDay(Tdm1& store, int offset, int exerciseId, int weight, bool isDone = true)
{
    // The offset counts days from firstDay, so a larger one is a later day. The tests rely on this
    // to decide which day is earliest or latest.
    const qint64 day = Fixture::addDay(store, firstDay.addDays(offset), 1, 1);
    Fixture::addExercise(store, day, exerciseId, weight);
    if (isDone)
        store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1 WHERE ID = ?"), {day});
}

}

class TestPersonalRecords final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void epley_data();
    void epley();
    void heaviestKeepsTheEarliest();
    void recordPerNameFromDoneDays();
    void newRecordOnlyWhenTheLatestDayBeatsAnEarlier_data();
    void newRecordOnlyWhenTheLatestDayBeatsAnEarlier();
    void timedAndEmptyHaveNone();
    void linesInEitherUnit();
};

void TestPersonalRecords::epley_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("reps");
    QTest::addColumn<double>("estimate");
    // A single repetition gets no special case: the estimate is 100 x 31/30, about 103.3, not the
    // 100 lifted.
    QTest::newRow("one rep") << 100.0 << 1 << 100.0 * 31 / 30;
    // The estimate is weight x (1 + repetitions / 30), here 150 x 4/3 = 200.
    QTest::newRow("ten reps") << 150.0 << 10 << 200.0;
    QTest::newRow("fifteen reps") << 100.0 << 15 << 150.0;
    QTest::newRow("thirty reps") << 60.0 << 30 << 120.0;
}

void TestPersonalRecords::epley()
{
    QFETCH(double, weight);
    QFETCH(int, reps);
    QFETCH(double, estimate);
    QCOMPARE(PersonalRecords::epley(weight, reps), estimate);
}

void TestPersonalRecords::heaviestKeepsTheEarliest()
{
    // The 80 is reached on the second and third days, and the second must be chosen. The lighter
    // last day shows that the choice goes by weight and not by recency.
    const QList<DoneDay> days{{firstDay, 60, 10}, {firstDay.addDays(1), 80, 10}, {firstDay.addDays(2), 80, 10}, {firstDay.addDays(3), 70, 10}};
    QCOMPARE(PersonalRecords::heaviest(days)->day, firstDay.addDays(1));
    // With no days there is no record, so the result is an empty optional; a caller must test it
    // before reading the day.
    QVERIFY(!PersonalRecords::heaviest({}));
}

// The two catalogue rows of one name make one record, with the reps of the
// row that set it; a heavier day not reviewed as done and the first day's 1 count for nothing.
void TestPersonalRecords::recordPerNameFromDoneDays()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    addDay(store, 0, benchBodybuilding, 1);
    addDay(store, 1, benchBodybuilding, 95);
    // This day sets the record at 100 with 15 repetitions. The equal day two days later has 10 and
    // must not replace it, and the 130 between them is not done. The estimate follows from the 15:
    // 100 x 1.5 = 150.
    addDay(store, 2, benchWeightLoss, 100);
    addDay(store, 3, benchWeightLoss, 130, false);
    addDay(store, 4, benchBodybuilding, 100);
    addDay(store, 5, treadmill, 30);

    const QList<PersonalRecords::Record> records = PersonalRecords::all(store);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].name, QStringLiteral("Flat Bench Press"));
    QCOMPARE(records[0].weight, 100);
    QCOMPARE(records[0].day, firstDay.addDays(2));
    QCOMPARE(records[0].reps, 15);
    QCOMPARE(records[0].oneRepMax(), 150.0);

    // Asked with the body-building id, the record is still the one set under the weight-loss id,
    // with its 15 repetitions.
    const auto ofView = PersonalRecords::ofExercise(store, benchBodybuilding);
    QVERIFY(ofView);
    QCOMPARE(ofView->record.day, records[0].day);
    QCOMPARE(ofView->record.reps, 15);
}

void TestPersonalRecords::newRecordOnlyWhenTheLatestDayBeatsAnEarlier_data()
{
    QTest::addColumn<QList<int>>("weights");  // done days in turn
    QTest::addColumn<bool>("isNew");
    QTest::newRow("latest beats") << QList<int>{80, 90} << true;
    QTest::newRow("latest ties") << QList<int>{90, 90} << false;
    // The 90 is still the record here, but the latest day did not set it, so it is not new.
    QTest::newRow("an older day holds it") << QList<int>{90, 80} << false;
    QTest::newRow("first day ever") << QList<int>{90} << false;
    // The first day's 1 doesn't count, which leaves 90 as the first real weight with nothing to
    // beat.
    QTest::newRow("after the first day's 1") << QList<int>{1, 90} << false;
}

void TestPersonalRecords::newRecordOnlyWhenTheLatestDayBeatsAnEarlier()
{
    QFETCH(QList<int>, weights);
    QFETCH(bool, isNew);
    FreshStore fresh;
    for (int day = 0; day < weights.size(); ++day)
        addDay(fresh.store(), day, benchBodybuilding, weights[day]);
    const auto record = PersonalRecords::ofExercise(fresh.store(), benchBodybuilding);
    QVERIFY(record);
    QCOMPARE(record->isNew, isNew);
}

void TestPersonalRecords::timedAndEmptyHaveNone()
{
    FreshStore fresh;
    QVERIFY(PersonalRecords::all(fresh.store()).isEmpty());
    QVERIFY(!PersonalRecords::ofExercise(fresh.store(), benchBodybuilding));
    // A done treadmill day has a number stored, 30, but the exercise is done by time, so neither
    // lookup may turn it into a weight record.
    addDay(fresh.store(), 0, treadmill, 30);
    QVERIFY(!PersonalRecords::ofExercise(fresh.store(), treadmill));
    QVERIFY(PersonalRecords::all(fresh.store()).isEmpty());
}

void TestPersonalRecords::linesInEitherUnit()
{
    // No source is given, so the lines name none. In kilograms 150 lb is about 68.04 and the 200
    // lb estimate about 90.7, shown as 68 and 91.
    const PersonalRecords::Record record{QStringLiteral("Flat Bench Press"), 150, firstDay, 10};
    QCOMPARE(PersonalRecords::recordLine(record, WeightUnit::pounds),
             QStringLiteral("Record: 150 lbs on 01/11/2026, one-rep max 200 lbs (Epley)"));
    QCOMPARE(PersonalRecords::recordLine(record, WeightUnit::kilograms),
             QStringLiteral("Record: 68 kg on 01/11/2026, one-rep max 91 kg (Epley)"));
    QCOMPARE(PersonalRecords::newRecordLine(record, WeightUnit::pounds), QStringLiteral("New record: 150 lbs"));
}

QTEST_GUILESS_MAIN(TestPersonalRecords)
#include "tst_personalrecords.moc"
