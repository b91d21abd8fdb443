/*
 * Drives the program by keyboard and checks where the focus goes: which control a window opens on,
 * the order Tab follows, the row a grid returns to, and whether the place can be seen. Each test
 * builds its own program and, except for the window-opening test, brings a main-window page up
 * through showPage. Key presses go to the window that has the focus at that moment, so a test must
 * wait for a window to become active before the next key. A handler installed for the whole run
 * collects misplaced focus events in falseFocus, which a test clears just before the key it
 * examines.
 */
#include "MainWindowDriver.h"
#include "FRMgOAL.h"
#include "WorkoutSheetGrid.h"
#include "fmHCALC.h"
#include "frmAbout.h"
#include "frmExercise.h"
#include "frmPrint.h"
#include "frmRegWeb.h"
#include "frmSplash.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace {

// Used both as the program's date and as the date of the stored day, so that the day counts as
// today's.
const QDate today(2026, 12, 20);

// Focus events sent for an object that did not have the keyboard.
QStringList falseFocus;

// Qt takes a plain function pointer here, which cannot carry state, hence the list at file level.
// The comparison is made as the event arrives, so focus that moves later does not excuse it.
void recordFalseFocus(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && event->object() != QApplication::focusWidget())
        falseFocus << event->object()->objectName();
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    // Empty both when nothing has the focus and when the focused widget has no object name.
    return focus ? focus->objectName() : QString();
}

void press(Qt::Key key)
{
    // Sent to the window, which passes the key on to its focused widget, so the key lands where a
    // user's would.
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

// The contrast ratio of two colours, as the usual readability guidelines count it.
double contrast(QColor a, QColor b)
{
    // Each channel is made linear and then weighted. The weights add up to 1, so white gives 1 and
    // black gives 0.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant. Equal
    // colours give 1, and black on white gives 1.05 / 0.05 = 21, the highest value possible.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The main window up and active on today's day of three exercises, `page` the current one.
QWidget* showPage(MainWindowDriver& program, const QString& page)
{
    program.addDay(today, 1, {1, 2, 3});
    // Null tells the caller that the window did not come up or did not become active; without
    // activation, focus checks would mean nothing.
    if (!program.show() || !QTest::qWaitForWindowActive(&program.form()))
        return nullptr;
    QWidget* shown = program.page(page);
    program.form().tabs().setCurrentPage(shown);
    return shown;
}

}

class TestFocus final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::setActive(true);
        // The earlier handler is kept so that cleanupTestCase can put it back.
        m_previousHandler = QAccessible::installUpdateHandler(recordFalseFocus);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(m_previousHandler); }

    void noFocusEventWithoutTheKeyboard_data();
    void noFocusEventWithoutTheKeyboard();
    void windowsOpenOnTheirFirstControl_data();
    void windowsOpenOnTheirFirstControl();
    void sheetKeepsTheEditedRow();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void keyboardPlaceIsSeen();

private:
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};

// Keys that fill or move a grid while the keyboard stays on the control pressed.
void TestFocus::noFocusEventWithoutTheKeyboard_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");  // empty: the page's tab
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter in the food search") << "TabSheet8" << "edtFood" << Qt::Key_Return;
    QTest::newRow("Space on Calculate My Zones") << "TabSheet10" << "btnHR" << Qt::Key_Space;
    QTest::newRow("Return on the My Workouts tab") << "TabSheet2" << "" << Qt::Key_Return;
}

