/*
 * Plays one user's day twice, on two fresh copies of the program, once by keys and once by mouse,
 * and compares the rows the two left in the store. Both versions go through the same windows in
 * the same order, as a window opens only after the step before it, so a step changed in one needs
 * its match in the other. The steps return false through stopped() because QVERIFY cannot be used
 * in a function that returns a value. The test itself then fails on that result.
 */
#include "AppWindows.h"
#include "ClickArea.h"
#include "BmiChartGrid.h"
#include "PictureTabs.h"
#include "WebAddresses.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"
#include "FRMgOAL.h"
#include "frmAbout.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmYesterday.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

const QDate today(2026, 12, 20);
// Both days type this text and the test looks for it at the end of the stored note. It has to stay
// within Latin-1, because Keyboard::type() converts it so.
const QString note = QStringLiteral("Felt strong");

// The whole program on a copy of the shipped folder, yesterday's workout
// waiting for its review, the start screen up.
class Program final {
public:
    Program() : m_seams(today)
    {
        ProgramFolder::setPath(m_copy.path());
        m_windows = std::make_unique<AppWindows>(m_copy.path());
        // The day before is stored before the start screen shows, so that the review window comes
        // up on the way to the main window.
        const qint64 yesterday = Fixture::addDay(store(), today.addDays(-1), 1, 4);
        for (const int exercise : {1, 2, 3})
            Fixture::addExercise(store(), yesterday, exercise, 30);
        m_windows->AboutBox->markSignUpChecked();
        m_windows->AboutBox->showStartScreen();
    }
    Q_DISABLE_COPY_MOVE(Program)

    AppWindows& windows() { return *m_windows; }
    Tdm1& store() { return *m_windows->dm1; }
    const QStringList& opened() const { return m_seams.shell.opened; }
    TForm1& form() { return *m_windows->Form1; }
    template <typename Widget = QWidget>
    Widget* control(const QString& name) { return form().findChild<Widget*>(name); }

    // What the day stored, row by row.
    QStringList stored()
    {
        // A line reads like "CalCounter:1|2026-12-20|...": the table's name lets the test filter
        // by table, and NULL is spelled out to keep it apart from an empty string. Sorting by the
        // first column gives both days the same row order, so the lists can be compared line by
        // line.
        QStringList lines;
        for (const char* table : {"MyWorkOuts", "Workouts", "WorkoutHistory", "Totals", "NOtes", "CalCounter"}) {
            for (const QSqlRecord& row : store().select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)))) {
                QStringList values;
                for (int i = 0; i < row.count(); ++i)
                    values << (row.isNull(i) ? QStringLiteral("NULL") : row.value(i).toString());
                lines << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return lines;
    }

private:
    // Destroyed last, after the windows and the folder copy, as members go in reverse order.
    Seams m_seams;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
};

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Keys to the window that has the keyboard, counted.
class Keyboard final {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target(), key, modifiers);
        ++presses;
    }
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QTest::keyClick(target(), c.toLatin1());
            ++presses;
        }
    }
    // Tab (or Backtab) until the control `name` has the focus.
    bool tabTo(const QString& name, bool forward = true)
    {
        // The focus is checked before a key is sent, so a control that already has it costs no
        // press. The limit of 30 ends the search for a control that Tab never reaches, and the
        // result is then false.
        for (int i = 0; i < 30 && focusName() != name; ++i)
            forward ? press(Qt::Key_Tab) : press(Qt::Key_Backtab, Qt::ShiftModifier);
        return focusName() == name;
    }

    // Shift+Tab back to the page tabs, then the arrows to page `index` (0 the
    // first), which Space shows.
    bool showPage(PictureTabs& tabs, int index)
    {
        // Works from any control on the page, within 40 presses, because the tabs are a stop in
        // the same focus chain.
        for (int i = 0; i < 40 && !isTab(tabs, QApplication::focusWidget()); ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        if (!isTab(tabs, QApplication::focusWidget()))
            return false;
        // Home makes the count independent of the tab it starts from: index 5 is five steps right
        // of the first. True means only that the keys were sent, so callers check the page by
        // tabbing to one of its controls or waiting for its window.
        press(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Space);
        return true;
    }
    // The arrow `key` until the grid's current cell no longer moves.
    void moveToEnd(const QAbstractItemView& grid, Qt::Key key)
    {
        // Stops at the first press that moves nothing, so the edge costs one press more: from the
        // top of three rows, Down is pressed three times. The grid is only read here and must
        // already have the focus, as the keys go to the focused window.
        QModelIndex before;
        do {
            before = grid.currentIndex();
            press(key);
        } while (grid.currentIndex() != before);
    }

    int presses = 0;

private:
    static bool isTab(PictureTabs& tabs, QWidget* widget)
    {
        // Only the current page's tab counts, since that is where Backtab enters the row of tabs.
        return widget && widget == tabs.tabOf(tabs.currentPage());
    }

    static QWindow* target()
    {
        // Looked up for each key, so keys follow from one window to the next. An active window is
        // needed when none has the focus.
        QWindow* focused = QGuiApplication::focusWindow();
        return focused ? focused : QApplication::activeWindow()->windowHandle();
    }
};

