// The rule without a rest beside the classic one: the stall scan, the review,
// switching between them, and the line that says where an exercise stands.
#include "Generation.h"
#include "Progression.h"
#include "ProgramFolder.h"
#include "ProgramOptions.h"
#include "Review.h"
#include "StoreDump.h"
#include "TestSupport.h"

#include <QTest>

// The data tables below carry a RaiseRule through addColumn and QFETCH, which work by Qt's
// meta-type system. The macro has to stand at global scope, so it comes before the unnamed
// namespace opens.
Q_DECLARE_METATYPE(RaiseRule)

namespace {

// A fixed day, so that results don't depend on the date of the run; the relative dates below are
// counted back from it, as in daysAgo(1) for 2026-12-19.
const QDate today(2026, 12, 20);
constexpr int exercise = 1;

// The progression state a test compares after a step. The date of the mark is reduced to whether
// there is one; a test that cares about the date reads WeightCalc itself.
struct Row {
    int reps;
    int total2;
    bool isMarked;
    int weight;
};

// A marked row gets the fixed mark date 2026-12-01, which lies before the LastUsed dates the
// callers pass. Tests that need another mark date use setExercise instead.
void setRow(Tdm1& store, int reps, int total2, bool isMarked, const QVariant& lastUsed, int weight = 100)
{
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = ?, Reps = ?, Total2 = ?, WeightCalc = ?, LastUsed = ? WHERE ID = ?"),
                  {weight, reps, total2, isMarked ? QVariant(QStringLiteral("2026-12-01")) : QVariant(), lastUsed, exercise});
}

// The values are read by position, so the order of the SELECT list and the indexes below belong
// together. NULL and an empty WeightCalc both count as unmarked. The exercise has to exist, as the
// result is dereferenced directly.
Row rowOf(const Tdm1& store)
{
    const auto row = *store.selectFirst(QStringLiteral("SELECT Reps, Total2, WeightCalc, Weight FROM Workouts WHERE ID = ?"), {exercise});
    return {row.value(0).toInt(), row.value(1).toInt(), !row.value(2).toString().isEmpty(), row.value(3).toInt()};
}

QVariant daysAgo(int days)
{
    return storeDate(today.addDays(-days));
}

// Unlike setRow, this takes the mark as a raw value, so a row can choose its date, NULL or an
// empty text. It writes all five progression columns, which lets the tables on the shared store
// follow one another without leftovers.
void setExercise(Tdm1& store, int weight, int reps, int total2, const QVariant& weightCalc, const QVariant& lastUsed)
{
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = ?, Reps = ?, Total2 = ?, WeightCalc = ?, LastUsed = ? WHERE ID = ?"),
                  {weight, reps, total2, weightCalc, lastUsed, exercise});
}

// SQLite's total_changes() counts the rows inserted, updated or deleted since the connection was
// opened. An UPDATE that writes the same value again counts too, which a comparison of contents
// would miss.
int changesSoFar(const Tdm1& store)
{
    return store.selectValue(QStringLiteral("SELECT total_changes()")).toInt();
}

// One text for the whole state lets a data row give its expectation as a single string, and a
// failing comparison shows all four values at once. The wording has to match the "after" columns
// below exactly.
QString describe(const Row& row)
{
    return QStringLiteral("%1 lb, %2 reps, Total2 %3, %4").arg(row.weight).arg(row.reps).arg(row.total2).arg(row.isMarked ? "marked" : "unmarked");
}

}

