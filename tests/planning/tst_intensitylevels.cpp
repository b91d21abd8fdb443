/*
 * Checks the translation between a goal's stored intensity, an ID in the Intensity table, and the
 * level 1 to 3 that the user sees, in both directions, and the lookup of today's goal type. Totals
 * keeps one CurrentIntensity per goal type, which the helpers read and write directly. Goal type 0
 * means that today has no day, and 4 is a custom day.
 */
#include "IntensityLevels.h"
#include "TestSupport.h"

#include <QTest>

namespace {

// Returns the ID of an Intensity row, not a level: 6 is the advanced level of goal type 2.
int currentIntensity(const Tdm1& store, int goalType)
{
    return Fixture::value(store, QStringLiteral("SELECT CurrentIntensity FROM Totals WHERE WorkOutID = ?"), {goalType}).toInt();
}

void setCurrentIntensity(Tdm1& store, int goalType, int intensityId)
{
    store.execute(QStringLiteral("UPDATE Totals SET CurrentIntensity = ? WHERE WorkOutID = ?"), {intensityId, goalType});
}

}

class TestIntensityLevels final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownLevel_data();
    void shownLevel();
    void setLevel_data();
    void setLevel();
    void todayGoalType();
};

void TestIntensityLevels::shownLevel_data()
{
    QTest::addColumn<int>("goalType");
    QTest::addColumn<int>("intensityId");  // stored as the goal's CurrentIntensity; 0 keeps the shipped one
    QTest::addColumn<int>("level");
    // The same level has a different ID for each goal, so the goal type is needed to read it: ID 2
    // is level 2 for goal type 1 but matches nothing for goal type 3. Whatever cannot be resolved
    // shows as level 1.
    QTest::newRow("body building easy") << 1 << 1 << 1;
    QTest::newRow("body building normal") << 1 << 2 << 2;
    QTest::newRow("weight loss advanced") << 2 << 6 << 3;
    QTest::newRow("level outside 1..3 shows easy") << 1 << 10 << 1;
    QTest::newRow("another goal's row: no qryInt row") << 3 << 2 << 1;
    QTest::newRow("custom day") << 4 << 0 << 1;
    QTest::newRow("no day today") << 0 << 0 << 1;
}

void TestIntensityLevels::shownLevel()
{
    QFETCH(int, goalType);
    QFETCH(int, intensityId);
    QFETCH(int, level);
    FreshStore fresh;
    // The schema forbids such a level; an older or edited store may still hold one.
    fresh.store().execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    // Row 10 belongs to goal type 1 but has level 5. It is added for every data row, though just
    // one of them points to it.
    fresh.store().execute(QStringLiteral("INSERT INTO Intensity (ID, WTYPE, IntensityLvl, GroupA, GroupB, Name) "
                                         "VALUES (10, 1, 5, 1, 1, 'Odd Bodybuilding')"));
    if (intensityId)
        setCurrentIntensity(fresh.store(), goalType, intensityId);
    QCOMPARE(IntensityLevels::shownLevel(fresh.store(), goalType), level);
}

void TestIntensityLevels::setLevel_data()
{
    QTest::addColumn<int>("goalType");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("totals");  // CurrentIntensity of goal types 1..4 afterwards
    // The shipped IDs are 2, 5, 8 and 1. Level 3 of goal type 1 is ID 3, so the first entry alone
    // changes.
    QTest::newRow("body building to advanced") << 1 << 3 << QList<int>{3, 5, 8, 1};
    QTest::newRow("the level already in force") << 1 << 2 << QList<int>{2, 5, 8, 1};
    QTest::newRow("weight loss to advanced leaves fitness") << 2 << 3 << QList<int>{2, 6, 8, 1};
    QTest::newRow("fitness to easy") << 3 << 1 << QList<int>{2, 5, 7, 1};
    // Goal type 4 has no Intensity row for level 2, and its shipped 1 is overwritten with 0. Goal
    // type 0 has no Totals row to write to.
    QTest::newRow("custom day: no row, 0") << 4 << 2 << QList<int>{2, 5, 8, 0};
    QTest::newRow("no day: nothing written") << 0 << 3 << QList<int>{2, 5, 8, 1};
}

void TestIntensityLevels::setLevel()
{
    QFETCH(int, goalType);
    QFETCH(int, level);
    QFETCH(QList<int>, totals);
    FreshStore fresh;
    IntensityLevels::SetIntensityLevel(fresh.store(), goalType, level);
    QList<int> stored;
    // Reads back all four goals, so a write that reached a neighbour would show.
    for (int type = 1; type <= 4; ++type)
        stored << currentIntensity(fresh.store(), type);
    QCOMPARE(stored, totals);
}

void TestIntensityLevels::todayGoalType()
{
    FreshStore fresh;
    const QDate today(2026, 12, 20);
    // Asked three times as the store fills: with no day, with yesterday's alone, and with both.
    // Yesterday's goal 3 must never be taken for today's.
    QCOMPARE(IntensityLevels::todayGoalType(fresh.store(), today), 0);
    Fixture::addDay(fresh.store(), today.addDays(-1), 3, 1);
    QCOMPARE(IntensityLevels::todayGoalType(fresh.store(), today), 0);
    Fixture::addDay(fresh.store(), today, 2, 1);
    QCOMPARE(IntensityLevels::todayGoalType(fresh.store(), today), 2);
}

QTEST_GUILESS_MAIN(TestIntensityLevels)
#include "tst_intensitylevels.moc"
