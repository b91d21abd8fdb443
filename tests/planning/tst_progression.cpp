#include "Generation.h"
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
};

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

QTEST_GUILESS_MAIN(TestProgression)
#include "tst_progression.moc"
