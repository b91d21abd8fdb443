/*
 * Builds the daily report from made-up sheet rows and checks the titles, slots, amount lines and
 * pictures on its two pages. The test owns both pages and the report writes into them, so results
 * are read from the pages and not from the report. The build helper makes the calls in the order
 * they depend on: reset, provisional title, then for each row the slot followed by the step that
 * knows the total count. Most tests go through that helper; the translation test stops before the
 * last step to see the provisional title.
 */
#include "DailyReport.h"
#include "MarkingTranslator.h"
#include "TodaySheet.h"

#include <QTest>

namespace {

const QString site = QStringLiteral("https://www.brawnquest.example/");

// The defaults make a weighted exercise without a time, so a test names only the values it is
// about.
SheetRow exercise(const QString& description, int weight = 25, const QString& reps = QStringLiteral("12"), int time = 0)
{
    SheetRow row;
    row.description = description;
    row.weight = weight;
    row.reps = reps;
    row.time = time;
    return row;
}

// The names count from 1 like the report's slots, so "E7" is the seventh exercise and shows where
// it was placed.
QList<SheetRow> numbered(int count)
{
    QList<SheetRow> rows;
    for (int n = 1; n <= count; ++n)
        rows << exercise(QStringLiteral("E%1").arg(n));
    return rows;
}

// The report's steps for one sheet build, as the builder takes them.
void build(DailyReport& report, const QList<SheetRow>& rows, bool isBodyBuildingDay)
{
    // Clears what an earlier build left in the same pages; the tests that build twice rely on it.
    report.reset();
    // This title stays only if no exercise follows. With at least one, followExercise() puts the
    // "Daily Workout from" title in its place.
    report.setProvisionalTitle(QStringLiteral("2026-12-20"), QStringLiteral("Normal Bodybuilding"), site);
    // Slots count from 1 and the list from 0, hence n - 1. With no rows the loop does not run, and
    // neither slot step is called.
    for (int n = 1; n <= rows.size(); ++n) {
        report.fillSlot(n, rows.at(n - 1), rows.at(n - 1).description + QStringLiteral("_BIG"));
        report.followExercise(n, int(rows.size()), isBodyBuildingDay, site);
    }
}

// Takes any range of slots, since page 1 has six and page 2 has four.
QStringList descriptions(const auto& page)
{
    QStringList texts;
    for (const ReportSlot& slot : page)
        texts << slot.description;
    return texts;
}

}

class TestDailyReport final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titlesAndSlots_data();
    void titlesAndSlots();
    void amountLines_data();
    void amountLines();
    void endPicture_data();
    void endPicture();
    void rebuildWithFewerLeavesNothingOld();
    void dayWithoutExercises();
    void storedNamesPrintTranslated();
};

void TestDailyReport::titlesAndSlots_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title1");
    QTest::addColumn<QStringList>("page1");
    QTest::addColumn<QStringList>("page2");
    const QString title = QStringLiteral("Daily Workout from ") + site;
    const QStringList six{"E1", "E2", "E3", "E4", "E5", "E6"};
    // With six exercises everything fits on page 1, so its title has no page number. From seven on
    // it ends in " - Page 1".
    QTest::newRow("6: one page") << 6 << title << six << QStringList{"", "", "", ""};
    QTest::newRow("7: page 2 slot A") << 7 << title + " - Page 1" << six << QStringList{"E7", "", "", ""};
    // E1 to E6 fill page 1 and E7 to E10 fill page 2, which leaves no slot for E11 and E12.
    QTest::newRow("12: the 11th and 12th are not printed") << 12 << title + " - Page 1" << six << QStringList{"E7", "E8", "E9", "E10"};
}

void TestDailyReport::titlesAndSlots()
{
    QFETCH(int, count);
    QFETCH(QString, title1);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    build(report, numbered(count), false);

    QCOMPARE(first.title, title1);
    // Page 2 has its numbered title even when none of its slots is filled, as with six exercises.
    QCOMPARE(second.title, QStringLiteral("Daily Workout from ") + site + QStringLiteral(" - Page 2"));
    QCOMPARE(descriptions(first.exerciseSlots), page1);
    QCOMPARE(descriptions(second.exerciseSlots), page2);
    QCOMPARE(first.exerciseSlots[0].picture, QStringLiteral("E1_BIG"));
    // A day that is not for body-building gets this top picture and no closing picture on either
    // page.
    QCOMPARE(first.topPicture, QStringLiteral("KELVAPRIMESALE"));
    QVERIFY(first.endPicture.isEmpty());
    QVERIFY(second.lastPicture.isEmpty());
}

void TestDailyReport::amountLines_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("time");
    QTest::addColumn<WeightUnit>("unit");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("sets");
    const auto lb = WeightUnit::pounds;
    const auto kg = WeightUnit::kilograms;
    QTest::newRow("weight 25, reps 12") << 25 << 0 << lb << "25 lbs" << "3 Sets of 12 reps each";
    // 25 lb is about 11.34 kg, and the nearest half kilogram is 11.5.
    QTest::newRow("weight 25 in kg") << 25 << 0 << kg << "11.5 kg" << "3 Sets of 12 reps each";
    // A weight of 1 stands for no starting weight and is shown unconverted; as a real pound it
    // would be about 0.45 kg.
    QTest::newRow("no starting weight in kg") << 1 << 0 << kg << "1 kg" << "3 Sets of 12 reps each";
    // Without a weight above 0 the time takes the place of the amount and the sets line is empty.
    // With no time either, both are empty.
    QTest::newRow("weight 0, time 20") << 0 << 20 << kg << "20 mins" << "";
    QTest::newRow("weight -1, time 30") << -1 << 30 << lb << "30 mins" << "";
    QTest::newRow("weight 0, time 0") << 0 << 0 << lb << "" << "";
}

