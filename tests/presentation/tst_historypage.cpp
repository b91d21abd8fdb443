/*
 * Exercises the history page through its two grids, its note box and its buttons, with notes as
 * the main concern. The upper level is a grid of days; the selected day decides which exercises
 * the second grid shows and which note is in the box. Tests add days to a fresh store, call
 * showPage so that the page reads them, then move about and compare the grids and the NOtes table.
 * A typed note has to reach its own day whenever the focus, the selection or the page itself goes
 * away. The printed history is checked by reading the PDF back.
 */
#include "HistoryPage.h"
#include "ImportedSetFixture.h"
#include "MarkingTranslator.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

// Offset 0 for addDay. Tests expect it in the grid as 01/12/2026, and it lies before the clock's
// date of 20 December.
const QDate firstDay(2026, 12, 1);

}

class TestHistoryPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before and cleanup after every test function, and for every data row too,
    // so no day or note is carried over from one run to the next.
    void init();
    void cleanup();

    void showingReadsEveryDayAndSelectsTheFirst();
    void storedNamesShowTranslated();
    void navigation_data();
    void navigation();
    void noteLeftByClickingIntoAGridIsSavedForItsDay();
    void noteTypedThenAnotherDayPicked();
    void editingAnExistingNoteKeepsItsRow();
    void noteTypedWhenThePageIsClosedIsKept();
    void dayWithoutExercisesKeepsItsOwnNote();
    void daysOfTheSameDateShowTogether();
    void refusedNoteStaysInTheBox();
    void importedSessionIsAReadOnlyEntryOfItsOwn();
    void noDays();
    void printingPrintsEveryDay();

private:
    qint64 addDay(int offset, const QList<int>& exercises, bool isComplete = false);
    void showPage();
    // Triggers the button directly, without mouse events, so the focus stays where it is. A note
    // being typed is then saved because of the button's action, not because the box lost the
    // focus.
    void click(const QString& button) { m_page->findChild<QAbstractButton*>(button)->click(); }
    void typeNote(const QString& text);
    QTableView* days() { return m_page->findChild<QTableView*>(QStringLiteral("DBAdvStringGrid1")); }
    QTableView* exercises() { return m_page->findChild<QTableView*>(QStringLiteral("DBAdvStringGrid2")); }
    QPlainTextEdit* noteBox() { return m_page->findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1")); }
    QString cell(QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }
    // Gives an invalid QVariant when the day has no note row. Tests use that to tell "nothing
    // written" from "an empty note written".
    QVariant storedNote(qint64 day)
    {
        return Fixture::value(m_store->store(), QStringLiteral("SELECT Notes FROM NOtes WHERE WID = ?"), {day});
    }

    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<FreshStore> m_store;
    std::unique_ptr<HistoryPage> m_page;
};

void TestHistoryPage::init()
{
    // The fixed date ends up in the name of the printed file, history-2026-12-20.pdf.
    m_seams = std::make_unique<Seams>(QDate(2026, 12, 20));
    m_store = std::make_unique<FreshStore>();
    // Printed files are written to this folder, which is where the printing tests look for them.
    ProgramFolder::setPath(m_store->folder());
    m_page = std::make_unique<HistoryPage>();
    m_page->resize(784, 459);
}

void TestHistoryPage::cleanup()
{
    // The page goes first because destroying it may still save a note, and for that the store must
    // be open. The seams go last, as both others may use them.
    m_page.reset();
    m_store.reset();
    m_seams.reset();
}

qint64 TestHistoryPage::addDay(int offset, const QList<int>& exerciseIds, bool isComplete)
{
    const qint64 id = Fixture::addDay(m_store->store(), firstDay.addDays(offset), 1, 1);
    m_store->store().execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = ? WHERE ID = ?"), {isComplete, id});
    // The weight is 30 plus the exercise ID, so a cell shows which exercise it belongs to:
    // exercise 2 gives 32.
    for (const int exercise : exerciseIds)
        Fixture::addExercise(m_store->store(), id, exercise, 30 + exercise);
    return id;
}

// The page must be the active window, since saving a note on leaving the box depends on real focus
// changes.
void TestHistoryPage::showPage()
{
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // Showing the widget does not read the days; this call does. It can be repeated to read the
    // store again.
    m_page->TabSheet2Show();
}