void TestFocus::noFocusEventWithoutTheKeyboard()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    MainWindowDriver program(today);
    // A tab shows its page from another one.
    QVERIFY(showPage(program, control.isEmpty() ? QStringLiteral("TabSheet1") : page));
    QWidget* shown = program.page(page);
    QWidget* pressed = control.isEmpty() ? program.form().tabs().tabOf(shown) : shown->findChild<QWidget*>(control);
    QVERIFY(pressed);
    // Only the food search is a line edit; it needs some text for Enter to search for. The other
    // rows skip this.
    if (auto* search = qobject_cast<QLineEdit*>(pressed))
        search->setText(QStringLiteral("apple"));
    pressed->setFocus();
    // setFocus itself may cause events, so the list is emptied after it and holds just what the
    // key brings about.
    falseFocus.clear();

    press(key);

    QCOMPARE(QApplication::focusWidget(), pressed);
    // For the tab row this shows that Return did switch from TabSheet1 to TabSheet2, while the
    // focus stayed on the tab.
    QVERIFY(shown->isVisible());
    // Qt sends accessibility events only while a platform bridge is active,
    // which the offscreen platform never is: there the keys are checked alone
    // (tst_focus_events runs this again with a bridge).
    if (!QAccessible::isActive()) {
        // When the variable is set, a bridge is expected, and its absence is a failure; otherwise
        // the run would end in a skip that looks harmless.
        QVERIFY2(qEnvironmentVariableIsEmpty("BQ_ACCESSIBILITY_BRIDGE"), "the accessibility bridge did not start");
        QSKIP("no accessibility bridge active on this platform");
    }
    QCOMPARE(falseFocus, QStringList());
}

void TestFocus::windowsOpenOnTheirFirstControl_data()
{
    // Rows hold a function and not a window, because the windows do not exist until the test has
    // built its own program.
    QTest::addColumn<std::function<QWidget*(AppWindows&)>>("open");
    QTest::addColumn<QString>("first");
    // The typed parameter turns a lambda into the std::function that the column expects; a bare
    // lambda streamed into the row would have a type of its own.
    const auto row = [](const char* name, std::function<QWidget*(AppWindows&)> open, const char* first) {
        QTest::newRow(name) << open << QString::fromLatin1(first);
    };
    row("start screen", [](AppWindows& w) {
        w.AboutBox->markSignUpChecked();
        w.AboutBox->showStartScreen();
        return w.AboutBox;
    }, "imgStart");
    row("goal window", [](AppWindows& w) { w.foGoal->openForNewDay(); return w.foGoal; }, "imgBodyBuilding");
    row("free pass", [](AppWindows& w) { w.fmPrint->openFromStartScreen(); return w.fmPrint; }, "Image4");
    row("pulse counter", [](AppWindows& w) { w.Form4->show(); return w.Form4; }, "startArea");
    row("sign-up", [](AppWindows& w) { w.fmRegWeb->show(); return w.fmRegWeb; }, "edtEmail");
    row("first-run splash", [](AppWindows& w) {
        // Takes the splash that the start screen already has, or makes one as its child. The
        // second opening therefore finds the first one's splash, and the start screen deletes it
        // in the end.
        auto* splash = w.AboutBox->findChild<TfmSplash*>();
        (splash ? splash : new TfmSplash(w.AboutBox))->show();
        return w.AboutBox->findChild<TfmSplash*>();
    }, "lblContinue");
}

// Return or Space acts at once, and a screen reader says the control.
void TestFocus::windowsOpenOnTheirFirstControl()
{
    QFETCH(std::function<QWidget*(AppWindows&)>, open);
    QFETCH(QString, first);
    MainWindowDriver program(today);
    QWidget elsewhere;

    // Opened twice, since a window that is merely hidden and shown again could come back with the
    // focus where it was left and not on its first control.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* window = open(program.windows());
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Retried for a while, as the focus may settle slightly after the window becomes active.
        QTRY_COMPARE(focusName(), first);
        // Another window has the keyboard until the next opening.
        window->hide();
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
}

void TestFocus::sheetKeepsTheEditedRow()
{
    MainWindowDriver program(today);
    QVERIFY(showPage(program, QStringLiteral("TabSheet1")));
    auto* sheet = program.form().findChild<WorkoutSheetGrid*>(QStringLiteral("dbgrd1"));
    sheet->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    const int edited = sheet->currentRow();
    // The row must differ from 0, or a sheet that jumped back to its first row would pass the last
    // check unnoticed.
    QVERIFY(edited > 0);

    press(Qt::Key_Return);
    // The wait decides where the next Return goes: it must reach the exercise window and close it,
    // not the sheet again.
    QVERIFY(QTest::qWaitForWindowActive(program.windows().fmExercise));
    press(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));

    QVERIFY(!program.windows().fmExercise->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet);
    QCOMPARE(sheet->currentRow(), edited);
}

