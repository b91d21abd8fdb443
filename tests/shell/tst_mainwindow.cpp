/*
 * Drives the main window with mouse clicks, menu actions and tab changes, and checks what reaches
 * the store, the shell, the prompter and the other windows. A test that needs a workout stores it
 * with addToday(), calls showForm() so that there is a native window to receive events, then acts
 * through clickTab(), clickCell() or clickAt(). Opened addresses and prompts pile up in m_seams,
 * so a test clears them where it wants to compare only what its next step adds. Steps that block,
 * such as a modal window or the about box's pause, are worked by timers started beforehand.
 */
#include "AppWindows.h"
#include "ClickArea.h"
#include "DailyReport.h"
#include "FRMgOAL.h"
#include "PictureLabel.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "TodaySheet.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "fmHCALC.h"
#include "frmAbout.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmQuick.h"
#include "frmYesterday.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Goes both to Seams and to the stored day, so a day from addToday() counts as today's whatever
// the real date is.
const QDate today(2026, 12, 20);
// Expected from the shell at every showing of TabSheet4, the page that is current when the window
// first opens.
const QString interactivePage = QStringLiteral("https://www.brawnquest.example/interactive.html");

// The pages in their order on screen, six in the first row.
const QStringList pageOrder{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet6",
                            "TabSheet7", "TabSheet3", "TabSheet8", "TabSheet9", "TabSheet10"};

// Five body-building exercises of the first muscle-group day, all at weight 1.
const QList<int> fiveExercises{1, 2, 3, 8, 6};

// Notes how many texts the shell had been handed at each paint of a window.
class OpenedAtPaints final : public QObject {
public:
    // The window becomes the parent and so the owner, which is why the tests create one with new
    // and never delete it. The shell is only referred to; it outlives the window because cleanup()
    // resets m_seams last.
    OpenedAtPaints(QWidget& window, const RecordingShell& shell) : QObject(&window), m_shell(shell)
    {
        window.installEventFilter(this);
    }
    // One entry for each paint, in order. The tests read it with value(0, -1), so a window that
    // never painted gives -1 and fails the comparison instead of crashing it.
    QList<qsizetype> counts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A filter sees the event before the window does, so the count is the one that stood when
        // the paint began.
        if (event->type() == QEvent::Paint)
            counts << m_shell.opened.size();
        // Lets the paint go on to the window; true would swallow it and leave the window undrawn.
        return false;
    }

private:
    const RecordingShell& m_shell;
};

}

// Qt Test runs init() and cleanup() around each test, and around each row of a test with data, so
// levelShown() gets a new store for each of its six rows.
class TestMainWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstShowingOpensTheInteractivePage();
    void tabsRunTheirStepEachTimeTheyAreShown();
    void levelShown_data();
    void levelShown();
    void levelChangeStoresAndBannerWaits();
    void sheetBuild();
    void sheetClicks();
    void workoutTabFromHiddenWindow();
    void missingPictureStopsAtItsRow();
    void emptyDayAndChangeExercisesWithoutDay();
    void changeExercisesRedrawsTheSheet();
    void changeGoalAsksTheGoalWindow();
    void intensityAfterGoalChange();
    void menuCommands();
    void aboutPauseDropsInput();
    void picturesWaitForTheirShowing();
    void hiddenWindowsGiveTheirPicturesBack();
    void picturePagesFillTheirTab_data();
    void picturePagesFillTheirTab();
    void closingEndsTheProgram();
    void exitEndsAtOnce();
    void opensMaximized_data();
    void opensMaximized();
    void pulseCountReachesTheHeartRatePage();

private:
    // This and the accessors below reach through m_windows, so they hold only between init() and
    // cleanup().
    TForm1& form() { return *m_windows->Form1; }
    Tdm1& store() { return *m_windows->dm1; }
    WorkoutSheetGrid& grid() { return form().workoutTab().grid(); }
    // Looks the page up by its object name; an unknown name gives null, which the callers do not
    // check.
    QWidget* page(const QString& name) { return form().findChild<QWidget*>(name); }
    void addToday(int goalType, const QList<int>& exercises, int weight = 1);
    void showForm();
    // The point is in the widget's own coordinates.
    void clickAt(QWidget* widget, QPoint point, bool twice = false);
    void clickTab(const QString& pageName);
    void clickCell(int row, int column, bool twice = false);

    // Declared in the order init() builds them, so destruction without cleanup() would also take
    // the windows down first.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<AppWindows> m_windows;
};

void TestMainWindow::init()
{
    // The windows come last because they are opened on the copy's path, which must exist and be
    // set as the program's folder by then.
    m_seams = std::make_unique<Seams>(today);
    m_copy = std::make_unique<ProgramCopy>();
    ProgramFolder::setPath(m_copy->path());
    m_windows = std::make_unique<AppWindows>(m_copy->path());
}

