// Macros, the user's own foods, recent foods and daily goals, on a real store.
#include "AppErrorOf.h"
#include "CalorieHistory.h"
#include "DailyGoals.h"
#include "FoodSearch.h"
#include "MealDiary.h"
#include "StoreExport.h"
#include "StoreFiles.h"
#include "TestSupport.h"
#include "UserFoods.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Stands in for today wherever a call takes a date, so the 14-day window and the saved rows don't
// depend on the clock.
const QDate day(2026, 12, 20);

// The six values are texts as typed, in the order energy, protein, fat, carbohydrate, fibre and
// sugars, per 100 g. badFoodIsRefusedNamingTheField uses the positions 0 to 5 as field numbers, so
// reordering them breaks its rows.
const UserFoods::Entered ryeBread{QStringLiteral("Rye bread"), {"259", "8.5", "3.3", "48", "5.8", "3.9"}, QStringLiteral("1 slice"),
                                  QStringLiteral("32")};

// An entry of `grams` of the food `code`, its calories as the counter reckons them.
MealEntry portion(const Tdm1& store, const QString& code, double grams)
{
    // A negative code is one of the user's own foods, and its FoodID is the code without the sign:
    // code -1 is FoodID 1. Shipped codes are looked up as text, so "01001" keeps its leading zero.
    const double energy = code.toInt() < 0
                              ? Fixture::value(store, QStringLiteral("SELECT Energ_Kcal FROM UserFoods WHERE FoodID = ?"), {-code.toInt()}).toDouble()
                              : Fixture::value(store, QStringLiteral("SELECT Energ_Kcal FROM NFDB WHERE NDB_No = ?"), {code}).toDouble();
    // 80 g of the rye bread makes 80 / 100 x 259 = 207.2 kcal. The description is only "food " and
    // the code; a test that looks at the name has to set it itself.
    MealEntry entry = MealEntry::make(QStringLiteral("food ") + code, grams / 100.0 * energy, code);
    entry.grams = grams;
    return entry;
}

// Writes the row by SQL, past MealDiary, to get entries that portion() can't make: a code no table
// has, or calories without grams.
void insertOldRow(Tdm1& store, const QString& code, double calories)
{
    // Grams isn't in the column list, so a test that needs it to be NULL sets that afterwards.
    store.execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, 'old', ?, ?, 'SNACKS')"),
                  {storeDate(day), code, calories});
}

// Products and sums of decimal fractions seldom come out exact in binary, so == would fail on
// correct results. The tolerance is absolute, which suits the sizes met here, and a NaN is never
// near anything.
bool isNear(double actual, double expected)
{
    return std::fabs(actual - expected) < 1e-9;
}

}

