#pragma once

#include "BuiltAtFirstShowing.h"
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

// The calorie counter page TabSheet8: the food search with its result grid
// and nutrient panel, the portion, and the four meal lists of the selected
// day with their running total. The lists live here until SAVE writes the
// day; showing the page again or picking another day drops unsaved changes.
class CalorieCounterPage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    static inline const QString searchPrompt = QStringLiteral("Type Name Of Food Eaten Here... ");

    explicit CalorieCounterPage(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CalorieCounterPage)

    // The page's step each time it becomes visible: today, loaded from the diary.
    void TabSheet8Show();

    QDate selectedDay() const { return m_day; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls() override;
    QWidget* createSearchColumn();
    QWidget* createNutrientPanel();
    QWidget* createPortionAndTotal();
    QWidget* createMealColumn();
    QWidget* createMealList(int meal);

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
};