// The page's controls in the order they stand on the screen, rows from the top.
void TestFocus::tabFollowsTheScreen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("onScreen");
    QTest::newRow("history") << "TabSheet2" << QStringList{"DBAdvStringGrid1", "DBMemo1", "btnPrint", "DBAdvStringGrid2"};
    QTest::newRow("heart rate") << "TabSheet10" << QStringList{"edtHR", "edtAge", "btnHR", "btnPulse", "grdH"};
    QTest::newRow("calorie history") << "TabSheet9" << QStringList{"grdCAL", "chtCalories", "btnPrint"};
}

void TestFocus::tabFollowsTheScreen()
{
    QFETCH(QString, page);
    QFETCH(QStringList, onScreen);
    MainWindowDriver program(today);
    QWidget* shown = showPage(program, page);
    QVERIFY(shown);
    QStringList expected;
    for (const QString& name : onScreen) {
        // The chart shows once the page has read the diary.
        QTRY_VERIFY2(shown->findChild<QWidget*>(name) && shown->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        auto* control = shown->findChild<QWidget*>(name);
        // Controls that Tab cannot reach are left out of the expected order, though they must
        // still be visible. Qt::StrongFocus contains the Tab bit; Qt::ClickFocus does not.
        if (control->focusPolicy() & Qt::TabFocus)
            expected << name;
    }
    shown->findChild<QWidget*>(expected.first())->setFocus();

    QStringList reached{focusName()};
    // Starts at 1 because the first control already has the focus: five expected controls take
    // four presses. An unlisted control on the way would take a place in `reached` and make the
    // lists differ.
    for (int i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        reached << focusName();
    }

    QCOMPARE(reached, expected);
}

// The sheet's focus frame on white, and the menu bar's current item once Alt
// alone gives it the keyboard, stand out at least 3:1.
void TestFocus::keyboardPlaceIsSeen()
{
    MainWindowDriver program(today);
    QVERIFY(showPage(program, QStringLiteral("TabSheet1")));
    auto* sheet = program.form().findChild<WorkoutSheetGrid*>(QStringLiteral("dbgrd1"));
    sheet->setFocus();
    sheet->setCurrentCell(0, 1);
    // Relative to the viewport, as is the image grabbed from it below, so the two can be used
    // together.
    const QRect cell = sheet->visualRect(sheet->currentIndex());
    const QImage sheetImage = sheet->viewport()->grab().toImage();
    // 1 is the ratio of two equal colours, so the maximum starts from no contrast at all.
    double frame = 1;
    for (int y = cell.top() + 4; y < cell.bottom() - 4; ++y)
        frame = std::max(frame, contrast(sheetImage.pixelColor(cell.left() + 2, y), Qt::white));
    QVERIFY2(frame >= 3, qPrintable(QString::number(frame)));

    QMenuBar* bar = program.form().menuBar();
    const QImage before = bar->grab().toImage();
    QTest::keyClick(program.form().windowHandle(), Qt::Key_Alt);
    QVERIFY(bar->hasFocus());
    const QImage after = bar->grab().toImage();
    double mark = 1;
    // Compares the bar with itself, pixel by pixel, before and after Alt. Unchanged pixels give 1,
    // so the result comes from the mark that appeared and not from text already there.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            mark = std::max(mark, contrast(before.pixelColor(x, y), after.pixelColor(x, y)));
    QVERIFY2(mark >= 3, qPrintable(QString::number(mark)));
    // Takes the keyboard away from the menu bar again before the program is destroyed.
    QTest::keyClick(program.form().windowHandle(), Qt::Key_Escape);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
