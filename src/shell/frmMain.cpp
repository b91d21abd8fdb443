/*
 * Builds the main window with its menus, ten picture tabs and status bar, and joins the pages, the
 * other windows and the store. Showing a page runs the step kept for it in m_onShow, but only
 * while the window is visible; showEvent makes up for the page that was chosen before. Sheet
 * builds started by the workout tab or by other windows go through the hidden button to
 * Button1Click, which fills the grid, the report pages and m_sheet. The parts must be built in
 * their listed order, since later ones use the widgets of earlier ones.
 */
#include "frmMain.h"

#include "AfterFirstPaint.h"
#include "Announcer.h"
#include "AppWindows.h"
#include "BmiPage.h"
#include "BusyCursor.h"
#include "CalorieCounterPage.h"
#include "CalorieChartSlot.h"
#include "CalorieHistoryPage.h"
#include "Clock.h"
#include "DailyReport.h"
#include "FRMgOAL.h"
#include "Generation.h"
#include "HandlerGuard.h"
#include "HeartRatePage.h"
#include "HelpPage.h"
#include "HistoryPage.h"
#include "IntensityLevels.h"
#include "ImportCommands.h"
#include "IntensityMenu.h"
#include "InteractiveTab.h"
#include "LanguageMenu.h"
#include "PictureTabs.h"
#include "PrintTab.h"
#include "PicturePage.h"
#include "Progression.h"
#include "RandomSource.h"
#include "Shell.h"
#include "StoreFileMenu.h"
#include "NutritionCommands.h"
#include "OptionAction.h"
#include "ToolsMenu.h"
#include "TodaySheet.h"
#include "WebAddresses.h"
#include "WeightUnits.h"
#include "WindowActivation.h"
#include "WindowPlacement.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "data1.h"
#include "fmHCALC.h"
#include "frmAbout.h"
#include "frmBodyWeight.h"
#include "frmCalendar.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmPrint.h"
#include "frmQuick.h"
#include "frmQuick2.h"
#include "frmRecords.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <utility>

namespace {

// Without the menu bar, whose height createStatusBar adds.
constexpr QSize clientSize(792, 546);

// Per level 1..3: the workout tab's label, the banner and what it reads.
struct LevelLook {
    QString tabLabel;
    QString banner;
    // Kept untranslated because this table is filled before main() runs, when no translator is
    // installed yet; showLevelInForce passes it to tr() when it is needed.
    const char* bannerText;
};
const std::array<LevelLook, 3> levelLooks{{
    {QStringLiteral("TAB08"), QStringLiteral("EASYON"), QT_TRANSLATE_NOOP("TForm1", "Intensity: Easy")},
    {QStringLiteral("TAB09"), QStringLiteral("NORMALON"), QT_TRANSLATE_NOOP("TForm1", "Intensity: Normal")},
    {QStringLiteral("TAB07"), QStringLiteral("ADVANCEDON"), QT_TRANSLATE_NOOP("TForm1", "Intensity: Advanced")},
}};

struct TabEntry {
    QWidget* page;
    QString label;  // stored picture
    QString accessibleName;
};

QWidget* plainPage(const QString& objectName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    return page;
}

}

TForm1::TForm1(AppWindows& windows, QWidget* parent) : BuiltAtFirstShowing(parent), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("BrawnQuest v2.2"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // Read ahead of the page that shows it; m_bmiChart holds it until createPages hands it on.
    m_bmiChart = BmiPage::readProgramChart();
}

void TForm1::buildControls()
{
    while (buildNextPart()) {
    }
}

// Builds one part per call and returns true if it did, so four calls return true and the fifth
// false. The order matters: createPages connects to m_nutritionCommands from the menus and fills
// the tabs of the second part, and createStatusBar measures the finished menu bar. The counter
// moves on before the part runs, so a part that throws is not started a second time.
bool TForm1::buildNextPart()
{
    const std::array<void (TForm1::*)(), 4> parts{&TForm1::createMenus, &TForm1::createTabsAndWorkoutPages,
                                                  &TForm1::createPages, &TForm1::createStatusBar};
    if (m_partsBuilt == int(parts.size()))
        return false;
    (this->*parts[m_partsBuilt++])();
    return true;
}

TForm1::~TForm1() = default;

bool TForm1::opensMaximized(const QSize& screenSize)
{
    // Only an exact match counts: 1024 x 768 gives false and keeps the fixed window size.
    return screenSize == QSize(800, 600);
}

