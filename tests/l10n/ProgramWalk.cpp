/*
 * Drives a whole desktop program through its windows, pages, reports, message boxes and menu
 * commands, and gathers the texts met on the way. The constructor points the program at its own
 * copied folder, builds the windows there and stores a few days of data; walk() then runs the
 * stages in a fixed order. Each stage brings something on screen for addWindow to read into
 * m_texts, while addPrompted moves over what the scripted prompter caught. The help page comes
 * last because a menu command has to open it first.
 */
#include "ProgramWalk.h"

#include "AppWindows.h"
#include "BodyWeight.h"
#include "ClickArea.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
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
#include "frmWeightChart.h"
#include "frmYesterday.h"
#include "FRMgOAL.h"
#include "fmHCALC.h"
#include "data1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// The walk's fixed day: the stored days, the weighings and the names of the printed files hang on
// it. todayFile spells the same date and must change with it.
const QDate today(2026, 12, 20);
const QString todayFile = QStringLiteral("2026-12-20");
const QString userNote = QStringLiteral("Felt strong, shoulder fine");

const QStringList pageOrder{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet6",
                            "TabSheet7", "TabSheet3", "TabSheet8", "TabSheet9", "TabSheet10"};

// Commands the walk leaves alone: one ends the program, one replaces the store.
const QStringList commandsNotRun{"Exit1", "Restore1"};

// Handling one event can queue others, such as a repaint after a layout change, so the queue is
// run three times before anything is read.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

template <typename Control>
Control* child(QWidget* parent, const char* name)
{
    return parent->findChild<Control*>(QLatin1String(name));
}

// Presses a control by object name, be it a Qt button or a ClickArea. With neither found nothing
// is pressed, and the walk goes on after running the events.
void click(QWidget* parent, const char* name)
{
    if (auto* button = child<QAbstractButton>(parent, name))
        button->click();
    else if (auto* area = child<ClickArea>(parent, name))
        area->click();
    settle();
}

ClickArea* areaNamed(QWidget* parent, const QString& accessibleName)
{
    for (ClickArea* area : parent->findChildren<ClickArea*>()) {
        if (area->accessibleName() == accessibleName)
            return area;
    }
    return nullptr;
}

}

// The folder must be set before the windows are built on it, and the store that addFixtureDays
// fills is reached through those windows. m_copy is declared ahead of m_texts, so its path is
// ready for the initialiser list.
ProgramWalk::ProgramWalk(Seams& seams) : m_prompter(seams.prompter), m_shell(seams.shell), m_texts(m_copy.path())
{
    ProgramFolder::setPath(m_copy.path());
    m_windows = std::make_unique<AppWindows>(m_copy.path());
    addFixtureDays();
}

ProgramWalk::~ProgramWalk()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    m_windows.reset();
}

// Yesterday's day done with a note, today's planned, and two weighings.
void ProgramWalk::addFixtureDays()
{
    Tdm1& store = *m_windows->dm1;
    // addDay returns the day's ID, which the exercises, the completion mark and the note all refer
    // to.
    const qint64 yesterday = Fixture::addDay(store, today.addDays(-1), 1, 1);
    for (const int exercise : {1, 2, 3})
        Fixture::addExercise(store, yesterday, exercise, 95);
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1 WHERE ID = ?"), {yesterday});
    store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)"), {yesterday, userNote});
    const qint64 planned = Fixture::addDay(store, today, 1, 1);
    for (const int exercise : {1, 2, 3})
        Fixture::addExercise(store, planned, exercise, 100);
    BodyWeight::save(store, {today.addDays(-1), 182, 70});
    BodyWeight::save(store, {today, 181, 70});
}

