#pragma once

#include "BufferGivenBackWhenHidden.h"
#include "BuiltAtFirstShowing.h"
#include "CustomWorkout.h"

#include <QDialog>

#include <array>
#include <optional>

class ClickArea;

// The goal window: starts a new workout day for the chosen goal, or, in
// change mode, hands back the goal to change today's workout to.
class TfoGoal final : public BufferGivenBackWhenHidden<BuiltAtFirstShowing<QDialog>> {
    Q_OBJECT
public:
    explicit TfoGoal(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfoGoal)

    // New-day mode, not modal.
    void openForNewDay();
    // Change mode, modal, the old goal's region unavailable; nullopt when the
    // window was closed without a choice, 4 when the custom builder has made
    // today a custom day. From the first call on the window stays in change
    // mode.
    std::optional<int> chooseNewGoal(int oldGoalType);
    // The custom builder opened from here has stored today's workout: the
    // window closes, so no second click can make another day; in new-day
    // mode it then hands over to the review or the main window.
    void customDaySaved(bool isReviewDue);

    void done(int result) override;

Q_SIGNALS:
    void reviewWanted();        // a new day exists and the most recent day awaits review
    void mainWindowWanted();    // a new day exists and nothing awaits review
    // What the builder's save does to a day that exists today follows the mode.
    void customBuilderWanted(CustomWorkout::ExistingDay existingDay);
    void closedWithoutChoice(); // new-day mode closed without a goal

private:
    void buildControls() override;
    void goalClick(int goalType);
    void startNewDay(int goalType);
    void handOver(bool isReviewDue);
    void setAllGoalsAvailable();
    // Each opening puts the keyboard on the first goal that can be chosen.
    void focusFirstAvailableGoal();

    // Made at the first showing; every way to close the window passes one.
    std::array<ClickArea*, 3> m_goalAreas {};
    bool m_isChangeMode = false;
    std::optional<int> m_chosenGoal;
};
