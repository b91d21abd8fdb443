/*
 * Works the main window and the goal window by keys alone and checks where the focus, the current
 * cell or the shown page ends up. Most tests build a ProgramOnSheet, which is the program on a
 * copied folder with one stored day, show a page, and then send keys through Keyboard. Keyboard
 * looks up the receiving window before each key, so keys follow the focus into menus and newly
 * opened windows. The window has to be active before the first key, because the focus queries
 * report nothing useful without an active window.
 */
#include "AppWindows.h"
#include "ClickArea.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "FRMgOAL.h"
#include "frmAbout.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmRecords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Serves as both the program's date and the date of the stored day, so the fixture's day is the
// current one.
const QDate today(2026, 12, 20);

// Keys as the user types them: to the window that has the keyboard.
class Keyboard final {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target(), key, modifiers);
        ++presses;
    }
    // The count comes first: press(2, Qt::Key_Left) presses Left twice, with the receiving window
    // looked up again before the second press.
    void press(int times, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            press(key, modifiers);
    }
    void type(const QString& text)
    {
        for (const QChar c : text) {
            // toLatin1() gives 0 for a character outside Latin-1, so only plain text can be typed
            // this way.
            QTest::keyClick(target(), c.toLatin1());
            ++presses;
        }
    }

    int presses = 0;

private:
    static QWindow* target()
    {
        // An open menu takes the keys although the focus window may still be the one behind it, so
        // a popup comes first.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        QWindow* focused = QGuiApplication::focusWindow();
        // With neither a popup nor a focus window there must be an active window, since
        // activeWindow() is dereferenced here.
        return focused ? focused : QApplication::activeWindow()->windowHandle();
    }
};

// Empty both when nothing has the focus and when the focused widget has no object name, so a
// control needs a name before a test can expect it here.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Today's day with two exercises and a meal.
struct ProgramOnSheet {
    ProgramOnSheet() : seams(today)
    {
        // The path is set before AppWindows is built, so its constructor already runs against the
        // copy and not against another folder.
        ProgramFolder::setPath(copy.path());
        windows = std::make_unique<AppWindows>(copy.path());
        // The returned key ties both exercises to this day.
        const qint64 day = Fixture::addDay(*windows->dm1, today, 1, 1);
        Fixture::addExercise(*windows->dm1, day, 1, 1);
        Fixture::addExercise(*windows->dm1, day, 2, 40);
        windows->dm1->insert(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                            "VALUES (?, 'Apple', 9003, 52, 'LUNCH')"),
                             {storeDate(today)});
    }
    TForm1& form() { return *windows->Form1; }
    QWidget* page(const QString& name) { return form().findChild<QWidget*>(name); }
    // False if either wait times out. Waiting for the first opened page keeps it from arriving
    // late, in the middle of a test that compares the opened list, as titleShortcuts() does.
    bool showPage(const QString& name)
    {
        form().showMainWindow();
        form().tabs().setCurrentPage(page(name));
        // Active, and the first showing's page handed to the browser.
        return QTest::qWaitForWindowActive(&form()) && QTest::qWaitFor([this] { return !seams.shell.opened.isEmpty(); });
    }

    // Members are destroyed in reverse order: the windows go first, while the folder copy and the
    // seams they were built on still exist.
    Seams seams;
    ProgramCopy copy;
    std::unique_ptr<AppWindows> windows;
};

}

class TestKeyboard final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabLeavesEveryGrid_data();
    void tabLeavesEveryGrid();
    void tabKeepsTheSelectedDay();
    void noteBoxPassesTab();
    void calorieChartIsNoTabStop();
    void enterOpensTheExercise_data();
    void enterOpensTheExercise();
    void tabsAreOneStop();
    void menuShortcuts();
    void titleShortcuts_data();
    void titleShortcuts();
    void controlQQuits();
    void goalWindowReadsTheGoalsFirst();
    void tabbingIntoTheSearchEmptiesIt();
};

