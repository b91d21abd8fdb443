// The food and goals windows and the counter page's totals, worked with the
// keyboard alone, as a screen reader meets them.
#include "AccessibleTree.h"
#include "CalorieCounterPage.h"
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

const QDate today(2026, 12, 20);

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types each text into the box that has the focus, then Tab to the next.
void typeAndTab(const QStringList& texts)
{
    for (const QString& text : texts) {
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
}

QStringList unnamed(QWidget& window)
{
    return AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(&window), AccessibleTree::silentContainers);
}

}

class TestNutritionWindows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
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
        FoodWindow window(std::nullopt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(unnamed(window), QStringList());
        QCOMPARE(focused()->objectName(), QStringLiteral("edtName"));
        // A refused value is told, and the window stays as typed.
        typeAndTab({"Rye <b>bread</b>", "1200", "8.5", "3.3", "48", "5.8", "3.9", "1 slice"});
        QTest::keyClicks(focused(), QStringLiteral("32"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(m_seams->prompter.shown.size(), 1);
        QVERIFY(m_seams->prompter.texts().first().contains(QStringLiteral("Energy (kcal)")));
        QCOMPARE(Fixture::value(m_program->store(), QStringLiteral("SELECT COUNT(*) FROM UserFoods")).toInt(), 0);

        QLineEdit* energy = window.findChild<QLineEdit*>(QStringLiteral("edtEnerg_Kcal"));
        energy->setFocus();
        energy->selectAll();
        QTest::keyClicks(energy, QStringLiteral("259"));
        QTest::keyClick(energy, Qt::Key_Return);
        QVERIFY(!window.isVisible());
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
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused()->objectName(), QStringLiteral("rbShares"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeAndTab({"30", "30"});
        QTest::keyClicks(focused(), QStringLiteral("30"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QVERIFY(m_seams->prompter.texts().first().contains(QStringLiteral("add up to 90 %")));
        QVERIFY(!DailyGoals::load().any());

        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClicks(focused(), QStringLiteral("40"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        const DailyGoals goals = DailyGoals::load();
        QCOMPARE(goals.calories, 2000.0);
        QCOMPARE(goals.grams[0], 150.0);
        QCOMPARE(goals.grams[2], 200.0);
    }

    // With macros and a goal on, a household measure of butter added to
    // breakfast shows in the totals and against the goal, for a screen reader too.
    void counterShowsMacrosServingsAndGoals()
    {
        ProgramOptions::setShowMacros(true);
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
        portion->setCurrentIndex(portion->count() - 1);
        page.findChild<QAbstractButton*>(QStringLiteral("btnAddBreak"))->click();

        QListWidget* breakfast = page.findChild<QListWidget*>(QStringLiteral("lbxBreak"));
        QCOMPARE(breakfast->item(0)->text(), QStringLiteral("Butter, salted|101.814|01001"));
        // 14.2 g of 81.11 g fat per 100 g.
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblLipd_Tot"))->accessibleName(), QStringLiteral("Fat (g): 11.52"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblTotalBreak"))->accessibleName(),
                 QStringLiteral("Breakfast calories: 101.814"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblGoal0"))->accessibleName(),
                 QStringLiteral("Calorie goal: 101.814 of 2000 kcal"));
        auto* fatBar = page.findChild<QProgressBar*>(QStringLiteral("barGoal2"));
        QVERIFY(fatBar->isVisible());
        QCOMPARE(fatBar->value(), 11);
        QCOMPARE(fatBar->accessibleName(), QStringLiteral("Fat goal: 11.52 of 100 g"));
        QVERIFY(!page.findChild<QProgressBar*>(QStringLiteral("barGoal1"))->isVisible());
        QCOMPARE(unnamed(page), QStringList());

        // Off, and without goals, the page is as it always was.
        ProgramOptions::setShowMacros(false);
        DailyGoals().save();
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
        m_program->store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Grams, Type) "
                                        "VALUES ('2026-12-18', 'Apples, raw, with skin', 9003, 78, 150, 'SNACKS')"));
        page.findChild<QPushButton*>(QStringLiteral("btnRecent"))->click();
        auto* grid = page.findChild<QTableView*>(QStringLiteral("grdFood"));
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("cbxPortion"))->currentText(), QStringLiteral("150"));
        page.findChild<QAbstractButton*>(QStringLiteral("btnAddLunch"))->click();
        QCOMPARE(page.findChild<QListWidget*>(QStringLiteral("lbxLunch"))->item(0)->text(), QStringLiteral("Apples, raw, with skin|78|09003"));
    }

private:
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<OpenProgram> m_program;
};

QTEST_MAIN(TestNutritionWindows)
#include "tst_nutritionwindows.moc"
