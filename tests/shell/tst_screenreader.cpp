/*
 * Builds all the program's windows once on a copy of its folder and reads them as a screen reader
 * would, through Qt's accessible interfaces. everyWindow, everyMenu and showWindow list and open
 * what is to be read; AccessibleTree then walks the nodes, and the tests compare roles, names,
 * states and descriptions. The windows and their database are shared by the whole run, so a test
 * hides what it has shown, and rows added by one test are there for the later ones. The tests run
 * in the order of their declaration, which matters where a text depends on what is stored.
 */
#include "AccessibleTree.h"
#include "AppWindows.h"
#include "PictureLabel.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "BodyWeight.h"
#include "frmAbout.h"
#include "frmBodyWeight.h"
#include "frmCalendar.h"
#include "frmCustom.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmRecords.h"
#include "frmRegWeb.h"
#include "frmSplash.h"
#include "frmYesterday.h"
#include "FRMgOAL.h"
#include "fmHCALC.h"
#include "RestTimer.h"
#include "data1.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

namespace {

// These are object names looked up with findChild, so a misspelt one gives a null page.
const QStringList pageOrder{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet6",
                            "TabSheet7", "TabSheet3", "TabSheet8", "TabSheet9", "TabSheet10"};

using Met = QList<std::pair<QAccessible::Role, QString>>;

// A popup menu speaks by its items (Qt's context menus carry no name).
const AccessibleTree::Roles silent =
    AccessibleTree::silentContainers + AccessibleTree::Roles{QAccessible::Separator, QAccessible::PopupMenu};

// The first `count` nodes met, with their roles and names.
Met firstNodes(QAccessibleInterface* root, int count)
{
    // The walk goes through the whole tree; once `count` nodes are kept, the rest are passed over.
    // A smaller tree gives a shorter list, which then fails the comparison in firstMet.
    Met met;
    AccessibleTree::walk(root, silent, [&](QAccessibleInterface* node) {
        if (met.size() < count)
            met << std::pair{node->role(), node->text(QAccessible::Name)};
    });
    return met;
}

}

class TestScreenReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Accessibility is switched on by hand because no screen reader is connected in a test run.
    // The program folder is set before the windows are made, so they work on the copy. The workout
    // and the two weights give the exercise view and the body weight window something to show.
    void initTestCase()
    {
        QAccessible::setActive(true);
        ProgramFolder::setPath(m_copy.path());
        m_windows = std::make_unique<AppWindows>(m_copy.path());
        Fixture::addDay(*m_windows->dm1, QDate(2026, 12, 20), 1, 1);
        BodyWeight::save(*m_windows->dm1, {QDate(2026, 12, 19), 182, 70});
        BodyWeight::save(*m_windows->dm1, {QDate(2026, 12, 20), 181, 70});
    }
    // The windows go while m_copy, the folder they were opened on, still exists.
    void cleanupTestCase() { m_windows.reset(); }

    void unnamedEverywhere();
    void menusArePublished_data();
    void menusArePublished();
    void firstMet_data();
    void firstMet();
    void valuesAreHeard();
    void tabsArePageTabs();
    void gridCellsSpeak();
    void splashCheckBox();
    void drawnBoxesAreNoWindows();
    void picturesOfTextCarryTheirText_data();
    void picturesOfTextCarryTheirText();

private:
    // Every window a user can meet, each page of the main window as the current one.
    QList<std::pair<QString, QWidget*>> everyWindow();
    QList<std::pair<QString, QMenu*>> everyMenu();
    QWidget* shownPage(const QString& name);
    void showWindow(QWidget* window);

    // Declared first, so it is made before the folder, the windows and the splash, and outlives
    // them.
    Seams m_seams;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
    TfmSplash m_splash;
};

// The names on the left are keys: firstMet_data picks its windows by them, and they head each line
// of a failure message. A new window of the program is added here and to showWindow if it needs
// more than show().
QList<std::pair<QString, QWidget*>> TestScreenReader::everyWindow()
{
    AppWindows& w = *m_windows;
    return {{"splash", &m_splash},        {"start screen", w.AboutBox}, {"sign-up", w.fmRegWeb},
            {"goal window", w.foGoal},     {"custom builder", w.fmCustom}, {"review", w.Form2},
            {"main window", w.Form1},      {"exercise view", w.fmExercise}, {"disclaimer", w.fmDis},
            {"free pass", w.fmPrint},      {"pulse counter", w.Form4},     {"calendar", &w.calendar()},
            {"body weight", &w.bodyWeight()}, {"records", &w.records()}};
}