void TestHistoryPage::typeNote(const QString& text)
{
    noteBox()->setFocus();
    // Text is added behind what is there: " note" typed onto "First" gives "First note".
    noteBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(noteBox(), text);
}

void TestHistoryPage::showingReadsEveryDayAndSelectsTheFirst()
{
    addDay(0, {1, 2});
    addDay(1, {3}, true);
    m_page->show();
    QVERIFY(!noteBox()->isEnabled());  // until the days are read
    showPage();
    QVERIFY(noteBox()->isEnabled());
    QCOMPARE(days()->model()->rowCount(), 2);
    QCOMPARE(days()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Completed Yesterday's Workout"));
    QCOMPARE(cell(days(), 0, 0), QStringLiteral("01/12/2026"));
    QCOMPARE(cell(days(), 0, 1), QStringLiteral("Body Building"));
    QCOMPARE(cell(days(), 0, 2), QStringLiteral("Normal Bodybuilding"));
    // Only the second day was added as complete. The grid gives that column as a check state and
    // not as text.
    QCOMPARE(days()->model()->index(1, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(exercises()->model()->rowCount(), 2);
    QCOMPARE(cell(exercises(), 1, 1), QStringLiteral("Incline Bench Press"));
    QCOMPARE(cell(exercises(), 1, 4), QStringLiteral("32"));
    QCOMPARE(exercises()->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Days made since: showing again re-reads them and goes back to the first.
    click(QStringLiteral("btnLast"));
    // Added while the last day is selected, so that a page which kept its old position, or its old
    // list of days, would fail the three checks below.
    addDay(2, {4});
    m_page->TabSheet2Show();
    QCOMPARE(days()->model()->rowCount(), 3);
    QCOMPARE(m_page->selectedDay(), 0);
    QCOMPARE(days()->currentIndex().row(), 0);
}

// The page was built in init, before these translators existed. The names must therefore be
// translated when the days are read or shown and not once in the constructor.
void TestHistoryPage::storedNamesShowTranslated()
{
    const MarkingTranslator goals("Goal");
    const MarkingTranslator levels("Intensity");
    const MarkingTranslator exerciseNames("Exercise");
    addDay(0, {2});
    showPage();
    QCOMPARE(cell(days(), 0, 1), QStringLiteral("<Body Building>"));
    QCOMPARE(cell(days(), 0, 2), QStringLiteral("<Normal Bodybuilding>"));
    QCOMPARE(cell(exercises(), 0, 1), QStringLiteral("<Incline Bench Press>"));
    QCOMPARE(cell(exercises(), 0, 2), QStringLiteral("<Normal Bodybuilding>"));
}

// "Previous" on the first day and "next" on the last must stay put: there is no wrapping round and
// no position outside the list.
void TestHistoryPage::navigation_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("selected");
    QTest::newRow("next") << QStringList{"btnNext"} << 1;
    QTest::newRow("previous on the first") << QStringList{"btnPrevious"} << 0;
    QTest::newRow("last") << QStringList{"btnLast"} << 3;
    QTest::newRow("next on the last") << QStringList{"btnLast", "btnNext"} << 3;
    QTest::newRow("last, previous") << QStringList{"btnLast", "btnPrevious"} << 2;
    QTest::newRow("next, next, first") << QStringList{"btnNext", "btnNext", "btnFirst"} << 0;
}

void TestHistoryPage::navigation()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, selected);
    for (int n = 0; n < 4; ++n)
        addDay(n, {n + 1});
    showPage();
    for (const QString& button : buttons)
        click(button);
    QCOMPARE(m_page->selectedDay(), selected);
    QCOMPARE(days()->currentIndex().row(), selected);
    // Every day has a date of its own, so equal dates in the two grids prove that the exercises
    // shown belong to the selected day.
    QCOMPARE(cell(exercises(), 0, 0), cell(days(), selected, 0));
    QCOMPARE(exercises()->model()->rowCount(), 1);
}

void TestHistoryPage::noteLeftByClickingIntoAGridIsSavedForItsDay()
{
    addDay(0, {1});
    const qint64 second = addDay(1, {2, 3});
    showPage();
    click(QStringLiteral("btnNext"));
    typeNote(QStringLiteral("Heavy day"));
    // Moving the focus out of the box is enough to save; no button is pressed and the selected day
    // does not change.
    exercises()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(storedNote(second).toString(), QStringLiteral("Heavy day"));

    // Reading again returns to the first day, whose box must be empty. The note may only come back
    // together with the second day.
    m_page->TabSheet2Show();
    QVERIFY(noteBox()->toPlainText().isEmpty());
    click(QStringLiteral("btnNext"));
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Heavy day"));
}

void TestHistoryPage::noteTypedThenAnotherDayPicked()
{
    const qint64 first = addDay(0, {1});
    const qint64 second = addDay(1, {2});
    showPage();
    typeNote(QStringLiteral("Sore shoulders"));
    click(QStringLiteral("btnNext"));  // the buttons never take the focus
    QVERIFY(noteBox()->hasFocus());
    QCOMPARE(storedNote(first).toString(), QStringLiteral("Sore shoulders"));
    // The note must be saved under the day being left, before the selection moves. Saving it
    // afterwards would write it to the second day.
    QVERIFY(!storedNote(second).isValid());
    QVERIFY(noteBox()->toPlainText().isEmpty());

    // A day picked in the grid, and the tab left, save the same way.
    typeNote(QStringLiteral("Good run"));
    days()->setCurrentIndex(days()->model()->index(0, 0));
    QCOMPARE(storedNote(second).toString(), QStringLiteral("Good run"));
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Sore shoulders"));
    typeNote(QStringLiteral(" again"));
    // Hiding the page stands for leaving the tab. The grid is not touched, so the save must come
    // from the page itself.
    m_page->hide();
    QCOMPARE(storedNote(first).toString(), QStringLiteral("Sore shoulders again"));
}

void TestHistoryPage::editingAnExistingNoteKeepsItsRow()
{
    const qint64 day = addDay(0, {1});
    // Two notes for one day: the page shows the first, and an edit must update that row. The
    // joined text at the end reveals an added row, a lost one or a change to the second.
    m_store->store().execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, 'First'), (?, 'Second')"), {day, day});
    showPage();
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("First"));
    typeNote(QStringLiteral(" note"));
    exercises()->setFocus();
    QCOMPARE(Fixture::value(m_store->store(), QStringLiteral("SELECT group_concat(Notes, '|') FROM NOtes ORDER BY NoteID")).toString(),
             QStringLiteral("First note|Second"));
}

