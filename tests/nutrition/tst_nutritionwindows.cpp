// The food and goals windows and the counter page's totals, worked with the
// keyboard alone, as a screen reader meets them.
#include "AccessibleTree.h"
#include "CalorieCounterPage.h"
#include "CalorieHistoryPage.h"
#include "DailyGoals.h"
#include "FoodWindow.h"
#include "GoalsWindow.h"
#include "ProgramOptions.h"
#include "TestSupport.h"
#include "UserFoods.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The date handed to Seams in init(). The diary rows inserted below lie one and two days before
// it.
const QDate today(2026, 12, 20);

// Null while no widget of the program has the focus, so the tests wait for the window to be
// exposed before they type.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types each text into the box that has the focus, then Tab to the next.
void typeAndTab(const QStringList& texts)
{
    // The focus is asked for again on each round, because Tab has moved it. The last text gets its
    // Tab too, so the caller goes on in the box after it.
    for (const QString& text : texts) {
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
}

// Lists the controls a screen reader would meet without a name, leaving out the containers that
// may be silent. The tests expect an empty list.
QStringList unnamed(QWidget& window)
{
    return AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(&window), AccessibleTree::silentContainers);
}

}

// The widgets are found by their object names, and findChild gives null for a name that isn't
// there. Renaming a widget in one of these windows therefore means changing it here as well.
class TestNutritionWindows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The seams come before the program and go after it in cleanup(), so they are in place for
        // as long as the program is open.
        m_seams = std::make_unique<Seams>(today);
        m_program = std::make_unique<OpenProgram>();
    }
    void cleanup()
    {
        m_program.reset();
        m_seams.reset();
    }

    void newFoodByKeyboard()
    {
        // Without a code the window is for a new food.
        FoodWindow window(std::nullopt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(unnamed(window), QStringList());
        QCOMPARE(focused()->objectName(), QStringLiteral("edtName"));
        // A refused value is told, and the window stays as typed.
        typeAndTab({"Rye <b>bread</b>", "1200", "8.5", "3.3", "48", "5.8", "3.9", "1 slice"});
        // The last box is typed without a Tab, so that Return is pressed in it, as someone filling
        // in the window would do. The energy of 1200 is over the limit of 1000.
        QTest::keyClicks(focused(), QStringLiteral("32"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        // The message lands in the prompter's list, where the test can read it, and no dialog
        // waits for an answer.
        QCOMPARE(m_seams->prompter.shown.size(), 1);
        QVERIFY(m_seams->prompter.texts().first().contains(QStringLiteral("Energy (kcal)")));
        QCOMPARE(Fixture::value(m_program->store(), QStringLiteral("SELECT COUNT(*) FROM UserFoods")).toInt(), 0);

        QLineEdit* energy = window.findChild<QLineEdit*>(QStringLiteral("edtEnerg_Kcal"));
        energy->setFocus();
        // Selects the refused 1200 so that typing replaces it; otherwise the new digits would be
        // added to the old ones.
        energy->selectAll();
        QTest::keyClicks(energy, QStringLiteral("259"));
        QTest::keyClick(energy, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        // The first food of a new store has the code -1. The refused try has not used up a number.
        QCOMPARE(UserFoods::read(m_program->store(), -1),
                 (UserFoods::Entered{"Rye <b>bread</b>", {"259", "8.5", "3.3", "48", "5.8", "3.9"}, "1 slice", "32"}));
    }

    void goalsByKeyboard()
    {
        GoalsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(unnamed(window), QStringList());
        QCOMPARE(focused()->objectName(), QStringLiteral("edtCalorieGoal"));
        QTest::keyClicks(focused(), QStringLiteral("2000"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("rbGrams"));
        // The two radio buttons are one stop for Tab, and the arrow keys move between them and
        // choose. The Tab after this leads to the first macro box.
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused()->objectName(), QStringLiteral("rbShares"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeAndTab({"30", "30"});
        // The third share makes 30 + 30 + 30 = 90 %, which is refused when Return is pressed.
        QTest::keyClicks(focused(), QStringLiteral("30"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QVERIFY(m_seams->prompter.texts().first().contains(QStringLiteral("add up to 90 %")));
        // A refusal must not save anything, not even the calories, which were right.
        QVERIFY(!DailyGoals::load().any());

        // The focus is still in the third box with the cursor behind "30", so two Backspaces empty
        // it. With 40 the shares reach 100 %.
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClicks(focused(), QStringLiteral("40"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        const DailyGoals goals = DailyGoals::load();
        QCOMPARE(goals.calories, 2000.0);
        // 30 % of 2000 kcal is 600, at 4 kcal/g 150 g; the 40 % of carbohydrate is 800 kcal or 200
        // g.
        QCOMPARE(goals.grams[0], 150.0);
        QCOMPARE(goals.grams[2], 200.0);
    }

    // With macros and a goal on, a household measure of butter added to
    // breakfast shows in the totals and against the goal, for a screen reader too.
    void counterShowsMacrosServingsAndGoals()
    {
        ProgramOptions::setShowMacros(true);
        // Calories and fat have a goal; protein and carbohydrate have none, so that the hidden bar
        // can be checked too.
        DailyGoals{2000.0, {std::nullopt, 100.0, std::nullopt}}.save();
        CalorieCounterPage page;
        page.resize(792, 471);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.TabSheet8Show();
        QLineEdit* search = page.findChild<QLineEdit*>(QStringLiteral("edtFood"));
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, QStringLiteral("butter, salted"));
        QTest::keyClick(search, Qt::Key_Return);
        auto* portion = page.findChild<QComboBox*>(QStringLiteral("cbxPortion"));
        QCOMPARE(portion->itemText(portion->count() - 1), QStringLiteral("1 tbsp (14.2 g)"));
        // The household measures stand at the end of the list, so the last item is the tablespoon.
        // The index is set by code; the Add button then takes this portion.
        portion->setCurrentIndex(portion->count() - 1);
        page.findChild<QAbstractButton*>(QStringLiteral("btnAddBreak"))->click();

        QListWidget* breakfast = page.findChild<QListWidget*>(QStringLiteral("lbxBreak"));
        // The parts are name, calories and code, split by the bar that a food's name may not
        // contain. The calories are 14.2 / 100 x 717 = 101.814.
        QCOMPARE(breakfast->item(0)->text(), QStringLiteral("Butter, salted|101.814|01001"));
        // 14.2 g of 81.11 g fat per 100 g.
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblLipd_Tot"))->accessibleName(), QStringLiteral("Fat (g): 11.52"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblTotalBreak"))->accessibleName(),
                 QStringLiteral("Breakfast calories: 101.814"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblGoal0"))->accessibleName(),
                 QStringLiteral("Calorie goal: 101.814 of 2000 kcal"));
        // The goals count from 0 for the calories, so fat is 2 here but 1 among the macros.
        auto* fatBar = page.findChild<QProgressBar*>(QStringLiteral("barGoal2"));
        QVERIFY(fatBar->isVisible());
        // 11.52 of 100 g is 11 on the bar: the fraction is dropped, not rounded up to 12. The
        // exact figure is in the accessible name.
        QCOMPARE(fatBar->value(), 11);
        QCOMPARE(fatBar->accessibleName(), QStringLiteral("Fat goal: 11.52 of 100 g"));
        QVERIFY(!page.findChild<QProgressBar*>(QStringLiteral("barGoal1"))->isVisible());
        QCOMPARE(unnamed(page), QStringList());

        // Off, and without goals, the page is as it always was.
        ProgramOptions::setShowMacros(false);
        DailyGoals().save();
        // The page is already open when the settings change, and this call makes it take them
        // over.
        page.showNutritionOptions();
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("lblLipd_Tot"))->isVisible());
        QVERIFY(!page.findChild<QLabel*>(QStringLiteral("lblTotalBreak"))->isVisible());
        QVERIFY(!fatBar->isVisible());
    }

    // "Recent" fills the grid with the foods eaten lately; choosing one brings its last portion.
    void recentFoodsComeWithTheirLastPortion()
    {
        CalorieCounterPage page;
        page.resize(792, 471);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.TabSheet8Show();
        // The row goes in after the page is shown, so the button must read the diary when it is
        // clicked. The code is written as 9003 and comes back as 09003.
        m_program->store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Grams, Type) "
                                        "VALUES ('2026-12-18', 'Apples, raw, with skin', 9003, 78, 150, 'SNACKS')"));
        page.findChild<QPushButton*>(QStringLiteral("btnRecent"))->click();
        auto* grid = page.findChild<QTableView*>(QStringLiteral("grdFood"));
        QCOMPARE(grid->model()->rowCount(), 1);
        // Nobody has picked a row: the first food found is chosen at once and its last portion
        // filled in.
        QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("cbxPortion"))->currentText(), QStringLiteral("150"));
        page.findChild<QAbstractButton*>(QStringLiteral("btnAddLunch"))->click();
        // 78 kcal for 150 g is 52 per 100 g, and the same 150 g added to lunch gives 78 again.
        QCOMPARE(page.findChild<QListWidget*>(QStringLiteral("lbxLunch"))->item(0)->text(), QStringLiteral("Apples, raw, with skin|78|09003"));
    }

    // With macros and a calorie goal, the history adds the macro columns and
    // marks the days over the goal, for a screen reader too.
    void historyShowsMacrosAndDaysOverTheGoal()
    {
        ProgramOptions::setShowMacros(true);
        // Of the two days inserted below, 189.5 kcal stays under this goal and 717 goes over it.
        DailyGoals{500.0, {}}.save();
        m_program->store().execute(QStringLiteral(
            "INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Grams, Type) VALUES "
            "('2026-12-18', 'Oats', 8120, 189.5, 50, 'BREAKFAST'), ('2026-12-19', 'Butter', 1001, 717, 100, 'LUNCH'), "
            "('2026-12-19', 'old', 2047, 0, NULL, 'SNACKS')"));
        CalorieHistoryPage page;
        page.resize(792, 471);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.TabSheet9Show();
        QAbstractItemModel* model = page.findChild<QTableView*>(QStringLiteral("grdCAL"))->model();
        // Seven columns as before, and three for protein, fat and carbohydrate at 7 to 9.
        QCOMPARE(model->columnCount(), 10);
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("PROTEIN (g)"));
        // Half of the 13.15 g in 100 g of oats is 6.575, shown with two decimals.
        QCOMPARE(model->index(0, 7).data().toString(), QStringLiteral("6.58"));
        // The butter alone gives 81.11; the plus comes from the 'old' row of the same day, which
        // has no grams.
        QCOMPARE(model->index(1, 8).data().toString(), QStringLiteral("81.11+"));
        // A day within the goal has no text of its own for a screen reader.
        QVERIFY(!model->index(0, 6).data(Qt::AccessibleTextRole).isValid());
        QCOMPARE(model->index(1, 6).data(Qt::AccessibleTextRole).toString(), QStringLiteral("717, over the goal of 500"));

        ProgramOptions::setShowMacros(false);
        DailyGoals().save();
        page.showNutritionOptions();
        QCOMPARE(model->columnCount(), 7);
        QVERIFY(!model->index(1, 6).data(Qt::AccessibleTextRole).isValid());
    }

    // Only a food of the user's own offers Edit and Delete; Delete hides it once confirmed.
    void ownFoodIsEditedAndDeletedFromTheCounter()
    {
        UserFoods::add(m_program->store(), {QStringLiteral("Rye bread"), {"259", "8.5", "3.3", "48", "5.8", "3.9"}, {}, {}});
        CalorieCounterPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.TabSheet8Show();
        QLineEdit* search = page.findChild<QLineEdit*>(QStringLiteral("edtFood"));
        auto* remove = page.findChild<QPushButton*>(QStringLiteral("btnDeleteFood"));
        search->setText(QStringLiteral("butter"));
        // Sent by hand, since setText() changes the box without starting a search.
        Q_EMIT search->returnPressed();
        QVERIFY(!remove->isVisible());
        search->setText(QStringLiteral("rye"));
        Q_EMIT search->returnPressed();
        QVERIFY(remove->isVisible());
        page.findChild<QPushButton*>(QStringLiteral("btnEditFood"))->click();
        // The window is a child of the page and click() has already returned, so the test can look
        // into it and close it.
        auto* window = page.findChild<FoodWindow*>();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->entered().name, QStringLiteral("Rye bread"));
        window->reject();

        // The answer must be waiting before the click, because the question is asked and answered
        // while click() runs.
        m_seams->prompter.questionAnswers = {true};
        remove->click();
        // The row is still there and only marked, so diary entries that use its number keep their
        // food.
        QCOMPARE(Fixture::value(m_program->store(), QStringLiteral("SELECT Hidden FROM UserFoods")).toInt(), 1);
        QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnDeleteFood"))->isVisible());
    }

private:
    // Declared first and so destroyed last, the same order that cleanup() keeps.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<OpenProgram> m_program;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestNutritionWindows)
#include "tst_nutritionwindows.moc"