// Keeps each title as the menu bar has it, with the ampersand of its shortcut, since
// menusArePublished looks menus up by that text. Entries of the bar without a menu are skipped.
QList<std::pair<QString, QMenu*>> TestScreenReader::everyMenu()
{
    QList<std::pair<QString, QMenu*>> menus;
    for (QAction* title : m_windows->Form1->menuBar()->actions()) {
        if (title->menu())
            menus.append({title->text(), title->menu()});
    }
    return menus;
}

// Goes through each window, each page of the main window, the menu bar's menus and two of Qt's
// context menus. Nameless nodes are collected and not failed on at once, so one run reports all of
// them with the place where they were found.
void TestScreenReader::unnamedEverywhere()
{
    QStringList unnamed;
    int walked = 0;
    const auto walkShown = [&](const QString& where, QWidget* widget) {
        const QStringList found = AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(widget), silent);
        walked += 1;
        for (const QString& node : found)
            unnamed << where + QStringLiteral(": ") + node;
    };
    for (const auto& [name, window] : everyWindow()) {
        showWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The main window is walked once per page, because a page has to be the current one for
        // its content to be met. Clicking the tab does that as a user would, and the tab's name
        // tells the pages apart in the message.
        if (window == m_windows->Form1) {
            for (const QString& page : pageOrder) {
                QAbstractButton* tab = m_windows->Form1->tabs().tabOf(window->findChild<QWidget*>(page));
                tab->click();
                walkShown(name + QStringLiteral("/") + tab->accessibleName(), window);
            }
        } else {
            walkShown(name, window);
        }
        window->hide();
    }
    // The loop above has hidden the main window; the menus that follow belong to its menu bar.
    m_windows->Form1->show();
    for (const auto& [name, menu] : everyMenu()) {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        walkShown(name, menu);
        menu->hide();
    }
    QLineEdit edit;
    QSpinBox spinBox;
    // createStandardContextMenu leaves the menu to the caller to delete. Both pointers are
    // declared after the edit and the spin box and so are gone before them. The spin box has its
    // menu in the line edit inside it.
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    const std::unique_ptr<QMenu> spinBoxMenu(spinBox.findChild<QLineEdit*>()->createStandardContextMenu());
    for (QMenu* menu : {editMenu.get(), spinBoxMenu.get()}) {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        walkShown(QStringLiteral("context menu"), menu);
        menu->hide();
    }
    qInfo("walked %d windows and menus, %lld nodes without a name", walked, unnamed.size());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

// The exercise view shows an exercise of today's sheet.
void TestScreenReader::showWindow(QWidget* window)
{
    // These four windows are opened through their own methods, which load what they show; a bare
    // show() is enough for the others.
    if (window == m_windows->fmExercise)
        m_windows->fmExercise->openForExercise(1, {QStringLiteral("1")});
    else if (window == &m_windows->calendar())
        m_windows->calendar().openOnToday();
    else if (window == &m_windows->bodyWeight())
        m_windows->bodyWeight().showEntries();
    else if (window == &m_windows->records())
        m_windows->records().showRecords();
    else
        window->show();
}

// Shows the main window with this page as the current one and returns the page, so that callers
// search for widgets in it and not in the whole window.
QWidget* TestScreenReader::shownPage(const QString& name)
{
    TForm1& form = *m_windows->Form1;
    form.showMainWindow();
    QWidget* page = form.findChild<QWidget*>(name);
    form.tabs().setCurrentPage(page);
    return page;
}