void TestHistoryPage::noteTypedWhenThePageIsClosedIsKept()
{
    const qint64 day = addDay(0, {1});
    showPage();
    typeNote(QStringLiteral("Last words"));
    // Destroys the page while the note box still has the focus and unsaved text, so this is the
    // last chance to write the note.
    m_page.reset();
    QCOMPARE(storedNote(day).toString(), QStringLiteral("Last words"));
}

// With no exercise row to tell which day is meant, the note has to be tied to the selected day
// itself. Otherwise it would be lost or end up with the neighbouring day.
void TestHistoryPage::dayWithoutExercisesKeepsItsOwnNote()
{
    addDay(0, {1});
    const qint64 empty = addDay(1, {});
    showPage();
    click(QStringLiteral("btnNext"));
    QCOMPARE(exercises()->model()->rowCount(), 0);
    QVERIFY(noteBox()->toPlainText().isEmpty());
    typeNote(QStringLiteral("Rest day"));
    click(QStringLiteral("btnFirst"));
    QCOMPARE(storedNote(empty).toString(), QStringLiteral("Rest day"));
    click(QStringLiteral("btnLast"));
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Rest day"));
}

// Two workout days on one date fill the second grid with the exercises of both. The box starts
// with the first row's day, which has no note, so "Evening note" must not show yet.
void TestHistoryPage::daysOfTheSameDateShowTogether()
{
    const qint64 morning = addDay(0, {1});
    const qint64 evening = addDay(0, {2});
    m_store->store().execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, 'Evening note')"), {evening});
    showPage();
    QCOMPARE(exercises()->model()->rowCount(), 2);
    QVERIFY(noteBox()->toPlainText().isEmpty());
    // The note follows the day of the current exercise row.
    exercises()->setCurrentIndex(exercises()->model()->index(1, 0));
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Evening note"));
    typeNote(QStringLiteral("!"));
    // Moving to the other day's row saves the edit under the evening's ID, and the morning must
    // not get a row of its own.
    exercises()->setCurrentIndex(exercises()->model()->index(0, 0));
    QCOMPARE(storedNote(evening).toString(), QStringLiteral("Evening note!"));
    QVERIFY(!storedNote(morning).isValid());
}

