/*
 * Checks the text form of meal entries, the calories of a portion, the running total of a day, and
 * how a day's meals are saved to and loaded from the CalCounter table. The first tests work in
 * memory. The others write through MealDiary::save() and compare both the raw rows from
 * diaryRows() and the lists that MealDiary::load() returns. All tests share one fresh store, which
 * init() empties before each of them, so none depends on what another left behind.
 */
#include "AppError.h"
#include "AppErrorOf.h"
#include "MealDiary.h"
#include "NumberFormat.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

namespace {

// The day most tests save under. Neighbouring days are used to show that they are left alone.
const QDate day(2026, 12, 20);

// Every CalCounter row as "date|type|description|code|calories", in stored order.
QStringList diaryRows(const Tdm1& store)
{
    QStringList rows;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT Itemdate, Type, Item_Desc, Item_Code, Calories FROM CalCounter ORDER BY ItemID")))
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                                                    row.value(3).toString(), row.value(4).toString());
    return rows;
}

// Builds a day from pairs of meal index and entry line. Pairs of the same meal keep their order,
// while the order between meals has no effect on the result.
DayMeals mealsOf(const QList<std::pair<int, QString>>& lines)
{
    DayMeals meals;
    for (const auto& [meal, line] : lines)
        meals.append(meal, MealEntry::parse(line));
    return meals;
}

// Turns one meal's entries back into lines, so that a failed comparison prints readable text.
QStringList linesOf(const DayMeals& meals, int meal)
{
    QStringList lines;
    for (const MealEntry& entry : meals.entries(meal))
        lines << entry.line();
    return lines;
}

}

class TestMealDiary final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void entryFields_data();
    void entryFields();
    void portionCalories_data();
    void portionCalories();
    void totalComesBackAfterAddAndRemove();

    void saveWritesEveryListAndLoadReadsItBack();
    void savingTwiceKeepsOneRowPerEntry();
    void savingEmptyListsClearsTheDayOnly();
    void loadLeavesOtherTypesAndDaysOut();
    void saveFailingPartWayLeavesTheDay();
    void entryThatIsNoNumberWritesNothing();

private:
    // Filled in initTestCase(), so store() must not be called before that has run.
    std::unique_ptr<FreshStore> m_fresh;
    Tdm1& store() { return m_fresh->store(); }
};

void TestMealDiary::initTestCase()
{
    // Made once for the whole run, so a test must not change the tables in a way that init() does
    // not undo.
    m_fresh = std::make_unique<FreshStore>();
}

void TestMealDiary::init()
{
    // The trigger made by the failing save would refuse dinner rows in later tests. It is dropped
    // here rather than there, so that it also goes when that test stops at a failed check.
    store().execute(QStringLiteral("DROP TRIGGER IF EXISTS refuseDinner"));
    store().execute(QStringLiteral("DELETE FROM CalCounter"));
}

void TestMealDiary::entryFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("three fields") << "Butter, salted|1075.5|01001" << QStringList{"Butter, salted", "1075.5", "01001"};
    QTest::newRow("apostrophe kept") << "KRAFT BREAKSTONE'S Sour Cream|16.665|1193" << QStringList{"KRAFT BREAKSTONE'S Sour Cream", "16.665", "1193"};
    // Only the first two bars separate fields. Whatever follows belongs to the code, further bars
    // included.
    QTest::newRow("code is all after the second bar") << "Milk|0|1077|x" << QStringList{"Milk", "0", "1077|x"};
    // Missing fields become empty texts, and a short line is not an error.
    QTest::newRow("one bar") << "Milk|61" << QStringList{"Milk", "61", ""};
    QTest::newRow("no bar") << "Milk" << QStringList{"Milk", "", ""};
    QTest::newRow("empty description") << "|5|1" << QStringList{"", "5", "1"};
}

void TestMealDiary::entryFields()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);

    const MealEntry entry = MealEntry::parse(line);
    QCOMPARE((QStringList{entry.description, entry.calories, entry.code}), fields);
    // A line with fewer than two bars is not held to this, because parsing has filled its missing
    // fields with empty texts.
    if (line.count(QLatin1Char('|')) >= 2)
        QCOMPARE(entry.line(), line);
}