// Puts foods and meals into the store and reads them back through the classes that sum, search,
// list and export them. The expected figures are written out as numbers, so a change to the values
// of a shipped food used here breaks them.
class TestNutritionRules final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and before each row of a data-driven one. The
    // tests that count the rows of UserFoods rely on starting without any.
    void init()
    {
        m_program = std::make_unique<OpenProgram>();
    }
    // Closes the program before the next init() opens one. Without this, the assignment in init()
    // would build the new OpenProgram while the old one still lived. It also runs after a failed
    // check.
    void cleanup()
    {
        m_program.reset();
    }

    // Four shipped foods and one of the user's own against hand arithmetic
    // (grams / 100 x the food's value per 100 g), each entry and the day.
    void macrosOfADay()
    {
        Tdm1& store = m_program->store();
        // Added before the meals are built, because portion() looks up the energy of this code in
        // the store.
        const QString bread = QString::number(UserFoods::add(store, ryeBread));
        struct Case {
            QString code;
            double grams;
            std::array<double, 4> macros;  // protein, fat, carbohydrate, fibre
        };
        const QList<Case> cases{
            {QStringLiteral("01001"), 150, {1.275, 121.665, 0.09, 0.0}},   // butter
            {QStringLiteral("08120"), 50, {6.575, 3.26, 33.85, 5.05}},     // oats
            {QStringLiteral("09003"), 200, {0.52, 0.34, 27.62, 4.8}},      // apple
            {QStringLiteral("05064"), 100, {31.02, 3.57, 0.0, 0.0}},       // chicken breast
            {bread, 80, {6.8, 2.64, 38.4, 4.64}},
        };
        DayMeals meals;
        // The remainder picks one of the four meals. The fifth food, the bread at i = 4, lands in
        // meal 0 again as its second entry, which the check below finds at i / 4 = 1.
        for (qsizetype i = 0; i < cases.size(); ++i)
            meals.append(int(i % 4), portion(store, cases[i].code, cases[i].grams));
        MealDiary::save(store, day, meals);

        // Loaded afresh, so the macros are reckoned from what was stored and not from the entries
        // still in memory.
        const DayMeals loaded = MealDiary::load(store, day);
        std::array<double, 4> sums{};
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const MealEntry& entry = loaded.entries(int(i % 4)).at(i / 4);
            QCOMPARE(entry.grams, cases[i].grams);
            for (int nutrient = 0; nutrient < Macros::count; ++nutrient) {
                const std::optional<double> grams = entry.nutrientGrams(Macros::Nutrient(nutrient));
                // The optional is tested before it is read, since a food without the value gives
                // no grams at all. For the bread, 80 g at 8.5 g of protein per 100 g gives 6.8.
                QVERIFY2(grams && isNear(*grams, cases[i].macros[nutrient]), qPrintable(cases[i].code));
                sums[nutrient] += cases[i].macros[nutrient];
            }
        }
        // From here to the end of the function this name hides the date of the same name, so
        // anything that needs the date has to come earlier.
        const MacroSums day = loaded.macros();
        for (int nutrient = 0; nutrient < Macros::count; ++nutrient) {
            QVERIFY(day[nutrient].complete);
            QVERIFY2(isNear(day[nutrient].grams, sums[nutrient]), qPrintable(QString::number(day[nutrient].grams)));
        }
        // 1.275 + 6.575 + 0.52 + 31.02 + 6.8 = 46.19, with no plus sign because the sum is
        // complete.
        QCOMPARE(sumText(day[Macros::protein]), QStringLiteral("46.19"));
    }

    // A food without a value, or an old entry of a food without energy, makes
    // the sum incomplete instead of adding 0.
    void unknownValuesMakeSumsIncomplete()
    {
        Tdm1& store = m_program->store();
        DayMeals meals;
        meals.append(0, portion(store, QStringLiteral("09003"), 100));  // apple
        meals.append(1, portion(store, QStringLiteral("01210"), 100));  // egg mix: no fibre
        MealDiary::save(store, day, meals);
        // The egg mix has a protein value but no fibre, so one sum is complete and the other
        // isn't: the nutrients are judged one by one, not the day as a whole.
        MacroSums sums = MealDiary::load(store, day).macros();
        QVERIFY(sums[Macros::protein].complete);
        QVERIFY(!sums[Macros::fibre].complete);
        // The known part is still shown: 100 g of apple at 4.8 g per 200 g is 2.4, and the plus
        // says there is more.
        QCOMPARE(sumText(sums[Macros::fibre]), QStringLiteral("2.4+"));

        insertOldRow(store, QStringLiteral("2047"), 0);  // salt, from before grams were kept
        // With no grams and 0 calories the row says nothing of how much was eaten. The description
        // 'old' picks out this row and leaves the two saved entries their grams.
        store.execute(QStringLiteral("UPDATE CalCounter SET Grams = NULL WHERE Item_Desc = 'old'"));
        sums = MealDiary::load(store, day).macros();
        QVERIFY(!sums[Macros::protein].complete);
        // The number is the protein of the apple and the egg mix, 0.26 + 35.6. The salt adds
        // nothing to it and only brings the plus.
        QCOMPARE(sumText(sums[Macros::protein]), QStringLiteral("35.86+"));
    }

    // Each row spoils one field of the good rye bread and gives a piece of the message that must
    // name it. 1000.5 kcal and 100.1 g lie just over the limits.
    void badFoodIsRefusedNamingTheField_data()
    {
        QTest::addColumn<int>("field");  // -1: the name, 6: the serving
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("negative energy") << 0 << "-1" << "Energy (kcal)";
        QTest::newRow("empty protein") << 1 << "" << "Protein (g)";
        QTest::newRow("fat not a number") << 2 << "nan" << "Fat (g)";
        QTest::newRow("infinite carbohydrate") << 3 << "inf" << "Carbohydrate (g)";
        QTest::newRow("energy over 1000") << 0 << "1000.5" << "Energy (kcal)";
        QTest::newRow("fibre over 100 g") << 4 << "100.1" << "Fibre (g)";
        QTest::newRow("sugars in words") << 5 << "lots" << "Sugars (g)";
        QTest::newRow("empty name") << -1 << "  " << "Name";
        QTest::newRow("name with a bar") << -1 << "Rye|bread" << "\"|\"";
        QTest::newRow("serving of 0 g") << 6 << "0" << "Serving (g)";
        // The serving still has its name, "1 slice", so this is half a serving. Both boxes empty
        // is allowed, as the honey in searchFindsOwnFoodsBesideShippedOnes shows.
        QTest::newRow("serving without grams") << 6 << "" << "Serving";
    }
    void badFoodIsRefusedNamingTheField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        UserFoods::Entered food = ryeBread;
        if (field < 0)
            food.name = text;
        else if (field == 6)
            food.servingGrams = text;
        else
            food.values[field] = text;
        // Holds the message of the error thrown, or nothing when the food was accepted, which
        // fails the check with "no error".
        const std::optional<QString> error = appErrorOf([&] { UserFoods::add(m_program->store(), food); });
        QVERIFY2(error && error->contains(named), qPrintable(error.value_or(QStringLiteral("no error"))));
        // The good food is added so that change() can be tried with the same bad text. It must
        // refuse too and leave the stored food as it was.
        const int code = UserFoods::add(m_program->store(), ryeBread);
        QVERIFY(appErrorOf([&] { UserFoods::change(m_program->store(), code, food); }));
        QCOMPARE(UserFoods::read(m_program->store(), code), ryeBread);
        // One row is the good food alone, which shows that the refused add() left nothing behind.
        QCOMPARE(Fixture::value(m_program->store(), QStringLiteral("SELECT COUNT(*) FROM UserFoods")).toInt(), 1);
    }

    // Names are plain text: stored and found as typed, marked as the user's own.
    void awkwardNamesAreKeptAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << "Mum's \"best\" rye";
        // The entity and the tags must come back letter for letter, neither unescaped nor
        // stripped.
        QTest::newRow("markup") << "<b>bread</b> &amp;";
        QTest::newRow("sql") << "x'); DROP TABLE UserFoods; --";
        QTest::newRow("long") << QString(10000, QLatin1Char('r'));
    }
    void awkwardNamesAreKeptAsTyped()
    {
        QFETCH(QString, name);
        UserFoods::Entered food = ryeBread;
        food.name = name;
        const int code = UserFoods::add(m_program->store(), food);
        QCOMPARE(UserFoods::read(m_program->store(), code).name, name);
        FoodSearch search;
        // The last 20 characters are enough to find the food. The names with quotes and markup are
        // shorter than that, so they are searched for whole, signs included.
        QVERIFY(search.find(m_program->store(), name.right(20)));
        QCOMPARE(search.food(0)->description, name);
        QCOMPARE(search.food(0)->code, QString::number(code));
        QVERIFY(search.food(0)->isOwn);
        // The mark belongs to the text shown in the grid; the description itself stays as typed,
        // as checked above.
        QCOMPARE(search.data(search.index(0, search.descriptionColumn())).toString(), name + QStringLiteral(" (my food)"));
    }

    // The user's foods come first, with their serving; shipped foods bring their household measures.
    void searchFindsOwnFoodsBesideShippedOnes()
    {
        // The last two fields, the serving's name and its grams, are left empty, which gives a
        // food without servings.
        const int code = UserFoods::add(m_program->store(), {QStringLiteral("Raw honey"), {"304", "0.3", "0", "82", "0.2", "82"}, {}, {}});
        const int bread = UserFoods::add(m_program->store(), ryeBread);
        FoodSearch search;
        // "raw" also matches shipped foods, so this shows the order: the honey at row 0, a shipped
        // food at row 1.
        QVERIFY(search.find(m_program->store(), QStringLiteral("raw")));
        QCOMPARE(search.food(0)->code, QString::number(code));
        QVERIFY(search.food(0)->servings.isEmpty());
        QVERIFY(!search.food(1)->isOwn);
        QVERIFY(search.find(m_program->store(), QStringLiteral("rye bread")));
        // The typed "1 slice" and "32" come back as one serving whose grams are a number.
        QCOMPARE(search.food(0)->servings, (QList<Serving>{{QStringLiteral("1 slice"), 32}}));
        QCOMPARE(search.food(0)->code, QString::number(bread));
        QVERIFY(search.find(m_program->store(), QStringLiteral("butter, salted")));
        QCOMPARE(search.food(0)->servings, (QList<Serving>{{QStringLiteral("1 cup"), 227}, {QStringLiteral("1 tbsp"), 14.2}}));
    }

    // A deleted food leaves the search; the diary keeps its rows and macros,
    // and its number is never given again.
    void deletedFoodIsHiddenNotForgotten()
    {
        Tdm1& store = m_program->store();
        const int code = UserFoods::add(store, ryeBread);
        DayMeals meals;
        meals.append(0, portion(store, QString::number(code), 100));
        MealDiary::save(store, day, meals);
        // Hidden only after the meal is saved, so the diary holds a row whose food can no longer
        // be found.
        UserFoods::hide(store, code);
        FoodSearch search;
        QVERIFY(!search.find(store, QStringLiteral("rye bread")));
        // The rye bread is the only food in the diary and was eaten on this very day, so only its
        // being hidden can keep it out of the recent foods.
        QVERIFY(!search.findRecent(store, day));
        const DayMeals loaded = MealDiary::load(store, day);
        QCOMPARE(loaded.entries(0).first().calories, QStringLiteral("259"));
        QCOMPARE(loaded.macros()[Macros::carbohydrate].grams, 48.0);
        // Numbers run downwards, so the next food after -1 is -2. Were the hidden number given
        // again, the old diary rows would count the macros of another food.
        QCOMPARE(UserFoods::add(store, ryeBread), code - 1);
    }

    // The last 14 days' foods, the most often eaten first, each with its last portion.
    void recentFoodsByFrequency()
    {
        Tdm1& store = m_program->store();
        // Loads the day before adding to it and saves it whole, so a second food on the same date
        // joins the first.
        const auto eat = [&](QDate on, const QString& code, double grams) {
            DayMeals meals = MealDiary::load(store, on);
            meals.append(1, portion(store, code, grams));
            MealDiary::save(store, on, meals);
        };
        eat(day.addDays(-20), QStringLiteral("01001"), 10);  // too long ago
        // Thirteen days back is the oldest day still inside, since the 14 days include today: 7 to
        // 20 December.
        eat(day.addDays(-13), QStringLiteral("09003"), 100);
        eat(day.addDays(-5), QStringLiteral("09003"), 120);
        eat(day.addDays(-4), QStringLiteral("08120"), 40);
        eat(day.addDays(-3), QStringLiteral("08120"), 45);
        eat(day, QStringLiteral("05064"), 150);
        FoodSearch search;
        QVERIFY(search.findRecent(store, day));
        // The butter of 20 days ago is missing, and the two foods eaten twice take one row each.
        QCOMPARE(search.rowCount(), 3);
        // Oats and apples twice each, oats last; chicken once.
        QCOMPARE(search.food(0)->code, QStringLiteral("08120"));
        QCOMPARE(search.food(0)->lastGrams, 45.0);
        QCOMPARE(search.food(1)->code, QStringLiteral("09003"));
        QCOMPARE(search.food(1)->lastGrams, 120.0);
        QCOMPARE(search.food(2)->code, QStringLiteral("05064"));
    }

    // Checks that asking for macros changes nothing in the calories, and that one row of an
    // unknown food is enough to make the day's sums incomplete.
    void historyWithMacros()
    {
        Tdm1& store = m_program->store();
        DayMeals meals;
        meals.append(0, portion(store, QStringLiteral("08120"), 50));
        meals.append(2, portion(store, QStringLiteral("05064"), 100));
        MealDiary::save(store, day, meals);
        insertOldRow(store, QStringLiteral("99999"), 40);  // a food the table does not have
        const QList<CalorieHistory::Day> plain = CalorieHistory::read(store);
        const QList<CalorieHistory::Day> days = CalorieHistory::read(store, CalorieHistory::WithMacros::yes);
        QCOMPARE(days.size(), 1);
        // The row of the unknown food counts in the calories both ways; only its macros are
        // unknown.
        QCOMPARE(days.first().total, plain.first().total);
        // 6.575 g of protein from 50 g of oats and 31.02 g from 100 g of chicken.
        QVERIFY(isNear(days.first().macros[0].grams, 37.595));
        QVERIFY(!days.first().macros[0].complete);
        // With that row gone the sums are complete again, so it alone was the cause.
        store.execute(QStringLiteral("DELETE FROM CalCounter WHERE Item_Code = 99999"));
        QVERIFY(CalorieHistory::read(store, CalorieHistory::WithMacros::yes).first().macros[2].complete);
    }

    // The food's row travels with the store: backed up, restored, and named in the CSV.
    void ownFoodThroughBackupRestoreAndCsv()
    {
        Tdm1& store = m_program->store();
        UserFoods::Entered food = ryeBread;
        // Quotes and a comma in the name, because these are the signs that a CSV field has to
        // escape.
        food.name = QStringLiteral("Rye \"bread\", home-made");
        const int code = UserFoods::add(store, food);
        DayMeals meals;
        MealEntry entry = portion(store, QString::number(code), 64);
        // portion() has named the entry after its code; the diary row needs the food's real name
        // for the export.
        entry.description = food.name;
        meals.append(0, entry);
        MealDiary::save(store, day, meals);
        QTemporaryDir elsewhere;
        const QString backup = elsewhere.filePath(QStringLiteral("backup.mdb"));
        StoreFiles::backUp(store, backup);
        // Changed and hidden after the backup, so the old name and the search hit below can only
        // come from the restored store.
        UserFoods::change(store, code, ryeBread);
        UserFoods::hide(store, code);

        StoreFiles::restore(store, backup, QDateTime(day, QTime(20, 0)));
        QCOMPARE(UserFoods::read(store, code), food);
        FoodSearch search;
        QVERIFY(search.find(store, QStringLiteral("home-made")));
        const QString csv = elsewhere.filePath(QStringLiteral("diary.csv"));
        StoreExport::writeFoodDiary(store, csv);
        const QString written = QString::fromUtf8(fileBytes(csv));
        // The name is put in quotes for its comma and its own quotes are doubled. The calories are
        // 64 / 100 x 259 = 165.76.
        QVERIFY2(written.contains(QStringLiteral("\"Rye \"\"bread\"\", home-made\",%1,165.76").arg(code)), qPrintable(written));
    }

    // The macros are in the order protein, fat, carbohydrate, as grams or as percentages of the
    // calories. An empty text means no goal for that one.
    void goals_data()
    {
        QTest::addColumn<bool>("asShares");
        QTest::addColumn<QString>("calories");
        QTest::addColumn<QStringList>("macros");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("grams") << false << "2000" << QStringList{"150", "", "250"} << "";
        QTest::newRow("shares of 100 %") << true << "2000" << QStringList{"30", "30", "40"} << "";
        QTest::newRow("shares of 90 %") << true << "2000" << QStringList{"30", "30", "30"} << "add up to 90 %";
        QTest::newRow("shares of 110 %") << true << "2000" << QStringList{"40", "30", "40"} << "add up to 110 %";
        // The shares are right here, but without calories there is nothing to take a percentage
        // of, so the missing calorie goal is named.
        QTest::newRow("shares without calories") << true << "" << QStringList{"30", "30", "40"} << "Calorie goal";
        QTest::newRow("calories over 10000") << false << "10001" << QStringList{"", "", ""} << "Calorie goal";
        QTest::newRow("negative fat") << false << "2000" << QStringList{"", "-5", ""} << "Fat (g)";
        QTest::newRow("protein in words") << false << "" << QStringList{"lots", "", ""} << "Protein (g)";
    }
    void goals()
    {
        QFETCH(bool, asShares);
        QFETCH(QString, calories);
        QFETCH(QStringList, macros);
        QFETCH(QString, refusal);
        const std::array<QString, 3> texts{macros[0], macros[1], macros[2]};
        // Declared outside the lambda so that the goals can be checked after the call that may
        // throw.
        DailyGoals goals;
        const std::optional<QString> error = appErrorOf([&] {
            goals = asShares ? DailyGoals::fromShares(calories, texts) : DailyGoals::fromGrams(calories, texts);
        });
        if (!refusal.isEmpty()) {
            QVERIFY2(error && error->contains(refusal), qPrintable(error.value_or(QStringLiteral("no error"))));
            // A refused row ends here, as there are no goals to check or save.
            return;
        }
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        // Holds for both accepted rows, which have the same calorie goal.
        QCOMPARE(goals.calories, 2000.0);
        if (asShares) {
            // 30 % of 2000 kcal at 4 kcal/g, 30 % at 9, 40 % at 4.
            QCOMPARE(goals.grams[0], 150.0);
            // 600 / 9 has no exact binary form, unlike 150 and 200.
            QVERIFY(isNear(*goals.grams[1], 600.0 / 9.0));
            QCOMPARE(goals.grams[2], 200.0);
        } else {
            // A fat goal left empty must stay unset; a 0 would be a goal that any fat exceeds.
            QCOMPARE(goals.grams[1], std::nullopt);
        }
        goals.save();
        const DailyGoals kept = DailyGoals::load();
        QCOMPARE(kept.calories, goals.calories);
        // Whether a goal is set is compared first, because value_or(0) alone would take an unset
        // goal and a goal of 0 for the same.
        for (std::size_t i = 0; i < goals.grams.size(); ++i)
            QVERIFY(kept.grams[i].has_value() == goals.grams[i].has_value() && isNear(kept.grams[i].value_or(0), goals.grams[i].value_or(0)));
        // Saving empty goals must overwrite the kept ones, not leave them standing.
        DailyGoals().save();
        QVERIFY(!DailyGoals::load().any());
    }

private:
    std::unique_ptr<OpenProgram> m_program;
};

// Runs with a QCoreApplication, as no test here makes a widget. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestNutritionRules)
#include "tst_nutritionrules.moc"