// Each menu of the menu bar and Qt's own context menus reach screen readers
// as menus with their items, not as empty frames.
void TestScreenReader::menusArePublished_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    // The first column is the title by which everyMenu knows the menu, the second the name a
    // screen reader hears, without the ampersand.
    QTest::newRow("File") << "&File" << "File"
                          << QStringList{"Back Up Database...", "Restore Database...", "", "Export Workouts (CSV)...",
                                         "Export Food Diary (CSV)...", "Export Body Weight (CSV)...", "",
                                         "Import Workouts...", "Remove Imported Workouts...", "", "Exit"};
    QTest::newRow("Intensity") << "&Intensity" << "Intensity" << QStringList{"Easy", "Normal", "Advanced", "", "Raise Weights Without a Rest",
                                                              "Show Weights in Kilograms"};
    QTest::newRow("Tools") << "&Tools" << "Tools"
                           << QStringList{"Calendar...", "Body Weight...", "Records...", "", "Show Macros", "Daily Goals...", "New Food...", "", "Language"};
    QTest::newRow("About") << "&About" << "About" << QStringList{"About..."};
    // Named after the box it is for, its items without their shortcuts.
    QTest::newRow("line edit") << "" << "Notes" << QStringList{"Undo", "Redo", "", "Cut", "Copy", "Paste", "Delete", "", "Select All"};
}

// Takes the menu from the menu bar by its title, or makes the context menu of a line edit called
// Notes, and then reads either through the same nodes.
void TestScreenReader::menusArePublished()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QLineEdit edit;
    edit.setAccessibleName(QStringLiteral("Notes"));
    std::unique_ptr<QMenu> contextMenu;
    QMenu* shown = nullptr;
    if (menu.isEmpty()) {
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        contextMenu.reset(edit.createStandardContextMenu());
        shown = contextMenu.get();
    } else {
        // Keeps the menu whose title matches. Without a match the pointer stays null, which the
        // check below catches.
        for (const auto& [title, titled] : everyMenu())
            shown = title == menu ? titled : shown;
    }
    QVERIFY(shown);
    shown->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(node->role(), QAccessible::PopupMenu);
    QCOMPARE(node->text(QAccessible::Name), name);
    QStringList names;
    QStringList shortcuts;
    for (int child = 0; child < node->childCount(); ++child) {
        QAccessibleInterface* item = node->child(child);
        // A child without a name must be a separator and one with a name a menu item, so an item
        // that lost its name is caught by its role.
        QCOMPARE(item->role(), item->text(QAccessible::Name).isEmpty() ? QAccessible::Separator : QAccessible::MenuItem);
        names << item->text(QAccessible::Name);
        shortcuts << item->text(QAccessible::Accelerator);
    }
    QCOMPARE(names, items);
    // Both lists were filled in step, so the place of "Cut" in the one is the place of its
    // shortcut in the other. The shortcut is kept apart from the name and must read as the
    // platform writes it.
    if (menu.isEmpty())
        QCOMPARE(shortcuts.at(items.indexOf(QStringLiteral("Cut"))), QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText));
    shown->hide();
}