void TestMainWindow::cleanup()
{
    // Reverse of init(). Leaving this to the next init() would build each new object while the old
    // one still stood, since make_unique runs before the assignment drops the old value.
    m_windows.reset();
    m_copy.reset();
    m_seams.reset();
}

void TestMainWindow::addToday(int goalType, const QList<int>& exercises, int weight)
{
    // The last argument is 2 for goal 1 and 5 for every other goal;
    // levelChangeStoresAndBannerWaits() reads that 2 back as the day's Intensity. The returned id
    // ties the exercises to the day.
    const qint64 day = Fixture::addDay(store(), today, goalType, 1, goalType == 1 ? 2 : 5);
    for (int exercise : exercises)
        Fixture::addExercise(store(), day, exercise, weight);
}

void TestMainWindow::showForm()
{
    form().showMainWindow();
    // A failure here returns only from this helper: the test is marked as failed, but its
    // remaining steps still run.
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
}

void TestMainWindow::clickAt(QWidget* widget, QPoint point, bool twice)
{
    // The click goes to the form's native window and Qt finds the widget under the point, as with
    // a real mouse. A widget that is covered or out of view therefore misses the click, which
    // sending it straight to the widget would hide.
    const QPoint at = widget->mapTo(&form(), point);
    if (twice)
        QTest::mouseDClick(form().windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, at);
}

void TestMainWindow::clickTab(const QString& pageName)
{
    QAbstractButton* tab = form().tabs().tabOf(page(pageName));
    clickAt(tab, tab->rect().center());
}

void TestMainWindow::clickCell(int row, int column, bool twice)
{
    // Must come first: visualItemRect() is relative to the scrolled viewport, so the centre of a
    // row out of view would lie outside it and the click would miss.
    grid().scrollToItem(grid().item(row, column));
    clickAt(grid().viewport(), grid().visualItemRect(grid().item(row, column)).center(), twice);
}

void TestMainWindow::firstShowingOpensTheInteractivePage()
{
    QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
    // Installed before the showing, or the first paint would go uncounted.
    const auto* paints = new OpenedAtPaints(form(), m_seams->shell);
    showForm();
    // 546 is two rows of tabs at 28, a page of 471 and the status bar's 19. The menu bar is added
    // from its size hint because its height depends on the style and font.
    QCOMPARE(form().minimumSize(), QSize(792, 546 + form().menuBar()->sizeHint().height()));

    // The browser starts once the window has painted, not before.
    QTRY_COMPARE(m_seams->shell.opened, QStringList{interactivePage});
    // Nothing had been opened when the first paint began.
    QCOMPARE(paints->counts.value(0, -1), 0);
    QCOMPARE(form().tabs().currentPage()->objectName(), QStringLiteral("TabSheet4"));
    QCOMPARE(grid().rowCount(), 0);
    for (int i = 0; i < pageOrder.size(); ++i) {
        QAbstractButton* tab = form().tabs().tabOf(page(pageOrder[i]));
        // Six tabs to a row, each 120 by 28. For example i = 7, TabSheet8, lands at x = 120 * 1
        // and y = 28 * 1, second in the lower row.
        QCOMPARE(QRect(tab->mapTo(form().centralWidget(), QPoint()), tab->size()), QRect(120 * (i % 6), 28 * (i / 6), 120, 28));
    }
    QCOMPARE(form().statusBar()->height(), 19);
    // Compared with the rule itself, as the size of the screen the tests run on is not known;
    // opensMaximized() checks the rule with fixed sizes.
    QCOMPARE(form().isMaximized(), TForm1::opensMaximized(form().screen()->size()));
    QVERIFY(m_seams->prompter.shown.isEmpty());

    // Each showing opens the page once more, after its own paint.
    form().hide();
    // Without this wait showForm() could take the old exposure for the new one and return too
    // early.
    QTRY_VERIFY(!form().windowHandle()->isExposed());
    // A new counter, so that its first entry is the first paint of the second showing. It must
    // read 1: the earlier opening is there, the new one is not yet.
    const auto* secondPaints = new OpenedAtPaints(form(), m_seams->shell);
    showForm();
    QTRY_COMPARE(m_seams->shell.opened, (QStringList{interactivePage, interactivePage}));
    QCOMPARE(secondPaints->counts.value(0, -1), 1);
    // Leaves time for a surplus opening to arrive; the comparison above would already have passed
    // at two.
    QTest::qWait(50);
    QCOMPARE(m_seams->shell.opened.size(), 2);
}

