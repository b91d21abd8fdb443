#pragma once

#include "BuiltAtFirstShowing.h"
#include "CustomWorkout.h"

#include <QDialog>

class QListWidget;

// The custom workout builder: the user moves exercise names from the
// catalogue list into the custom list and saves them as today's workout.
// Both lists keep their contents for the whole run. Opened by the goal
// window, whose child window it is, so it stays usable while that window is
// modal.
class TfmCustom final : public BuiltAtFirstShowing<QDialog> {
    Q_OBJECT
public:
    explicit TfmCustom(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmCustom)

    // Shows the builder, filling the choice list on the first opening of the
    // run; a save then treats a day that exists today as `existingDay` says.
    void openBuilder(CustomWorkout::ExistingDay existingDay);

Q_SIGNALS:
    // Today's custom workout is stored and the builder has closed.
    void saved(bool isReviewDue);

private:
    void buildControls() override;
    QListWidget* addList(const QString& objectName, const QString& heading, const QString& accessibleName, int left);
    void addMoveButton(const QString& objectName, const QString& accessibleName, const QIcon& icon, int top,
                       void (TfmCustom::*move)());
    void fillChoiceList();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button1Click();

    QListWidget* m_listBox1 = nullptr;
    QListWidget* m_listBox2 = nullptr;
    bool m_isFilled = false;
    CustomWorkout::ExistingDay m_existingDay = CustomWorkout::ExistingDay::makeCustom;
};