// A user's clicks on whatever window `widget` is in, delivered to the child under the point.
void clickAt(QWidget* widget, QPoint point, bool twice = false)
{
    QWidget* window = widget->window();
    // The point is relative to the widget. Cell rectangles of an item view are relative to its
    // viewport, so callers pass the viewport and not the view.
    const QPoint at = widget->mapTo(window, point);
    if (twice)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void click(QWidget* widget, bool twice = false)
{
    clickAt(widget, widget->rect().center(), twice);
}

// Where a day could not go on, and what had the keyboard then.
bool stopped(int line)
{
    // Logs the place and the focus, then returns false, so a step can report and leave in one
    // statement.
    qWarning("stopped at line %d, focus on \"%s\" in \"%s\"", line, qPrintable(focusName()),
             QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "");
    return false;
}

bool isActive(QWidget* window)
{
    // Waits for the window to become active, up to Qt's time limit, so it also holds the next key
    // or click back until the window can take it.
    return QTest::qWaitForWindowActive(window);
}

}

class TestKeyboardDay final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyboardDayStoresWhatTheMouseDayStores();

private:
    bool keyboardDay(Program& program, Keyboard& keys);
    bool keyboardExtras(Program& program, Keyboard& keys);
    bool mouseDay(Program& program);
};

// Start screen, goal, review, a first weight, a note and a meal: with the
// keys alone, and with the mouse. The keys then also go through the BMI
// chart, open the sheet's offer and print the free pass.
void TestKeyboardDay::keyboardDayStoresWhatTheMouseDayStores()
{
    QStringList byKeyboard;
    // Lives outside the block so that its count outlasts the program it was used on.
    Keyboard keys;
    {
        // The block ends this program before the second one starts. Both set the one program
        // folder of the process, so they must not live at the same time.
        Program program;
        QVERIFY(keyboardDay(program, keys));
        byKeyboard = program.stored();
    }
    QStringList byMouse;
    {
        Program program;
        QVERIFY(mouseDay(program));
        byMouse = program.stored();
    }
    qInfo("the keyboard-only day took %d key presses", keys.presses);
    // The note, a 150 g portion of the first food found, the first weight.
    QVERIFY(byKeyboard.filter(QStringLiteral("NOtes:")).constFirst().endsWith(note));
    // The stored figure is for the portion: 76.5 for 150 g comes to 51 for 100 g.
    QCOMPARE(byKeyboard.filter(QStringLiteral("CalCounter:")),
             QStringList{"CalCounter:1|2026-12-20|Babyfood, apples, dices, toddler|3115|76.5|BREAKFAST"});
    QVERIFY(byKeyboard.filter(QStringLiteral("Workouts:1|Flat Bench Press|10|60|")).size() == 1);
    // Comes after the checks on single rows, because two days that had both stored nothing would
    // be equal too.
    QCOMPARE(byKeyboard, byMouse);
}