QStringList ProgramWalk::dataTexts() const
{
    QStringList texts{userNote};
    m_windows->dm1->forEachRow(QStringLiteral("SELECT Shrt_Desc, GmWt_Desc1, GmWt_Desc2 FROM NFDB"), {}, [&](const QSqlQuery& food) {
        for (int column = 0; column < 3; ++column)
            texts << food.value(column).toString();
    });
    // The food grid's columns are named by the table's own column names.
    m_windows->dm1->forEachRow(QStringLiteral("SELECT name FROM pragma_table_info('NFDB')"), {},
                               [&](const QSqlQuery& column) { texts << column.value(0).toString(); });
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QStringList ProgramWalk::importedNames() const
{
    QStringList names;
    // The join keeps only exercises with at least one history row, and DISTINCT names each once
    // however many rows it has. The names come from the store, not from the written file.
    m_windows->dm1->forEachRow(QStringLiteral("SELECT DISTINCT w.Description FROM WorkoutHistory h JOIN Workouts w ON w.ID = h.ExerciseID"),
                               {}, [&](const QSqlQuery& name) { names << name.value(0).toString(); });
    return names;
}

const ShownTexts& ProgramWalk::walk()
{
    // walkPrints does not show the main window itself but relies on walkPages having done so.
    walkWindows();
    walkPages();
    walkPrints();
    walkMessages();
    walkMessageBoxes();
    walkMenus();
    walkHelpPage();
    return m_texts;
}

void ProgramWalk::addWindow(const QString& where, QWidget& window)
{
    // QVERIFY2 returns from this method alone: a window that does not show in time fails the test
    // and is not read, but the calling stage carries on.
    QVERIFY2(QTest::qWaitForWindowExposed(&window), qPrintable(where));
    settle();
    m_texts.addWindow(where, window);
    // Remembered so that addNewWindows skips it. A direct call to addWindow still reads a window
    // again, as the main window needs once per page.
    m_walked.insert(&window);
    if (!m_pictureFolder.isEmpty()) {
        // \w matches ASCII only, so each run of spaces, slashes or other letters becomes one
        // underscore. "start screen", the second window met, is saved as "02 start_screen.png";
        // the number also keeps equal names apart.
        const QString name = QString(where).replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("_"));
        window.grab().save(QDir(m_pictureFolder).filePath(QStringLiteral("%1 %2.png").arg(++m_picturesSaved, 2, 10, QLatin1Char('0')).arg(name)));
    }
}

void ProgramWalk::addNewWindows(const QString& where)
{
    settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        if (!m_walked.contains(window) && window != m_windows->Form1)
            addWindow(where + QStringLiteral(" > ") + window->metaObject()->className(), *window);
        // Windows read earlier are hidden too, so that the next command starts with the main
        // window alone.
        if (window != m_windows->Form1)
            window->hide();
    }
}

void ProgramWalk::addPrompted(const QString& where)
{
    for (const ScriptedPrompter::Shown& shown : m_prompter.shown)
        m_texts.addText(where + QStringLiteral(" (") + shown.kind + QLatin1Char(')'), shown.text);
    // Cleared so that each prompt is filed once, under the step that raised it; prompts left here
    // would be filed under the next step's name.
    m_prompter.clear();
}

void ProgramWalk::walkWindows()
{
    AppWindows& w = *m_windows;
    TfmSplash splash;
    // Functions rather than pointers, so that each window is opened only in its turn, after the
    // one before it was hidden.
    const QList<std::pair<QString, std::function<QWidget*()>>> windows{
        {"splash", [&] { splash.show(); return &splash; }},
        {"start screen", [&] { w.AboutBox->show(); return w.AboutBox; }},
        {"sign-up", [&] { w.fmRegWeb->show(); return w.fmRegWeb; }},
        {"goal window", [&] { w.foGoal->show(); return w.foGoal; }},
        {"custom builder", [&] { w.fmCustom->show(); return w.fmCustom; }},
        {"review", [&] { w.Form2->show(); return w.Form2; }},
        {"exercise view", [&] { w.fmExercise->openForExercise(1, {QStringLiteral("1")}); return w.fmExercise; }},
        {"weight chart", [&] { w.weightChart().showExercise(1, QStringLiteral("Flat Bench Press")); return &w.weightChart(); }},
        {"disclaimer", [&] { w.fmDis->show(); return w.fmDis; }},
        {"free pass", [&] { w.fmPrint->openFromStartScreen(); return w.fmPrint; }},
        {"pulse counter", [&] { w.Form4->show(); return w.Form4; }},
        {"calendar", [&] { w.calendar().openOnToday(); return &w.calendar(); }},
        {"body weight", [&] { w.bodyWeight().showEntries(); return &w.bodyWeight(); }},
        {"records", [&] { w.records().showRecords(); return &w.records(); }},
    };
    for (const auto& [where, show] : windows) {
        QWidget* window = show();
        addWindow(where, *window);
        window->hide();
    }
    addPrompted(QStringLiteral("windows"));
}