void TForm1::createMenus()
{
    menuBar()->setAccessibleName(tr("Menu bar"));
    // Alt and the underlined letter open a title; the items carry none.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(new StoreFileMenu(*file), &StoreFileMenu::storeRestored, this, &TForm1::storeRestored);
    connect(new ImportCommands(*file, *this), &ImportCommands::workoutsChanged, this, &TForm1::showImportedWorkouts);
    QAction* exit = file->addAction(tr("Exit"), this, &TForm1::Exit1Click);
    exit->setObjectName(QStringLiteral("Exit1"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The menu gets a function, not a number, so it sees the goal type that showLevelInForce
    // stores later.
    m_intensityMenu = new IntensityMenu(*menuBar()->addMenu(tr("&Intensity")), [this] { return m_todayWType; });
    connect(m_intensityMenu, &IntensityMenu::levelChosen, this, &TForm1::showLevelOnTab);
    connect(m_intensityMenu, &IntensityMenu::raiseRuleSwitched, this, &TForm1::rebuildShownSheet);
    // The history and body mass index pages do not exist yet at this point. The handler reads
    // their pointers when it runs, so a switch of units must not come before createPages.
    connect(m_intensityMenu, &IntensityMenu::unitSwitched, this, [this] {
        rebuildShownSheet();
        m_historyPage->showWeightsInChosenUnit();
        m_bmiPage->showInChosenUnit();
        m_windows.bodyWeightChanged();
    });

    auto* tools = new ToolsMenu(*menuBar()->addMenu(tr("&Tools")));
    tools->addCommand(tr("Calendar..."), QStringLiteral("Calendar1"), [this] { m_windows.calendar().openOnToday(); });
    tools->addCommand(tr("Body Weight..."), QStringLiteral("BodyWeight1"), [this] { m_windows.bodyWeight().showEntries(); });
    tools->addCommand(tr("Records..."), QStringLiteral("Records1"), [this] { m_windows.records().showRecords(); });
    tools->addSeparator();
    // Kept as a member because createPages connects its signals to the calorie pages.
    m_nutritionCommands = new NutritionCommands(this);
    tools->addAction(m_nutritionCommands->showMacros());
    tools->addCommand(tr("Daily Goals..."), QStringLiteral("DailyGoals1"), [this] { m_nutritionCommands->openGoals(this); });
    tools->addCommand(tr("New Food..."), QStringLiteral("NewFood1"), [this] { m_nutritionCommands->openNewFood(this); });
    tools->addSeparator();
    new LanguageMenu(tools->addSubmenu(tr("Language"), QStringLiteral("Language1")));

    QMenu* about = menuBar()->addMenu(tr("&About"));
    about->addAction(tr("About..."), this, &TForm1::About2Click)->setObjectName(QStringLiteral("About2"));
    // These two menu titles act themselves.
    menuBar()->addAction(tr("&Disclaimer"), this, &TForm1::Disclaimer1Click)->setObjectName(QStringLiteral("Disclaimer1"));
    QAction* help = menuBar()->addAction(tr("&Help"), this, &TForm1::Help1Click);
    help->setObjectName(QStringLiteral("Help1"));
    help->setShortcut(Qt::Key_F1);
}

// The two largest pages, a part of their own.
void TForm1::createTabsAndWorkoutPages()
{
    m_tabs = new PictureTabs(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    setCentralWidget(m_tabs);

    m_workoutTab = new WorkoutTab(m_tabs);
    m_interactiveTab = new InteractiveTab(m_tabs);
}

void TForm1::createPages()
{
    auto* printPage = new PrintTab(m_tabs);
    m_historyPage = new HistoryPage(m_tabs);
    auto* mailPage = new PicturePage(QStringLiteral("TabSheet3"), QStringLiteral("MAILFRIEND"), m_tabs);
    mailPage->picture()->setAccessibleName(tr("Tell your friends about BrawnQuest!"));
    QWidget* passPage = plainPage(QStringLiteral("TabSheet6"), m_tabs);
    auto* heartRatePage = new HeartRatePage(m_tabs);
    auto* calorieCounterPage = new CalorieCounterPage(m_tabs);
    auto* calorieHistoryPage = new CalorieHistoryPage(m_tabs);
    attachCalorieChart(*calorieHistoryPage);
    // Moves the chart into the page and leaves m_bmiChart empty, so the window does not hold on to
    // a second reference.
    m_bmiPage = new BmiPage(std::exchange(m_bmiChart, {}), m_tabs);

    // In their order on screen: six tabs in the first row, four in the second.
    const QList<TabEntry> entries{
        {m_workoutTab, levelLooks[0].tabLabel, tr("Today's Workout")},
        {m_historyPage, QStringLiteral("TAB04"), tr("My Workouts")},
        {m_interactiveTab, QStringLiteral("TAB16"), tr("Interactive")},
        {printPage, QStringLiteral("TAB05"), tr("Print Workout")},
        {passPage, QStringLiteral("TAB01"), tr("Print 7 Day Pass")},
        {m_bmiPage, QStringLiteral("TAB10"), tr("Body Mass Index")},
        {mailPage, QStringLiteral("TAB06"), tr("Email A Friend")},
        {calorieCounterPage, QStringLiteral("TAB11"), tr("Calorie Counter")},
        {calorieHistoryPage, QStringLiteral("TAB12"), tr("Calorie History")},
        {heartRatePage, QStringLiteral("TAB13"), tr("Heart Rate")},
    };
    for (const TabEntry& entry : entries) {
        m_tabs->addPage(entry.page, entry.accessibleName);
        // Guarded one by one and apart from addPage, so a page is already in place when its label
        // is set.
        guarded([&] { m_tabs->setLabel(entry.page, entry.label); });
    }
    // Chosen before m_onShow is filled and pageShown is connected, so building starts no step;
    // showEvent runs the one for the page that is current then.
    m_tabs->setCurrentPage(m_interactiveTab);

    // The body mass index and heart rate pages have no entry: nothing runs when they are shown.
    // The interactive and mail steps wait for the first paint through onScreen.
    m_onShow = {{m_workoutTab, [this] { TabSheet1Show(); }},
                {m_interactiveTab, [this] { onScreen([this] { m_interactiveTab->TabSheet4Show(); }); }},
                {m_historyPage, [this] { m_historyPage->TabSheet2Show(); }},
                {printPage, [this, printPage] { printTodayReport(*printPage); }},
                {passPage, [this] { TabSheet6Show(); }},
                {mailPage, [this] { onScreen([this] { TabSheet3Show(); }); }},
                {calorieCounterPage, [calorieCounterPage] { calorieCounterPage->TabSheet8Show(); }},
                {calorieHistoryPage, [calorieHistoryPage] { calorieHistoryPage->TabSheet9Show(); }}};
    connect(m_tabs, &PictureTabs::pageShown, this, &TForm1::pageShown);
    connect(m_nutritionCommands, &NutritionCommands::nutritionOptionsChanged, calorieCounterPage, &CalorieCounterPage::showNutritionOptions);
    connect(m_nutritionCommands, &NutritionCommands::nutritionOptionsChanged, calorieHistoryPage, &CalorieHistoryPage::showNutritionOptions);
    connect(m_nutritionCommands, &NutritionCommands::foodStored, calorieCounterPage, &CalorieCounterPage::findAgain);
    // After printing, the user is taken back to the sheet, which also rebuilds it.
    connect(printPage, &PrintTab::printed, this, &TForm1::showWorkoutTab);
    connect(m_bmiPage, &BmiPage::weightSaved, this, [this] { m_windows.bodyWeightChanged(); });
    connect(heartRatePage, &HeartRatePage::pulseCounterWanted, this, [this] { m_windows.Form4->openCounter(); });
    connect(m_windows.Form4, &TForm4::heartRateCounted, heartRatePage, &HeartRatePage::showCurrentHeartRate);
    connect(&m_workoutTab->button1(), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&m_workoutTab->grid(), &WorkoutSheetGrid::exerciseWanted, this, &TForm1::dbgrd1DblClickCell);
    connect(&m_workoutTab->grid(), &WorkoutSheetGrid::shopWanted, this, [] { Shell::current().open(WebAddresses::shop()); });
    connect(m_workoutTab, &WorkoutTab::changeGoalClicked, this, &TForm1::changeGoalClick);
    connect(m_workoutTab, &WorkoutTab::changeExercisesClicked, this, &TForm1::changeExercisesClick);
}

void TForm1::createStatusBar()
{
    // Two panels, both left empty.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setAccessibleName(tr("Status bar"));
    Announcer::sayMessagesOf(*bar);
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(false);
    auto* first = new QLabel(bar);
    first->setFixedWidth(205);
    first->setAlignment(Qt::AlignCenter);
    auto* second = new QLabel(bar);
    first->setAccessibleName(tr("Status"));
    second->setAccessibleName(tr("Message"));
    second->setAlignment(Qt::AlignCenter);
    bar->addWidget(first);
    bar->addWidget(second, 1);
    // Needs the menus in place, as their size hint is part of the height: with a hint of 22 the
    // window is 546 + 22 = 568 high.
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
}

void TForm1::showMainWindow()
{
    // On a window already visible this sends no show event, so the steps in showEvent do not run
    // again and the window is just raised and activated.
    show();
    raise();
    activateOncePainted(*this);
}

void TForm1::showStoredDay(std::optional<QDate> day, const QString& reason)
{
    // Set before the tab is shown, because that showing builds the sheet and Button1Click prefers
    // this day to today. An invalid date still counts as a value, so a store without workouts
    // gives an empty sheet and not a search for today.
    m_storedDay = day.value_or(QDate());  // an invalid date has no rows
    // showWorkoutTab uses m_tabs before it calls show(), so the controls have to exist by now.
    ensureBuilt();
    showWorkoutTab();
    statusBar()->showMessage(reason);
}

void TForm1::showHistoryDay(QDate date)
{
    showMainWindow();
    // A page already shown reads the store only when asked.
    if (m_tabs->currentPage() == m_historyPage)
        guarded([&] { m_historyPage->TabSheet2Show(); });
    else
        m_tabs->setCurrentPage(m_historyPage);
    // Comes last, because the page's show step has to read the stored days before one of them can
    // be selected.
    m_historyPage->selectDate(date);
}

void TForm1::showWorkoutTab()
{
    // The page is chosen before the window is shown. In a hidden window pageShown turns this
    // change away and showEvent then runs the step; in a visible one the change runs it and show()
    // adds nothing. Either way a newly chosen sheet is built once.
    m_tabs->setCurrentPage(m_workoutTab);
    showMainWindow();
}

void TForm1::rebuildSheet()
{
    // click() runs Button1Click before it returns, so callers find the sheet already rebuilt.
    m_workoutTab->button1().click();
}

// The marks change the reps the sheet shows, the unit its weights.
void TForm1::rebuildShownSheet()
{
    // A sheet out of sight can wait: TabSheet1Show rebuilds it the next time its tab appears.
    if (isVisible() && m_tabs->currentPage() == m_workoutTab)
        rebuildSheet();
}

void TForm1::showImportedWorkouts()
{
    rebuildShownSheet();
    if (isVisible() && m_tabs->currentPage() == m_historyPage)
        guarded([&] { m_historyPage->TabSheet2Show(); });
    m_windows.workoutsChanged();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Such events come from the window system, for instance when a minimised window is restored.
    // Going on would reopen the browser or the pass window each time the current tab has such a
    // step.
    if (event->spontaneous())
        return;
    FormShow();
    pageShown(m_tabs->currentPage());
}

void TForm1::FormShow()
{
    if (opensMaximized(screen()->size())) {
        // createStatusBar fixed the size; the limits must be lifted first, or the window could not
        // grow to the full screen.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!m_hasBeenShown) {
        // Only at the first showing, so that a window the user has moved stays where it was put.
        centreOverOwner(*this);
    }
    m_hasBeenShown = true;
    guarded([&] { showLevelInForce(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // FormClose: closing the start screen ends the program.
    m_sheet = SheetState{};
    event->accept();
    // Its closeEvent emits programEndWanted with code 0.
    m_windows.AboutBox->close();
}

void TForm1::showLevelInForce()
{
    // Emptied first, so that if a store read below fails, the banner does not go on showing a
    // level that may no longer hold.
    m_workoutTab->setLevelBanner({});
    const Tdm1& store = Tdm1::current();
    // Also the value the Intensity menu asks for and changeGoalClick compares with, so it must be
    // renewed together with the banner.
    m_todayWType = IntensityLevels::todayGoalType(store, Clock::current().today());
    const int level = IntensityLevels::shownLevel(store, m_todayWType);
    m_intensityMenu->tick(level);
    showLevelOnTab(level);
    // Levels start at 1 and the table at 0: level 3 takes entry 2, TAB07 with ADVANCEDON. A level
    // outside 1 to 3 would read past the table.
    m_workoutTab->setLevelBanner(levelLooks[level - 1].banner, tr(levelLooks[level - 1].bannerText));
}

void TForm1::showLevelOnTab(int level)
{
    // A level picked in the menu changes just this label; the banner keeps the level in force
    // until showLevelInForce runs again.
    m_tabs->setLabel(m_workoutTab, levelLooks[level - 1].tabLabel);
}

void TForm1::pageShown(QWidget* page)
{
    // A page hidden with its window becomes visible only with the window.
    if (!isVisible())
        return;
    const auto step = m_onShow.constFind(page);
    if (step != m_onShow.cend())
        guarded(step.value());
}

// The browser and the mail program start once the window is on screen: a
// start before the window's first paint would delay that paint.
void TForm1::onScreen(std::function<void()> step)
{
    // The step gets a guard of its own because it can run after the guard around the caller has
    // ended. It is moved into the callback so that it outlives this call.
    afterFirstPaint(*this, [step = std::move(step)] { guarded(step); });
}

void TForm1::TabSheet1Show()
{
    rebuildSheet();
}

void TForm1::TabSheet3Show()
{
    Shell::current().open(WebAddresses::friendMail(windowTitle(), WebAddresses::download()));
}

void TForm1::TabSheet6Show()
{
    // The tab's own page is empty; showing it opens the pass window.
    m_windows.fmPrint->openFromMainWindow();
}

void TForm1::printTodayReport(PrintTab& printPage)
{
    // The report is filled by the sheet build; printed before today's sheet
    // was ever built in this run, it would come out as blank pages.
    if (!m_isSheetBuilt)
        Button1Click();
    // The count is read after a possible build, since the same build receives both report pages
    // and m_sheet.
    printPage.printDailyReport(m_windows.fmQuick->page(), m_windows.fmQREP->page(), m_sheet.exerciseCount);
}

void TForm1::Button1Click()
{
    // Set even if the build then fails, so printTodayReport does not try it a second time.
    m_isSheetBuilt = true;
    guarded([&] {
        const BusyCursor busy;
        // The whole day is read before the grid is touched, so a failed read leaves the previous
        // sheet standing.
        const TodaySheet sheet = readTodaySheet(Tdm1::current(), m_storedDay.value_or(Clock::current().today()), WeightUnits::chosen());
        m_windows.fmExercise->setTodayWorkoutID(sheet.todayWorkoutID);
        DailyReport report(m_windows.fmQuick->page(), m_windows.fmQREP->page());
        buildTodaySheet(sheet, m_workoutTab->grid(), report, m_sheet);
    });
}

void TForm1::dbgrd1DblClickCell(int row)
{
    // The list is empty before the first build and after closing, so every row is refused then.
    // With 6 entries rows 0 to 5 pass and row 6 does not.
    if (row < 0 || row >= m_sheet.rowExerciseIDs.size())
        return;
    m_windows.fmExercise->openForExercise(m_sheet.rowExerciseIDs.at(row).toInt(), m_sheet.rowExerciseIDs);
}

void TForm1::changeGoalClick()
{
    // Generation asks for the new goal through the callback, which gets the old goal type, and may
    // hand back a message for the user. The sheet is rebuilt with or without a message.
    guarded([&] {
        const std::optional<QString> message = Generation::changeGoal(
            Tdm1::current(), Clock::current().today(), RandomSource::current(),
            [this](int oldGoalType) { return m_windows.foGoal->chooseNewGoal(oldGoalType); }, Progression::ruleInForce());
        if (message)
            Prompter::current().showMessage(*message);
        // A new goal type (a custom day too): the Intensity menu must act on it.
        if (IntensityLevels::todayGoalType(Tdm1::current(), Clock::current().today()) != m_todayWType)
            showLevelInForce();
        rebuildSheet();
    });
}

void TForm1::changeExercisesClick()
{
    guarded([&] {
        {
            // The inner block ends this busy cursor before the rebuild, which sets its own.
            const BusyCursor busy;
            Generation::changeExercises(Tdm1::current(), Clock::current().today(), RandomSource::current(),
                                         Progression::ruleInForce());
        }
        rebuildSheet();
    });
}

void TForm1::Exit1Click()
{
    // Ends at once: the closing steps do not run.
    QCoreApplication::exit(0);
}

void TForm1::About2Click()
{
    // Returns only after the about pause, during which this window still paints but gets no input.
    m_windows.AboutBox->showAsAboutBox();
}

void TForm1::Disclaimer1Click()
{
    // Returns at once; the dialog's own modality blocks this window until it is closed.
    m_windows.fmDis->show();
}

void TForm1::Help1Click()
{
    // QLocale() is the program's default locale, so the page is picked for that one.
    Shell::current().open(HelpPage::pathFor(QLocale()));
}