bool TestKeyboardDay::keyboardDay(Program& program, Keyboard& keys)
{
    AppWindows& windows = program.windows();
    if (!isActive(windows.AboutBox) || !keys.tabTo(QStringLiteral("imgStart")))
        return stopped(175);
    keys.press(Qt::Key_Return);
    if (!isActive(windows.foGoal) || !keys.tabTo(QStringLiteral("imgBodyBuilding")))
        return stopped(178);
    keys.press(Qt::Key_Return);
    if (!isActive(windows.Form2) || !keys.tabTo(QStringLiteral("YesArea")))
        return stopped(181);
    keys.press(Qt::Key_Return);

    // The main window opens on its Interactive tab, the tab focused.
    PictureTabs& tabs = program.form().tabs();
    if (!isActive(&program.form()))
        return stopped(187);
    // Home goes to the first tab, TabSheet1, whatever page the window opened on, and Space shows
    // it.
    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_Space);
    if (!keys.tabTo(QStringLiteral("dbgrd1")))
        return stopped(191);
    keys.press(Qt::Key_Return);
    if (!isActive(windows.fmExercise) || !keys.tabTo(QStringLiteral("spnWeight")))
        return stopped(194);
    // Nothing is selected by hand here, unlike in mouseDay(): typing after tabbing in has to
    // replace the shown weight, or the stored row would not hold 60.
    keys.type(QStringLiteral("60"));
    keys.press(Qt::Key_Return);
    // Return in the weight field has to save and close the window, where the mouse day clicks
    // BitBtn2.
    if (windows.fmExercise->isVisible() || !isActive(&program.form()))
        return stopped(198);

    // One step back from the grid is the current tab, from which Right moves to the next page's
    // tab.
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    if (QApplication::focusWidget() != tabs.tabOf(program.control(QStringLiteral("TabSheet1"))))
        return stopped(202);
    keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Space);
    if (!keys.tabTo(QStringLiteral("DBMemo1")))
        return stopped(206);
    keys.type(note);

    // Goes backwards, as the grid comes before the note. One more Backtab then reaches the tab.
    if (!keys.tabTo(QStringLiteral("DBAdvStringGrid1"), false))
        return stopped(210);
    keys.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // From TabSheet2's tab at index 1, six steps lead to index 7, which is TabSheet8.
    for (int i = 0; i < 6; ++i)
        keys.press(Qt::Key_Right);
    keys.press(Qt::Key_Space);
    if (tabs.currentPage()->objectName() != QStringLiteral("TabSheet8") || !keys.tabTo(QStringLiteral("edtFood")))
        return stopped(216);
    keys.type(QStringLiteral("apple"));
    keys.press(Qt::Key_Return);
    if (!keys.tabTo(QStringLiteral("cbxPortion")))
        return stopped(220);
    keys.type(QStringLiteral("150"));
    if (!keys.tabTo(QStringLiteral("btnAddBreak")))
        return stopped(223);
    keys.press(Qt::Key_Space);
    // btnSave comes before btnAddBreak in the Tab order, so the search goes backwards.
    if (!keys.tabTo(QStringLiteral("btnSave"), false))
        return stopped(226);
    keys.press(Qt::Key_Space);
    // The mouse day has no match for these extras, so anything they stored in the compared tables
    // would fail the final comparison.
    return keyboardExtras(program, keys);
}

// The BMI chart to its last row and column, the sheet's offer, the free pass
// printed: what changes no store.
bool TestKeyboardDay::keyboardExtras(Program& program, Keyboard& keys)
{
    PictureTabs& tabs = program.form().tabs();
    if (!keys.showPage(tabs, 5) || !keys.tabTo(QStringLiteral("grdMain")))
        return stopped(__LINE__);
    auto* chart = program.control<BmiChartGrid>(QStringLiteral("grdMain"));
    keys.moveToEnd(*chart, Qt::Key_Down);
    keys.moveToEnd(*chart, Qt::Key_Right);
    // The last index is taken from the model, so the check follows the chart's size.
    const QAbstractItemModel& cells = *chart->model();
    if (chart->currentIndex() != cells.index(cells.rowCount() - 1, cells.columnCount() - 1))
        return stopped(__LINE__);

    if (!keys.showPage(tabs, 0) || !keys.tabTo(QStringLiteral("dbgrd1")))
        return stopped(__LINE__);
    // Starts from the first cell, then moves to the last column, where Return opens the offer
    // instead of the row's exercise.
    keys.press(Qt::Key_Home, Qt::ControlModifier);
    keys.moveToEnd(*program.control<QAbstractItemView>(QStringLiteral("dbgrd1")), Qt::Key_Right);
    // The list already holds addresses opened earlier. Comparing only what follows this count
    // shows that the key opened exactly one, the shop.
    const qsizetype openedBefore = program.opened().size();
    keys.press(Qt::Key_Return);
    if (program.opened().mid(openedBefore) != QStringList{WebAddresses::shop()})
        return stopped(__LINE__);

    TfmPrint& pass = *program.windows().fmPrint;
    // Showing this page opens the pass in a window of its own, so the test waits for that window
    // before tabbing, and the keys then go there.
    if (!keys.showPage(tabs, 4) || !isActive(&pass) || !keys.tabTo(QStringLiteral("Image4")))
        return stopped(__LINE__);
    keys.press(Qt::Key_Return);
    if (!pass.findChild<QLabel*>(QStringLiteral("lblPrintResult"))->text().startsWith(QStringLiteral("No printer found: saved")))
        return stopped(__LINE__);
    return true;
}