void ProgramWalk::walkPages()
{
    TForm1& form = *m_windows->Form1;
    form.showMainWindow();
    for (const QString& name : pageOrder) {
        QWidget* page = form.findChild<QWidget*>(name);
        // Only widgets visible within the form are read, so a page has to be current first. The
        // whole form is read each time; distinctLines later drops the repeats.
        form.tabs().setCurrentPage(page);
        addWindow(QStringLiteral("main window/") + name, form);
    }
    addPrompted(QStringLiteral("pages"));
}

// Each report as its button prints it, read back from its PDF.
void ProgramWalk::walkPrints()
{
    TForm1& form = *m_windows->Form1;
    const auto printed = [&](const QString& kind) {
        // For the history report this looks for "history-2026-12-20.pdf" in the copied folder. If
        // no text can be read from the file, addPdf records that as a text and the walk goes on.
        m_texts.addPdf(QStringLiteral("printed ") + kind, m_copy.file(kind + QLatin1Char('-') + todayFile + QStringLiteral(".pdf")));
    };
    // Going through TabSheet1 makes the move to TabSheet5 a real page change, whatever page was
    // current before.
    form.tabs().setCurrentPage(form.findChild<QWidget*>(QStringLiteral("TabSheet1")));
    form.tabs().setCurrentPage(form.findChild<QWidget*>(QStringLiteral("TabSheet5")));  // prints on showing
    settle();
    printed(QStringLiteral("workout"));
    for (const char* page : {"TabSheet2", "TabSheet9"}) {
        QWidget* shown = form.findChild<QWidget*>(QLatin1String(page));
        form.tabs().setCurrentPage(shown);
        click(shown, "btnPrint");
    }
    printed(QStringLiteral("history"));
    printed(QStringLiteral("calories"));
    addWindow(QStringLiteral("main window after printing"), form);

    m_windows->records().showRecords();
    click(&m_windows->records(), "btnPrint");
    printed(QStringLiteral("records"));
    addWindow(QStringLiteral("records after printing"), m_windows->records());
    m_windows->records().hide();

    m_windows->fmPrint->openFromStartScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->fmPrint));
    if (ClickArea* print = areaNamed(m_windows->fmPrint, QCoreApplication::translate("TfmPrint", "Print the free pass")))
        print->click();
    settle();
    printed(QStringLiteral("pass"));
    addWindow(QStringLiteral("free pass after printing"), *m_windows->fmPrint);
    m_windows->fmPrint->hide();
    addPrompted(QStringLiteral("printing"));
}

// What the user is told on the main paths of the pages and the sign-up.
void ProgramWalk::walkMessages()
{
    TForm1& form = *m_windows->Form1;
    form.showMainWindow();
    QWidget* counter = form.findChild<QWidget*>(QStringLiteral("TabSheet8"));
    form.tabs().setCurrentPage(counter);
    // Two searches, with apple last, so that its result and not that of "zzzz" stands when
    // btnAddBreak is pressed.
    child<QLineEdit>(counter, "edtFood")->setText(QStringLiteral("zzzz"));
    click(counter, "btnFind");
    child<QLineEdit>(counter, "edtFood")->setText(QStringLiteral("apple"));
    click(counter, "btnFind");
    click(counter, "btnAddBreak");
    addWindow(QStringLiteral("calorie counter with a meal"), form);

    QWidget* bmi = form.findChild<QWidget*>(QStringLiteral("TabSheet7"));
    form.tabs().setCurrentPage(bmi);
    click(bmi, "btnBMI");
    click(bmi, "btnSaveWeight");
    addWindow(QStringLiteral("body mass index computed"), form);
    addPrompted(QStringLiteral("pages"));

    m_windows->fmRegWeb->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->fmRegWeb));
    click(m_windows->fmRegWeb, "imgSubmit");
    m_windows->fmRegWeb->hide();
    addPrompted(QStringLiteral("sign-up"));
}

