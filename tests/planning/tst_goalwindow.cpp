/*
 * Drives the goal window with real mouse clicks and keys and checks the signals it sends, the rows
 * it stores and the messages it shows. The window has two modes. Opened for a new day, a click on
 * a goal creates the day and a signal tells which window comes next; opened through
 * chooseNewGoal(), it blocks, returns the goal and leaves the store alone. The date and the
 * message prompter come from Seams, which is set up before the store and the window.
 */
#include "ClickArea.h"
#include "FRMgOAL.h"
#include "TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QDate today(2026, 12, 20);

// The middle of each goal's picture, by goal type 1..3, and of the custom link.
const QPoint goalPoints[] = {{}, {173, 148}, {173, 214}, {173, 285}};
// Points are in window coordinates and hold for the present layout; moving a picture or the link
// means changing them here.
const QPoint customLinkPoint(583, 153);

// Goal types index goalPoints directly, which is why its entry 0 is an unused filler. The click
// goes to the native window, so that window has to be exposed first. A failed QVERIFY leaves just
// this helper, not the calling test.
void click(QWidget& window, QPoint point)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

int daysToday(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)}).toInt();
}

}

class tst_GoalWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The window is constructed without a store or a date, so both have to be in place before
        // it.
        m_seams = std::make_unique<Seams>(today);
        m_fresh = std::make_unique<FreshStore>();
        m_window = std::make_unique<TfoGoal>();
        // Only what the actions show counts here.
        m_seams->prompter.clear();
    }
    // Torn down in the reverse order of init(), so the window is gone before the store and the
    // prompter it works with.
    void cleanup()
    {
        m_window.reset();
        m_fresh.reset();
        m_seams.reset();
    }

    void goalStartsTheDay_data();
    void goalStartsTheDay();
    void dayMadeMeanwhileOpensTheMainWindow();
    void closingWithoutAGoal();
    void customLink();
    void storeErrorKeepsTheWindow();
    void changeMode_data();
    void changeMode();
    void unavailableGoalInChangeMode();

private:
    Tdm1& store() { return m_fresh->store(); }
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<FreshStore> m_fresh;
    std::unique_ptr<TfoGoal> m_window;
};

void tst_GoalWindow::goalStartsTheDay_data()
{
    // The signal is held as text so that a row can name it; SIGNAL() produces the form that
    // QSignalSpy takes.
    QTest::addColumn<int>("goalType");
    QTest::addColumn<bool>("laterDayReviewed");
    QTest::addColumn<QByteArray>("expectedSignal");

    QTest::newRow("body building, review next") << 1 << false << QByteArray(SIGNAL(reviewWanted()));
    QTest::newRow("weight loss, review next") << 2 << false << QByteArray(SIGNAL(reviewWanted()));
    QTest::newRow("fitness, a later day already reviewed") << 3 << true << QByteArray(SIGNAL(mainWindowWanted()));
}

void tst_GoalWindow::goalStartsTheDay()
{
    QFETCH(int, goalType);
    QFETCH(bool, laterDayReviewed);
    QFETCH(QByteArray, expectedSignal);
    // A later day with Updated filled in counts as reviewed. The review is then skipped and the
    // main window is asked for directly.
    if (laterDayReviewed) {
        const qint64 later = Fixture::addDay(store(), today.addDays(2), 1, 1);
        store().execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE ID = ?"), {storeDate(today.addDays(3)), later});
    }
    // Both spies are attached before the window opens, so no signal can slip by.
    QSignalSpy expected(m_window.get(), expectedSignal.constData());
    QSignalSpy closedWithoutChoice(m_window.get(), &TfoGoal::closedWithoutChoice);

    m_window->openForNewDay();
    click(*m_window, goalPoints[goalType]);

    QCOMPARE(expected.count(), 1);
    // The window hides itself after a choice, and that must not be reported as closing without
    // one.
    QCOMPARE(closedWithoutChoice.count(), 0);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Wtype FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)}).toInt(), goalType);
    QVERIFY(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt() > 0);
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