bool TestKeyboardDay::mouseDay(Program& program)
{
    AppWindows& windows = program.windows();
    if (!isActive(windows.AboutBox))
        return stopped(235);
    click(windows.AboutBox->findChild<QWidget*>(QStringLiteral("imgStart")));
    if (!isActive(windows.foGoal))
        return stopped(238);
    click(windows.foGoal->findChild<QWidget*>(QStringLiteral("imgBodyBuilding")));
    if (!isActive(windows.Form2))
        return stopped(241);
    click(windows.Form2->findChild<QWidget*>(QStringLiteral("YesArea")));
    if (!isActive(&program.form()))
        return stopped(244);

    PictureTabs& tabs = program.form().tabs();
    // A click both selects the tab and shows its page, where the keys need an arrow and then
    // Space.
    click(tabs.tabOf(program.control(QStringLiteral("TabSheet1"))));
    WorkoutSheetGrid& sheet = program.form().workoutTab().grid();
    // A double click on the first row's first cell stands for Return on dbgrd1 in the keyboard
    // day.
    clickAt(sheet.viewport(), sheet.visualItemRect(sheet.item(0, 0)).center(), true);
    if (!isActive(windows.fmExercise))
        return stopped(251);
    // The editable text of a spin box is a line edit inside it, and that is what gets clicked and
    // typed into.
    auto* weight = windows.fmExercise->findChild<QAbstractSpinBox*>(QStringLiteral("spnWeight"))->findChild<QLineEdit*>();
    click(weight);
    QTest::keyClick(weight, Qt::Key_A, Qt::ControlModifier);  // the shown weight, to type over
    QTest::keyClicks(weight, QStringLiteral("60"));
    click(windows.fmExercise->findChild<QWidget*>(QStringLiteral("BitBtn2")));
    if (windows.fmExercise->isVisible() || !isActive(&program.form()))
        return stopped(257);

    click(tabs.tabOf(program.control(QStringLiteral("TabSheet2"))));
    auto* noteBox = program.control<QPlainTextEdit>(QStringLiteral("DBMemo1"));
    click(noteBox);
    QTest::keyClicks(noteBox, note);

    click(tabs.tabOf(program.control(QStringLiteral("TabSheet8"))));
    auto* search = program.control<QLineEdit>(QStringLiteral("edtFood"));
    click(search);
    QTest::keyClicks(search, QStringLiteral("apple"));
    click(program.control(QStringLiteral("btnFind")));
    auto* found = program.control<QTableView>(QStringLiteral("grdFood"));
    // Clicks the row the search made current, so the food is the one the keyboard day adds without
    // choosing a row.
    clickAt(found->viewport(), found->visualRect(found->currentIndex()).center());
    QLineEdit* portion = program.control<QComboBox>(QStringLiteral("cbxPortion"))->lineEdit();
    // Without the selection, 150 would be added to the shown portion instead of replacing it.
    click(portion, true);  // selects the shown portion
    QTest::keyClicks(portion, QStringLiteral("150"));
    click(program.control(QStringLiteral("btnAddBreak")));
    click(program.control(QStringLiteral("btnSave")));
    return true;
}

QTEST_MAIN(TestKeyboardDay)
#include "tst_keyboardday.moc"