// What a screen reader meets first in each window.
void TestScreenReader::firstMet_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Met>("met");
    using R = QAccessible::Role;
    // Each row lists the nodes in the order they are met, beginning with the window itself. It
    // need not go on to the end: firstMet reads as many nodes as the row has.
    QTest::newRow("splash") << "splash" << Met{{R::Dialog, "Welcome to BrawnQuest"}, {R::Graphic, "Welcome to BrawnQuest!"},
                                               {R::Graphic, "Do Not Show Again: off"}, {R::CheckBox, "Do Not Show Again"},
                                               {R::StaticText, "Do Not Show Again"}, {R::Link, "CONTINUE >>"}};
    QTest::newRow("start screen") << "start screen" << Met{{R::Window, "BrawnQuest V3.0"}, {R::Graphic, "Train with a partner!"},
                                                           {R::StaticText, "Free pass picture"}, {R::Button, "Print free 7 day pass"},
                                                           {R::Button, "Start today's workout"}};
    QTest::newRow("goal window") << "goal window" << Met{{R::Dialog, "Choose your goal"},
                                                         {R::Graphic, "Scientifically designed workout routines"},
                                                         {R::Button, "Body Building"}, {R::Button, "Weight Loss"},
                                                         {R::Button, "Fitness"}};
    QTest::newRow("review") << "review" << Met{{R::Dialog, "YESTERDAY'S WORKOUT"},
                                               {R::Graphic, "Did you complete yesterday's workout?"}};
    QTest::newRow("main window") << "main window" << Met{{R::Window, "BrawnQuest v2.2"}, {R::MenuBar, "Menu bar"},
                                                         {R::MenuItem, "File"}, {R::MenuItem, "Intensity"},
                                                         {R::MenuItem, "Tools"}, {R::MenuItem, "About"}, {R::MenuItem, "Disclaimer"},
                                                         {R::MenuItem, "Help"}, {R::PageTabList, "Pages"},
                                                         {R::PageTab, "Today's Workout"}, {R::PageTab, "My Workouts"}};
    QTest::newRow("exercise view") << "exercise view" << Met{{R::Dialog, "Exercise View"}, {R::StaticText, "Flat Bench Press"},
                                                             {R::Graphic, "Exercise picture"}, {R::Graphic, "Flat Bench Press"},
                                                             {R::StaticText, "Reps"}, {R::ComboBox, "10"}, {R::EditableText, "Reps"},
                                                             {R::StaticText, "Weight"}, {R::SpinBox, "Weight"}};
    // Holds as long as no workout has been marked as done. gridCellsSpeak does that to
    // yesterday's, so it has to stay after firstMet.
    QTest::newRow("records, none yet") << "records" << Met{{R::Dialog, "Records"}, {R::LayeredPane, "Records list"},
                                                           {R::StaticText, "No records yet: a record is an exercise's heaviest weight on a workout reviewed as done."}};
    QTest::newRow("disclaimer") << "disclaimer" << Met{{R::Dialog, "Legal Disclaimer"}, {R::StaticText, "Legal disclaimer"},
                                                       {R::ScrollBar, "Scroll the disclaimer"}};
    QTest::newRow("free pass") << "free pass" << Met{{R::Dialog, "Print Free Pass"}, {R::Heading, "Free 7 day gym pass"},
                                                     {R::StaticText, "Your free 7 day gym pass appears here once you have signed up."},
                                                     {R::Graphic, "Terms of the free pass"}, {R::Button, "Back"},
                                                     {R::Button, "Print the free pass"}};
}

