#pragma once

#include "Bmi.h"
#include "BuiltAtFirstShowing.h"
#include "SheetBuilder.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <optional>

class AppWindows;
class BmiPage;
class HistoryPage;
class IntensityMenu;
class InteractiveTab;
class NutritionCommands;
class PictureTabs;
class PrintTab;
class WorkoutTab;

// The main window: the picture tabs, the menus and the status bar. Owns
// today's sheet state and today's goal type.
class TForm1 final : public BuiltAtFirstShowing<QMainWindow> {
    Q_OBJECT
public:
    explicit TForm1(AppWindows& windows, QWidget* parent = nullptr);
    ~TForm1() override;
    Q_DISABLE_COPY_MOVE(TForm1)

    const QStringList& RowDescriptions() const { return m_sheet.rowDescriptions; }
    const QStringList& RowExerciseIDs() const { return m_sheet.rowExerciseIDs; }
    int SheetExerciseCount() const { return m_sheet.exerciseCount; }
    int TodayWType() const { return m_todayWType; }

    void showMainWindow();
    // Opens the workout tab on a stored day rather than today's, `reason` in
    // the status bar: a store that cannot be written can have no new day.
    // Without a day the sheet is empty.
    void showStoredDay(std::optional<QDate> day, const QString& reason);
    void showWorkoutTab();
    // The history tab, with the day of `date` selected.
    void showHistoryDay(QDate date);
    // Makes the next part of the window's controls, each part short enough
    // to run between two clicks; the first showing then makes only what is
    // left. False once every part is made.
    bool buildNextPart();
    // Clicks the hidden Button1, whose handler builds today's sheet.
    void rebuildSheet();

    PictureTabs& tabs() const { return *m_tabs; }
    WorkoutTab& workoutTab() const { return *m_workoutTab; }

    // The window opens maximised only on a screen of exactly 800 x 600.
    static bool opensMaximized(const QSize& screenSize);

Q_SIGNALS:
    // A restored store is in place: every window must start over on it.
    void storeRestored();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls() override;
    void createMenus();
    void createTabsAndWorkoutPages();
    void createPages();
    void createStatusBar();
    void rebuildShownSheet();
    // Imported sets or starting weights changed: the shown page and windows read them again.
    void showImportedWorkouts();

    void FormShow();
    void showLevelInForce();
    void showLevelOnTab(int level);

    void pageShown(QWidget* page);
    void onScreen(std::function<void()> step);
    void TabSheet1Show();
    void TabSheet3Show();
    void TabSheet6Show();
    void Button1Click();
    void printTodayReport(PrintTab& printPage);
    void dbgrd1DblClickCell(int row);
    void changeGoalClick();
    void changeExercisesClick();

    void Exit1Click();
    void About2Click();
    void Disclaimer1Click();
    void Help1Click();

    AppWindows& m_windows;
    PictureTabs* m_tabs = nullptr;
    WorkoutTab* m_workoutTab = nullptr;
    InteractiveTab* m_interactiveTab = nullptr;
    HistoryPage* m_historyPage = nullptr;
    BmiPage* m_bmiPage = nullptr;
    NutritionCommands* m_nutritionCommands = nullptr;
    QHash<QWidget*, std::function<void()>> m_onShow;  // each page's step when it becomes visible
    IntensityMenu* m_intensityMenu = nullptr;
    Bmi::Chart m_bmiChart;  // read when the window is made, shown by the BMI page
    SheetState m_sheet;
    std::optional<QDate> m_storedDay;  // the sheet's day when it is not today
    int m_todayWType = 0;
    bool m_hasBeenShown = false;
    int m_partsBuilt = 0;
    bool m_isSheetBuilt = false;  // today's sheet, and so the report, built in this run
};