void TestMainWindow::tabsRunTheirStepEachTimeTheyAreShown()
{
    showForm();
    // The first opening comes after the paint, so it has to be in the list before the clicks or
    // the order compared below would be uncertain.
    QTRY_COMPARE(m_seams->shell.opened, QStringList{interactivePage});
    const QString mail = QStringLiteral(
        "mailto:?subject=FREE SOFTWARE - BrawnQuest v2.2&body=A friend has sent you the following link to a revolutionary "
        "free workout software. \r\n\r\nClick here to download:     \r\n https://www.brawnquest.example/download.html");
    clickTab(QStringLiteral("TabSheet3"));
    clickTab(QStringLiteral("TabSheet4"));
    clickTab(QStringLiteral("TabSheet4"));  // already current: nothing new
    clickTab(QStringLiteral("TabSheet3"));
    // The first entry is from the first showing; the four clicks add only three, as the second
    // click on TabSheet4 changes no page.
    QCOMPARE(m_seams->shell.opened, (QStringList{interactivePage, mail, interactivePage, mail}));

    clickTab(QStringLiteral("TabSheet6"));
    // Leaves the pass tab in between, since a second click on the current tab would not count as a
    // showing.
    clickTab(QStringLiteral("TabSheet2"));
    clickTab(QStringLiteral("TabSheet6"));
    QCOMPARE(m_windows->fmPrint->openingsFromMainWindow(), 2);
    QVERIFY(m_windows->fmPrint->isVisible());

    m_seams->shell.opened.clear();
    auto* interactive = page(QStringLiteral("TabSheet4"));
    clickTab(QStringLiteral("TabSheet4"));
    // Coming back to TabSheet4 has just opened its page again; dropping that leaves only the
    // addresses of the two click areas.
    m_seams->shell.opened.clear();
    auto* exercises = interactive->findChild<QWidget*>(QStringLiteral("Image9"));
    auto* forums = interactive->findChild<QWidget*>(QStringLiteral("Image10"));
    QCOMPARE(exercises->size(), QSize(273, 25));
    QCOMPARE(forums->size(), QSize(257, 17));
    clickAt(exercises, exercises->rect().center());
    clickAt(forums, forums->rect().center());
    QCOMPARE(m_seams->shell.opened, (QStringList{"https://www.brawnquest.example/exercises.html", "https://forums.brawnquest.example/"}));
}

void TestMainWindow::levelShown_data()
{
    QTest::addColumn<int>("goalType");      // 0: no day today
    QTest::addColumn<int>("intensityId");   // the goal's CurrentIntensity
    QTest::addColumn<QString>("tabLabel");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("banner");
    // The level ids run three to a goal, (goal - 1) * 3 + level: 1 is level 1 of goal 1, 5 is
    // level 2 of goal 2 and 9 is level 3 of goal 3.
    QTest::newRow("easy") << 1 << 1 << "TAB08" << "Easy1" << "EASYON";
    QTest::newRow("normal") << 2 << 5 << "TAB09" << "intermediate1" << "NORMALON";
    QTest::newRow("advanced") << 3 << 9 << "TAB07" << "Advanced1" << "ADVANCEDON";
    // Id 10 is the row levelShown() adds with IntensityLvl 4, which no menu item stands for, so
    // Easy is shown.
    QTest::newRow("level outside 1..3") << 1 << 10 << "TAB08" << "Easy1" << "EASYON";
    QTest::newRow("custom day: no row") << 4 << 1 << "TAB08" << "Easy1" << "EASYON";
    QTest::newRow("no day today") << 0 << 0 << "TAB08" << "Easy1" << "EASYON";
}

void TestMainWindow::levelShown()
{
    QFETCH(int, goalType);
    QFETCH(int, intensityId);
    QFETCH(QString, tabLabel);
    QFETCH(QString, ticked);
    QFETCH(QString, banner);
    // Lets the odd level row below into the table, which the checks would otherwise be free to
    // refuse.
    store().execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    store().execute(QStringLiteral("INSERT INTO Intensity (ID, WTYPE, IntensityLvl, GroupA, GroupB, Name) VALUES (10, 1, 4, 1, 1, 'Odd')"));
    // Done before the window is shown, because the showing is what reads the level. For goal 4 the
    // level is set as well, yet Easy is expected.
    store().execute(QStringLiteral("UPDATE Totals SET CurrentIntensity = ? WHERE WorkOutID = ?"), {intensityId, goalType});
    // A day without exercises is enough, as only its goal matters here; goal 0 stores no day at
    // all.
    if (goalType)
        addToday(goalType, {});
    showForm();

    QCOMPARE(form().TodayWType(), goalType);
    QCOMPARE(form().tabs().labelName(page(QStringLiteral("TabSheet1"))), tabLabel);
    // Gathers all ticked items, so a second tick left standing fails the test as surely as a
    // missing one.
    QStringList checked;
    for (const char* name : {"Easy1", "intermediate1", "Advanced1"})
        if (form().findChild<QAction*>(QLatin1String(name))->isChecked())
            checked << QLatin1String(name);
    QCOMPARE(checked, QStringList{ticked});
    QCOMPARE(form().workoutTab().levelBannerName(), banner);
}