// From the grid's last cell Tab reaches the next control and Backtab the
// one before; the arrows still move between cells.
void TestKeyboard::tabLeavesEveryGrid_data()
{
    // The columns hold object names. Those ending in "Tab" are given to the page's tab by the test
    // itself.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("sheet") << "TabSheet1" << "dbgrd1" << "btnChangeGoal" << "TabSheet1Tab";
    QTest::newRow("days") << "TabSheet2" << "DBAdvStringGrid1" << "DBMemo1" << "TabSheet2Tab";
    // This grid is the page's last stop, so Tab goes round to the page's tab. The heart-rate zones
    // below do the same.
    QTest::newRow("history exercises") << "TabSheet2" << "DBAdvStringGrid2" << "TabSheet2Tab" << "btnPrint";
    // The food's values come next, each a Tab stop.
    QTest::newRow("foods found") << "TabSheet8" << "grdFood" << "dbeEnerg_Kcal" << "btnRecent";
    QTest::newRow("heart-rate zones") << "TabSheet10" << "grdH" << "TabSheet10Tab" << "btnPulse";
    QTest::newRow("calorie history") << "TabSheet9" << "grdCAL" << "btnPrint" << "TabSheet9Tab";
}

void TestKeyboard::tabLeavesEveryGrid()
{
    QFETCH(QString, page);
    QFETCH(QString, grid);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    ProgramOnSheet program;
    QVERIFY(program.showPage(page));
    // focusName() can report the tab only once it has a name.
    program.form().tabs().tabOf(program.page(page))->setObjectName(page + QStringLiteral("Tab"));
    auto* view = program.form().findChild<QTableView*>(grid);
    QVERIFY(view);
    if (grid == QStringLiteral("grdFood")) {  // every food
        program.form().findChild<QLineEdit*>(QStringLiteral("edtFood"))->clear();
        program.form().findChild<QAbstractButton*>(QStringLiteral("btnFind"))->click();
    }
    // Without a row, the index taken below would be invalid and the check on the current cell
    // would prove nothing.
    QVERIFY(view->model()->rowCount() > 0);
    view->setFocus(Qt::TabFocusReason);
    const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, view->model()->columnCount() - 1);
    // A stock Qt table uses Tab to step between cells, and from the last cell it would wrap to the
    // first instead of leaving the grid.
    view->setCurrentIndex(last);
    Keyboard keys;
    keys.press(Qt::Key_Tab);
    QCOMPARE(focusName(), next);
    // Going back is sent once as Tab with Shift and further down as Backtab with Shift, because a
    // view may see either form and has to treat both alike.
    keys.press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), grid);
    // Leaving and coming back must not move the current cell.
    QCOMPARE(view->currentIndex(), last);
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), previous);
}

// Tabbing through the history never moves to another day.
void TestKeyboard::tabKeepsTheSelectedDay()
{
    ProgramOnSheet program;
    // A second day gives a wrongly handled Tab a row to slip to, and gives Down a row to reach at
    // the end.
    Fixture::addDay(*program.windows->dm1, today.addDays(-1), 1, 4);
    QVERIFY(program.showPage(QStringLiteral("TabSheet2")));
    auto* days = program.form().findChild<QTableView*>(QStringLiteral("DBAdvStringGrid1"));
    days->setFocus(Qt::TabFocusReason);
    Keyboard keys;
    keys.press(Qt::Key_Tab);
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    keys.press(Qt::Key_Tab);
    QCOMPARE(days->currentIndex().row(), 0);
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The arrow still changes the day, so the row stayed at 0 above because Tab leaves it alone
    // and not because the grid is stuck.
    keys.press(Qt::Key_Down);
    QCOMPARE(days->currentIndex().row(), 1);
}

void TestKeyboard::noteBoxPassesTab()
{
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet2")));
    auto* note = program.form().findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1"));
    note->setFocus(Qt::TabFocusReason);
    Keyboard keys;
    keys.type(QStringLiteral("ok"));
    // Ctrl+Tab must neither put a tab character into the note nor leave the box. Plain Tab, next,
    // leaves it.
    keys.press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(note->toPlainText(), QStringLiteral("ok"));
    QCOMPARE(focusName(), QStringLiteral("DBMemo1"));
    keys.press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("btnPrint"));
    // The first press returns from btnPrint to the note, the second goes on to the grid before it.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("DBAdvStringGrid1"));
    QCOMPARE(note->toPlainText(), QStringLiteral("ok"));
}