void ProgramWalk::closingModals(const QString& where, const std::function<void()>& step)
{
    QTimer modalCloser;
    // A modal window opened by step() holds it up but runs an event loop of its own, in which the
    // timer still fires. Each tick looks for an active modal window, reads it and closes it, which
    // lets step() go on; a second window from the same step is caught by a later tick.
    QObject::connect(&modalCloser, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            addWindow(where + QStringLiteral(" > ") + modal->metaObject()->className(), *modal);
            modal->close();
        }
    });
    modalCloser.start(20);
    step();
}

// Qt's own boxes as the program shows them, their buttons in the language too.
void ProgramWalk::walkMessageBoxes()
{
    DialogPrompter dialogs;
    Prompter::install(&dialogs);
    BodyWeightWindow& weights = m_windows->bodyWeight();
    weights.showEntries();
    closingModals(QStringLiteral("body weight"), [&] { click(&weights, "btnDeleteWeight"); });
    weights.hide();
    QAction* normal = m_windows->Form1->findChild<QAction*>(QStringLiteral("intermediate1"));
    QVERIFY(normal);
    closingModals(QStringLiteral("intensity"), [&] { normal->trigger(); });
    // walkMenus answers file choosers through m_prompter, so it has to be back in place by then.
    Prompter::install(&m_prompter);
}

// The page the Help command opened, as the browser shows it.
void ProgramWalk::walkHelpPage()
{
    for (const QString& opened : std::as_const(m_shell.opened)) {
        QFile page(QDir(m_copy.path()).absoluteFilePath(opened));
        // Anything opened that is not an .htm file, or cannot be read, is passed over without a
        // failure.
        if (!opened.endsWith(QStringLiteral(".htm")) || !page.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(page.readAll()));
        for (const QString& paragraph : document.toPlainText().split(QLatin1Char('\n')))
            m_texts.addText(helpPage, paragraph);
    }
}

void ProgramWalk::walkMenus()
{
    TForm1& form = *m_windows->Form1;
    form.showMainWindow();
    QList<QMenu*> menus;
    for (QAction* title : form.menuBar()->actions()) {
        m_texts.addText(QStringLiteral("menu bar"), title->text());
        if (title->menu())
            menus << title->menu();
    }
    for (QMenu* menu : std::as_const(menus)) {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        m_texts.addMenu(QStringLiteral("menu"), *menu);
        menu->hide();
    }
    // Every command, each run from the menu as the user would; a file chooser
    // is answered with a file in the program folder.
    QList<QAction*> commands = form.menuBar()->actions();
    // The list grows while it is walked: a title with a menu appends that menu's items at the end.
    // With two such titles on the bar, the first menu's items start at index 2. An index stays
    // valid when an append moves the list's storage; an iterator would not.
    for (qsizetype next = 0; next < commands.size(); ++next) {
        QAction* action = commands.at(next);
        if (action->menu()) {
            commands += action->menu()->actions();
            continue;
        }
        if (action->isSeparator() || commandsNotRun.contains(action->objectName()))
            continue;
        // The import reads back the workouts the export wrote.
        const bool workoutsFile = action->objectName() == QLatin1String("ExportWorkouts1") || action->objectName() == QLatin1String("ImportWorkouts1");
        // Set anew for each command. Export and import share workouts.csv, so the export has to
        // run first; any other command gets a file name of its own, such as "chosen-7" at index 7.
        m_prompter.fileAnswers = {m_copy.file(workoutsFile ? QStringLiteral("workouts.csv") : QStringLiteral("chosen-%1").arg(next))};
        const QString where = QStringLiteral("command ") + QString(action->text()).remove(QLatin1Char('&'));
        closingModals(where, [&] { action->trigger(); });
        addNewWindows(where);
        addPrompted(where);
    }
    m_prompter.fileAnswers.clear();
    addWindow(QStringLiteral("main window after the commands"), form);
}