class tst_RaiseRule final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One store for the tables below: each row sets every column the
    // switch touches on its one exercise.
    void initTestCase() { m_shared = std::make_unique<FreshStore>(); }

    // The rows fix which condition wins: a weight of 0 or -1 gives an empty line, a count below
    // ten gives the count even when marked, and only from ten on do the mark, the rest and the
    // rule matter.
    void statusLine_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("total2");
        QTest::addColumn<bool>("isMarked");
        QTest::addColumn<int>("daysSinceLastUsed");  // 0: never
        QTest::addColumn<RaiseRule>("rule");
        QTest::addColumn<QString>("line");
        const auto classic = RaiseRule::classic;
        const auto withoutRest = RaiseRule::withoutRest;
        QTest::newRow("new exercise") << 1 << 0 << false << 0 << classic << "0 of 10 reviewed workouts since the last raise";
        QTest::newRow("nine") << 100 << 9 << false << 1 << classic << "9 of 10 reviewed workouts since the last raise";
        // A postponed raise keeps its mark while the count is back at 7, so the mark alone must
        // not announce a raise.
        QTest::newRow("postponed raise") << 100 << 7 << true << 1 << classic << "7 of 10 reviewed workouts since the last raise";
        QTest::newRow("marked at ten") << 100 << 10 << true << 1 << classic << "raise due: the next workout done raises the weight to 104";
        // No mark is needed here: eleven days are more than ten, so the line announces the raise
        // before a stall scan has run. From 150 lb on the step is 5, hence 155.
        QTest::newRow("rested eleven days") << 150 << 10 << false << 11 << classic << "raise due: the next workout done raises the weight to 155";
        // The boundary of the rest: exactly ten days are not more than ten, so the exercise still
        // waits.
        QTest::newRow("rested ten days") << 100 << 10 << false << 10 << classic << "waiting for a rest of more than 10 days";
        QTest::newRow("ten, never rested") << 100 << 10 << false << 1 << classic << "waiting for a rest of more than 10 days";
        // The classic rule raises at a count of exactly ten. At 11 or 12 that moment has passed,
        // and a mark doesn't bring it back, as the next row shows.
        QTest::newRow("past ten") << 100 << 11 << false << 1 << classic << "no further automatic raise: change the weight by hand";
        QTest::newRow("marked past ten") << 100 << 12 << true << 1 << classic << "no further automatic raise: change the weight by hand";
        // Without a rest, any count from ten on is due, here 23, and 50 lb steps by 2 to 52. The
        // line doesn't ask for a mark, although a done answer raises only a marked exercise.
        QTest::newRow("past ten, no rest needed") << 50 << 23 << false << 1 << withoutRest << "raise due: the next workout done raises the weight to 52";
        QTest::newRow("ten, no rest needed") << 99 << 10 << false << 1 << withoutRest << "raise due: the next workout done raises the weight to 102";
        QTest::newRow("nine, no rest needed") << 99 << 9 << false << 1 << withoutRest << "9 of 10 reviewed workouts since the last raise";
        QTest::newRow("without load") << 0 << 11 << false << 1 << classic << "";
        QTest::newRow("by time") << -1 << 3 << false << 1 << withoutRest << "";
    }

    void statusLine()
    {
        QFETCH(int, weight);
        QFETCH(int, total2);
        QFETCH(bool, isMarked);
        QFETCH(int, daysSinceLastUsed);
        QFETCH(RaiseRule, rule);
        QFETCH(QString, line);
        // A 0 becomes an invalid QDate, which stands for an exercise that was never used.
        const QDate lastUsed = daysSinceLastUsed ? today.addDays(-daysSinceLastUsed) : QDate();
        QCOMPARE(Progression::statusLine({weight, total2, isMarked, lastUsed}, today, rule), line);
    }

    // The raise is worked out in pounds and only the result is shown in kilograms: 100 lb goes to
    // 104 lb, about 47.2 kg, shown as 47; 50 lb goes to 52 lb, about 23.6 kg, shown as 23.5. The
    // count line holds no weight and reads the same in both units.
    void statusLineInKilograms()
    {
        const QDate yesterday = today.addDays(-1);
        QCOMPARE(Progression::statusLine({100, 10, true, yesterday}, today, RaiseRule::classic, WeightUnit::kilograms),
                 QStringLiteral("raise due: the next workout done raises the weight to 47 kg"));
        QCOMPARE(Progression::statusLine({50, 23, false, yesterday}, today, RaiseRule::withoutRest, WeightUnit::kilograms),
                 QStringLiteral("raise due: the next workout done raises the weight to 23.5 kg"));
        QCOMPARE(Progression::statusLine({100, 7, false, yesterday}, today, RaiseRule::classic, WeightUnit::kilograms),
                 QStringLiteral("7 of 10 reviewed workouts since the last raise"));
    }

    void statusLineReadsTheStore()
    {
        FreshStore fresh;
        setRow(fresh.store(), 14, 10, true, "2026-12-19");
        const auto progress = Progression::readProgress(fresh.store(), exercise);
        QCOMPARE(progress.lastUsed, QDate(2026, 12, 19));
        QCOMPARE(Progression::statusLine(progress, today, RaiseRule::classic),
                 QStringLiteral("raise due: the next workout done raises the weight to 104"));
        // An unknown ID is an error to the caller, not an exercise with zero progress.
        QVERIFY_THROWS_EXCEPTION(AppError, Progression::readProgress(fresh.store(), 9999));
    }

    // Each row: the exercise before, the step, the exercise after.
    void rulesMoveTheExercise_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<RaiseRule>("rule");
        QTest::addColumn<int>("reps");
        QTest::addColumn<int>("total2");
        QTest::addColumn<bool>("isMarked");
        QTest::addColumn<QString>("after");
        const auto classic = RaiseRule::classic;
        const auto withoutRest = RaiseRule::withoutRest;
        // The scan leaves this row alone under the classic rule: it was last used two days before
        // today, which is no rest of more than ten days.
        QTest::newRow("scan, classic, past ten") << "scan" << classic << 10 << 12 << false << "100 lb, 10 reps, Total2 12, unmarked";
        // The same exercise is marked once no rest is asked for, and the mark moves its reps from
        // 10 to 14.
        QTest::newRow("scan, no rest, past ten") << "scan" << withoutRest << 10 << 12 << false << "100 lb, 14 reps, Total2 12, marked";
        QTest::newRow("scan, no rest, nine") << "scan" << withoutRest << 15 << 9 << false << "100 lb, 15 reps, Total2 9, unmarked";
        // At 12 the classic rule no longer raises, so a done answer only counts on to 13 and
        // leaves mark and reps as they are.
        QTest::newRow("done, classic, marked past ten") << "done" << classic << 14 << 12 << true << "100 lb, 14 reps, Total2 13, marked";
        QTest::newRow("done, no rest, marked past ten") << "done" << withoutRest << 14 << 12 << true << "104 lb, 10 reps, Total2 0, unmarked";
        // Even without a rest it is the mark that lets a done answer raise the weight. Unmarked at
        // 12, the exercise only counts to 13, so a scan or a switch has to mark it first.
        QTest::newRow("done, no rest, unmarked") << "done" << withoutRest << 10 << 12 << false << "100 lb, 10 reps, Total2 13, unmarked";
        // The count is set to 7, not lowered by three: 15 becomes 7, so three more reviewed
        // workouts lead back to ten. Under the classic rule, in the next row, 15 isn't ten and
        // counts to 16.
        QTest::newRow("not done, no rest, marked past ten") << "not done" << withoutRest << 20 << 15 << true << "100 lb, 20 reps, Total2 7, marked";
        QTest::newRow("not done, classic, marked past ten") << "not done" << classic << 20 << 15 << true << "100 lb, 20 reps, Total2 16, marked";
        QTest::newRow("switch on marks at once") << "on" << withoutRest << 15 << 11 << false << "100 lb, 20 reps, Total2 11, marked";
        // Past ten the classic rule has no use for a mark, so switching back removes it and undoes
        // the change of reps, 14 to 10 here and 20 to 15 in the next row.
        QTest::newRow("switch off clears past ten") << "off" << classic << 14 << 11 << true << "100 lb, 10 reps, Total2 11, unmarked";
        QTest::newRow("switch off puts 20 back") << "off" << classic << 20 << 13 << true << "100 lb, 15 reps, Total2 13, unmarked";
        // This mark is older than the last use and the count is ten, so the classic rule can still
        // raise on it and it stays.
        QTest::newRow("switch off keeps a mark at ten") << "off" << classic << 14 << 10 << true << "100 lb, 14 reps, Total2 10, marked";
        QTest::newRow("switch off keeps a postponed mark") << "off" << classic << 14 << 7 << true << "100 lb, 14 reps, Total2 7, marked";
    }

    void rulesMoveTheExercise()
    {
        QFETCH(QString, step);
        QFETCH(RaiseRule, rule);
        QFETCH(int, reps);
        QFETCH(int, total2);
        QFETCH(bool, isMarked);
        QFETCH(QString, after);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        setRow(store, reps, total2, isMarked, "2026-12-18");
        if (step == QLatin1String("scan")) {
            Generation::stallScan(store, today, rule);
        } else if (step == QLatin1String("on") || step == QLatin1String("off")) {
            Progression::switchRule(store, today, rule);
        } else {
            // The review looks for a day dated the day before today, so the workout is put there.
            // Any step text not named above ends here, and all but "done" is answered as not done.
            const qint64 day = Fixture::addDay(store, today.addDays(-1), 1, 1);
            Fixture::addExercise(store, day, exercise, 100);
            const auto reviewed = Review::findDayToReview(store, today);
            QVERIFY(reviewed);
            step == QLatin1String("done") ? Review::answerDone(store, *reviewed, today, rule)
                                          : Review::answerNotDone(store, *reviewed, today, rule);
        }
        QCOMPARE(describe(rowOf(store)), after);
    }

    // Each row: an exercise of a store that followed the classic rule today,
    // and whether switching on marks it (its reps then).
    void switchOnThenOffLeavesTheCatalogueAsItWas_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("reps");
        QTest::addColumn<int>("total2");
        QTest::addColumn<QVariant>("weightCalc");
        QTest::addColumn<QVariant>("lastUsed");
        // The rows with 0 must come through both switches unchanged; the others must be marked and
        // then restored.
        QTest::addColumn<int>("repsWhenOn");  // 0: switching on leaves it alone
        const QVariant none;
        QTest::newRow("ten, done yesterday") << 100 << 10 << 10 << none << daysAgo(1) << 14;
        QTest::newRow("ten, done yesterday, 15 reps") << 100 << 15 << 10 << none << daysAgo(1) << 20;
        QTest::newRow("ten, done ten days ago") << 100 << 10 << 10 << none << daysAgo(10) << 14;
        QTest::newRow("ten, never done") << 100 << 15 << 10 << none << none << 20;
        // An empty LastUsed is treated like a missing one, yet it has to remain an empty text, not
        // turn into NULL.
        QTest::newRow("ten, done on an empty day") << 100 << 10 << 10 << none << QVariant(QString()) << 14;
        // 12 reps have no higher partner as 10 and 15 do, so the exercise is marked but its reps
        // stay 12.
        QTest::newRow("ten, 12 reps") << 100 << 12 << 10 << none << daysAgo(1) << 12;
        QTest::newRow("past ten") << 60 << 15 << 23 << none << daysAgo(2) << 20;
        // After switching on, the first row also holds 14 reps, a count of ten and a mark of
        // today. Only LastUsed tells them apart: twenty days of rest earned this mark under the
        // classic rule, so switching off must keep it.
        QTest::newRow("marked after a rest") << 100 << 14 << 10 << daysAgo(0) << daysAgo(20) << 0;
        QTest::newRow("mark carried through a workout not done") << 100 << 14 << 10 << daysAgo(5) << daysAgo(1) << 0;
        // An exercise that is marked already is not marked again, so its 10 reps must not be moved
        // to 14.
        QTest::newRow("mark kept, reps set back by hand") << 100 << 10 << 10 << daysAgo(5) << daysAgo(1) << 0;
        QTest::newRow("postponed mark") << 100 << 20 << 7 << daysAgo(4) << daysAgo(1) << 0;
        QTest::newRow("nine") << 100 << 10 << 9 << none << daysAgo(1) << 0;
        QTest::newRow("without load") << 0 << 10 << 12 << none << daysAgo(1) << 0;
        QTest::newRow("by time") << -1 << 0 << 12 << none << daysAgo(1) << 0;
    }

    void switchOnThenOffLeavesTheCatalogueAsItWas()
    {
        QFETCH(int, weight);
        QFETCH(int, reps);
        QFETCH(int, total2);
        QFETCH(QVariant, weightCalc);
        QFETCH(QVariant, lastUsed);
        QFETCH(int, repsWhenOn);
        Tdm1& store = m_shared->store();
        setExercise(store, weight, reps, total2, weightCalc, lastUsed);
        const QStringList before = reviewTablesDump(store);

        Progression::switchRule(store, today, RaiseRule::withoutRest);
        if (repsWhenOn) {
            QCOMPARE(rowOf(store).reps, repsWhenOn);
            // The mark carries the date of the switch, and switching back depends on that date
            // together with LastUsed.
            QCOMPARE(Fixture::value(store, QStringLiteral("SELECT WeightCalc FROM Workouts WHERE ID = ?"), {exercise}), daysAgo(0));
        } else {
            QCOMPARE(reviewTablesDump(store), before);
        }
        Progression::switchRule(store, today, RaiseRule::classic);
        QCOMPARE(reviewTablesDump(store), before);
    }

    // options.ini and the store are written one after the other; at start the
    // marks are brought in line with the option, and nothing is written when
    // they follow it already.
    void alignMarksFollowsTheOption_data()
    {
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<int>("reps");
        QTest::addColumn<int>("total2");
        QTest::addColumn<QVariant>("weightCalc");
        QTest::addColumn<QString>("after");
        QTest::newRow("on, store not switched yet") << true << 10 << 12 << QVariant() << "100 lb, 14 reps, Total2 12, marked";
        QTest::newRow("on, in line") << true << 14 << 12 << daysAgo(0) << "";
        // A mark of today on an exercise used yesterday can't come from a rest of more than ten
        // days, so it belongs to the other rule and is taken back.
        QTest::newRow("off, store still without a rest") << false << 14 << 10 << daysAgo(0) << "100 lb, 10 reps, Total2 10, unmarked";
        QTest::newRow("off, marks past ten left") << false << 20 << 11 << daysAgo(3) << "100 lb, 15 reps, Total2 11, unmarked";
        QTest::newRow("off, in line") << false << 10 << 12 << QVariant() << "";
    }

    void alignMarksFollowsTheOption()
    {
        QFETCH(bool, isOn);
        QFETCH(int, reps);
        QFETCH(int, total2);
        QFETCH(QVariant, weightCalc);
        QFETCH(QString, after);
        Tdm1& store = m_shared->store();
        // The option setter takes no path, so the program folder has to be set before the option
        // is written.
        ProgramFolder::setPath(m_shared->folder());
        ProgramOptions::setRaiseWithoutRest(isOn);
        setExercise(store, 100, reps, total2, weightCalc, daysAgo(1));
        const QStringList before = reviewTablesDump(store);
        // Read after the setup has written its row, so that the difference is due to alignMarks
        // alone.
        const int changes = changesSoFar(store);

        // No rule is passed: alignMarks takes it from the option set above.
        Progression::alignMarks(store, today);
        if (after.isEmpty()) {
            QCOMPARE(changesSoFar(store), changes);
            QCOMPARE(reviewTablesDump(store), before);
        } else {
            QCOMPARE(describe(rowOf(store)), after);
        }
    }

private:
    // Created in initTestCase, which Qt Test runs before the other tests. Tests on it share one
    // exercise, so each has to set that row before reading it.
    std::unique_ptr<FreshStore> m_shared;
};

QTEST_GUILESS_MAIN(tst_RaiseRule)
#include "tst_raiserule.moc"