// The chart only draws the table above it: Tab never stops on it in silence.
void TestKeyboard::calorieChartIsNoTabStop()
{
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet9")));
    // The chart may appear after its page does. It has to exist first, or its absence from the
    // stops would prove nothing.
    QTRY_VERIFY(program.form().findChild<QWidget*>(QStringLiteral("chtCalories")));
    program.form().findChild<QWidget*>(QStringLiteral("grdCAL"))->setFocus(Qt::TabFocusReason);
    Keyboard keys;
    QStringList stops;
    for (int i = 0; i < 8; ++i) {
        keys.press(Qt::Key_Tab);
        stops << focusName();
    }
    QVERIFY2(!stops.contains(QStringLiteral("chtCalories")), qPrintable(stops.join(QLatin1Char(' '))));
}

// Enter and Space on a sheet row open that row's exercise, as a double click does.
void TestKeyboard::enterOpensTheExercise_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Return is the main key and Enter the keypad's. Qt reports them as different keys, so both
    // are tried.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestKeyboard::enterOpensTheExercise()
{
    QFETCH(Qt::Key, key);
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet1")));
    WorkoutSheetGrid& sheet = program.form().workoutTab().grid();
    sheet.setFocus(Qt::TabFocusReason);
    Keyboard keys;
    // Row 1 is chosen so that a window that opened the first row regardless would fail the name
    // check below.
    keys.press(Qt::Key_Down);
    QCOMPARE(sheet.currentRow(), 1);
    keys.press(key);
    TfmExercise& view = *program.windows->fmExercise;
    QVERIFY(view.isVisible());
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblName"))->text(), sheet.item(1, 0)->text());
}

// The tabs are one stop, the current tab focused as the window opens: the
// arrows move along them, Space or Enter shows the focused one's page, and
// Tab reaches the page's content.
void TestKeyboard::tabsAreOneStop()
{
    ProgramOnSheet program;
    // No page is chosen here, unlike in showPage(), so the window shows the page it opens with,
    // TabSheet4.
    program.form().showMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    PictureTabs& tabs = program.form().tabs();
    Keyboard keys;
    QCOMPARE(QApplication::focusWidget(), tabs.tabOf(program.page(QStringLiteral("TabSheet4"))));
    // Two steps left of TabSheet4 is TabSheet1: the tabs do not stand in the order of the numbers
    // in their names.
    keys.press(2, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), tabs.tabOf(program.page(QStringLiteral("TabSheet1"))));
    QCOMPARE(tabs.currentPage()->objectName(), QStringLiteral("TabSheet4"));  // moving the focus shows nothing
    keys.press(Qt::Key_Space);
    QCOMPARE(tabs.currentPage()->objectName(), QStringLiteral("TabSheet1"));
    keys.press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("dbgrd1"));
    // Goes back from the grid to the current tab. End then moves to the last tab, and Return shows
    // its page.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    keys.press(Qt::Key_End);
    keys.press(Qt::Key_Return);
    QCOMPARE(tabs.currentPage()->objectName(), QStringLiteral("TabSheet10"));
}

// Alt and a title's letter open its menu; the titles read as before.
void TestKeyboard::menuShortcuts()
{
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet7")));
    QMenuBar* bar = program.form().menuBar();
    QStringList titles;
    QStringList names;
    // iconText() gives a title without its mnemonic mark. The accessible child is found by
    // position: the title was just appended, so size() - 1 is its index, 0 for "File".
    for (QAction* title : bar->actions()) {
        titles << title->iconText();
        names << QAccessible::queryAccessibleInterface(bar)->child(int(titles.size()) - 1)->text(QAccessible::Name);
    }
    QCOMPARE(titles, (QStringList{"File", "Intensity", "Tools", "About", "Disclaimer", "Help"}));
    QCOMPARE(names, titles);

    Keyboard keys;
    // The number is the title's place in the bar. Disclaimer and Help are left to
    // titleShortcuts(), as they act directly instead of opening a menu.
    for (const auto& [key, menu] : {std::pair{Qt::Key_F, 0}, std::pair{Qt::Key_I, 1}, std::pair{Qt::Key_T, 2}, std::pair{Qt::Key_A, 3}}) {
        keys.press(key, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), bar->actions().at(menu)->menu());
        // The first Escape closes the menu but leaves the bar in keyboard mode; the second ends
        // that, so the next Alt combination starts afresh.
        keys.press(Qt::Key_Escape);
        keys.press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The Tools menu's third command, "Records...", by keys alone.
    keys.press(Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // A menu opened by keys starts on its first command, so two presses of Down reach the third.
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Down);
    keys.press(Qt::Key_Return);
    QTRY_VERIFY(program.windows->records().isVisible());
    program.windows->records().hide();
    const QMenu* file = bar->actions().at(0)->menu();
    QCOMPARE(file->actions().constLast()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    for (const QAction* title : bar->actions()) {
        // A title without a menu contributes an empty list, so nothing is read through a null
        // menu.
        for (const QAction* item : title->menu() ? title->menu()->actions() : QList<QAction*>{})
            QVERIFY2(!item->text().contains(QLatin1Char('&')), qPrintable(item->text()));
    }
}

void TestKeyboard::titleShortcuts_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("isHelp");
    QTest::newRow("Alt+D") << Qt::Key_D << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Alt+H") << Qt::Key_H << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    // Empty modifiers stand for F1 pressed alone.
    QTest::newRow("F1") << Qt::Key_F1 << Qt::KeyboardModifiers() << true;
}

