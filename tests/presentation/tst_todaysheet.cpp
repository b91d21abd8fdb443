/*
 * Checks how readTodaySheet turns the stored exercises of one date into rows for display, and
 * which intensity names isBodyBuildingType accepts. The row tests store a day with addToday, read
 * it back from the same store and flatten each row with describe, so that a whole sheet compares
 * as a list of strings. Each test that needs a store makes its own, and the date is passed in, so
 * results do not depend on the day of the run.
 */
#include "TestSupport.h"
#include "TodaySheet.h"

#include <QTest>

using Exercises = QList<std::pair<QString, int>>;  // description (of the day's letter), weight of the day

namespace {

// One row as a line: sets / weight, then the marks of column 2 and 3.
QString describe(const SheetRow& row)
{
    // The marks follow in a fixed order: red, hint, picture. An empty weight still leaves the
    // separator, so a row with weight 0 and a picture reads "each /  KELVAPRIMESALE" with two
    // spaces.
    QString line = row.setsText + QStringLiteral(" / ") + row.weightText;
    if (row.isWeightRed)
        line += QStringLiteral(" red");
    if (row.hasFirstDayHint)
        line += QStringLiteral(" hint");
    if (!row.promoPicture.isEmpty())
        line += QLatin1Char(' ') + row.promoPicture;
    return line;
}

// Intensity 2 is "Normal Bodybuilding" (letter B), 5 "Normal Weight Loss" (letter W).
qint64 addToday(Tdm1& store, QDate today, int intensity, const Exercises& exercises)
{
    // Levels 1 to 3 belong to goal 1 and higher ones to goal 2, so level 5 stores goal 2 and picks
    // exercises of letter W.
    const int goal = intensity <= 3 ? 1 : 2;
    const QString letter = goal == 1 ? QStringLiteral("B") : QStringLiteral("W");
    const qint64 day = Fixture::addDay(store, today, goal, 1, intensity);
    for (const auto& [description, weight] : exercises) {
        // The letter is needed as well as the description: "Flat Bench Press" is used by rows of
        // both goals, and each must get the exercise of its own letter.
        const int id = Fixture::value(store, QStringLiteral("SELECT ID FROM Workouts WHERE Description = ? AND Option = ?"),
                                      {description, letter}).toInt();
        Fixture::addExercise(store, day, id, weight);
    }
    return day;
}

Exercises fiveAtWeightOne()
{
    return {{QStringLiteral("Flat Bench Press"), 1}, {QStringLiteral("Dumbell Flat Bench Press"), 1},
            {QStringLiteral("Dumbell Incline Bench Press"), 1}, {QStringLiteral("Tricep Kickback"), 1},
            {QStringLiteral("Dumbell Flat Bench Flys"), 1}};
}

}

class TestTodaySheet final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsOfToday_data();
    void rowsOfToday();
    void emptyDay();
    void onlyTodaysRowsInViewOrder();
    void bodyBuildingType_data();
    void bodyBuildingType();
};

void TestTodaySheet::rowsOfToday_data()
{
    QTest::addColumn<int>("intensity");
    QTest::addColumn<Exercises>("exercises");
    QTest::addColumn<QStringList>("expected");

    // The rows of level 2 expect 10 reps and those of level 5 expect 15, hence two texts for an
    // otherwise equal row.
    const QString hint = QStringLiteral("3 Sets of 10 reps each / 1 Lbs red hint");
    const QString hint15 = QStringLiteral("3 Sets of 15 reps each / 1 Lbs red hint");
    QTest::newRow("weight 25 in black") << 5 << Exercises{{QStringLiteral("Machine Lat Pull Down"), 25}}
                                              << QStringList{QStringLiteral("3 Sets of 15 reps each / 25 Lbs KELVAPRIMESALE")};
    // A treadmill row shows its time in place of the sets and has no weight text, so its line ends
    // right after the separator.
    QTest::newRow("by time: minutes, no weight") << 5 << Exercises{{QStringLiteral("Machine Dips"), 30}, {QStringLiteral("30 Minute Treadmill"), -1}}
                                                 << QStringList{QStringLiteral("3 Sets of 15 reps each / 30 Lbs KELVAPRIMESALE"),
                                                                QStringLiteral("30 mins / ")};
    // Weight 0 is left blank and is not red, unlike weight 1 in the rows below.
    QTest::newRow("weight 0 shows none") << 5 << Exercises{{QStringLiteral("Machine Dips"), 0}, {QStringLiteral("Machine Curls"), 40}}
                                         << QStringList{QStringLiteral("3 Sets of 15 reps each /  KELVAPRIMESALE"),
                                                        QStringLiteral("3 Sets of 15 reps each / 40 Lbs")};
    // All five rows are red, but the first carries the picture without the hint and the other four
    // carry the hint alone.
    QTest::newRow("five at weight 1, other day") << 5 << Exercises{{QStringLiteral("Dumbell Flat Bench Press"), 1}, {QStringLiteral("Machine Dips"), 1},
                                                                   {QStringLiteral("Flat Bench Press"), 1}, {QStringLiteral("Tricep Kickback"), 1},
                                                                   {QStringLiteral("Dumbell Flat Bench Flys"), 1}}
                                                 << QStringList{QStringLiteral("3 Sets of 15 reps each / 1 Lbs red KELVAPRIMESALE"), hint15, hint15, hint15, hint15};
    // On a body building day both ends carry a picture and no hint, which leaves the hint to the
    // three rows between them.
    QTest::newRow("five at weight 1, body building") << 2 << fiveAtWeightOne()
                                                     << QStringList{QStringLiteral("3 Sets of 10 reps each / 1 Lbs red ZESTMARCHSALE"), hint, hint, hint,
                                                                    QStringLiteral("3 Sets of 10 reps each / 1 Lbs red LUMENTIDESALE")};
    // A lone row is first and last at once. It gets the picture of the last row, not that of the
    // first.
    QTest::newRow("single, body building: the end picture wins") << 2 << Exercises{{QStringLiteral("Flat Bench Press"), 1}}
                                                                 << QStringList{QStringLiteral("3 Sets of 10 reps each / 1 Lbs red LUMENTIDESALE")};
    // Unlike the first of five above, a lone row on this kind of day shows the hint beside its
    // picture.
    QTest::newRow("single, other day: picture and hint") << 5 << Exercises{{QStringLiteral("Flat Bench Press"), 1}}
                                                         << QStringList{QStringLiteral("3 Sets of 15 reps each / 1 Lbs red hint KELVAPRIMESALE")};

    // The same exercise twelve times, told apart only by weights 50 to 61: repeated exercises must
    // stay separate rows in the order stored. None has weight 1, so only the two end pictures mark
    // the list.
    Exercises twelve;
    QStringList twelveExpected;
    for (int i = 0; i < 12; ++i) {
        twelve << std::pair{QStringLiteral("Flat Bench Press"), 50 + i};
        twelveExpected << QStringLiteral("3 Sets of 10 reps each / %1 Lbs").arg(50 + i);
    }
    twelveExpected.first() += QStringLiteral(" ZESTMARCHSALE");
    twelveExpected.last() += QStringLiteral(" LUMENTIDESALE");
    QTest::newRow("twelve exercises") << 2 << twelve << twelveExpected;
}

