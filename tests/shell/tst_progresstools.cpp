// The Tools menu's progress windows and the BMI page's saved weight, used
// with the keyboard alone: the calendar of workout days and the body weight.
#include "BodyWeight.h"
#include "ImportedSetFixture.h"
#include "MainWindowDriver.h"
#include "HistoryPage.h"
#include "WeightUnits.h"
#include "frmBodyWeight.h"
#include "frmCalendar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// A Sunday; the weekdays and dates expected below are counted from it.
const QDate today(2026, 12, 20);

// Sends a key where a user's key would go: to the open menu if there is one, otherwise to the
// window with the focus. A window must therefore be active before this is called, which is why the
// tests wait for isActiveWindow() after opening one.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* target = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
    QTest::keyClick(target, key, modifiers);
}

void type(const QString& text)
{
    // toLatin1() turns a character outside Latin-1 into 0, so this suits plain text such as the
    // digits typed here.
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}

// Empty when no widget has the focus, so a lost focus shows up as a failed comparison and not as a
// crash.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// What a screen reader hears of the calendar's current day.
QString currentDayHeard(const CalendarWindow& calendar)
{
    const auto* grid = calendar.findChild<QAbstractItemView*>(QStringLiteral("grdCalendar"));
    return grid->currentIndex().data(Qt::AccessibleTextRole).toString();
}

QString heard(const QWidget& window, const char* label)
{
    // Reads the accessible name and not the visible text; `label` must be the object name of a
    // QLabel inside the window.
    return window.findChild<QLabel*>(QLatin1String(label))->accessibleName();
}

// The Tools menu's command at `position`, reached with Alt+T and the arrows.
void openFromTools(int position)
{
    // The menu opens with its first command current, so position 0 needs no arrow and position 1
    // needs one Down.
    press(Qt::Key_T, Qt::AltModifier);
    for (int i = 0; i < position; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
}

}

