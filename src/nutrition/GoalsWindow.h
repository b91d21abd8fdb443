#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;

// "Daily Goals": the calorie goal and the protein, fat and carbohydrate
// goals, in grams or as shares of the calorie goal. OK keeps them in
// options.ini and closes the window; a refused value is told and the window
// stays open as typed. An empty box is no goal.
class GoalsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit GoalsWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GoalsWindow)

Q_SIGNALS:
    void goalsChanged();

private:
    void okClick();

    QLineEdit* m_calories = nullptr;
    QRadioButton* m_inGrams = nullptr;
    QRadioButton* m_asShares = nullptr;
    std::array<QLineEdit*, 3> m_macros{};
};