void TestMainWindow::levelChangeStoresAndBannerWaits()
{
    addToday(1, {1});
    showForm();
    form().findChild<QAction*>(QStringLiteral("Advanced1"))->trigger();

    // 3 is level 3 of goal 1. The tab label and the menu tick follow at once.
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT CurrentIntensity FROM Totals WHERE WorkOutID = 1")).toInt(), 3);
    QCOMPARE(m_seams->prompter.texts(), QStringList{"This change will only be reflected on your next workout"});
    QCOMPARE(form().tabs().labelName(page(QStringLiteral("TabSheet1"))), QStringLiteral("TAB07"));
    QVERIFY(form().findChild<QAction*>(QStringLiteral("Advanced1"))->isChecked());
    QVERIFY(!form().findChild<QAction*>(QStringLiteral("intermediate1"))->isChecked());
    // The banner keeps to today's workout, which was stored with level 2, and the stored day
    // itself is not touched either.
    QCOMPARE(form().workoutTab().levelBannerName(), QStringLiteral("NORMALON"));
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Intensity FROM MyWorkOuts")).toInt(), 2);

    // A new showing reads the goal's level again, and the banner then follows it although today's
    // row still holds 2.
    form().hide();
    showForm();
    QCOMPARE(form().workoutTab().levelBannerName(), QStringLiteral("ADVANCEDON"));
}

void TestMainWindow::sheetBuild()
{
    addToday(1, fiveExercises);
    showForm();
    clickTab(QStringLiteral("TabSheet1"));

    QCOMPARE(grid().rowCount(), 5);
    QCOMPARE(form().SheetExerciseCount(), 5);
    // 8 stands before 6: the rows keep the order in which the exercises were added and are not
    // sorted by id.
    QCOMPARE(form().RowExerciseIDs(), (QStringList{"1", "2", "3", "8", "6"}));
    QCOMPARE(form().RowDescriptions().at(3), QStringLiteral("Tricep Kickback"));
    QCOMPARE(m_windows->fmExercise->TodayWorkoutID(), 1);
    QCOMPARE(grid().item(0, 0)->text(), QStringLiteral("Flat Bench Press"));
    QCOMPARE(grid().item(0, 1)->text(), QStringLiteral("3 Sets of 10 reps each"));
    QCOMPARE(grid().item(0, 2)->text(), QStringLiteral("1 Lbs"));
    QCOMPARE(grid().item(0, 2)->foreground().color(), QColor(Qt::red));
    // Joins the picture name and a mark for the hint into one text per row, so a row with both or
    // with neither would show up. Only the first and last rows carry a picture; the three between
    // carry the hint.
    QStringList column3;
    for (int row = 0; row < 5; ++row)
        column3 << grid().item(row, 3)->data(WorkoutSheetGrid::PictureNameRole).toString() + QLatin1Char('|')
                       + (grid().item(row, 3)->text() == SheetTexts::firstDayHint() ? QStringLiteral("hint") : QString());
    QCOMPARE(column3, (QStringList{"ZESTMARCHSALE|", "|hint", "|hint", "|hint", "LUMENTIDESALE|"}));
    QVERIFY(grid().rowHeight(0) > 72 + 2);  // the picture and the name below it
    // The cell's width less 4 for its margins, with a height of 10000 so that only the width
    // limits the wrapping of the hint.
    const QRect hintRoom(0, 0, grid().columnWidth(3) - 4, 10000);
    const int hintHeight = QFontMetrics(QFont(QStringLiteral("Tahoma"), 8)).boundingRect(hintRoom, Qt::TextWordWrap, SheetTexts::firstDayHint()).height();
    QVERIFY(grid().rowHeight(1) >= hintHeight + 2);

    // Building the sheet fills the report page too, so its pictures have to agree with the first
    // and last rows of the grid.
    const ReportPage1& report = m_windows->fmQuick->page();
    QCOMPARE(report.exerciseSlots[0].picture, QStringLiteral("Flat_Bench_Press_BIG"));
    QCOMPARE(report.topPicture, QStringLiteral("ZESTMARCHSALE"));
    QCOMPARE(report.endPicture, QStringLiteral("LUMENTIDESALE"));
    QCOMPARE(report.endPictureTop, 747);
}

