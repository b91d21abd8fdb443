#pragma once

#include "BuiltAtFirstShowing.h"
#include "ExerciseChanges.h"
#include "WeightUnits.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QPushButton;
class TypedNumberBox;

// The exercise view: reps and weight of one exercise, and its substitution
// for today. Modeless; its way out is "Ok", which stores the values (a close
// box, where a window manager draws one, closes it without storing).
class TfmExercise final : public BuiltAtFirstShowing<QDialog> {
    Q_OBJECT
public:
    explicit TfmExercise(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmExercise)

    // Set by every build of today's sheet: today's MyWorkOuts.ID, 0 without a day.
    void setTodayWorkoutID(int id) { m_todayWorkoutID = id; }
    int TodayWorkoutID() const { return m_todayWorkoutID; }

    // Shows the view, not modal, for the catalogue row `exerciseId`;
    // `rowExerciseIDs` are the exercises today's sheet holds. Called again
    // while the view is open, it shows the new exercise instead and drops
    // unsaved changes of the previous one; the opening lasts until "Ok", so a
    // substitution already made keeps "Substitute" disabled (the sheet, and
    // with it `rowExerciseIDs`, is only rebuilt by "Ok").
    void openForExercise(int exerciseId, const QStringList& rowExerciseIDs);

    // Escape does not close the view: "Ok" is its way out.
    void reject() override {}

Q_SIGNALS:
    void stored(); // today's rows changed: the sheet must be rebuilt
    void progressWanted(int exerciseId, const QString& description); // "Progress..." was clicked

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls() override;
    void showExercise(const ExerciseChanges::ShownExercise& exercise);
    void applyWeightStates(int weight);
    void showPicture(const QString& description);
    void buildProgressControls();
    void showProgress(int exerciseId);
    void showRecord(int exerciseId);
    void showBands();
    void showPlates();
    void BitBtn1Click();
    void BitBtn2Click();
    // The typed reps and weight, or nullopt when refused with a message.
    std::optional<std::pair<int, int>> typedValues() const;
    bool isWeightInRange(double typed) const;
    QString weightRangeMessage() const;

    int m_todayWorkoutID = 0;
    bool m_isSubstituted = false;  // in this opening
    QStringList m_rowExerciseIDs;
    ExerciseChanges::ShownExercise m_shown;
    QLabel* m_name = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_weightLabel = nullptr;
    QComboBox* m_reps = nullptr;
    TypedNumberBox* m_weight = nullptr;
    WeightUnit m_unit = WeightUnit::pounds;  // of the weight box
    QPushButton* m_substitute = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_progressLine = nullptr;
    QLabel* m_recordLine = nullptr;
    QLabel* m_platesLine = nullptr;
};