void TestHistoryPage::refusedNoteStaysInTheBox()
{
    addDay(0, {1});
    addDay(1, {2});
    // Makes each new note fail inside the database with a known message, while reading the days
    // and notes still works.
    m_store->store().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON NOtes BEGIN SELECT RAISE(ABORT, 'database is full'); END"));
    showPage();
    typeNote(QStringLiteral("Kept"));
    click(QStringLiteral("btnNext"));
    QCOMPARE(m_seams->prompter.shown.size(), 1);
    QVERIFY(m_seams->prompter.shown.first().text.contains(QStringLiteral("database is full")));
    QCOMPARE(m_page->selectedDay(), 0);
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Kept"));
    // The text stays marked as unsaved, so the next attempt to leave the day tries to store it
    // again. The selection must not move, or the text would stand beside a day it does not belong
    // to.
    QVERIFY(noteBox()->document()->isModified());

    // A click on another day leaves the note box and changes the day: one
    // message for the one click, and one again for the next click.
    const QPoint secondDay = days()->visualRect(days()->model()->index(1, 0)).center();
    for (int click = 1; click <= 2; ++click) {
        QCoreApplication::processEvents();  // the user's clicks come one by one
        m_seams->prompter.clear();
        // Item views receive the mouse in their viewport, so the click goes there with the
        // viewport's own coordinates.
        QTest::mouseClick(days()->viewport(), Qt::LeftButton, {}, secondDay);
        QCOMPARE(m_seams->prompter.shown.size(), 1);
        QCOMPARE(m_page->selectedDay(), 0);
        QCOMPARE(days()->currentIndex().row(), 0);
        // The highlight stays on the day whose exercises are shown.
        QCoreApplication::processEvents();
        QCOMPARE(days()->selectionModel()->selectedRows(), QModelIndexList{days()->model()->index(0, 0)});
    }
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Kept"));
}

