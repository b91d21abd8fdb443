/*
 * Drives the calorie counter page with mouse and key events on a shown window and checks what
 * reaches the lists, the total, the nutrient panel, the prompts and the diary table. A typical
 * test searches for a food with find(), puts a portion in a meal with add(), then compares the
 * screen texts with rows that diary() reads straight from the store. The fixture is rebuilt around
 * every test function: seams, program copy, store and page go up in that order and come down in
 * reverse. The page has to be exposed before it is clicked, since clicks go to its window. The
 * last test gives up the fixture's page and store and runs the page inside the main window
 * instead.
 */
#include "AppWindows.h"
#include "CalorieCounterPage.h"
#include "FoodSearch.h"
#include "HeardNotifications.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

// Given to the seams as the current day, so that expectations such as "20-Dec-2026" do not depend
// on the machine's date.
const QDate today(2026, 12, 20);
// As a search text this matches exactly one food, code 01001 with 717 kcal per 100 g. The expected
// calories below are therefore 7.17 times the portion.
const QString butter = QStringLiteral("Butter, salted");

}

// The calorie counter page on its own window, over a copy of the shipped store.
class TestCalorieCounterPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and once per row for the
    // tests that have data.
    void init();
    void cleanup();

    void startsOnTodayWithItsTexts();
    void controlsCarryTheirNames();
    void clickingTheSearchBoxEmptiesIt();
    void findShowsTheFirstFoodAndAddsPortions();
    void nothingFoundLeavesNothingToAdd();
    // A slot ending in _data fills the table for the test of the same name and is not run as a
    // test itself.
    void conversionErrorsAddNothing_data();
    void conversionErrorsAddNothing();
    void portionsBeyondTheTotalsAreRefused_data();
    void portionsBeyondTheTotalsAreRefused();
    void removeFromAList();
    void saveWritesTheDayAndEmptiesTheResult();
    void changingTheDayDropsUnsavedEntries();
    void showingAgainSelectsTodayAndDropsUnsavedEntries();
    void failedSaveLeavesTheDiary();
    void mainWindowRunsThePageOnItsTab();

private:
    // Looks a child up by type and object name. A missing control ends the whole run through
    // qFatal, so callers may dereference the result without a check.
    template <typename T>
    T* control(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QAbstractButton* button(const QString& accessibleName) const;
    QListWidget* list(int meal) const;
    QStringList lines(int meal) const;
    QStringList panel() const;
    // The label's text, not a number, so comparisons also cover how the total is formatted.
    QString total() const { return control<QLabel>(QStringLiteral("lblCal"))->text(); }
    void click(QWidget* widget);
    void find(const QString& text);
    void add(int meal, const QString& portion);
    QStringList diary() const;

    // Members are destroyed in reverse order of declaration, which matches cleanup(): the page
    // goes before the store, and the store before the copied folder it lives in.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<Tdm1> m_store;
    std::unique_ptr<CalorieCounterPage> m_page;
};

void TestCalorieCounterPage::init()
{
    // The seams come first so that the fixed day is in place before the page is made.
    m_seams = std::make_unique<Seams>(today);
    m_copy = std::make_unique<ProgramCopy>();
    m_store = m_copy->openStore();
    m_page = std::make_unique<CalorieCounterPage>();
    m_page->resize(792, 471);
    m_page->show();
    // click() needs the native window and a finished layout, and neither can be relied on until
    // the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Called by hand because the page sits in no tab here. It selects the current day and loads
    // that day's entries.
    m_page->TabSheet8Show();
}

void TestCalorieCounterPage::cleanup()
{
    // Resetting an empty pointer does nothing, so this also works after the main window test,
    // which has already released the page and the store.
    m_page.reset();
    m_store.reset();
    m_copy.reset();
    m_seams.reset();
}