void TestDailyReport::amountLines()
{
    QFETCH(int, weight);
    QFETCH(int, time);
    QFETCH(WeightUnit, unit);
    QFETCH(QString, amount);
    QFETCH(QString, sets);
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    // The reps are "12" in every case, so an empty sets line comes from the weight and not from
    // missing reps.
    build(report, {exercise(QStringLiteral("Stair Stepper"), weight, QStringLiteral("12"), time)}, false);
    // The unit is given only when the line is read, so one filled slot can be shown in pounds or
    // kilograms.
    QCOMPARE(first.exerciseSlots[0].amount(unit), amount);
    QCOMPARE(first.exerciseSlots[0].sets, sets);
}

void TestDailyReport::endPicture_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("endPicture");
    QTest::addColumn<int>("endPictureTop");
    QTest::addColumn<QString>("lastPicture");
    QTest::newRow("2: at its home place") << 2 << "LUMENTIDESALE" << 897 << "";
    // The picture moves down with the last filled row: 573 + 30 = 603 for four exercises, and 872
    // + 30 = 902 for six.
    QTest::newRow("4: 30 below slot D's amount line") << 4 << "LUMENTIDESALE" << 573 + 30 << "";
    QTest::newRow("6: 30 below slot F's amount line") << 6 << "LUMENTIDESALE" << 872 + 30 << "";
    // The top is still 902 because all six slots of page 1 are filled, although the picture itself
    // is now on page 2.
    QTest::newRow("8: on page 2, none on page 1") << 8 << "" << 902 << "LUMENTIDESALE";
    QTest::newRow("12: on page 2 though not printed last") << 12 << "" << 902 << "LUMENTIDESALE";
}

void TestDailyReport::endPicture()
{
    QFETCH(int, count);
    QFETCH(QString, endPicture);
    QFETCH(int, endPictureTop);
    QFETCH(QString, lastPicture);
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    build(report, numbered(count), true);
    QCOMPARE(first.topPicture, QStringLiteral("ZESTMARCHSALE"));
    QCOMPARE(first.endPicture, endPicture);
    QCOMPARE(first.endPictureTop, endPictureTop);
    QCOMPARE(second.lastPicture, lastPicture);
}

void TestDailyReport::rebuildWithFewerLeavesNothingOld()
{
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    // Nine exercises fill page 1 and three slots of page 2, and a body-building day adds its
    // pictures. The second build, with two exercises on another kind of day, must leave none of
    // that.
    build(report, numbered(9), true);
    build(report, numbered(2), false);

    QCOMPARE(descriptions(first.exerciseSlots), (QStringList{"E1", "E2", "", "", "", ""}));
    // Slots C to F are compared whole with a blank slot, so a leftover picture or amount fails as
    // well as a leftover name.
    for (int i = 2; i < 6; ++i)
        QCOMPARE(first.exerciseSlots[i], ReportSlot{});
    for (const ReportSlot& slot : second.exerciseSlots)
        QCOMPARE(slot, ReportSlot{});
    QCOMPARE(first.topPicture, QStringLiteral("KELVAPRIMESALE"));
    QVERIFY(first.endPicture.isEmpty());
    QVERIFY(second.lastPicture.isEmpty());
}

void TestDailyReport::dayWithoutExercises()
{
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    // The first build sets a top picture. The second has no rows and so no slot steps, which means
    // the steps before the loop must clear it.
    build(report, numbered(3), true);
    build(report, {}, false);
    QCOMPARE(first.title, QStringLiteral("2026-12-20 - Normal Bodybuilding - Custom workout from ") + site);
    QCOMPARE(descriptions(first.exerciseSlots), (QStringList{"", "", "", "", "", ""}));
    QVERIFY(first.topPicture.isEmpty());
}

// The printed exercise and level names are the translated ones.
void TestDailyReport::storedNamesPrintTranslated()
{
    // While these two exist, translated names come back in angle brackets, which tells them from
    // stored names. They must outlive the calls that fill the report.
    const MarkingTranslator exercises("Exercise");
    const MarkingTranslator levels("Intensity");
    ReportPage1 first;
    ReportPage2 second;
    DailyReport report(first, second);
    report.setProvisionalTitle(QStringLiteral("2026-12-20"), QStringLiteral("Normal Bodybuilding"), site);
    // followExercise() is left out on purpose, as it would replace the provisional title checked
    // below.
    report.fillSlot(1, exercise(QStringLiteral("Flat Bench Press")), QStringLiteral("FLATBENCHPRESS_BIG"));

    QCOMPARE(first.title, QStringLiteral("2026-12-20 - <Normal Bodybuilding> - Custom workout from ") + site);
    QCOMPARE(first.exerciseSlots[0].description, QStringLiteral("<Flat Bench Press>"));
}

QTEST_GUILESS_MAIN(TestDailyReport)
#include "tst_dailyreport.moc"

