/*
 * Lays the workout page out in two halves: a fixed-width panel with the level banner over the tips
 * picture, and a white area where the grid takes the spare height above a bar of buttons and the
 * rest timer. The page decides nothing itself: clicks on the two bar buttons leave as its own
 * signals, and TForm1 connects to these, the grid and the hidden button. The constructor runs both
 * create methods because they set the pointers that the accessors and the banner methods use
 * unchecked.
 */
#include "WorkoutTab.h"

#include "PictureLabel.h"
#include "RestTimer.h"
#include "WorkoutSheetGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The banner's 199 pixels plus the panel's side margins: 1 + 199 + 1 = 201, so these widths change
// together.
constexpr int leftPanelWidth = 201;
constexpr QSize bannerSize(199, 32);
constexpr int buttonBarHeight = 35;

QPushButton* barButton(const QString& caption, int width, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setFixedSize(width, 25);
    return button;
}

}

WorkoutTab::WorkoutTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createLeftPanel());
    layout->addWidget(createSheetArea(), 1);

    // Other windows rebuild the sheet by clicking it; the user never sees it.
    m_button1 = new QPushButton(QStringLiteral("Button1"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    // Hidden is not disabled: click() still emits clicked, which TForm1 turns into a sheet build.
    m_button1->hide();
}

QWidget* WorkoutTab::createLeftPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("leftPanel"));
    panel->setFixedWidth(leftPanelWidth);
    m_levelBanner = new PictureLabel(panel);
    m_levelBanner->setObjectName(QStringLiteral("levelBanner"));
    m_levelBanner->setFixedSize(bannerSize);
    auto* tips = new PictureLabel(panel, QStringLiteral("TIPS"));
    tips->setObjectName(QStringLiteral("tips"));
    tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tips->setAccessibleName(tr("Quick tips"));

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(0);
    layout->addWidget(m_levelBanner);
    layout->addWidget(tips, 1);
    return panel;
}

QWidget* WorkoutTab::createSheetArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("sheetArea"));
    // A plain child widget paints no background unless told to; without this the white below would
    // not show.
    area->setAutoFillBackground(true);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);

    m_grid = new WorkoutSheetGrid(area);
    auto* changeGoal = barButton(tr("CHANGE GOAL"), 126, area);
    auto* changeExercises = barButton(tr("CHANGE EXERCISES"), 158, area);
    changeGoal->setObjectName(QStringLiteral("btnChangeGoal"));
    changeExercises->setObjectName(QStringLiteral("btnChangeExercises"));
    connect(changeGoal, &QPushButton::clicked, this, &WorkoutTab::changeGoalClicked);
    connect(changeExercises, &QPushButton::clicked, this, &WorkoutTab::changeExercisesClicked);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 5, 0, 5);
    bar->setSpacing(0);
    bar->addWidget(changeGoal);
    bar->addWidget(changeExercises);
    bar->addStretch(1);
    bar->addWidget(new RestTimer(area));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bar);
    return area;
}

void WorkoutTab::setLevelBanner(const QString& name, const QString& text)
{
    m_levelBanner->setPictureName(name);
    // The default empty text clears the reading too, so an emptied banner does not go on naming
    // the old level.
    m_levelBanner->setAccessibleName(text);
}

const QString& WorkoutTab::levelBannerName() const
{
    return m_levelBanner->pictureName();
}