// A workout day and an imported session of one date are two entries, walked
// with the keys; the session takes no note and prints with the days.
void TestHistoryPage::importedSessionIsAReadOnlyEntryOfItsOwn()
{
    const qint64 planned = addDay(0, {1});
    m_store->store().execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, 'Planned note')"), {planned});
    const QString start = QStringLiteral("2026-12-01 19:16:49");
    // Three sets of one exercise are shown as a single row: "3 x 8", with 62.5 kg and not the
    // lighter first set. 62.5 x 2.2046 = 137.8, which gives 138 lb.
    for (const double kilograms : {60.0, 62.5, 62.5})
        Fixture::addImportedSet(m_store->store(), {.sessionStart = start, .exercise = QStringLiteral("Flat Bench Press"),
                                                   .sourceName = QStringLiteral("Bench Press (Barbell)"), .weight = kilograms,
                                                   .reps = 8, .unit = QStringLiteral("kg")});
    // No exercise name and no weight are given, so the row shows the name from the source and
    // leaves the weight cell empty, not 0.
    Fixture::addImportedSet(m_store->store(), {.sessionStart = start, .sourceName = QStringLiteral("Cable Fly"), .reps = 12});
    showPage();

    QCOMPARE(days()->model()->rowCount(), 2);
    QCOMPARE(cell(days(), 0, 0), QStringLiteral("01/12/2026"));
    QCOMPARE(cell(days(), 0, 1), QStringLiteral("Imported (Strong)"));
    QCOMPARE(cell(days(), 0, 2), QStringLiteral("Evening Workout"));
    QCOMPARE(days()->model()->index(0, 3).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Imported, read-only"));
    QCOMPARE(cell(days(), 1, 1), QStringLiteral("Body Building"));
    QCOMPARE(exercises()->model()->rowCount(), 2);
    QCOMPARE(cell(exercises(), 0, 1), QStringLiteral("Flat Bench Press"));
    QCOMPARE(cell(exercises(), 0, 3), QStringLiteral("3 x 8"));
    QCOMPARE(cell(exercises(), 0, 4), QStringLiteral("138"));  // 62.5 kg in whole pounds
    QCOMPARE(cell(exercises(), 1, 1), QStringLiteral("Cable Fly"));
    QCOMPARE(cell(exercises(), 1, 4), QString());

    // The keys move between the two entries of the date; typing into the session's note box changes nothing.
    days()->setFocus();
    QTest::keyClick(days(), Qt::Key_Down);
    QCOMPARE(m_page->selectedDay(), 1);
    QCOMPARE(noteBox()->toPlainText(), QStringLiteral("Planned note"));
    // The read-only hint belongs to the session alone and must be gone once the ordinary day is
    // selected, then return with the session.
    QVERIFY(noteBox()->placeholderText().isEmpty());
    QTest::keyClick(days(), Qt::Key_Up);
    QCOMPARE(m_page->selectedDay(), 0);
    QVERIFY(noteBox()->isReadOnly());
    QCOMPARE(noteBox()->placeholderText(), QStringLiteral("Imported workouts are read-only: they take no notes."));
    QCOMPARE(noteBox()->accessibleDescription(), noteBox()->placeholderText());
    typeNote(QStringLiteral("Sneaky"));
    days()->setFocus();
    QVERIFY(noteBox()->toPlainText().isEmpty());
    // The single row is the planned day's note inserted above. The typed text reached neither the
    // box nor the table.
    QCOMPARE(Fixture::value(m_store->store(), QStringLiteral("SELECT COUNT(*) FROM NOtes")).toInt(), 1);

    // The unit switched shows the recorded kilograms.
    WeightUnits::choose(WeightUnit::kilograms);
    // The switch alone does not refresh the cells checked here; the page is told to show its
    // weights again.
    m_page->showWeightsInChosenUnit();
    QCOMPARE(cell(exercises(), 0, 4), QStringLiteral("62.5"));

    click(QStringLiteral("btnPrint"));
    QVERIFY(Pdf::text(m_store->folder() + QStringLiteral("/history-2026-12-20.pdf")).contains(QStringLiteral("Imported (Strong)")));
}

// An empty history must survive all four buttons. The selected day is then -1, and the box is
// read-only because there is no day to keep a note for.
void TestHistoryPage::noDays()
{
    showPage();
    for (const char* button : {"btnFirst", "btnPrevious", "btnNext", "btnLast"})
        click(QLatin1String(button));
    QCOMPARE(days()->model()->rowCount(), 0);
    QCOMPARE(exercises()->model()->rowCount(), 0);
    QCOMPARE(m_page->selectedDay(), -1);
    QVERIFY(noteBox()->isReadOnly());
}

void TestHistoryPage::printingPrintsEveryDay()
{
    // 120 days are enough to need several pages. They run from 01/12/2026 to 30/03/2027 and have
    // no exercises, which must not keep a day out of the print.
    for (int n = 0; n < 120; ++n)
        addDay(n, {}, n % 2 == 0);
    showPage();
    click(QStringLiteral("btnPrint"));
    const QString file = m_store->folder() + QStringLiteral("/history-2026-12-20.pdf");
    const int pages = Pdf::pageCount(file);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // Pages count from 1. Title and column header must be repeated on each page and not just
    // printed on the first.
    for (int page = 1; page <= pages; ++page) {
        const QString text = Pdf::pageText(file, page);
        QVERIFY(text.contains(QStringLiteral("Previous Workouts")));
        QVERIFY(text.contains(QStringLiteral("Completed Yesterday's Workout")));
    }
    const QString text = Pdf::text(file);
    // Looks for every single date, so a row dropped at a page break is found and named by its
    // offset.
    for (int n = 0; n < 120; ++n)
        QVERIFY2(text.contains(firstDay.addDays(n).toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(QString::number(n)));
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

QTEST_MAIN(TestHistoryPage)
#include "tst_historypage.moc"
