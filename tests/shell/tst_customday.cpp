/*
 * Plays a user who builds a custom workout day, from the goal window through the builder to the
 * saved day, and compares the store and the visible windows afterwards. The three tests differ in
 * what the store holds at saving time: no day, a day added while the builder was open, or a day
 * whose goal is being changed from the main window. Clicks go through the native window, so they
 * depend on layout and on modal blocking as a real mouse does. Seams, folder copy and windows are
 * made anew for each test.
 */
#include "AppWindows.h"
#include "FRMgOAL.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "frmCustom.h"
#include "frmMain.h"
#include "frmYesterday.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QDate today(2026, 12, 20);
// In the goal window's own coordinates: a click here opens the builder, as buildAndSave then
// requires. Moving the link in the layout means moving this point too.
const QPoint customLinkPoint(583, 153);

// Clicks as a user does, through the window, so a window blocked by a modal
// one would not get the click.
void clickIn(QWidget& window, QWidget& target, QPoint point)
{
    // A failure here leaves this helper but not the test that called it, which runs on and is
    // reported as failed at the end. The wait also ensures that windowHandle() has a native window
    // to give.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.mapTo(&window, point));
}

}

class tst_CustomDay final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newDayFromTheBuilder();
    void dayMadeMeanwhileIsKept();
    void changeGoalToACustomDay();

private:
    Tdm1& store() { return *m_windows->dm1; }
    // In the open builder: moves the named exercises to the custom list and saves.
    void buildAndSave(const QStringList& names);

    // Held by pointer because init and cleanup replace them around each test function, so that no
    // stored day leaks from one test into the next.
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<AppWindows> m_windows;
};

void tst_CustomDay::init()
{
    m_seams = std::make_unique<Seams>(today);
    m_copy = std::make_unique<ProgramCopy>();
    ProgramFolder::setPath(m_copy->path());
    m_windows = std::make_unique<AppWindows>(m_copy->path());
}

void tst_CustomDay::cleanup()
{
    // The reverse of the order in init: the windows go first, while the folder and the seams they
    // were built on still exist.
    m_windows.reset();
    m_copy.reset();
    m_seams.reset();
}

void tst_CustomDay::buildAndSave(const QStringList& names)
{
    TfmCustom& builder = *m_windows->fmCustom;
    QVERIFY(builder.isVisible());
    auto* choice = builder.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    auto* moveRight = builder.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    for (const QString& name : names) {
        // Looked up again for each name, as the click on the move button may have changed the
        // list. With no match value(0) gives null, and the check below stops before anything is
        // saved.
        QListWidgetItem* item = choice->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(name));
        // Without scrolling, the centre of an item further down would lie outside the viewport and
        // the click would miss it.
        choice->scrollToItem(item);
        // visualItemRect is relative to the viewport, so the viewport is the click target and not
        // the list itself.
        clickIn(builder, *choice->viewport(), choice->visualItemRect(item).center());
        clickIn(builder, *moveRight, moveRight->rect().center());
    }
    auto* save = builder.findChild<QAbstractButton*>(QStringLiteral("Button1"));
    clickIn(builder, *save, save->rect().center());
}

void tst_CustomDay::newDayFromTheBuilder()
{
    TfoGoal& goal = *m_windows->foGoal;
    goal.openForNewDay();
    clickIn(goal, goal, customLinkPoint);
    // The goal window stays open behind the builder and closes only after the save, as checked
    // below.
    QVERIFY(goal.isVisible());

    buildAndSave({QStringLiteral("Leg Raises"), QStringLiteral("Standing Curl")});

    QVERIFY(!m_windows->fmCustom->isVisible());
    QVERIFY(!goal.isVisible());
    // The review finds nothing to ask and hands over to the main window.
    QTRY_VERIFY(m_windows->Form1->isVisible());
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE WorkOutDate = ? AND Wtype = 4"),
                            {storeDate(today)}).toInt(), 1);
    // Day id 1 relies on the fresh copy holding no earlier day. The expected numbers are not
    // sorted, 27 before 14, so the order within the day is checked as well as its content.
    QCOMPARE(Fixture::exercisesOfDay(store(), 1), (QList<int>{27, 14}));
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