void tst_GoalWindow::dayMadeMeanwhileOpensTheMainWindow()
{
    QSignalSpy review(m_window.get(), &TfoGoal::reviewWanted);
    QSignalSpy mainWindow(m_window.get(), &TfoGoal::mainWindowWanted);
    m_window->openForNewDay();
    // The day appears after the window has opened, so the click has to check the store again
    // rather than rely on what held at opening.
    Fixture::addDay(store(), today, 2, 3);

    click(*m_window, goalPoints[1]);

    QCOMPARE(review.count(), 0);
    QCOMPARE(mainWindow.count(), 1);
    QVERIFY(!m_window->isVisible());
    // The day made meanwhile stays as it is: a replaced day would give "1" and a second one a list
    // of two.
    QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT group_concat(Wtype) FROM MyWorkOuts")).toString(), QStringLiteral("2"));
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

void tst_GoalWindow::closingWithoutAGoal()
{
    QSignalSpy closedWithoutChoice(m_window.get(), &TfoGoal::closedWithoutChoice);
    QSignalSpy review(m_window.get(), &TfoGoal::reviewWanted);
    m_window->openForNewDay();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Closing leaves today without a day and reports it through closedWithoutChoice alone.
    m_window->close();

    QCOMPARE(closedWithoutChoice.count(), 1);
    QCOMPARE(review.count(), 0);
    QCOMPARE(daysToday(store()), 0);
}

void tst_GoalWindow::customLink()
{
    QSignalSpy custom(m_window.get(), &TfoGoal::customBuilderWanted);
    m_window->openForNewDay();

    click(*m_window, customLinkPoint);

    QCOMPARE(custom.count(), 1);
    // Opened for a new day, the builder keeps a day that exists by the time it saves.
    QCOMPARE(custom.at(0).at(0).value<CustomWorkout::ExistingDay>(), CustomWorkout::ExistingDay::keep);
    // The link just asks for the builder. The window stays open behind it and stores no day
    // itself.
    QVERIFY(m_window->isVisible());
    QCOMPARE(daysToday(store()), 0);
}

void tst_GoalWindow::storeErrorKeepsTheWindow()
{
    // Lets the drawing of the exercises fail, so the error comes up in the middle of making the
    // day.
    store().execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON WorkoutHistory BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    QSignalSpy review(m_window.get(), &TfoGoal::reviewWanted);
    m_window->openForNewDay();

    click(*m_window, goalPoints[1]);

    QCOMPARE(m_seams->prompter.shown.size(), 1);
    // Compares the beginning only, as the message may carry more text after the store's own.
    QVERIFY(m_seams->prompter.texts().first().startsWith(QStringLiteral("disk is full")));
    QCOMPARE(review.count(), 0);
    QVERIFY(m_window->isVisible());
    // No day without exercises may remain. With the window still open, the user can try again.
    QCOMPARE(daysToday(store()), 0);
}

void tst_GoalWindow::changeMode_data()
{
    QTest::addColumn<int>("oldType");
    QTest::addColumn<QList<int>>("clicks");  // 0 closes the window
    QTest::addColumn<std::optional<int>>("expected");

    // The first click, on the old goal 1, is ignored; the second returns 2. In the last row the
    // click on 3 is ignored as well, and closing gives an empty result. A custom day has no
    // picture of its own, so no goal is blocked.
    QTest::newRow("the old goal does not react") << 1 << QList<int>{1, 2} << std::optional<int>(2);
    QTest::newRow("custom day: every goal reacts") << 4 << QList<int>{3} << std::optional<int>(3);
    QTest::newRow("closed without a choice") << 3 << QList<int>{3, 0} << std::optional<int>();
}

void tst_GoalWindow::changeMode()
{
    QFETCH(int, oldType);
    QFETCH(QList<int>, clicks);
    QFETCH(std::optional<int>, expected);
    Fixture::addDay(store(), today, oldType, 2);
    QSignalSpy closedWithoutChoice(m_window.get(), &TfoGoal::closedWithoutChoice);
    QSignalSpy review(m_window.get(), &TfoGoal::reviewWanted);
    // chooseNewGoal() does not return before the window is done, so the clicks are queued
    // beforehand and run inside its event loop. The captured locals stay alive for that long.
    QTimer::singleShot(0, m_window.get(), [&] {
        for (int goal : clicks) {
            // Checked before every step, which proves that a click on the old goal did not close
            // the window.
            QVERIFY(m_window->isVisible());
            if (goal == 0)
                m_window->close();
            else
                click(*m_window, goalPoints[goal]);
        }
    });

    const std::optional<int> chosen = m_window->chooseNewGoal(oldType);

    QCOMPARE(chosen, expected);
    QVERIFY(!m_window->isVisible());
    // The choice only hands the goal back; the caller changes today.
    QCOMPARE(daysToday(store()), 1);
    // This mode answers by its return value; the signals that lead on from a new day must stay
    // silent.
    QCOMPARE(closedWithoutChoice.count() + review.count(), 0);
    // The old goal is blocked for this one opening and must be available again for the next.
    for (ClickArea* area : m_window->findChildren<ClickArea*>())
        QVERIFY2(area->isAvailable(), qPrintable(area->objectName()));
}

// The old goal takes no focus and is drawn unlike the others; the window
// opens on the first goal that can be chosen.
void tst_GoalWindow::unavailableGoalInChangeMode()
{
    Fixture::addDay(store(), today, 1, 2);
    // Opened in the ordinary mode first, to get a picture of the goal while it can still be
    // chosen.
    m_window->openForNewDay();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* bodyBuilding = m_window->findChild<ClickArea*>(QStringLiteral("imgBodyBuilding"));
    QCOMPARE(QApplication::focusWidget(), bodyBuilding);
    // Moves the focus off the goal before the picture is taken. In change mode it has no focus
    // either, so the two pictures differ by availability and not by a focus mark.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
    const QImage available = m_window->grab(bodyBuilding->geometry()).toImage();
    // Ends the first showing so that the same window can be opened again in the other mode.
    m_window->reject();
    QStringList reached;
    QImage unavailable;
    QTimer::singleShot(0, m_window.get(), [&] {
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        unavailable = m_window->grab(bodyBuilding->geometry()).toImage();
        // Three areas can take the focus, so six steps go round twice and show that the old goal
        // is skipped on the way back to the start too.
        for (int i = 0; i < 6; ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        }
        m_window->close();
    });

    m_window->chooseNewGoal(1);

    QCOMPARE(reached, (QStringList{"imgWeightLoss", "imgFitness", "lblCustom", "imgWeightLoss", "imgFitness", "lblCustom"}));
    QVERIFY(unavailable != available);
}

// Widgets and focus need a full QApplication, unlike the tests that use the guiless main.
QTEST_MAIN(tst_GoalWindow)
#include "tst_goalwindow.moc"