void TestMainWindow::sheetClicks()
{
    addToday(2, {37, 38, 39, 40});
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    // Drops what the showing opened, so that only clicks in the grid are compared.
    m_seams->shell.opened.clear();

    // Row 1 is neither first nor last and has no picture to click, and column 2 holds the weight,
    // so neither click may open anything.
    clickCell(1, 3);
    clickCell(0, 2);
    QVERIFY(m_seams->shell.opened.isEmpty());
    clickCell(3, 3);  // only the hint there
    clickCell(0, 3);
    // One address for each of the clicks on rows 3 and 0, the last and first of the four
    // exercises.
    QCOMPARE(m_seams->shell.opened, (QStringList{"https://shop.brawnquest.example/supplements.html",
                                                 "https://shop.brawnquest.example/supplements.html"}));

    // A double click on a row opens the exercise window for that row, here the third exercise.
    clickCell(2, 1, true);
    QVERIFY(m_windows->fmExercise->isVisible());
    QCOMPARE(m_windows->fmExercise->findChild<QLabel*>(QStringLiteral("lblName"))->text(), form().RowDescriptions().at(2));
}

void TestMainWindow::workoutTabFromHiddenWindow()
{
    // Hidden on the pass tab: only the workout tab's step runs when shown again.
    addToday(1, {1, 2});
    showForm();
    clickTab(QStringLiteral("TabSheet6"));
    // Put away by hand, so that the check below can tell whether the pass window came up again.
    m_windows->fmPrint->hide();
    form().hide();
    // Has to change the page before the old one counts as shown; otherwise the pass tab's step
    // would run and the count below would be 2.
    form().showWorkoutTab();
    QCOMPARE(form().tabs().currentPage()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(m_windows->fmPrint->openingsFromMainWindow(), 1);
    QVERIFY(!m_windows->fmPrint->isVisible());
    QCOMPARE(grid().rowCount(), 2);
}

void TestMainWindow::missingPictureStopsAtItsRow()
{
    addToday(1, {1, 2, 3});
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    QCOMPARE(grid().rowCount(), 3);
    // The picture's name comes from the description, with the space turned into an underscore and
    // _SMALL added, so this one finds no resource.
    store().execute(QStringLiteral("UPDATE Workouts SET Description = 'Imaginary Press' WHERE ID = 2"));
    // Leaves only the prompts of the rebuild that follows.
    m_seams->prompter.clear();

    form().rebuildSheet();
    QCOMPARE(m_seams->prompter.texts(), QStringList{"Resource Imaginary_Press_SMALL not found"});
    // The row before the missing picture stays and the third exercise is not drawn, though its own
    // picture exists. The ids and the count have to agree with the shortened grid.
    QCOMPARE(grid().rowCount(), 1);
    QCOMPARE(form().RowExerciseIDs(), QStringList{"1"});
    QCOMPARE(form().SheetExerciseCount(), 1);
    // The early stop must still turn updates on again, or the grid would stay frozen on screen.
    QVERIFY(grid().updatesEnabled());
    // The slot was filled by the first, complete build; it has to be emptied and not keep the old
    // exercise.
    QCOMPARE(m_windows->fmQuick->page().exerciseSlots[1], ReportSlot{});
}

void TestMainWindow::emptyDayAndChangeExercisesWithoutDay()
{
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    QCOMPARE(grid().rowCount(), 0);
    QCOMPARE(form().SheetExerciseCount(), 0);
    QCOMPARE(m_windows->fmExercise->TodayWorkoutID(), 0);
    // An empty day is no error when the tab is shown; only asking to change its exercises brings a
    // message.
    QVERIFY(m_seams->prompter.shown.isEmpty());

    auto* button = form().findChild<QAbstractButton*>(QStringLiteral("btnChangeExercises"));
    clickAt(button, button->rect().center());
    QCOMPARE(m_seams->prompter.texts(), QStringList{"Did not find exercises for today!"});
}

void TestMainWindow::changeExercisesRedrawsTheSheet()
{
    addToday(1, fiveExercises);
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    auto* button = form().findChild<QAbstractButton*>(QStringLiteral("btnChangeExercises"));
    clickAt(button, button->rect().center());

    const QVariant muscleGroup = Fixture::value(store(), QStringLiteral("SELECT EID FROM MyWorkOuts"));
    QCOMPARE(muscleGroup.toInt(), 2);
    // Read from the store, so the test does not depend on which exercises are picked or how many.
    const int drawn = Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt();
    QCOMPARE(grid().rowCount(), drawn);
    QCOMPARE(form().RowDescriptions().first(),
             Fixture::value(store(), QStringLiteral("SELECT Description FROM vwHistory LIMIT 1")).toString());
}

void TestMainWindow::changeGoalAsksTheGoalWindow()
{
    addToday(1, fiveExercises);
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    // The goal window is modal: pick Weight Loss there once it is up.
    QTimer pick;
    // The click on the button does not return until the goal window closes, so the choice has to
    // come from a timer that runs in that window's event loop. Ticks before the window is up do
    // nothing.
    connect(&pick, &QTimer::timeout, this, [this] {
        auto* weightLoss = m_windows->foGoal->findChild<QWidget*>(QStringLiteral("imgWeightLoss"));
        if (QApplication::activeModalWidget() == m_windows->foGoal)
            QTest::mouseClick(weightLoss, Qt::LeftButton, {}, weightLoss->rect().center());
    });
    pick.start(10);
    auto* button = form().findChild<QAbstractButton*>(QStringLiteral("btnChangeGoal"));
    clickAt(button, button->rect().center());
    pick.stop();

    QCOMPARE(m_seams->prompter.texts(), QStringList{"Goal was successfully changed from Body Building to Weight Loss"});
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Wtype FROM MyWorkOuts")).toInt(), 2);
    // The goal change stores a new set of exercises, and the grid must show as many rows as the
    // store now holds.
    QCOMPARE(grid().rowCount(), Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt());
    QCOMPARE(grid().item(0, 3)->data(WorkoutSheetGrid::PictureNameRole).toString(), QStringLiteral("KELVAPRIMESALE"));
}

// After the goal change the Intensity menu shows and sets Weight Loss's
// level, not Body Building's, as a new showing of the window would.
void TestMainWindow::intensityAfterGoalChange()
{
    addToday(1, fiveExercises);
    // 6 is level 3 of goal 2, while goal 1 is left at level 2. The two differ, so a menu still
    // reading the old goal would be noticed.
    store().execute(QStringLiteral("UPDATE Totals SET CurrentIntensity = 6 WHERE WorkOutID = 2"));
    showForm();
    clickTab(QStringLiteral("TabSheet1"));
    QVERIFY(form().findChild<QAction*>(QStringLiteral("intermediate1"))->isChecked());
    QTimer pick;
    connect(&pick, &QTimer::timeout, this, [this] {
        // Raises the signal directly, as the mouse path is already covered by
        // changeGoalAsksTheGoalWindow().
        if (QApplication::activeModalWidget() == m_windows->foGoal)
            m_windows->foGoal->findChild<ClickArea*>(QStringLiteral("imgWeightLoss"))->clicked();
    });
    pick.start(10);
    form().findChild<QAbstractButton*>(QStringLiteral("btnChangeGoal"))->click();
    pick.stop();

    QCOMPARE(form().TodayWType(), 2);
    QVERIFY(form().findChild<QAction*>(QStringLiteral("Advanced1"))->isChecked());
    QCOMPARE(form().tabs().labelName(page(QStringLiteral("TabSheet1"))), QStringLiteral("TAB07"));
    QCOMPARE(form().workoutTab().levelBannerName(), QStringLiteral("ADVANCEDON"));
    // Gives the level ids of all goals as one text in the order of WorkOutID, so a change written
    // to the wrong goal shows as well.
    const QString levels = QStringLiteral("SELECT group_concat(CurrentIntensity) FROM (SELECT CurrentIntensity FROM Totals ORDER BY WorkOutID)");

    form().findChild<QAction*>(QStringLiteral("Easy1"))->trigger();
    // Easy for goal 2 is (2 - 1) * 3 + 1 = 4, in second place; goal 1 keeps its 2. Advanced below
    // puts the 6 back.
    QCOMPARE(Fixture::value(store(), levels).toString(), QStringLiteral("2,4,8,1"));
    QCOMPARE(form().workoutTab().levelBannerName(), QStringLiteral("ADVANCEDON"));
    form().findChild<QAction*>(QStringLiteral("Advanced1"))->trigger();
    QCOMPARE(Fixture::value(store(), levels).toString(), QStringLiteral("2,6,8,1"));
}

void TestMainWindow::menuCommands()
{
    showForm();
    m_seams->shell.opened.clear();
    form().findChild<QAction*>(QStringLiteral("Help1"))->trigger();
    QCOMPARE(m_seams->shell.opened, QStringList{"help/default.htm"});
    // In a language whose page is shipped, that page.
    QFile(m_copy->file(QStringLiteral("help/default.htm"))).copy(m_copy->file(QStringLiteral("help/default_de.htm")));
    // The default locale belongs to the whole process, so it is kept here and put back before the
    // comparison: a failed check returns at once and would leave German in force for later tests.
    const QLocale language;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form().findChild<QAction*>(QStringLiteral("Help1"))->trigger();
    QLocale::setDefault(language);
    QCOMPARE(m_seams->shell.opened.last(), QStringLiteral("help/default_de.htm"));


    // The disclaimer is modal but does not block: trigger() returns with it still open, so the
    // test has to close it.
    form().findChild<QAction*>(QStringLiteral("Disclaimer1"))->trigger();
    QVERIFY(m_windows->fmDis->isVisible());
    QVERIFY(m_windows->fmDis->isModal());
    QCOMPARE(m_windows->fmDis->windowTitle(), QStringLiteral("Legal Disclaimer"));
    m_windows->fmDis->close();

    // The about box is no sign-up offer; keep the offer out of this test.
    m_windows->AboutBox->markSignUpChecked();
    m_windows->AboutBox->setAboutPause(std::chrono::milliseconds(300));
    bool shownDuringPause = false;
    // Looks in at 100 ms of the 300 ms pause. The reference to the local is sound only because
    // trigger() returns after the pause, not before.
    QTimer::singleShot(100, this, [&] { shownDuringPause = m_windows->AboutBox->isVisible(); });
    form().findChild<QAction*>(QStringLiteral("About2"))->trigger();
    QVERIFY(shownDuringPause);
    QVERIFY(!m_windows->AboutBox->isVisible());
    QVERIFY(form().isVisible());
}

// Clicks and keys during the about box's pause reach nothing, then or later:
// no free pass window, no new day, the store as it was.
void TestMainWindow::aboutPauseDropsInput()
{
    addToday(1, fiveExercises);
    showForm();
    m_windows->AboutBox->markSignUpChecked();
    m_windows->AboutBox->setAboutPause(std::chrono::milliseconds(300));
    // Number of days and sum of their goals in one text: a single day of goal 1 reads 1/1, a
    // second day or another goal changes it.
    const QVariant daysBefore = Fixture::value(store(), QStringLiteral("SELECT COUNT(*) || '/' || SUM(WType) FROM MyWorkOuts"));
    // Fires while trigger() is still inside the pause, the only time at which this input is meant
    // to be lost.
    QTimer::singleShot(100, this, [this] {
        QWindow* aboutBox = m_windows->AboutBox->windowHandle();
        QTest::mouseClick(aboutBox, Qt::LeftButton, {}, QPoint(413 + 66, 338 + 12));
        QTest::mouseClick(aboutBox, Qt::LeftButton, {}, QPoint(558 + 60, 337 + 12));
        QTest::keyClick(aboutBox, Qt::Key_Tab);
        QTest::keyClick(aboutBox, Qt::Key_Return);
    });

    form().findChild<QAction*>(QStringLiteral("About2"))->trigger();
    // Runs the event loop a little longer, so that input merely held back during the pause would
    // now arrive and be caught by the checks below.
    QTest::qWait(50);

    QVERIFY(!m_windows->AboutBox->isVisible());
    QVERIFY(!m_windows->fmPrint->isVisible());
    QVERIFY(!m_windows->foGoal->isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) || '/' || SUM(WType) FROM MyWorkOuts")), daysBefore);
    QCOMPARE(m_seams->prompter.texts(), QStringList());
}

// No window's picture is decoded at start-up; showing the main window
// decodes the Interactive page's, and the pages not shown keep waiting.
void TestMainWindow::picturesWaitForTheirShowing()
{
    // init() has built these windows but shown none. For the goal window the loop finds no picture
    // at all, which is why that case is checked by itself at the end.
    const QList<QWidget*> windows{m_windows->AboutBox, &form(), m_windows->foGoal, m_windows->Form2, m_windows->fmPrint};
    for (QWidget* window : windows) {
        for (const PictureLabel* label : window->findChildren<PictureLabel*>())
            QVERIFY2(!label->isPictureDecoded(), qPrintable(label->pictureName()));
    }
    showForm();
    QVERIFY(form().findChild<PictureLabel*>(QStringLiteral("interactive"))->isPictureDecoded());
    QVERIFY(!form().findChild<PictureLabel*>(QStringLiteral("mailfriend"))->isPictureDecoded());
    // The goal window, never shown, has not even made its picture.
    QVERIFY(!m_windows->foGoal->findChild<PictureLabel*>());
}

// Hidden, the goal window and a page give their decoded pictures (and the
// window its native window) back; shown again, they draw the same.
void TestMainWindow::hiddenWindowsGiveTheirPicturesBack()
{
    TfoGoal& goal = *m_windows->foGoal;
    goal.show();
    const QImage shown = goal.grab().toImage();
    goal.hide();
    // The native window is given back some time after hide(), so this is waited for; the picture
    // is checked once that has happened.
    QTRY_VERIFY(!goal.testAttribute(Qt::WA_WState_Created));
    QVERIFY(!goal.findChild<PictureLabel*>()->isPictureDecoded());
    goal.show();
    // Compared pixel by pixel, so a picture decoded again in another size or place would fail.
    QCOMPARE(goal.grab().toImage(), shown);
    goal.hide();

    showForm();
    const auto* interactive = form().findChild<PictureLabel*>(QStringLiteral("interactive"));
    // Within this test the name means the image and hides the address declared at the top.
    const QImage interactivePage = form().grab().toImage();
    form().tabs().setCurrentPage(form().findChild<QWidget*>(QStringLiteral("TabSheet7")));
    // Checked without waiting: the page gives its picture back as part of the page change.
    QVERIFY(!interactive->isPictureDecoded());
    form().tabs().setCurrentPage(form().findChild<QWidget*>(QStringLiteral("TabSheet4")));
    QVERIFY(interactive->isPictureDecoded());
    QCOMPARE(form().grab().toImage(), interactivePage);
}

void TestMainWindow::picturePagesFillTheirTab_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Interactive") << "TabSheet4" << "interactive";
    QTest::newRow("Email A Friend") << "TabSheet3" << "mailfriend";
}
void TestMainWindow::picturePagesFillTheirTab()
{
    QFETCH(QString, pageName);
    QFETCH(QString, picture);
    showForm();
    clickTab(pageName);
    const auto* label = page(pageName)->findChild<PictureLabel*>(picture);
    QCOMPARE(page(pageName)->size(), QSize(792, 471));
    QCOMPARE(label->geometry(), QRect(QPoint(0, 0), page(pageName)->size()));
    // The picture has exactly the page's size, so it is drawn without scaling and the click areas
    // placed on it stay on their spots.
    QCOMPARE(label->pixmap().size(), QSize(792, 471));
    // bottomRight() is the last pixel inside an area, so one that ends exactly at the page's edge
    // still passes.
    for (const ClickArea* area : label->findChildren<ClickArea*>())
        QVERIFY(QRect(0, 0, 792, 471).contains(area->mapTo(page(pageName), area->rect().bottomRight())));
}