// The start screen found no day, but one was made before the builder saved.
void tst_CustomDay::dayMadeMeanwhileIsKept()
{
    TfoGoal& goal = *m_windows->foGoal;
    // Attached before the window opens, so that the zero count at the end covers the whole course
    // of the test.
    QSignalSpy review(&goal, &TfoGoal::reviewWanted);
    goal.openForNewDay();
    clickIn(goal, goal, customLinkPoint);
    // Has to come after the builder is opened: the day must be absent when the goal window starts
    // and present when the builder saves.
    const qint64 day = Fixture::addDay(store(), today, 2, 3);
    Fixture::addExercise(store(), day, 46, 1);

    buildAndSave({QStringLiteral("Leg Raises")});

    QVERIFY(!goal.isVisible());
    QTRY_VERIFY(m_windows->Form1->isVisible());
    QCOMPARE(review.count(), 0);
    // Joins the types of all stored days, so "2" proves both that there is a single day and that
    // its type is unchanged. An added custom day would give a text such as "2,4".
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT group_concat(Wtype) FROM MyWorkOuts")).toString(), QStringLiteral("2"));
    QCOMPARE(Fixture::exercisesOfDay(store(), day), QList<int>{46});
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

void tst_CustomDay::changeGoalToACustomDay()
{
    const qint64 day = Fixture::addDay(store(), today, 1, 1);
    for (int exercise : {1, 2, 3, 8, 6})
        Fixture::addExercise(store(), day, exercise, 1);
    TForm1& form = *m_windows->Form1;
    form.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showWorkoutTab();
    // Drops anything prompted while the window opened, so that the check on texts() below concerns
    // the goal change alone.
    m_seams->prompter.clear();
    // The goal window is modal: open the builder from it and save there.
    TfoGoal& goal = *m_windows->foGoal;
    bool saved = false;
    QTimer poll;
    // The click on btnChangeGoal does not return until the modal goal window closes, so the steps
    // inside it have to run from a timer that fires in that window's event loop.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (saved || QApplication::activeModalWidget() != &goal)
            return;
        // Set before the clicks, because they process events while waiting for exposure: the timer
        // can fire again in the middle, and the flag turns that call away.
        saved = true;
        clickIn(goal, goal, customLinkPoint);
        buildAndSave({QStringLiteral("Machine Crunches"), QStringLiteral("Flat Bench Press")});
        // A builder that the modal window blocks saved nothing; end the wait all the same.
        if (goal.isVisible()) {
            saved = false;
            // Closing the window lets the blocked click return, so a failure shows up at
            // QVERIFY(saved) and not as a hanging test.
            goal.close();
        }
    });
    poll.start(10);
    auto* changeGoal = form.findChild<QAbstractButton*>(QStringLiteral("btnChangeGoal"));
    clickIn(form, *changeGoal, changeGoal->rect().center());
    poll.stop();

    QVERIFY(saved);
    QVERIFY(!goal.isVisible());
    // Quietly: no goal-change message, no redraw, and still one day today.
    QCOMPARE(m_seams->prompter.texts(), QStringList{});
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 1);
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Wtype FROM MyWorkOuts")).toInt(), 4);
    QCOMPARE(form.TodayWType(), 4);
    QCOMPARE(form.RowDescriptions(), (QStringList{"Machine Crunches", "Flat Bench Press"}));
    // Two rows, not the five exercises stored at the start: the old list was replaced, not added
    // to.
    QCOMPARE(form.workoutTab().grid().rowCount(), 2);
    QVERIFY(!m_windows->Form2->isVisible());
}

QTEST_MAIN(tst_CustomDay)
#include "tst_customday.moc"
