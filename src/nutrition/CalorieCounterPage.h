#pragma once

#include "BuiltAtFirstShowing.h"
#include "DailyGoals.h"
#include "FoodSearch.h"
#include "MealDiary.h"

#include <QDate>
#include <QWidget>

#include <array>

class FoodGrid;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The calorie counter page TabSheet8: the food search with its result grid
// and nutrient panel, the portion, and the four meal lists of the selected
// day with their running total. The lists live here until SAVE writes the
// day; showing the page again or picking another day drops unsaved changes.
class CalorieCounterPage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    static QString searchPrompt() { return tr("Type Name Of Food Eaten Here... "); }


    explicit CalorieCounterPage(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CalorieCounterPage)

    // The page's step each time it becomes visible: today, loaded from the diary.
    void TabSheet8Show();

    QDate selectedDay() const { return m_day; }

    // Reads "Show Macros" and the daily goals anew and shows the totals as they say.
    void showNutritionOptions();
    // The search again, after a food of the user's own was stored or changed.
    void findAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls() override;
    QWidget* createSearchColumn();
    QWidget* createNutrientPanel();
    QWidget* createPortionAndTotal();
    QWidget* createMealColumn();
    QWidget* createMealList(int meal);
    QWidget* createNutritionSummary();

    void btnRecentClick();
    void editFoodClick();
    void deleteFoodClick();
    void showPortions();
    // The grams of the portion box: a household measure's, or the typed number.
    QString portionGrams() const;
    void showSummary();
    // "Show Macros" and the daily goals as options.ini holds them now.
    void readNutritionOptions();

    void btnFindClick();
    void grdFoodRowChanged(int row);
    void addClick(int meal);
    void removeClick(int meal);
    void btnSaveClick();
    void caldateChange(QDate day);

    void selectDay(QDate day);
    void loadDay();
    void showMeals();
    void emptyResult();

    FoodSearch m_search;
    bool m_showsRecent = false;
    bool m_showMacros = false;
    DailyGoals m_goals;
    std::optional<Food> m_currentFood;
    DayMeals m_meals;
    QDate m_day;

    QLineEdit* m_searchBox = nullptr;
    FoodGrid* m_grid = nullptr;
    std::array<QLineEdit*, 10> m_panelBoxes{};
    QComboBox* m_portion = nullptr;
    QLabel* m_total = nullptr;
    QDateEdit* m_caldate = nullptr;
    std::array<QListWidget*, 4> m_lists{};
    std::array<QLabel*, 4> m_mealTotals{};
    QWidget* m_macroArea = nullptr;
    std::array<QLabel*, 4> m_macroLabels{};
    // Calories, protein, fat, carbohydrate against their goals.
    std::array<QLabel*, 4> m_goalLabels{};
    std::array<QProgressBar*, 4> m_goalBars{};
    QPushButton* m_editFood = nullptr;
    QPushButton* m_deleteFood = nullptr;
};