// Searches by accessible name, the name a screen reader user gets, and needs an exact match.
// qFatal does not return, so there is no path that yields null.
QAbstractButton* TestCalorieCounterPage::button(const QString& accessibleName) const
{
    for (QAbstractButton* candidate : m_page->findChildren<QAbstractButton*>()) {
        if (candidate->accessibleName() == accessibleName)
            return candidate;
    }
    qFatal("no button %s", qPrintable(accessibleName));
}

// Maps a meal index from 0 to 3 to its list. The order has to agree with Meals::all, because add()
// takes the button's caption from there with the same index.
QListWidget* TestCalorieCounterPage::list(int meal) const
{
    static const QStringList names{"lbxBreak", "lbxLunch", "lbxDinner", "lbxSnacks"};
    return control<QListWidget>(names.at(meal));
}

// Rows read as "description|calories|code", for example "Butter, salted|717|01001".
QStringList TestCalorieCounterPage::lines(int meal) const
{
    QStringList texts;
    for (int row = 0; row < list(meal)->count(); ++row)
        texts << list(meal)->item(row)->text();
    return texts;
}

// Builds each object name from "dbe" and the column name, so the texts come in the order of
// NutrientPanel::values.
QStringList TestCalorieCounterPage::panel() const
{
    QStringList texts;
    for (const NutrientPanel::Value& value : NutrientPanel::values)
        texts << control<QLineEdit>(QStringLiteral("dbe") + value.column)->text();
    return texts;
}

// A click where a user would click: on the window, over the widget's centre.
void TestCalorieCounterPage::click(QWidget* widget)
{
    // Sent to the window rather than to the widget, so Qt itself picks the widget under the point.
    // A button covered by something else would miss the click and fail its test. mapTo() needs the
    // page to be an ancestor of the widget.
    QTest::mouseClick(m_page->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_page.get(), widget->rect().center()));
}

// The click empties the box, so the typed text becomes the whole search. Return then starts it.
void TestCalorieCounterPage::find(const QString& text)
{
    auto* box = control<QLineEdit>(QStringLiteral("edtFood"));
    click(box);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The combo box is editable, so setCurrentText() also takes portions that are not in its list,
// such as "7", "abc" or an empty text.
void TestCalorieCounterPage::add(int meal, const QString& portion)
{
    control<QComboBox>(QStringLiteral("cbxPortion"))->setCurrentText(portion);
    click(button(QStringLiteral("Add to ") + Meals::all[meal].caption));
}

// Bypasses the page and reads the table in ItemID order. A code shown as 01001 in a list comes
// back as 1001 here.
QStringList TestCalorieCounterPage::diary() const
{
    QStringList rows;
    for (const QSqlRecord& row : m_store->select(QStringLiteral("SELECT Itemdate, Type, Item_Desc, Item_Code, Calories FROM CalCounter ORDER BY ItemID")))
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                                                    row.value(3).toString(), row.value(4).toString());
    return rows;
}

