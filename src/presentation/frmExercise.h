#pragma once

#include <QDialog>
#include <QStringList>

// The exercise view: reps and weight of one exercise, and its substitution
// for today.
class TfmExercise final : public QDialog {
    Q_OBJECT
public:
    explicit TfmExercise(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmExercise)

    // Set by every build of today's sheet: today's MyWorkOuts.ID, 0 without a day.
    void setTodayWorkoutID(int id) { m_todayWorkoutID = id; }
    int TodayWorkoutID() const { return m_todayWorkoutID; }

    // Shows the view, not modal, for the catalogue row `exerciseId`;
    // `rowExerciseIDs` are the exercises today's sheet holds.
    void openForExercise(int exerciseId, const QStringList& rowExerciseIDs);

Q_SIGNALS:
    void stored(); // "Ok" stored the values: today's sheet must be rebuilt

private:
    int m_todayWorkoutID = 0;
};