void TestTodaySheet::rowsOfToday()
{
    QFETCH(int, intensity);
    QFETCH(Exercises, exercises);
    QFETCH(QStringList, expected);
    FreshStore fresh;
    const QDate today(2026, 12, 20);
    const qint64 day = addToday(fresh.store(), today, intensity, exercises);

    const TodaySheet sheet = readTodaySheet(fresh.store(), today);
    QStringList shown;
    for (const SheetRow& row : sheet.rows)
        shown << describe(row);
    QCOMPARE(shown, expected);
    QCOMPARE(sheet.todayWorkoutID, day);
}

void TestTodaySheet::emptyDay()
{
    FreshStore fresh;
    const QDate today(2026, 12, 20);
    Fixture::addDay(fresh.store(), today, 1, 1);
    const TodaySheet sheet = readTodaySheet(fresh.store(), today);
    QVERIFY(sheet.rows.isEmpty());
    // The day does exist in the store, yet the ID stays 0: it is filled only when the day has
    // exercise rows, so 0 does not mean that the day is missing.
    QCOMPARE(sheet.todayWorkoutID, 0);
}

void TestTodaySheet::onlyTodaysRowsInViewOrder()
{
    FreshStore fresh;
    const QDate today(2026, 12, 20);
    addToday(fresh.store(), today.addDays(-1), 2, {{QStringLiteral("Machine Squat"), 80}});
    // Stored in an order that neither name nor ID would give: "Flat Bench Press" has ID 1 and
    // comes first in the alphabet, but must stay second. Yesterday's squat must not appear at all.
    addToday(fresh.store(), today, 2, {{QStringLiteral("Tricep Kickback"), 20}, {QStringLiteral("Flat Bench Press"), 60}});

    const TodaySheet sheet = readTodaySheet(fresh.store(), today);
    QCOMPARE(sheet.rows.size(), 2);
    QCOMPARE(sheet.rows.at(0).description, QStringLiteral("Tricep Kickback"));
    QCOMPARE(sheet.rows.at(1).description, QStringLiteral("Flat Bench Press"));
    QCOMPARE(sheet.rows.at(1).exerciseId, 1);
    QCOMPARE(sheet.firstType, QStringLiteral("Normal Bodybuilding"));
    QVERIFY(sheet.isBodyBuildingDay);
}

// Letter case does not matter, and the word may stand alone or after another, but "Body Building"
// in two words is not a match.
void TestTodaySheet::bodyBuildingType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("isBodyBuilding");
    QTest::newRow("shipped name") << QStringLiteral("Normal Bodybuilding") << true;
    QTest::newRow("capitals") << QStringLiteral("EASY BODYBUILDING") << true;
    QTest::newRow("mixed case") << QStringLiteral("BodyBuilding") << true;
    QTest::newRow("two words") << QStringLiteral("Body Building") << false;
    QTest::newRow("other goal") << QStringLiteral("Normal Weight Loss") << false;
}

void TestTodaySheet::bodyBuildingType()
{
    QFETCH(QString, type);
    QFETCH(bool, isBodyBuilding);
    QCOMPARE(isBodyBuildingType(type), isBodyBuilding);
}

// Nothing here opens a window, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestTodaySheet)
#include "tst_todaysheet.moc"
