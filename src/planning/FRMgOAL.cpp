/*
 * Offers three goals and a link to the custom workout builder, in one of two modes. For a new day,
 * a click stores the day, closes the window and signals which window comes next; in change mode
 * the window runs modally and a click just leaves the goal for the waiting caller. Both ways set
 * the chosen goal before accept(), because done() reads it to tell a choice from a plain closing.
 * done() also makes the goals available again for the next opening.
 */
#include "FRMgOAL.h"

#include "BusyCursor.h"
#include "ClickArea.h"
#include "Clock.h"
#include "CustomWorkout.h"
#include "GoalChoice.h"
#include "HandlerGuard.h"
#include "LinkLabel.h"
#include "PictureLabel.h"
#include "Progression.h"
#include "ShownNames.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QLabel>

namespace {

struct GoalRegion {
    int goalType;
    const char* objectName;
    const char* goalName;  // as the store names the goal
    QRect geometry;
};

// The order counts: an entry's index is also its place in m_goalAreas, and the keyboard focus goes
// to the first available one. The array's length must match that member's.
const std::array<GoalRegion, 3> goalRegions {{
    {1, "imgBodyBuilding", "Body Building", QRect(143, 120, 61, 56)},
    {2, "imgWeightLoss", "Weight Loss", QRect(143, 184, 61, 60)},
    {3, "imgFitness", "Fitness", QRect(143, 256, 61, 59)},
}};

ClickArea* addCustomLink(QWidget* window)
{
    // One text for both the area and its label, so the two cannot drift apart.
    const QString customLinkText = TfoGoal::tr("CLICK HERE  TO CREATE A CUSTOM WORKOUT!!");
    auto* area = new ClickArea(customLinkText, QRect(499, 140, 169, 26), window);
    area->setObjectName(QStringLiteral("lblCustom"));
    // The goals are a column on the left: the link beside it is read after them.
    area->setReadingRank(1);
    QLabel* label = addLinkLabel(*area, customLinkText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return area;
}

}

TfoGoal::TfoGoal(QWidget* parent) : BufferGivenBackWhenHidden(parent)
{
    setObjectName(QStringLiteral("TfoGoal"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // An empty caption: Qt would show the application's name for an empty title.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(tr("Choose your goal"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(698, 397);
}

void TfoGoal::buildControls()
{
    QLabel* picture = addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("GOALBG"), rect());
    picture->setAccessibleName(tr("Scientifically designed workout routines"));
    picture->setAccessibleDescription(tr("Please select an exercise option below:"));
    for (std::size_t i = 0; i < goalRegions.size(); ++i) {
        const GoalRegion& region = goalRegions[i];
        auto* area = new ClickArea(ShownNames::goal(QString::fromLatin1(region.goalName)), region.geometry, this);

        area->setObjectName(QString::fromLatin1(region.objectName));
        connect(area, &ClickArea::clicked, this, [this, type = region.goalType] { goalClick(type); });
        m_goalAreas[i] = area;
    }
    // Must follow the loop, since it goes through all of m_goalAreas and would meet null pointers
    // before.
    focusFirstAvailableGoal();
    ClickArea* custom = addCustomLink(this);
    connect(custom, &ClickArea::clicked, this, [this] {
        // The mode is read at the click, not when the controls are built: the window may be built
        // for a new day and enter change mode later.
        Q_EMIT customBuilderWanted(m_isChangeMode ? CustomWorkout::ExistingDay::makeCustom : CustomWorkout::ExistingDay::keep);
    });
}

void TfoGoal::openForNewDay()
{
    // A goal left from an earlier opening would make done() take a plain closing for a choice and
    // send no closedWithoutChoice.
    m_chosenGoal.reset();
    bringUpCentred(*this);
}

std::optional<int> TfoGoal::chooseNewGoal(int oldGoalType)
{
    m_isChangeMode = true;
    m_chosenGoal.reset();
    // The areas are changed before exec() shows the window, so they have to exist by now.
    ensureBuilt();
    // With old type 1 the first area is shut and the focus falls on Weight Loss. A custom day,
    // type 4, matches no region, so all three stay open.
    for (std::size_t i = 0; i < goalRegions.size(); ++i)
        m_goalAreas[i]->setAvailable(goalRegions[i].goalType != oldGoalType);
    focusFirstAvailableGoal();
    centreOverOwner(*this);
    // The dialog's result code is not needed: m_chosenGoal has a value exactly when a goal was
    // clicked or a custom day saved.
    exec();
    return m_chosenGoal;
}

void TfoGoal::goalClick(int goalType)
{
    if (m_isChangeMode) {
        m_chosenGoal = goalType;
        accept();
        return;
    }
    startNewDay(goalType);
}

void TfoGoal::startNewDay(int goalType)
{
    GoalChoice::NewDay day;
    const bool stored = guarded([&] {
        BusyCursor busy;
        day = GoalChoice::startNewDay(Tdm1::current(), Clock::current().today(), goalType, Progression::ruleInForce());
    });
    // After an error the window stays open with no goal recorded, ready for another click.
    if (!stored)
        return;
    m_chosenGoal = goalType;
    accept();
    handOver(day.reviewWanted);
}

void TfoGoal::customDaySaved(bool isReviewDue)
{
    m_chosenGoal = CustomWorkout::goalType;
    accept();
    // In change mode no signal is sent; the caller waiting in chooseNewGoal gets the 4 and decides
    // what follows.
    if (!m_isChangeMode)
        handOver(isReviewDue);
}

void TfoGoal::handOver(bool isReviewDue)
{
    if (isReviewDue)
        Q_EMIT reviewWanted();
    else
        Q_EMIT mainWindowWanted();
}

void TfoGoal::done(int result)
{
    QDialog::done(result);
    setAllGoalsAvailable();
    // In change mode the caller learns of a plain closing from the empty return value instead.
    if (!m_isChangeMode && !m_chosenGoal)
        Q_EMIT closedWithoutChoice();
}

void TfoGoal::setAllGoalsAvailable()
{
    for (ClickArea* area : m_goalAreas)
        area->setAvailable(true);
    focusFirstAvailableGoal();
}

void TfoGoal::focusFirstAvailableGoal()
{
    // Stays true until an available area has been met. With the first area shut, the three get
    // false, true, false; setting false explicitly also clears the mark of an earlier opening.
    bool isFirst = true;
    for (ClickArea* area : m_goalAreas) {
        area->setOpensFocused(isFirst && area->isAvailable());
        isFirst = isFirst && !area->isAvailable();
    }
}