void TestMealDiary::portionCalories_data()
{
    QTest::addColumn<QString>("portion");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("calories");  // general decimal form, or the error text

    // 717 * 150 / 100 = 1075.5. The energy is per 100 g and arrives as the panel's text, not as a
    // number.
    QTest::newRow("butter, 150 g") << "150" << "717.00" << "1075.5";
    QTest::newRow("100 g is the energy itself") << "100" << "717.00" << "717";
    QTest::newRow("50 g of 33.33") << "50" << "33.33" << "16.665";
    // Spaces around a typed portion are accepted: 52 * 250 / 100 = 130.
    QTest::newRow("typed portion with spaces") << " 250 " << "52.00" << "130";
    QTest::newRow("fraction of a gram") << "2.5" << "884.00" << "22.1";
    QTest::newRow("zero energy") << "100" << "0.00" << "0";
    QTest::newRow("portion not a number") << "abc" << "717.00" << "'abc' is not a valid floating point value";
    QTest::newRow("empty portion") << "" << "717.00" << "'' is not a valid floating point value";
    // The message quotes the text that could not be converted, here the empty energy.
    QTest::newRow("food without energy") << "100" << "" << "'' is not a valid floating point value";
    // The result fits, but 1e306 * 717 is already too large for a double. Multiplying before
    // dividing by 100 would wrongly refuse this portion.
    QTest::newRow("huge but a number") << "1e306" << "717.00" << "7.17E306";
    // 7.17e308 is past the largest double. The message names the portion, since that is what the
    // user can change.
    QTest::newRow("calories overflow") << "1e308" << "717.00" << "'1e308' is not a valid floating point value";
    // The number itself fits in a double, but at 15 digits it becomes 1.79769313486232e308, which
    // does not. Such a result is refused instead of being written as text that cannot be read
    // back.
    QTest::newRow("largest number, past 15 digits")
        << "1.7976931348623157e308" << "100.00" << "'1.7976931348623157e308' is not a valid floating point value";
}

void TestMealDiary::portionCalories()
{
    QFETCH(QString, portion);
    QFETCH(QString, energy);
    QFETCH(QString, calories);

    QString made;
    // The global function needs the leading colons, because the test slot of the same name hides
    // it. Calories and error text share one column: value_or() gives the error if there was one
    // and otherwise the calories.
    const std::optional<QString> error =
        appErrorOf([&] { made = MealEntry::make(QStringLiteral("x"), ::portionCalories(portion, energy), QStringLiteral("1")).calories; });
    QCOMPARE(error.value_or(made), calories);
}

void TestMealDiary::totalComesBackAfterAddAndRemove()
{
    DayMeals meals = mealsOf({{0, "Butter, salted|1075.5|01001"}, {1, "Apples|0.1|9003"}});
    const QString before = NumberFormat::generalDecimal(meals.total());
    QCOMPARE(before, QStringLiteral("1075.6"));
    // 7 g of 33.33 kcal is 2.3331 written, a hair more as a number.
    meals.append(1, MealEntry::make(QStringLiteral("Cheese"), ::portionCalories(QStringLiteral("7"), QStringLiteral("33.33")), QStringLiteral("1004")));
    // 1075.6 + 2.3331 = 1077.9331.
    QCOMPARE(NumberFormat::generalDecimal(meals.total()), QStringLiteral("1077.9331"));
    meals.removeAt(1, 1);
    // Removing the entry must take off exactly what adding it put on. Otherwise a small remainder
    // would show in the total.
    QCOMPARE(NumberFormat::generalDecimal(meals.total()), before);
    // The last entry of each meal goes, and the total has to be a plain 0, not a tiny leftover.
    meals.removeAt(0, 0);
    meals.removeAt(1, 0);
    QCOMPARE(NumberFormat::generalDecimal(meals.total()), QStringLiteral("0"));
}

void TestMealDiary::saveWritesEveryListAndLoadReadsItBack()
{
    // Snacks are given first and dinner last on purpose: rows must be stored by meal, whatever
    // order the entries were added in.
    const DayMeals meals = mealsOf({{3, "Apples|52|09003"},
                                    {0, "Butter, salted|1075.5|01001"},
                                    {0, "KRAFT BREAKSTONE'S Sour Cream|16.665|01193"},
                                    {2, "Milk|61|1077"}});
    MealDiary::save(store(), day, meals);

    // The codes lose their leading zeros in the table, so 01001 becomes 1001 and is loaded in that
    // form.
    QCOMPARE(diaryRows(store()), (QStringList{"2026-12-20|BREAKFAST|Butter, salted|1001|1075.5",
                                              "2026-12-20|BREAKFAST|KRAFT BREAKSTONE'S Sour Cream|1193|16.665",
                                              "2026-12-20|DINNER|Milk|1077|61",
                                              "2026-12-20|SNACKS|Apples|9003|52"}));
    const DayMeals loaded = MealDiary::load(store(), day);
    QCOMPARE(linesOf(loaded, 0), (QStringList{"Butter, salted|1075.5|1001", "KRAFT BREAKSTONE'S Sour Cream|16.665|1193"}));
    QCOMPARE(linesOf(loaded, 1), QStringList());
    QCOMPARE(linesOf(loaded, 2), QStringList{"Milk|61|1077"});
    QCOMPARE(linesOf(loaded, 3), QStringList{"Apples|52|9003"});
    // 1075.5 + 16.665 + 61 + 52 = 1205.165.
    QCOMPARE(NumberFormat::generalDecimal(loaded.total()), QStringLiteral("1205.165"));
}