// Opens the window named in the row and compares its first nodes, roles and names, with the row's.
void TestScreenReader::firstMet()
{
    QFETCH(QString, window);
    QFETCH(Met, met);
    QWidget* shown = nullptr;
    for (const auto& [name, candidate] : everyWindow())
        shown = name == window ? candidate : shown;
    QVERIFY(shown);
    showWindow(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const Met found = firstNodes(QAccessible::queryAccessibleInterface(shown), int(met.size()));
    // Hidden before the comparison, so a failing row does not leave its window open for the next.
    shown->hide();
    // Both sides are turned into text so that a failure shows the role in hexadecimal and the
    // name: a button called Back reads "0x2b Back".
    QStringList foundText;
    for (const auto& [role, name] : found)
        foundText << QStringLiteral("0x%1 %2").arg(int(role), 0, 16).arg(name);
    QStringList expectedText;
    for (const auto& [role, name] : met)
        expectedText << QStringLiteral("0x%1 %2").arg(int(role), 0, 16).arg(name);
    QCOMPARE(foundText, expectedText);
}

// A label showing a value is heard as its caption and its value.
void TestScreenReader::valuesAreHeard()
{
    RestTimer timer(nullptr, std::chrono::milliseconds(2000));
    auto* countdown = timer.findChild<QLabel*>(QStringLiteral("lblRest"));
    QCOMPARE(countdown->accessibleName(), QStringLiteral("Rest timer: Rest 0:02"));
    timer.findChild<QPushButton*>(QStringLiteral("btnRest"))->click();
    // The word "Rest" before the time goes when the timer starts. 2000 ms leaves a whole second in
    // which the rounded-up time still reads 0:02.
    QCOMPARE(countdown->accessibleName(), QStringLiteral("Rest timer: 0:02"));

    m_windows->fmExercise->openForExercise(1, {QStringLiteral("1")});
    auto* progress = m_windows->fmExercise->findChild<QLabel*>(QStringLiteral("lblProgress"));
    // With an empty text the next comparison would pass on the caption alone.
    QVERIFY(!progress->text().isEmpty());
    QCOMPARE(progress->accessibleName(), QStringLiteral("Progression: ") + progress->text());
    m_windows->fmExercise->hide();

    QWidget* counter = shownPage(QStringLiteral("TabSheet8"));
    auto* total = counter->findChild<QLabel*>(QStringLiteral("lblCal"));
    QCOMPARE(total->accessibleName(), QStringLiteral("TOTAL CALORIES: 0"));
    // Finds a food and adds it to breakfast, which raises the total. The amount is taken from the
    // label, so the test does not depend on the calories stored for the food.
    counter->findChild<QLineEdit*>(QStringLiteral("edtFood"))->setText(QStringLiteral("apple"));
    counter->findChild<QPushButton*>(QStringLiteral("btnFind"))->click();
    counter->findChild<QAbstractButton*>(QStringLiteral("btnAddBreak"))->click();
    QVERIFY(total->text() != QStringLiteral("0"));
    QCOMPARE(total->accessibleName(), QStringLiteral("TOTAL CALORIES: ") + total->text());
    m_windows->Form1->hide();
}

// The tabs are page tabs in a tab list: the current one selected, each
// pressed through the reader as with the mouse, named as before.
void TestScreenReader::tabsArePageTabs()
{
    QWidget* history = shownPage(QStringLiteral("TabSheet2"));
    PictureTabs& tabs = m_windows->Form1->tabs();
    // Both nodes are kept through the test and asked for their state anew each time, so selecting
    // one tab must show on both.
    QAccessibleInterface* historyTab = QAccessible::queryAccessibleInterface(tabs.tabOf(history));
    QAccessibleInterface* bmiTab = QAccessible::queryAccessibleInterface(tabs.tabOf(m_windows->Form1->findChild<QWidget*>(QStringLiteral("TabSheet7"))));
    QCOMPARE(historyTab->role(), QAccessible::PageTab);
    QCOMPARE(historyTab->parent()->role(), QAccessible::PageTabList);
    QCOMPARE(historyTab->text(QAccessible::Name), QStringLiteral("My Workouts"));
    QVERIFY(historyTab->state().selected);
    QVERIFY(!bmiTab->state().selected);

    // Presses the tab through its accessible action, the way a screen reader does, with no mouse
    // event involved.
    bmiTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs.currentPage()->objectName(), QStringLiteral("TabSheet7"));
    QVERIFY(bmiTab->state().selected);
    QVERIFY(!historyTab->state().selected);
    QCOMPARE(bmiTab->text(QAccessible::Name), QStringLiteral("Body Mass Index"));
    m_windows->Form1->hide();
}

// Sheet cells are read with their column's name, a promotion by what it
// offers; a completed day's cell in the history is checked.
void TestScreenReader::gridCellsSpeak()
{
    Tdm1& store = *m_windows->dm1;
    // Day 19 is stored after day 20, which initTestCase added, and is then marked as complete.
    // That gives the history one checked and one unchecked row.
    const qint64 yesterday = Fixture::addDay(store, QDate(2026, 12, 19), 1, 4);
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1 WHERE ID = ?"), {yesterday});
    // The id of today's workout is looked up because it was created in initTestCase; the two
    // exercises added to it give the sheet its rows.
    const qint64 today = Fixture::value(store, QStringLiteral("SELECT ID FROM MyWorkOuts WHERE WorkOutDate = '2026-12-20'")).toLongLong();
    Fixture::addExercise(store, today, 1, 1);
    Fixture::addExercise(store, today, 2, 1);

    shownPage(QStringLiteral("TabSheet1"));
    auto* sheet = m_windows->Form1->findChild<QAbstractItemView*>(QStringLiteral("dbgrd1"));
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(sheet)->tableInterface();
    QCOMPARE(table->columnDescription(2), QStringLiteral("Weight"));
    QAccessibleInterface* promotion = table->cellAt(0, 3);
    QCOMPARE(promotion->text(QAccessible::Name), QStringLiteral("Supplement sale at the on-line shop"));
    // The header is asked for through the cell's own column index, the way a reader gets from a
    // cell to its column, which shows that the cell knows its place.
    QCOMPARE(table->columnDescription(promotion->tableCellInterface()->columnIndex()), QStringLiteral("Offers and hints"));

    shownPage(QStringLiteral("TabSheet2"));
    auto* days = m_windows->Form1->findChild<QAbstractItemView*>(QStringLiteral("DBAdvStringGrid1"));
    QAccessibleTableInterface* daysTable = QAccessible::queryAccessibleInterface(days)->tableInterface();
    // The completed mark is in the last column, so the test keeps working when columns are added
    // before it.
    const int completed = daysTable->columnCount() - 1;
    QVERIFY(daysTable->cellAt(1, completed)->state().checked);   // yesterday, stored after today
    QVERIFY(!daysTable->cellAt(0, completed)->state().checked);
    // The state is also put into words, for readers that speak the name alone.
    QCOMPARE(daysTable->cellAt(1, completed)->text(QAccessible::Name), QStringLiteral("Completed"));
    QCOMPARE(daysTable->cellAt(0, completed)->text(QAccessible::Name), QStringLiteral("Not completed"));
    m_windows->Form1->hide();
}