void TestKeyboard::titleShortcuts()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, isHelp);
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet7")));
    // Drops the page opened at the first showing, so that the list then holds only what the key
    // opened.
    program.seams.shell.opened.clear();
    // Queued before the key is sent: a modal dialog runs its own event loop, and press() would not
    // return until something closed it.
    if (!isHelp)  // the disclaimer is modal: look, then close it
        QTimer::singleShot(0, program.windows->fmDis, [&] { program.windows->fmDis->close(); });
    // The dialog is already closed again when press() returns, so its finished signal is noted
    // here; isVisible() alone would miss it.
    bool disclaimerShown = false;
    connect(program.windows->fmDis, &QDialog::finished, this, [&] { disclaimerShown = true; });
    Keyboard keys;
    keys.press(key, modifiers);
    QTRY_COMPARE(program.seams.shell.opened, isHelp ? QStringList{"help/default.htm"} : QStringList{});
    QTRY_COMPARE(disclaimerShown || program.windows->fmDis->isVisible(), !isHelp);
}

void TestKeyboard::controlQQuits()
{
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet7")));
    // The key is queued to arrive once exec() is running, since quitting has an effect only on a
    // running event loop.
    QTimer::singleShot(0, this, [] { Keyboard().press(Qt::Key_Q, Qt::ControlModifier); });
    // Ends the loop with 1 after five seconds, so a shortcut that does nothing fails the
    // comparison instead of hanging the test.
    QTimer::singleShot(5000, this, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The goals are a column on the left; the link beside them comes after.
void TestKeyboard::goalWindowReadsTheGoalsFirst()
{
    Seams seams(today);
    TfoGoal goal;
    goal.openForNewDay();
    QVERIFY(QTest::qWaitForWindowActive(&goal));
    // The window opens on the first goal.
    QStringList order{QApplication::focusWidget()->accessibleName()};
    Keyboard keys;
    // Three goals and one link make four stops, so the fourth Tab comes round to the first goal,
    // and the expected list begins and ends with "Body Building".
    for (int i = 0; i < 4; ++i) {
        keys.press(Qt::Key_Tab);
        order << QApplication::focusWidget()->accessibleName();
    }
    QCOMPARE(order, (QStringList{"Body Building", "Weight Loss", "Fitness", "CLICK HERE  TO CREATE A CUSTOM WORKOUT!!",
                                 "Body Building"}));
}

// Tab, a name and Enter search for the name, as a click into the box and typing do.
void TestKeyboard::tabbingIntoTheSearchEmptiesIt()
{
    ProgramOnSheet program;
    QVERIFY(program.showPage(QStringLiteral("TabSheet8")));
    auto* search = program.form().findChild<QLineEdit*>(QStringLiteral("edtFood"));
    auto* found = program.form().findChild<QTableView*>(QStringLiteral("grdFood"));
    Keyboard keys;
    // The test clears nothing itself: text left in the box would end up beside "apple" and fail
    // the comparison.
    keys.press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("edtFood"));
    keys.type(QStringLiteral("apple"));
    keys.press(Qt::Key_Return);
    QCOMPARE(search->text(), QStringLiteral("apple"));
    QVERIFY(found->model()->rowCount() > 0);
    QVERIFY(found->currentIndex().data().toString().contains(QLatin1String("apple"), Qt::CaseInsensitive));
    // Leaves the box and enters it again by Tab, which must also drop the text of a search already
    // made.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    keys.press(Qt::Key_Tab);
    QCOMPARE(search->text(), QString());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
