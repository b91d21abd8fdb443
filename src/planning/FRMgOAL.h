#pragma once

#include <QDialog>

#include <optional>

// The goal window: starts a new workout day for the chosen goal, or, in
// change mode, hands back the goal to change today's workout to.
class TfoGoal final : public QDialog {
    Q_OBJECT
public:
    explicit TfoGoal(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfoGoal)

    // New-day mode, not modal.
    void openForNewDay();
    // Change mode, modal, the old goal's region unavailable; nullopt when the
    // window was closed without a choice.
    std::optional<int> chooseNewGoal(int oldGoalType);

Q_SIGNALS:
    void reviewWanted();        // a new day exists and the most recent day awaits review
    void mainWindowWanted();    // a new day exists and nothing awaits review
    void customBuilderWanted();
    void closedWithoutChoice(); // new-day mode closed without a goal
};
