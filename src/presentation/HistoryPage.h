#pragma once

#include "BuiltAtFirstShowing.h"
#include "RowTableModel.h"
#include "WorkoutHistory.h"

#include <QWidget>

class NoteBox;
class QTableView;

// The main window's history tab: the days grid over every workout day, the
// exercises of the selected day below, and the note of the day of the
// current exercise row beside it (of the selected day itself when it has no
// exercises). A note being typed is saved when the box loses the focus, and
// before the selected day changes or the tab is left; the exercise grid is
// read-only.
class HistoryPage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);
    ~HistoryPage() override;
    Q_DISABLE_COPY_MOVE(HistoryPage)

    // Re-reads the days and their exercises and selects the first day.
    void TabSheet2Show();
    // Reads the selected day's exercises again, their weights in the unit now chosen.
    void showWeightsInChosenUnit();
    // Selects the day dated `date` among the days shown; no day, no change.
    void selectDate(QDate date);
    int selectedDay() const { return m_selectedDay; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls() override;
    void buildGrids();
    void buildNoteBox();
    void buildToolbar();

    void selectDay(int row);
    void showExercises();
    // The selected day's exercises, their weights in m_unit.
    QList<WorkoutHistory::Exercise> selectedDaysExercises() const;
    void followExerciseRow(int row);
    void showNoteOf(qint64 workoutId);
    qint64 noteDayOfRow(int exerciseRow) const;
    // Saves the note when it was typed into; false when the store refused it.
    bool saveNote();
    void printDays();

    RowTableModel<WorkoutHistory::Day>* m_days = nullptr;
    RowTableModel<WorkoutHistory::Exercise>* m_exercises = nullptr;
    QTableView* m_daysGrid = nullptr;
    QTableView* m_exerciseGrid = nullptr;
    NoteBox* m_noteBox = nullptr;
    int m_selectedDay = -1;
    WeightUnit m_unit = WeightUnit::pounds;  // read as the page is shown or the unit switched
    int m_exerciseRow = -1;
    qint64 m_noteDay = 0;  // MyWorkOuts.ID the note box belongs to
    WorkoutHistory::Note m_note;
    bool m_isSavingNote = false;
    bool m_isRefusalShown = false;  // by the event being handled
};