void TestCalorieCounterPage::startsOnTodayWithItsTexts()
{
    QCOMPARE(control<QLineEdit>(QStringLiteral("edtFood"))->text(), QStringLiteral("Type Name Of Food Eaten Here... "));
    auto* portion = control<QComboBox>(QStringLiteral("cbxPortion"));
    QCOMPARE(portion->currentText(), QStringLiteral("100"));
    QVERIFY(portion->isEditable());
    // Index 6 is the last of the seven offered portions.
    QCOMPARE(portion->count(), 7);
    QCOMPARE(portion->itemText(6), QStringLiteral("500"));
    QCOMPARE(total(), QStringLiteral("0"));
    auto* day = control<QDateEdit>(QStringLiteral("caldate"));
    QCOMPARE(day->date(), today);
    QCOMPARE(day->text(), QStringLiteral("20-Dec-2026"));
    // Nothing has been searched for yet, so all ten value boxes are empty rather than zero.
    QCOMPARE(panel(), QStringList(10, QString()));
    for (const NutrientPanel::Value& value : NutrientPanel::values)
        QVERIFY(control<QLineEdit>(QStringLiteral("dbe") + value.column)->isReadOnly());
    // Gathers the texts of all labels, so captions are checked without relying on object names.
    const QStringList captions = [this] {
        QStringList texts;
        for (QLabel* label : m_page->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    for (const QString& text : QStringList{"Breakfast", "Lunch", "Dinner", "Snacks", "TOTAL CALORIES", "Portion (g)",
                                           "remember to save after modifying an entry...", "Calories (Kcal)", "Cholesterol (mg)"})
        QVERIFY2(captions.contains(text), qPrintable(text));
}

void TestCalorieCounterPage::controlsCarryTheirNames()
{
    QStringList names;
    for (QWidget* widget : m_page->findChildren<QWidget*>()) {
        if (!widget->accessibleName().isEmpty())
            names << widget->accessibleName();
    }
    for (const Meals::Meal& meal : Meals::all) {
        QVERIFY(names.contains(QStringLiteral("Add to ") + meal.caption));
        QVERIFY(names.contains(QStringLiteral("Remove from ") + meal.caption));
        QVERIFY(names.contains(meal.caption));
    }
    // The total's accessible name carries its value, so it has to change along with the number.
    // removeFromAList() listens for that.
    for (const QString& name : QStringList{"Food search", "Portion (g)", "Diary day", "FIND", "SAVE",
                                           "TOTAL CALORIES: 0", "Protein (g)"})
        QVERIFY2(names.contains(name), qPrintable(name));
    // The edit field inside an editable combo box is a widget of its own and does not take over
    // the combo box's accessible name.
    QCOMPARE(control<QComboBox>(QStringLiteral("cbxPortion"))->lineEdit()->accessibleName(), QStringLiteral("Portion (g)"));
    // The button shows only an icon, which leaves the accessible name as its one readable text.
    QVERIFY(button(QStringLiteral("Add to Snacks"))->text().isEmpty());
    QVERIFY(!button(QStringLiteral("Add to Snacks"))->icon().isNull());
}

void TestCalorieCounterPage::clickingTheSearchBoxEmptiesIt()
{
    auto* box = control<QLineEdit>(QStringLiteral("edtFood"));
    click(box);
    QCOMPARE(box->text(), QString());
    // The second click has to clear text the user typed, not just the initial prompt text.
    QTest::keyClicks(box, QStringLiteral("egg"));
    click(box);
    QCOMPARE(box->text(), QString());
}

void TestCalorieCounterPage::findShowsTheFirstFoodAndAddsPortions()
{
    find(butter);
    auto* grid = control<QTableView>(QStringLiteral("grdFood"));
    QCOMPARE(grid->model()->rowCount(), 1);
    // The first match becomes current without a click, which is why add() can follow find()
    // directly.
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->currentIndex().data().toString(), butter);
    QCOMPARE(grid->rowHeight(0), 35);
    // The first six values have two decimals, the last four have three.
    QCOMPARE(panel(), (QStringList{"717.00", "0.85", "81.11", "0.06", "0.00", "0.06", "51.368", "21.021", "3.043", "215.000"}));

    // 717 * 150 / 100 = 1075.5, and with 717 more the total is 1792.5. The same food added twice
    // stays two entries and is not merged.
    add(0, QStringLiteral("150"));
    add(0, QStringLiteral("100"));
    QCOMPARE(lines(0), (QStringList{"Butter, salted|1075.5|01001", "Butter, salted|717|01001"}));
    QCOMPARE(total(), QStringLiteral("1792.5"));

    find(QStringLiteral("2%"));
    QCOMPARE(grid->model()->rowCount(), 37);
    // Moving to another row must refresh the panel and change what is added: 50 kcal per 100 g at
    // 50 g gives 25, so 1792.5 becomes 1817.5.
    grid->setCurrentIndex(grid->model()->index(1, grid->currentIndex().column()));
    QCOMPARE(panel().first(), QStringLiteral("50.00"));
    add(3, QStringLiteral("50"));
    QCOMPARE(lines(3), QStringList{"Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D|25|01079"});
    QCOMPARE(total(), QStringLiteral("1817.5"));
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

void TestCalorieCounterPage::nothingFoundLeavesNothingToAdd()
{
    // Adding without a current food is ignored silently. A prompt here would show up as an extra
    // text in the first comparison below.
    add(1, QStringLiteral("100"));  // no search yet
    // The box's initial text is searched like any other when it is typed in, and matches no food.
    find(QStringLiteral("Type Name Of Food Eaten Here... "));
    QCOMPARE(m_seams->prompter.texts(), QStringList{"No records were found!"});
    QCOMPARE(m_seams->prompter.shown.first().kind, QStringLiteral("message"));
    // The quote has to stay part of the search text. The row count at the end shows that the food
    // table is still whole.
    find(QStringLiteral("'; DROP TABLE NFDB; --"));
    QCOMPARE(m_seams->prompter.texts().size(), 2);
    QCOMPARE(panel(), QStringList(10, QString()));
    // A failed search leaves no earlier food behind to add, and the number of prompts stays at
    // two.
    add(1, QStringLiteral("100"));
    QCOMPARE(lines(1), QStringList());
    QCOMPARE(total(), QStringLiteral("0"));
    QCOMPARE(m_seams->prompter.texts().size(), 2);
    QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM NFDB")).toInt(), 7907);
}

void TestCalorieCounterPage::conversionErrorsAddNothing_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("portion");
    QTest::addColumn<QString>("error");

    QTest::newRow("portion is text") << butter << "abc" << "'abc' is not a valid floating point value";
    QTest::newRow("portion left empty") << butter << "" << "'' is not a valid floating point value";
    // 1e308 * 717 / 100 is 7.17e308, above the largest double of about 1.8e308. The message quotes
    // the portion as typed, not the calories.
    QTest::newRow("calories beyond any number") << butter << "1e308" << "'1e308' is not a valid floating point value";
    // This food has no energy value, so the quoted text is the empty energy although the portion
    // is valid.
    QTest::newRow("food without energy") << "ground beef calculator" << "100" << "'' is not a valid floating point value";
}

void TestCalorieCounterPage::conversionErrorsAddNothing()
{
    QFETCH(QString, search);
    QFETCH(QString, portion);
    QFETCH(QString, error);

    // A good entry goes in first, so the test also shows that a refused one leaves the list and
    // the total as they were.
    find(butter);
    add(2, QStringLiteral("100"));
    find(search);
    add(2, portion);
    QCOMPARE(m_seams->prompter.texts(), QStringList{error});
    QCOMPARE(m_seams->prompter.shown.first().kind, QStringLiteral("error"));
    QCOMPARE(lines(2), QStringList{"Butter, salted|717|01001"});
    QCOMPARE(total(), QStringLiteral("717"));
}

// Each portion is below the largest number; the two together are not.
void TestCalorieCounterPage::portionsBeyondTheTotalsAreRefused_data()
{
    // The second row puts the portions in different lists, so a check of one list's sum alone
    // would not be enough to pass.
    QTest::addColumn<int>("secondMeal");
    QTest::newRow("the same meal") << 0;
    QTest::newRow("another meal") << 1;
}

void TestCalorieCounterPage::portionsBeyondTheTotalsAreRefused()
{
    QFETCH(int, secondMeal);
    find(butter);
    // 2e307 * 7.17 = 1.434e308 fits in a double. Twice that, 2.868e308, does not, so the second
    // add is refused.
    add(0, QStringLiteral("2e307"));
    add(secondMeal, QStringLiteral("2e307"));

    QCOMPARE(m_seams->prompter.texts(), QStringList{"'2e307' is not a valid floating point value"});
    QCOMPARE(m_seams->prompter.shown.first().kind, QStringLiteral("error"));
    QCOMPARE(lines(0), QStringList{"Butter, salted|1.434E308|01001"});
    QCOMPARE(lines(1), QStringList());
    QCOMPARE(total(), QStringLiteral("1.434E308"));
    // The accepted entry can still be saved. The list writes it as 1.434E308, while the value read
    // back from the table turns into 1.434e+308.
    click(button(QStringLiteral("SAVE")));
    QCOMPARE(diary(), QStringList{"2026-12-20|BREAKFAST|Butter, salted|1001|1.434e+308"});
}

void TestCalorieCounterPage::removeFromAList()
{
    click(button(QStringLiteral("Remove from Lunch")));
    QCOMPARE(m_seams->prompter.texts(), QStringList{"You cannot delete an empty list!"});
    QCOMPARE(m_seams->prompter.shown.first().kind, QStringLiteral("message"));

    // Made before the first add so that the first new total is heard as well.
    HeardNotifications heard;
    find(butter);
    add(1, QStringLiteral("150"));
    // 7 g is 50.19 kcal, and 1075.5 + 50.19 = 1125.69.
    add(1, QStringLiteral("7"));
    QCOMPARE(total(), QStringLiteral("1125.69"));
    // With entries in the list but no row selected, the button does nothing and shows no message.
    click(button(QStringLiteral("Remove from Lunch")));  // nothing selected
    QCOMPARE(lines(1).size(), 2);
    list(1)->setCurrentRow(1);
    click(button(QStringLiteral("Remove from Lunch")));
    QCOMPARE(lines(1), QStringList{"Butter, salted|1075.5|01001"});
    QCOMPARE(total(), QStringLiteral("1075.5"));
    list(1)->setCurrentRow(0);
    click(button(QStringLiteral("Remove from Lunch")));
    QCOMPARE(total(), QStringLiteral("0"));
    // Still just the message about the empty list from the start of the test.
    QCOMPARE(m_seams->prompter.texts().size(), 1);
    // Each new total is said where the keyboard is, on the button.
    QCOMPARE(heard.texts(), QStringList({"TOTAL CALORIES: 1075.5", "TOTAL CALORIES: 1125.69", "TOTAL CALORIES: 1075.5",
                                         "TOTAL CALORIES: 0"}));
}

void TestCalorieCounterPage::saveWritesTheDayAndEmptiesTheResult()
{
    find(butter);
    add(0, QStringLiteral("150"));
    add(2, QStringLiteral("50"));
    click(button(QStringLiteral("SAVE")));
    // The second save must replace the day's rows, not add to them: two rows are expected, not
    // four.
    click(button(QStringLiteral("SAVE")));
    QCOMPARE(diary(), (QStringList{"2026-12-20|BREAKFAST|Butter, salted|1001|1075.5", "2026-12-20|DINNER|Butter, salted|1001|358.5"}));
    QVERIFY(m_seams->prompter.shown.isEmpty());
    QCOMPARE(lines(0), QStringList{"Butter, salted|1075.5|01001"});
    QCOMPARE(total(), QStringLiteral("1434"));
    // Saving clears the search result and the panel but keeps the meal lists, so the add that
    // follows has no food to work with.
    QCOMPARE(control<QTableView>(QStringLiteral("grdFood"))->model()->rowCount(), 0);
    QCOMPARE(panel(), QStringList(10, QString()));
    add(0, QStringLiteral("100"));
    QCOMPARE(lines(0).size(), 1);

    // Loads the lists again from the store. The code now lacks its leading zero, which shows that
    // these lines were read back and are not the old ones.
    m_page->TabSheet8Show();
    QCOMPARE(lines(0), QStringList{"Butter, salted|1075.5|1001"});
    QCOMPARE(lines(2), QStringList{"Butter, salted|358.5|1001"});
    QCOMPARE(total(), QStringLiteral("1434"));
}

void TestCalorieCounterPage::changingTheDayDropsUnsavedEntries()
{
    // Written directly to the store for the day before, after the page has already loaded today.
    m_store->execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES "
                                    "('2026-12-19', 'Egg, whole, raw, fresh', 1123, 143, 'SNACKS'), "
                                    "('2026-12-19', 'Egg, whole, raw, fresh', 1123, 71.5, 'SNACKS')"));
    find(butter);
    add(3, QStringLiteral("100"));
    auto* day = control<QDateEdit>(QStringLiteral("caldate"));
    day->setFocus();
    QTest::keyClick(day, Qt::Key_Down);  // the day section: one day back
    QCOMPARE(m_page->selectedDay(), today.addDays(-1));
    QCOMPARE(lines(3), (QStringList{"Egg, whole, raw, fresh|143|1123", "Egg, whole, raw, fresh|71.5|1123"}));
    QCOMPARE(total(), QStringLiteral("214.5"));
    // Going back to today reads the store again, and the butter was never saved.
    day->setDate(today);
    QCOMPARE(lines(3), QStringList());
    QCOMPARE(total(), QStringLiteral("0"));
    // Just the two inserted rows remain, so changing the day wrote nothing.
    QCOMPARE(diary().size(), 2);
}