// Works on a splash of its own, so the tick does not reach m_splash, which the other tests show as
// untouched. The window need not be shown for the press.
void TestScreenReader::splashCheckBox()
{
    TfmSplash splash;
    auto* noShow = splash.findChild<QWidget*>(QStringLiteral("lblNoShow"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(noShow);
    QCOMPARE(node->role(), QAccessible::CheckBox);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Do Not Show Again"));
    QVERIFY(node->state().checkable);
    QVERIFY(!node->state().checked);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(node->state().checked);
}

// A window role inside a window is announced as a window of its own (a
// border reaches screen readers as a frame).
void TestScreenReader::drawnBoxesAreNoWindows()
{
    // Collected over all windows first, so that one failure names each box found and the window it
    // is in.
    QStringList windowsWithin;
    for (const auto& [name, window] : everyWindow()) {
        showWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        // name is copied into the capture under its own name because a structured binding cannot
        // be captured by the plain & before C++20.
        AccessibleTree::walk(root, silent, [&, name = name](QAccessibleInterface* node) {
            const bool isWindowRole = node->role() == QAccessible::Window || node->role() == QAccessible::Border;
            // The window at the root rightly has a window role and is left out; anything inside it
            // with one is reported.
            if (isWindowRole && node->object() != window)
                windowsWithin << name + QStringLiteral(": ") + node->text(QAccessible::Name);
        });
        window->hide();
    }
    QVERIFY2(windowsWithin.isEmpty(), qPrintable(windowsWithin.join(QLatin1Char('\n'))));
}

// The first column is the name of the picture and the second one line out of its text, so the rest
// of the wording can change without touching the test.
void TestScreenReader::picturesOfTextCarryTheirText_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("words");
    QTest::newRow("pass terms") << "PASSBAR" << "Limit one guest pass per person per year.";
    QTest::newRow("zones") << "HRZONES" << "80-90% Anaerobic: hard effort for speed and power.";
    QTest::newRow("quick tips") << "TIPS" << "3. Rest for one minute between sets.";
    QTest::newRow("interactive") << "INTERACTIVE" << "Health and Fitness Forums";
    QTest::newRow("mail a friend") << "MAILFRIEND" << "Tell your friends about BrawnQuest!";
}

// Asks the accessible interface for the description, which is what a reader gets; the label's own
// accessibleDescription is used for the failure message.
void TestScreenReader::picturesOfTextCarryTheirText()
{
    QFETCH(QString, picture);
    QFETCH(QString, words);
    m_windows->fmPrint->show();
    // The pictures are spread over two windows: the labels of the main window come first, then
    // those of the free pass.
    QList<PictureLabel*> labels = m_windows->Form1->findChildren<PictureLabel*>();
    labels += m_windows->fmPrint->findChildren<PictureLabel*>();
    m_windows->fmPrint->hide();
    const auto found = std::find_if(labels.cbegin(), labels.cend(),
                                    [&](const PictureLabel* label) { return label->pictureName() == picture; });
    // Must hold before the iterator is used: a picture that no label shows gives the end of the
    // list.
    QVERIFY(found != labels.cend());
    QVERIFY2(QAccessible::queryAccessibleInterface(*found)->text(QAccessible::Description).contains(words),
             qPrintable((*found)->accessibleDescription()));
}

// Makes the application before the test object, which m_splash needs: it is a widget and a member
// of that object.
QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