void TestMealDiary::savingTwiceKeepsOneRowPerEntry()
{
    // Two identical entries are two helpings and must stay two rows. Saving the day again must not
    // make them four.
    const DayMeals meals = mealsOf({{1, "Milk|61|1077"}, {1, "Milk|61|1077"}});
    MealDiary::save(store(), day, meals);
    MealDiary::save(store(), day, meals);
    QCOMPARE(diaryRows(store()).size(), 2);
    // Compares whole days, so two loads of unchanged rows must agree in entries and order.
    QCOMPARE(MealDiary::load(store(), day), MealDiary::load(store(), day));
    QCOMPARE(linesOf(MealDiary::load(store(), day), 1), (QStringList{"Milk|61|1077", "Milk|61|1077"}));
}

void TestMealDiary::savingEmptyListsClearsTheDayOnly()
{
    MealDiary::save(store(), day, mealsOf({{0, "Milk|61|1077"}, {3, "Apples|52|9003"}}));
    MealDiary::save(store(), day.addDays(1), mealsOf({{2, "Apples|52|9003"}}));
    // Saving a day without entries removes its old rows. The row of the next day has to survive.
    MealDiary::save(store(), day, DayMeals());
    QCOMPARE(diaryRows(store()), QStringList{"2026-12-21|DINNER|Apples|9003|52"});
}

void TestMealDiary::loadLeavesOtherTypesAndDaysOut()
{
    // Inserted by SQL because "BRUNCH" is none of the four meals, so save() has no list to write
    // it from.
    store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES "
                                   "('2026-12-20', 'Tea', 14355, 2, 'BRUNCH'), ('2026-12-19', 'Milk', 1077, 61, 'LUNCH'), "
                                   "('2026-12-20', 'Egg', 1123, 143, 'LUNCH')"));
    const DayMeals loaded = MealDiary::load(store(), day);
    QCOMPARE(linesOf(loaded, 1), QStringList{"Egg|143|1123"});
    // The tea's 2 kcal fall on the same day, but must not reach the total if its row is in no
    // list.
    QCOMPARE(loaded.total(), 143.0);
}

void TestMealDiary::saveFailingPartWayLeavesTheDay()
{
    MealDiary::save(store(), day, mealsOf({{0, "Milk|61|1077"}, {2, "Apples|52|9003"}}));
    // Taken before the failing save, to show that the old rows are still there and not just that
    // the new ones are missing.
    const QStringList before = diaryRows(store());
    // The store refuses the third meal's rows, after the first two were written.
    store().execute(QStringLiteral("CREATE TRIGGER refuseDinner BEFORE INSERT ON CalCounter WHEN NEW.Type = 'DINNER' "
                                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    // Breakfast and lunch go in before dinner is refused. The trigger's ABORT undoes just the
    // failing insert, so the earlier steps are undone only if the save is a single transaction.
    const std::optional<QString> error =
        appErrorOf([&] { MealDiary::save(store(), day, mealsOf({{0, "Egg|143|1123"}, {1, "Tea|2|14355"}, {2, "Milk|61|1077"}})); });
    QVERIFY2(error, "no error");
    QVERIFY2(error->contains(QLatin1String("database or disk is full")), qPrintable(*error));
    QCOMPARE(diaryRows(store()), before);
}

void TestMealDiary::entryThatIsNoNumberWritesNothing()
{
    MealDiary::save(store(), day, mealsOf({{0, "Milk|61|1077"}}));
    // The egg is valid and belongs to an earlier meal, yet it must not be stored when the tea's
    // calories "two" turn out to be no number.
    QVERIFY_THROWS_EXCEPTION(AppError, MealDiary::save(store(), day, mealsOf({{1, "Egg|143|1123"}, {2, "Tea|two|14355"}})));
    // The code has to be a number as well, since the table holds it as one: "11x3" is refused like
    // bad calories.
    QVERIFY_THROWS_EXCEPTION(AppError, MealDiary::save(store(), day, mealsOf({{1, "Egg|143|11x3"}})));
    // The milk saved first is still there, so a refused save does not clear the day either.
    QCOMPARE(diaryRows(store()), QStringList{"2026-12-20|BREAKFAST|Milk|1077|61"});
}

// Nothing here needs a window, so the test can run without a display.
QTEST_GUILESS_MAIN(TestMealDiary)
#include "tst_mealdiary.moc"