void TestCalorieCounterPage::showingAgainSelectsTodayAndDropsUnsavedEntries()
{
    // Moves the page off the current day first, so that showing it again has a selection to
    // correct.
    control<QDateEdit>(QStringLiteral("caldate"))->setDate(today.addDays(-3));
    find(butter);
    add(0, QStringLiteral("100"));
    // The clock moves on while the page exists. Showing the page has to ask for the day again
    // instead of keeping the one it started with.
    m_seams->clock.setToday(today.addDays(1));
    m_page->TabSheet8Show();
    QCOMPARE(control<QDateEdit>(QStringLiteral("caldate"))->date(), today.addDays(1));
    QCOMPARE(lines(0), QStringList());
    QCOMPARE(total(), QStringLiteral("0"));
}

void TestCalorieCounterPage::failedSaveLeavesTheDiary()
{
    find(butter);
    add(0, QStringLiteral("100"));
    click(button(QStringLiteral("SAVE")));
    const QStringList before = diary();
    // The trigger refuses snacks alone, so the breakfast and lunch rows of the next save are
    // accepted before it fails. Comparing with the earlier rows then proves that they were undone.
    m_store->execute(QStringLiteral("CREATE TRIGGER refuseSnacks BEFORE INSERT ON CalCounter WHEN NEW.Type = 'SNACKS' "
                                    "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    // The successful save emptied the result, so the food must be searched for again before
    // anything can be added.
    find(butter);
    add(1, QStringLiteral("100"));
    add(3, QStringLiteral("100"));
    click(button(QStringLiteral("SAVE")));
    QCOMPARE(m_seams->prompter.shown.size(), 1);
    QVERIFY(m_seams->prompter.texts().first().contains(QLatin1String("attempt to write a readonly database")));
    QCOMPARE(diary(), before);
    // The lists keep their unsaved entries after the failure, so nothing has to be entered again.
    QCOMPARE(lines(3), QStringList{"Butter, salted|717|01001"});
}

void TestCalorieCounterPage::mainWindowRunsThePageOnItsTab()
{
    // The fixture's page and store are released, page first, before the main window is built over
    // the same folder.
    m_page.reset();
    m_store.reset();
    ProgramFolder::setPath(m_copy->path());
    AppWindows windows(m_copy->path());
    TForm1& form = *windows.Form1;
    form.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* page = form.findChild<CalorieCounterPage*>(QStringLiteral("TabSheet8"));
    QVERIFY(page);
    // Changed after the window is up, so the page can show this day only if clicking the tab
    // selects the day anew.
    m_seams->clock.setToday(today.addDays(-5));
    QAbstractButton* tab = form.tabs().tabOf(page);
    // Clicked through the main window's own handle, for the same reason as in click().
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&form, tab->rect().center()));
    QCOMPARE(form.tabs().currentPage(), page);
    QCOMPARE(page->selectedDay(), today.addDays(-5));
}

// Widgets need a full QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCalorieCounterPage)
#include "tst_caloriecounterpage.moc"