// Runs the main window on a fixed day and works it by key presses, checking both what is shown and
// what a screen reader would be given. Each test has its own driver, made in init() and dropped in
// cleanup(). Days are put into the store before the window is shown.
class tst_ProgressTools final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<MainWindowDriver>(today);
    }
    void cleanup() { m_app.reset(); }

    // Days either side of a month's end, a custom one among them: each
    // heard with its state, the streak counted across the boundary, and
    // Enter shows the day on the history tab.
    void calendarByKeyboard()
    {
        // Three reviewed days and an unreviewed today. The streak counts workouts and not calendar
        // days: 30 November and 18 December are both done with no workout between them, which
        // makes 2, and the missed 19 December brings the current streak back to 0.
        reviewedDay(QDate(2026, 11, 30), 4, true);
        reviewedDay(QDate(2026, 12, 18), 1, true);
        reviewedDay(QDate(2026, 12, 19), 1, false);
        m_app->addDay(today, 1, {1});
        QVERIFY(m_app->show());
        openFromTools(0);
        CalendarWindow& calendar = m_app->windows().calendar();
        // A window becomes active some time after it is opened, and keys go to the focused window,
        // so this has to wait.
        QTRY_VERIFY(calendar.isActiveWindow());
        QCOMPARE(focusName(), QStringLiteral("grdCalendar"));
        QCOMPARE(heard(calendar, "lblMonth"), QStringLiteral("Month: December 2026"));
        QCOMPARE(heard(calendar, "lblCurrentStreak"), QStringLiteral("Current streak: 0 days"));
        QCOMPARE(heard(calendar, "lblLongestStreak"), QStringLiteral("Longest streak: 2 days"));
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Sunday 20 December 2026: not reviewed"));
        press(Qt::Key_Left);
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Saturday 19 December 2026: not done"));
        // Page Up keeps the day of the month: 19 December becomes 19 November.
        press(Qt::Key_PageUp);
        QCOMPARE(heard(calendar, "lblMonth"), QStringLiteral("Month: November 2026"));
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Thursday 19 November 2026: no workout"));
        // Two weeks down from 19 November is 3 December, and three days left of that is 30
        // November, so the month's end is crossed both ways.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Monday 30 November 2026: done, custom workout"));
        press(Qt::Key_Right);  // over the month's end
        QCOMPARE(heard(calendar, "lblMonth"), QStringLiteral("Month: December 2026"));
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Tuesday 1 December 2026: no workout"));
        // Goes to January and back; the selected day must still be the 1st of December.
        press(Qt::Key_PageDown);
        press(Qt::Key_PageUp);
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Tuesday 1 December 2026: no workout"));

        // Tab reaches every control and comes back; a day without a workout has nothing to show.
        QVERIFY(!calendar.findChild<QWidget*>(QStringLiteral("btnShowDay"))->isEnabled());
        // Back to 30 November, which has a workout. On a day without one btnShowDay is disabled,
        // and Tab would skip it.
        press(Qt::Key_Left);
        QStringList reached;
        // Four buttons and then the grid again, so five presses make the full round.
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            reached << focusName();
        }
        QCOMPARE(reached, (QStringList{"btnShowDay", "btnClose", "btnPreviousMonth", "btnNextMonth", "grdCalendar"}));
        press(Qt::Key_Right);

        press(Qt::Key_Left);
        press(Qt::Key_Left);  // 29 November, no workout: Enter does nothing
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Sunday 29 November 2026: no workout"));
        press(Qt::Key_Return);
        // The calendar still being active shows that Enter did not go to the history tab.
        QVERIFY(calendar.isActiveWindow());
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        auto* history = m_app->form().findChild<HistoryPage*>();
        QCOMPARE(m_app->form().tabs().currentPage(), history);
        // The tab changes at once, but the main window gets the focus back only later, so this one
        // is waited for.
        QTRY_VERIFY(m_app->form().isActiveWindow());
        const auto* days = history->findChild<QAbstractItemView*>(QStringLiteral("DBAdvStringGrid1"));
        // The row marked in the list and the day the page reports must agree, or the details shown
        // would belong to another day.
        QCOMPARE(days->currentIndex().row(), history->selectedDay());
        QCOMPARE(history->selectedDay(), 0);  // the first day made, 30 November
    }

    // A date with only an imported session is marked and heard as such, and
    // Enter shows that session on the history tab.
    void calendarImportedOnlyDate()
    {
        reviewedDay(QDate(2026, 12, 18), 1, true);
        // No day is added for 19 December, so the imported set is all the calendar has for that
        // date.
        Fixture::addImportedSet(m_app->store(), {.sessionStart = QStringLiteral("2026-12-19 07:30:00"),
                                                 .exercise = QStringLiteral("Flat Bench Press"), .weight = 100, .reps = 8});
        m_app->addDay(today, 1, {1});
        QVERIFY(m_app->show());
        openFromTools(0);
        CalendarWindow& calendar = m_app->windows().calendar();
        QTRY_VERIFY(calendar.isActiveWindow());
        press(Qt::Key_Left);
        QCOMPARE(currentDayHeard(calendar), QStringLiteral("Saturday 19 December 2026: imported workout"));
        const auto* grid = calendar.findChild<QAbstractItemView*>(QStringLiteral("grdCalendar"));
        // The cell holds the day number with the mark for an imported session on a second line.
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("19\nI"));
        // Only 18 December counts; the imported session on the 19th does not make the streak 2.
        QCOMPARE(heard(calendar, "lblLongestStreak"), QStringLiteral("Longest streak: 1 day"));
        press(Qt::Key_Return);
        auto* history = m_app->form().findChild<HistoryPage*>();
        QTRY_COMPARE(m_app->form().tabs().currentPage(), history);
        // Rows count from 0 in date order, with imported sessions placed among the planned days.
        QCOMPARE(history->selectedDay(), 1);  // after 18 December's day
        const auto* days = history->findChild<QAbstractItemView*>(QStringLiteral("DBAdvStringGrid1"));
        QCOMPARE(days->model()->index(1, 1).data().toString(), QStringLiteral("Imported (Strong)"));
    }

    // Saved from the BMI page (refused out of range, as the page refuses),
    // listed newest first in the window, deleted with the Delete key, and
    // in kilograms once they are chosen.
    void bodyWeightByKeyboard()
    {
        QVERIFY(m_app->show());
        m_app->clickTab(QStringLiteral("TabSheet7"));
        QWidget* page = m_app->page(QStringLiteral("TabSheet7"));
        auto* feet = page->findChild<QListWidget*>(QStringLiteral("ft"));
        feet->setFocus();
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        // The arrows only move through the list; Space picks the row. 5 ft and 10 in together give
        // the 70 inches expected in the saved entry.
        press(Qt::Key_Space);  // 5 ft
        press(Qt::Key_Tab);
        for (int i = 0; i < 10; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Space);  // 10 in
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("weight"));
        // Selects the old value so that the typed one replaces it and is not added to it.
        press(Qt::Key_A, Qt::ControlModifier);
        // One pound below the lowest weight that is kept.
        type(QStringLiteral("49"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnSaveWeight"));
        press(Qt::Key_Space);
        QCOMPARE(m_app->prompter().texts(), QStringList{"A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg)."});
        // The refusal must also leave the store empty, not just show its message.
        QCOMPARE(BodyWeight::entries(m_app->store()), QList<BodyWeight::Entry>());

        // An older entry put straight into the store gives the window a second row, so its order
        // can be checked.
        BodyWeight::save(m_app->store(), {today.addDays(-3), 190, 70});
        page->findChild<QWidget*>(QStringLiteral("weight"))->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("185"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        // Drops the refusal from before, so that the next comparison sees only the message about
        // saving.
        m_app->prompter().clear();
        press(Qt::Key_Space);
        QCOMPARE(m_app->prompter().texts(), QStringList{"Today's weight, 185 lbs, was saved."});
        // entries() gives the oldest first, so today's is last, while the window lists it at the
        // top.
        QCOMPARE(BodyWeight::entries(m_app->store()).constLast(), (BodyWeight::Entry{today, 185, 70}));
        // 185 lb at 70 inches gives a BMI of about 26.5, shown as 26: the fraction is dropped, not
        // rounded up.
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblRes"))->text(), QStringLiteral("26"));

        openFromTools(1);
        BodyWeightWindow& window = m_app->windows().bodyWeight();
        QTRY_VERIFY(window.isActiveWindow());
        window.findChild<QWidget*>(QStringLiteral("grdBodyWeights"))->setFocus();
        const auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("grdBodyWeights"));
        QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("185"));
        // The second row is the older entry: 190 lb at 70 inches is about 27.3, shown as 27.
        QCOMPARE(list->model()->index(1, 2).data().toString(), QStringLiteral("27"));
        // The answer has to be queued before the key is pressed, because the question comes up
        // while Delete is being handled.
        m_app->prompter().questionAnswers << true;
        press(Qt::Key_Delete);
        // The top row, today's 185, is the one removed; the entry from three days earlier stays.
        QCOMPARE(window.entries(), (QList<BodyWeight::Entry>{{today.addDays(-3), 190, 70}}));
        QStringList reached;
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            reached << focusName();
        }
        QCOMPARE(reached, (QStringList{"btnDeleteWeight", "btnClose", "grdBodyWeights"}));

        // Kilograms: the open window follows, and the page takes centimetres and kilograms.
        m_app->form().findChild<QAction*>(QStringLiteral("Kilograms1"))->trigger();
        // 190 lb is 86.18 kg, listed with one decimal.
        QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("86.2"));
        const QList<QPointF> weights =
            qobject_cast<QLineSeries*>(window.findChild<QChartView*>()->chart()->series().constFirst())->points();
        QCOMPARE(weights.size(), 1);
        // The chart plots the exact converted value and not the 86.2 of the list, hence the very
        // small tolerance.
        QVERIFY(qAbs(weights.constFirst().y() - 190 * WeightUnits::kilogramsPerPound) < 1e-9);
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("ft"))->isVisibleTo(page));
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("cm"))->isVisibleTo(page));
        window.close();
        // Keys go to whichever window has the focus, so the main window must be active again
        // before typing into its page.
        m_app->form().activateWindow();
        QTRY_VERIFY(m_app->form().isActiveWindow());
        page->findChild<QWidget*>(QStringLiteral("cm"))->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("178"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("kg"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("70"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnSaveWeight"));
        press(Qt::Key_Space);
        // Today's entry is again the last, after the one from three days before.
        const BodyWeight::Entry saved = BodyWeight::entries(m_app->store()).constLast();
        // The store keeps pounds and inches whatever unit is chosen: 70 kg is saved as about 154.3
        // lb and 178 cm as about 70.1 inches, without rounding to whole numbers.
        QCOMPARE(saved.pounds, 70 / WeightUnits::kilogramsPerPound);
        QCOMPARE(saved.inches, 178 / 2.54);
        // 70 kg at 1.78 m is about 22.1.
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblRes"))->text(), QStringLiteral("22"));
    }

private:
    // Adds a day with one exercise and marks it as reviewed, which is what separates "not done"
    // from "not reviewed". `goal` 4 is heard as a custom workout.
    void reviewedDay(QDate day, int goal, bool done)
    {
        const qint64 id = m_app->addDay(day, goal, {1});
        // Both columns are set together, with the review dated the day after the workout. A day
        // that comes from addDay() alone, as today's does, is heard as not reviewed.
        m_app->store().execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = ?, Updated = ? WHERE ID = ?"),
                               {done, storeDate(day.addDays(1)), id});
    }

    std::unique_ptr<MainWindowDriver> m_app;
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(tst_ProgressTools)
#include "tst_progresstools.moc"