void TestMainWindow::closingEndsTheProgram()
{
    showForm();
    // Closing the main window is announced through the about box's signal, whose argument is the
    // exit code.
    QSignalSpy ended(m_windows->AboutBox, &TAboutBox::programEndWanted);
    form().close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), 0);
}

void TestMainWindow::exitEndsAtOnce()
{
    showForm();
    QSignalSpy ended(m_windows->AboutBox, &TAboutBox::programEndWanted);
    // Queued so that it runs inside exec(): a request to quit made before the event loop starts
    // would have no effect, and exec() would never return.
    QTimer::singleShot(0, this, [this] { form().findChild<QAction*>(QStringLiteral("Exit1"))->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(ended.count(), 0);  // the closing steps do not run
    QVERIFY(form().isVisible());
}

void TestMainWindow::opensMaximized_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("maximized");
    // Only exactly 800 by 600 counts among these rows; one more line of height, or the same size
    // turned on its side, opens at normal size.
    QTest::newRow("800 x 600") << QSize(800, 600) << true;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
    QTest::newRow("800 x 601") << QSize(800, 601) << false;
    QTest::newRow("600 x 800") << QSize(600, 800) << false;
}

void TestMainWindow::opensMaximized()
{
    QFETCH(QSize, screen);
    QFETCH(bool, maximized);
    QCOMPARE(TForm1::opensMaximized(screen), maximized);
}

void TestMainWindow::pulseCountReachesTheHeartRatePage()
{
    showForm();
    clickTab(QStringLiteral("TabSheet10"));
    TForm4& counter = *m_windows->Form4;
    // One millisecond a tick, so the count is over almost at once.
    counter.timer().setInterval(1);
    // The answers are queued before the count starts, because the prompts come while click() below
    // is still blocked.
    m_seams->prompter.questionAnswers << true;
    m_seams->prompter.inputAnswers << QStringLiteral("18");
    // Runs in the counter's own event loop once click() has opened it, and starts the count with
    // the mouse.
    QTimer::singleShot(0, &counter, [&counter] {
        QVERIFY(QTest::qWaitForWindowExposed(&counter));
        QTest::mouseClick(counter.windowHandle(), Qt::LeftButton, {}, QPoint(250, 318));
    });
    // Tied to the counter, so it is dropped along with the window when the test ends sooner.
    QTimer::singleShot(5000, &counter, &QDialog::reject);  // never hang on a stuck count
    page(QStringLiteral("TabSheet10"))->findChild<QAbstractButton*>(QStringLiteral("btnPulse"))->click();
    // The 18 beats entered come out as 72 a minute, four times the count.
    QCOMPARE(page(QStringLiteral("TabSheet10"))->findChild<QLabel*>(QStringLiteral("lblTM"))->text(), QStringLiteral("72"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
