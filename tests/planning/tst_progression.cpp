#include "Generation.h"
#include "GoalChoice.h"
#include "Review.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

// The weight progression over simulated days: the stall scan marks an
// exercise after ten reviewed workouts and a rest of more than ten days; the
// next done raises it; a not done at the mark postpones the raise by three
// reviewed workouts.
class TestProgression final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cycle();
    void monthOfDailyUse_data();
    void monthOfDailyUse();
};

Q_DECLARE_METATYPE(RaiseRule)

namespace {

struct Step {
    const char* action;  // "done", "not done": a workout day, reviewed the next day
    int times;
    int weight;
    int reps;
    int total2;
    bool isMarked;
};

const QList<Step> trajectory = {
    {"done", 10, 100, 10, 10, false},
    {"rest", 11, 100, 10, 10, false},
    {"scan", 1, 100, 14, 10, true},
    {"done", 1, 104, 10, 0, false},
    {"done", 9, 104, 10, 9, false},
    {"rest", 20, 104, 10, 9, false},  // a long rest below ten workouts marks nothing
    {"done", 1, 104, 10, 10, false},
    {"rest", 11, 104, 10, 10, false},
    {"scan", 1, 104, 14, 10, true},
    {"not done", 1, 104, 14, 7, true},
    {"done", 3, 104, 14, 10, true},
    {"done", 1, 108, 10, 0, false},
};

}

void TestProgression::cycle()
{
    Seams seams(QDate(2027, 1, 1));
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const int id = 1;
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 100, Reps = 10, Total1 = 0, Total2 = 0, LastUsed = NULL, "
                                 "WeightCalc = NULL WHERE ID = ?"), {id});
    const auto exercise = [&] { return *store.selectFirst(QStringLiteral("SELECT * FROM Workouts WHERE ID = ?"), {id}); };

    const auto workOut = [&](bool done) {
        Generation::stallScan(store, seams.clock.today());
        const qint64 day = Fixture::addDay(store, seams.clock.today(), 1, 1);
        Fixture::addExercise(store, day, id, exercise().value("Weight").toInt());
        seams.clock.advanceDays(1);
        const auto reviewed = Review::findDayToReview(store, seams.clock.today());
        QVERIFY(reviewed && reviewed->id == day);
        done ? Review::answerDone(store, *reviewed, seams.clock.today())
             : Review::answerNotDone(store, *reviewed, seams.clock.today());
    };
    for (const Step& step : trajectory) {
        const QByteArray action(step.action);
        for (int i = 0; i < step.times; ++i) {
            if (action == "rest")
                seams.clock.advanceDays(1);
            else if (action == "scan")
                Generation::stallScan(store, seams.clock.today());
            else
                workOut(action == "done");
        }
        const QSqlRecord row = exercise();
        const QString state = QStringLiteral("%1 lb, %2 reps, Total2 %3, %4")
                                  .arg(row.value("Weight").toInt()).arg(row.value("Reps").toInt())
                                  .arg(row.value("Total2").toInt()).arg(row.value("WeightCalc").isNull() ? "unmarked" : "marked");
        const QString expected = QStringLiteral("%1 lb, %2 reps, Total2 %3, %4")
                                     .arg(step.weight).arg(step.reps).arg(step.total2).arg(step.isMarked ? "marked" : "unmarked");
        QVERIFY2(state == expected, qPrintable(QStringLiteral("after %1 x%2: %3, expected %4")
                                                   .arg(QLatin1String(step.action)).arg(step.times).arg(state, expected)));
    }
}

namespace {

struct Month {
    int raised = 0;     // exercises whose weight went up
    int mostReviews = 0;  // the highest Total2 reached
};

// Thirty days of body building in a row: each day starts a new day, then
// reviews yesterday's as done, as the goal and review windows do.
Month dailyUse(Tdm1& store, int intensityId, int startTotal2, RaiseRule rule)
{
    store.execute(QStringLiteral("UPDATE Totals SET CurrentIntensity = ? WHERE WorkOutID = 1"), {intensityId});
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 60, Reps = 10, Total2 = ? WHERE Option = 'B'"), {startTotal2});
    Month month;
    for (QDate day(2027, 3, 1); day < QDate(2027, 3, 31); day = day.addDays(1)) {
        GoalChoice::startNewDay(store, day, 1, rule);
        if (const auto reviewed = Review::findDayToReview(store, day))
            Review::answerDone(store, *reviewed, day, rule);
        month.mostReviews = std::max(month.mostReviews,
                                     store.selectValue(QStringLiteral("SELECT MAX(Total2) FROM Workouts WHERE Option = 'B'")).toInt());
    }
    month.raised = store.selectValue(QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Option = 'B' AND Weight > 60")).toInt();
    return month;
}

}

void TestProgression::monthOfDailyUse_data()
{
    QTest::addColumn<int>("intensityId");
    QTest::addColumn<int>("startTotal2");
    QTest::addColumn<RaiseRule>("rule");
    QTest::addColumn<bool>("isRaised");
    QTest::addColumn<int>("mostReviews");
    // From eight reviews on, the classic rule waits for a rest a daily user never takes.
    QTest::newRow("from 8, classic") << 2 << 8 << RaiseRule::classic << false << 16;
    QTest::newRow("from 8, without a rest") << 2 << 8 << RaiseRule::withoutRest << true << 10;
    // From a new catalogue a month holds at most eight workouts of one exercise.
    QTest::newRow("from 0, easy") << 1 << 0 << RaiseRule::classic << false << 4;
    QTest::newRow("from 0, normal") << 2 << 0 << RaiseRule::classic << false << 8;
    QTest::newRow("from 0, advanced") << 3 << 0 << RaiseRule::classic << false << 8;
    QTest::newRow("from 0, advanced, without a rest") << 3 << 0 << RaiseRule::withoutRest << false << 8;
}

void TestProgression::monthOfDailyUse()
{
    QFETCH(int, intensityId);
    QFETCH(int, startTotal2);
    QFETCH(RaiseRule, rule);
    QFETCH(bool, isRaised);
    QFETCH(int, mostReviews);
    FreshStore fresh;
    const Month month = dailyUse(fresh.store(), intensityId, startTotal2, rule);
    QCOMPARE(month.raised > 0, isRaised);
    QCOMPARE(month.mostReviews, mostReviews);
}

QTEST_GUILESS_MAIN(TestProgression)
#include "tst_progression.moc"
