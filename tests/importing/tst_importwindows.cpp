// The import from the File menu to the sets in the store, by its windows:
// the preview, the mapping step, the progress bars with Cancel, the
// starting-weight offer and the removal of one import.
#include "AccessibleTree.h"
#include "ExerciseMatcher.h"
#include "HeardNotifications.h"
#include "HistoryPage.h"
#include "ImportCommands.h"
#include "ImportProgress.h"
#include "MainWindowDriver.h"
#include "MarkingTranslator.h"
#include "TypedNumberBox.h"
#include "WeightUnits.h"
#include "WorkoutFile.h"
#include "frmRecords.h"
#include "frmWeightChart.h"
#include "RecordsModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Drives the workout import through its real windows and checks what it leaves in the store. Each
// test queues file paths and answers in the prompter, registers with whenShown what to do once a
// named window appears, and then triggers the menu action, which opens the windows one after
// another. The registration has to come first, since the import runs inside the trigger and the
// waiting code acts from its event loops. What the windows showed is copied into the test's own
// variables and compared after they have closed, together with counts and values read by SQL. A
// new main window is built for each test, while the folder of written files is shared by them.
const QDate today(2026, 12, 20);

// Fourteen columns, a number the error message for a short row quotes. The unit stands in the
// column name weight_kg, so the pounds test gets its file by replacing that name alone.
const QByteArray hevyHeader = "\"title\",\"start_time\",\"end_time\",\"description\",\"exercise_title\",\"superset_id\","
                              "\"exercise_notes\",\"set_index\",\"set_type\",\"weight_kg\",\"reps\",\"distance_km\","
                              "\"duration_seconds\",\"rpe\"\n";

// One Hevy row: a set of `exercise` in the session of `day` at 08:00.
QByteArray hevySet(QDate day, const QByteArray& exercise, int index, const QByteArray& kilograms, int reps)
{
    // The C locale gives English month names whatever language the test runs in: 1 December 2025
    // becomes "1 Dec 2025, 08:00". The comma inside is why the field must be quoted in the row.
    const QByteArray start = QLocale::c().toString(day, QStringLiteral("d MMM yyyy")).toLatin1() + ", 08:00";
    const QByteArray end = QLocale::c().toString(day, QStringLiteral("d MMM yyyy")).toLatin1() + ", 09:00";
    // The field order must follow hevyHeader. The superset is left empty between two commas, and
    // the three commas after the repetitions leave distance, duration and rpe empty, which brings
    // the row to 14 fields.
    return "\"Push\",\"" + start + "\",\"" + end + "\",\"\",\"" + exercise + "\",,\"\"," + QByteArray::number(index)
           + ",\"normal\"," + kilograms + "," + QByteArray::number(reps) + ",,,\n";
}

// Two sessions: the bench press maps by its name, the carry onto nothing.
QByteArray twoHevySessions(QDate first = QDate(2025, 12, 1))
{
    // Three sets fall on the first day and two on the second day after it, so the default gives 1
    // and 3 December 2025. Many tests count on these numbers: 5 sets, 2 sessions, 3 bench press
    // sets, and the last bench press of 65 kg on 3 December.
    return hevyHeader + hevySet(first, "Flat Bench Press", 0, "60", 8) + hevySet(first, "Flat Bench Press", 1, "62.5", 6)
           + hevySet(first, "Zercher Carry", 0, "40", 10) + hevySet(first.addDays(2), "Flat Bench Press", 0, "65", 5)
           + hevySet(first.addDays(2), "Seated Cable Row", 0, "50", 10);
}

// Sessions enough that reading them takes many rows.
QByteArray manyHevySessions(int sessions)
{
    // Five sets a session, one session a day from 1 January 2020: 400 sessions make 2000 rows and
    // end on 3 February 2021, well before `today`.
    QByteArray file = hevyHeader;
    for (int session = 0; session < sessions; ++session) {
        const QDate day = QDate(2020, 1, 1).addDays(session);
        for (int set = 0; set < 5; ++set)
            file += hevySet(day, "Flat Bench Press", set, "60", 8);
    }
    return file;
}

// Strong's comma layout: no unit anywhere in the file; two rows that are no sets.
const QByteArray strongComma = "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE\n"
                               "2025-07-23 19:16:49,Evening,29m,Flat Bench Press,1,100,8,0,0,,,\n"
                               "2025-07-23 19:16:49,Evening,29m,Flat Bench Press,2,100,7,0,0,,,\n"
                               "2027-05-01 10:00:00,Later,29m,Flat Bench Press,1,100,7,0,0,,,\n"
                               "yesterday,Evening,29m,Flat Bench Press,3,100,7,0,0,,,\n";

// Runs `action` once on the window named `name` as soon as it shows and has
// the keyboard, from the event loop of whatever waits then (a dialog's exec,
// a progress bar's pass). A window that never shows leaves with `owner`.
void whenShown(QObject& owner, const QString& name, std::function<void(QWidget&)> action)
{
    // The timer belongs to `owner`, so deleting the owner also ends a wait whose window never
    // came.
    auto* poll = new QTimer(&owner);
    // An interval of 0 fires on each pass of the running event loop, so the window is caught soon
    // after it shows, also inside a nested loop of a dialog.
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible()) {
                // Stopped before the action runs, because the action may run event loops of its
                // own and a timer still ticking would start it a second time.
                poll->stop();
                poll->deleteLater();
                // Keys go to the window with the focus, so the action has to wait until this one
                // is active. If it does not become active within the wait, the action is skipped,
                // and the test notices by the values it did not collect.
                if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
                    action(*window);
                // Leaves the loop at once: the action may have closed windows that are still in
                // the list being walked.
                return;
            }
        }
    });
    poll->start();
}

// An open popup, such as the list of a combo box, comes before the focus window, because it takes
// the keys while it is open. The result is null when no window has the focus, so callers first
// make sure that one does.
QWindow* keyboardWindow()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->windowHandle() : QGuiApplication::focusWindow();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyboardWindow(), key, modifiers);
}

// Looks up the window again for each character, in case a key moves the focus. Text must stay
// within Latin-1, since toLatin1 gives 0 for other characters.
void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(keyboardWindow(), c.toLatin1());
}

// What Orca speaks for a closed combo box: its label's name (Qt publishes
// the choice as the box's own name on Linux).
QString spokenLabel(QWidget& box)
{
    // Asks the accessibility tree for the label tied to the box instead of reading a label widget,
    // so a caption that is merely placed next to the box without the relation gives an empty
    // string.
    const auto labels = QAccessible::queryAccessibleInterface(&box)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// Empty when no widget has the focus, and also when the focused one has no object name.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The focus names Tab reaches from the focused control until it is back there.
QStringList tabRound()
{
    // The start is listed first and not repeated at the end: for three controls a, b, c starting
    // at a, the result is a, b, c. After a full round the focus is back at the start, so a caller
    // can go on pressing keys from there.
    const QString start = focusName();
    QStringList reached{start};
    // The limit ends the walk when the focus never comes back, for example when it is caught
    // between two other controls. The long list returned then fails the comparison instead of
    // hanging the test.
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab);
        if (focusName() == start)
            return reached;
        reached << focusName();
    }
    return reached;
}

// Returns the label's accessible name, which is what a screen reader gets, and not its visible
// text. The label must exist in the window, as the pointer is used unchecked.
QString heard(const QWidget& window, const char* label)
{
    return window.findChild<QLabel*>(QLatin1String(label))->accessibleName();
}

// QPushButton's click runs the button's slots before it returns and does nothing on a disabled
// button. Waits for windows that the button leads to must therefore be registered before this
// call.
void click(QWidget& window, const char* button)
{
    window.findChild<QPushButton*>(QLatin1String(button))->click();
}

// The visible texts of one column of a table.
QStringList column(const QTableWidget& table, int column)
{
    // Every cell of the column needs an item. In the preview's exercise table the tests use column
    // 0 for the file's name, 2 for the catalogue exercise and 3 for how the match was made.
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.item(row, column)->text();
    return texts;
}

}

// Each slot is one test, and a slot ending in _data supplies the rows for the test of the same
// name. Actions given to whenShown often capture the test's variables by reference, so they may
// run only while that test is still on the stack; init and cleanup see to this by giving each test
// its own m_polls.
class tst_ImportWindows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window is built on the fixed date `today`, which makes the results independent of the
    // real calendar. The day added here is why later tests compare row counts with a count taken
    // before the import and not with 0.
    void init()
    {
        m_polls = std::make_unique<QObject>();
        m_app = std::make_unique<MainWindowDriver>(today);
        m_app->addDay(today, 1, {1});
        QVERIFY(m_app->show());
    }
    void cleanup()
    {
        // The waits go first. One that never fired still refers to variables of the finished test
        // and must not run if closing the main window processes events.
        m_polls.reset();
        m_app.reset();
    }

    // In another language the catalogue's exercises show by their translated
    // names, and the sets still go to the stored ones.
    void catalogueNamesShowInTheLanguage()
    {
        // Shows each catalogue name in angle brackets, as "<Flat Bench Press>". A translated name
        // is thereby told apart from a stored one, and it stays in force until the test ends.
        const MarkingTranslator exercises("Exercise");
        // The prompter hands out this path in place of the file dialog, so it has to be queued
        // before the action is triggered.
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        QStringList names, mapped, offered;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            const auto& grid = *preview.findChild<QTableWidget*>(QStringLiteral("grdExercises"));
            names = column(grid, 0);
            // The mapping boxes are numbered by the table row of their exercise, so the row is
            // looked up by name first. The choice is made by its translated text, as that is what
            // the box lists.
            preview.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(names.indexOf("Zercher Carry")))->setCurrentText(QStringLiteral("<Machine Squat>"));
            mapped = column(grid, 2);
            // Registered before Import is clicked, because the offer comes up as part of what that
            // click sets going. The inner action refers to the test's variables and not to
            // `preview`, which may be gone by then.
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                for (const QCheckBox* take : offer.findChildren<QCheckBox*>())
                    offered << take->text();
                click(offer, "btnCancel");
            });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();

        QCOMPARE(mapped.at(names.indexOf("Flat Bench Press")), QStringLiteral("<Flat Bench Press>"));
        QCOMPARE(mapped.at(names.indexOf("Zercher Carry")), QStringLiteral("<Machine Squat>"));
        // Without this check the loop below would pass on an offer without rows.
        QVERIFY(!offered.isEmpty());
        for (const QString& exercise : offered)
            QVERIFY2(exercise.startsWith('<') && exercise.endsWith('>'), qPrintable(exercise));
        // The choice was made as "<Machine Squat>", so a stored name without brackets shows that
        // the translated text was turned back into the catalogue's own name.
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT Exercise FROM ImportedSets WHERE SourceName = 'Zercher Carry'")).toString(),
                 QStringLiteral("Machine Squat"));
    }

    // Reads the first menu of the menu bar in its order, with separators showing up as empty
    // captions.
    void commandsStandBesideTheExports()
    {
        const QMenu* file = m_app->form().menuBar()->actions().constFirst()->menu();
        QStringList captions;
        for (const QAction* action : file->actions())
            captions << action->text();
        const qsizetype import = captions.indexOf("Import Workouts...");
        // Starts two entries before the import command and runs to the end of the menu, so it also
        // checks that nothing follows Exit.
        QCOMPARE(captions.mid(import - 2), (QStringList{"Export Body Weight (CSV)...", "", "Import Workouts...", "Remove Imported Workouts...", "", "Exit"}));
        QCOMPARE(action("ImportWorkouts1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(action("RemoveImportedWorkouts1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    }

    // The preview tells what the file holds and how each name maps; the
    // carry is mapped in the mapping step; Import stores every set and says
    // so; the offer is declined.
    void wholePathFromTheMenu()
    {
        const QString path = fixture("hevy.csv", twoHevySessions());
        m_app->prompter().fileAnswers << path;
        QString format, sessions, sets, skipped, opening;
        QStringList names, mapped, how;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            // The values are copied out here because the preview's labels may no longer exist when
            // the comparisons run after the trigger.
            format = heard(preview, "lblFormat");
            sessions = heard(preview, "lblSessions");
            sets = heard(preview, "lblSets");
            skipped = heard(preview, "lblSkipped");
            opening = preview.accessibleDescription();
            const auto& exercises = *preview.findChild<QTableWidget*>(QStringLiteral("grdExercises"));
            names = column(exercises, 0);
            auto* carry = preview.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(names.indexOf("Zercher Carry")));
            carry->setCurrentText(QStringLiteral("Machine Squat"));
            // Read after the choice was made, so both columns must already show the new mapping
            // while the preview is still open.
            mapped = column(exercises, 2);
            how = column(exercises, 3);
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [](QWidget& offer) { click(offer, "btnCancel"); });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();

        QCOMPARE(format, QStringLiteral("Format: Hevy"));
        QCOMPARE(sessions, QStringLiteral("Sessions: 2"));
        QCOMPARE(sets, QStringLiteral("Sets: 5"));
        QCOMPARE(skipped, QStringLiteral("Skipped rows: none"));
        // The dates between the two parts are left unchecked; the beginning and the rest of the
        // sentence are compared in full.
        QVERIFY2(opening.startsWith(QLatin1String("Format: Hevy. Dates: ")) && opening.endsWith(QLatin1String(". Sessions: 2. Sets: 5. Weights: kilograms, as the file says. Skipped rows: none")),
                 qPrintable(opening));
        const qsizetype bench = names.indexOf("Flat Bench Press");
        const qsizetype carry = names.indexOf("Zercher Carry");
        QVERIFY(bench >= 0 && carry >= 0);
        QCOMPARE(mapped.at(bench), QStringLiteral("Flat Bench Press"));
        QCOMPARE(how.at(bench), QStringLiteral("same name"));
        QCOMPARE(mapped.at(carry), QStringLiteral("Machine Squat"));
        QCOMPARE(how.at(carry), QStringLiteral("your choice"));

        // The carry counts as well: 3 bench press sets, 1 carry and 1 cable row make 5 stored
        // sets.
        QCOMPARE(count("ImportedSets"), 5);
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT Exercise FROM ImportedSets WHERE SourceName = 'Zercher Carry'")).toString(),
                 QStringLiteral("Machine Squat"));
        // The weight is kept as the file gives it, with its unit beside it, and not converted to
        // pounds. 62.5 has an exact binary form, so comparing it for equality in SQL is sound.
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT Weight FROM ImportedSets WHERE Weight = 62.5 AND Unit = 'kg'")).toDouble(), 62.5);
        const QString result = m_app->prompter().texts().constLast();
        QVERIFY2(result.contains(QStringLiteral("Sets added: 5")), qPrintable(result));
        // The offer was declined, so every catalogue row of the bench press must still weigh 1.
        QCOMPARE(benchStartingWeights(), QList<int>(benchStartingWeights().size(), 1));
    }

    // Each window of the path, as a screen reader walks it: nothing unnamed.
    void everyControlIsNamed()
    {
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        QStringList unnamed;
        // Adds a line for each unnamed node with its window's name in front, so that a failing
        // comparison tells where the node is. Containers listed as silent are passed over.
        const auto walk = [&](QWidget& window) {
            for (const QString& node : AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(&window), AccessibleTree::silentContainers))
                unnamed << window.objectName() + QStringLiteral(": ") + node;
        };
        // Fires once, for the first progress bar it sees; a second bar in the same import is not
        // walked.
        whenShown(*m_polls, QStringLiteral("ImportProgress"), walk);
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            walk(preview);
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                walk(offer);
                click(offer, "btnCancel");
            });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();
        // Comes after the import has finished, because the list of imports needs an entry for its
        // controls to be walked in use.
        whenShown(*m_polls, QStringLiteral("ImportRunsWindow"), [&](QWidget& runs) {
            walk(runs);
            click(runs, "btnClose");
        });
        action("RemoveImportedWorkouts1")->trigger();
        QCOMPARE(unnamed, QStringList());
    }

    // The history tab, the records and the weight chart, open behind the import, show
    // its sessions as soon as it is in; the same file again adds nothing.
    void openViewsShowTheImportAtOnceAndAReimportAddsNothing()
    {
        auto* history = m_app->form().findChild<HistoryPage*>();
        m_app->form().tabs().setCurrentPage(history);
        const auto* days = history->findChild<QAbstractItemView*>(QStringLiteral("DBAdvStringGrid1"));
        TfmRecords& records = m_app->windows().records();
        records.showRecords();
        TfmWeightChart& chart = m_app->windows().weightChart();
        // The catalogue can hold several rows with the same description, so the one with the
        // lowest ID is taken to open the chart.
        chart.showExercise(Fixture::value(m_app->store(), QStringLiteral("SELECT MIN(ID) FROM Workouts WHERE Description = 'Flat Bench Press'")).toInt(),
                           QStringLiteral("Flat Bench Press"));
        const int daysBefore = days->model()->rowCount();
        const int recordsBefore = records.model().rowCount();
        const qsizetype pointsBefore = chart.points().size();
        const QString path = fixture("hevy.csv", twoHevySessions());
        // Queued twice because each of the two rounds takes one answer from the prompter.
        m_app->prompter().fileAnswers << path << path;
        for (int i = 0; i < 2; ++i) {
            whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [this](QWidget& preview) {
                // If the second round brings no offer, this wait stays idle until cleanup deletes
                // it.
                whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [](QWidget& offer) { click(offer, "btnCancel"); });
                click(preview, "btnImport");
            });
            action("ImportWorkouts1")->trigger();
            if (i == 0) {
                // Checked right after the trigger, without refreshing any view. The two sessions
                // add two days to the history and two points to the chart, one for each session
                // although the bench press has three sets in them.
                QCOMPARE(days->model()->rowCount(), daysBefore + 2);
                QVERIFY(records.model().rowCount() > recordsBefore);
                QCOMPARE(chart.points().size(), pointsBefore + 2);
            }
        }
        const QString again = m_app->prompter().texts().constLast();
        // The two numbers together account for all 5 sets of the file: 0 added and 5 known from
        // the first round.
        QVERIFY2(again.contains(QStringLiteral("Sets added: 0")) && again.contains(QStringLiteral("earlier import: 5")), qPrintable(again));
        QCOMPARE(count("ImportedSets"), 5);
    }

    // A file no row of which can be read past: the message names it and
    // the problem, no preview opens, nothing is stored.
    void unreadableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown header") << QByteArray("Day,Mood\n2025-01-01,fine\n") << knownFormatNames();
        QTest::newRow("a row cut short") << hevyHeader + hevySet(QDate(2025, 12, 1), "Flat Bench Press", 0, "60", 8) + "\"Push\",\"1 Dec 2025, 08:00\"\n"
                                         << QStringLiteral("Line 3 has 2 fields where the header has 14.");
    }
    void unreadableFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        m_app->prompter().fileAnswers << fixture("notes.csv", bytes);
        bool previewShown = false;
        // A preview is not expected here. Should one open, it is closed at once, so that the test
        // fails on the flag instead of waiting in the window.
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            previewShown = true;
            preview.close();
        });
        action("ImportWorkouts1")->trigger();
        QVERIFY(!previewShown);
        // The last thing the prompter recorded must be of the error kind, so the refusal reached
        // the user as a message.
        QCOMPARE(m_app->prompter().shown.constLast().kind, QStringLiteral("error"));
        const QString error = m_app->prompter().texts().constLast();
        QVERIFY2(error.contains(QStringLiteral("notes.csv")) && error.contains(problem), qPrintable(error));
        QCOMPARE(count("ImportRuns"), 0);
        // No progress bar or other modal window may be left behind to block the main window.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Escape on the preview's progress bar, Cancel on the preview, Cancel
    // on the import's progress bar: the store is as before, the mapping
    // chosen forgotten.
    void cancelLeavesTheStoreAsBefore_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("reading") << QStringLiteral("reading");
        QTest::newRow("preview") << QStringLiteral("preview");
        QTest::newRow("importing") << QStringLiteral("importing");
    }
    void cancelLeavesTheStoreAsBefore()
    {
        QFETCH(QString, where);
        // The two small sessions supply the carry to map, and 400 more without their header line
        // bring the file to 2005 sets, enough work for a progress bar to be caught and cancelled.
        const QString path = fixture("hevy.csv", twoHevySessions() + manyHevySessions(400).mid(hevyHeader.size()));
        const QStringList before = storeState();
        m_app->prompter().fileAnswers << path;
        bool previewShown = false;
        // Registered in this case alone. In the others it would catch the reading bar and end the
        // import before the preview.
        if (where == QLatin1String("reading"))
            whenShown(*m_polls, QStringLiteral("ImportProgress"), [](QWidget&) { press(Qt::Key_Escape); });
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            previewShown = true;
            const auto* exercises = preview.findChild<QTableWidget*>(QStringLiteral("grdExercises"));
            // A mapping is chosen before either cancel, so storeState can show that the choice was
            // not remembered.
            preview.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(column(*exercises, 0).indexOf("Zercher Carry")))
                ->setCurrentText(QStringLiteral("Machine Squat"));
            if (where == QLatin1String("preview")) {
                press(Qt::Key_Escape);
                return;
            }
            // Registered now, with the reading over, so it meets the progress bar of the import
            // itself. The same wait set up before the trigger would have fired on the first bar.
            whenShown(*m_polls, QStringLiteral("ImportProgress"), [](QWidget& progress) { click(progress, "btnCancelImport"); });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();

        QCOMPARE(previewShown, where != QLatin1String("reading"));
        // Compares imports, sets, remembered mappings and catalogue weights at once, so a write
        // that was left standing in one of these tables shows up.
        QCOMPARE(storeState(), before);
        const QStringList texts = m_app->prompter().texts();
        // A cancelled import is confirmed by a message. In the other two cases the last recorded
        // text is still "Import Workouts", so no message followed it.
        QCOMPARE(texts.constLast(), where == QLatin1String("importing") ? QStringLiteral("The import was cancelled: nothing was added.")
                                                                        : QStringLiteral("Import Workouts"));
    }

    // A long read lets the event loop run: the windows paint, timers fire.
    void theWindowsKeepGoingWhileAFileIsRead()
    {
        // 20000 sessions make 100000 rows. The days run far beyond `today`, which does not matter
        // here because the preview is cancelled and only the reading is observed.
        const QString path = fixture("long.csv", manyHevySessions(20000));
        m_app->prompter().fileAnswers << path;
        int ticks = 0;
        QTimer ticking;
        // With an interval of 0 the timer fires whenever the event loop is run, so each tick is a
        // sign that the reading let events through.
        ticking.setInterval(0);
        connect(&ticking, &QTimer::timeout, this, [&] {
            // Ticks are counted only while the progress bar is the active modal window, which
            // leaves out the time before the reading and the preview's own event loop.
            if (QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == QLatin1String("ImportProgress"))
                ++ticks;
        });
        ticking.start();
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [](QWidget& preview) { click(preview, "btnCancel"); });
        action("ImportWorkouts1")->trigger();
        // One tick could come from a single pass, for example when the bar opens; a second shows
        // that events are handled repeatedly.
        QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
    }

    // Many names the catalogue lacks, in a file that leaves the unit to ask:
    // the mapping step scrolls, the summary keeps its room and the list of
    // the file's exercises keeps several rows in sight.
    void manyUnknownNamesLeaveTheWindowReadable()
    {
        // Takes the header line with its line break and none of the sample rows. The names Odd
        // Lift 0 to Odd Lift 24 then give 25 exercises to map.
        QByteArray file = strongComma.left(strongComma.indexOf('\n') + 1);
        for (int name = 0; name < 25; ++name)
            file += "2025-07-23 19:16:49,Evening,29m,Odd Lift " + QByteArray::number(name) + ",1,100,8,0,0,,,\n";
        m_app->prompter().fileAnswers << fixture("odd.csv", file);
        int rowsShown = 0;
        int summary = 0;
        int summaryNeeds = 0;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            const auto& exercises = *preview.findChild<QTableWidget*>(QStringLiteral("grdExercises"));
            // The division drops a row that is only partly visible: a viewport 190 high with rows
            // of 30 counts as 6.
            rowsShown = exercises.viewport()->height() / exercises.rowHeight(0);
            const auto& group = *preview.findChild<QWidget*>(QStringLiteral("grpSummary"));
            summary = group.height();
            // The height the summary needs at the width it really has, since a narrower group may
            // need more lines for the same text.
            summaryNeeds = group.heightForWidth(group.width());
            click(preview, "btnCancel");
        });
        action("ImportWorkouts1")->trigger();
        QCOMPARE_GE(rowsShown, 6);
        QCOMPARE_GE(summary, summaryNeeds);
    }

    // Where no bar moves, the cursor shows the program at work: the backup
    // before the first row, then the commit, the views' and the offer's reads
    // after the last; it is the user's again over the windows that wait for them.
    void theMomentsWithoutAMovingBarShowTheBusyCursor()
    {
        // overrideCursor returns null when no override is set, so that is tested before the shape
        // is read.
        const auto isBusy = [] { return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor; };
        {
            // The bar alone first: the cursor is busy from its construction and free again once
            // the first step is reported. The block ends its life before the real import starts.
            ImportProgress progress(QStringLiteral("Importing"), 100, &m_app->form());
            QVERIFY(isBusy());
            QVERIFY(progress.keepGoing()(1));
            QVERIFY(!isBusy());
        }
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        QList<bool> busy;
        // The signal marks the moment after the commit when the views are told to read again. No
        // progress bar moves then, so the cursor must be busy.
        connect(m_app->form().findChild<ImportCommands*>(), &ImportCommands::workoutsChanged, this, [&] { busy << isBusy(); });
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            busy << isBusy();
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                busy << isBusy();
                click(offer, "btnCancel");
            });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();
        // In order of time: free over the preview, busy while the views are told of the change,
        // free over the offer. Three entries also mean that the signal came exactly once.
        QCOMPARE(busy, (QList<bool>{false, true, false}));
        QVERIFY(!isBusy());
    }

    // Where the file names its unit, the preview says which and asks nothing.
    void theUnitTheFileGivesIsShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QByteArray pounds = twoHevySessions();
        // The text occurs in the header alone, so the same numbers are now read as pounds.
        pounds.replace("weight_kg", "weight_lbs");
        QTest::newRow("Hevy in kilograms") << twoHevySessions() << QStringLiteral("Weights: kilograms, as the file says");
        QTest::newRow("Hevy in pounds") << pounds << QStringLiteral("Weights: pounds, as the file says");
        QTest::newRow("FitNotes, both units")
            << QByteArray("Date,Exercise,Category,Weight,Weight Unit,Reps,Distance,Distance Unit,Time,Comment\n"
                          "2025-06-01,Flat Bench Press,Chest,60,kgs,8,,,,\n"
                          "2025-06-01,Flat Bench Press,Chest,135,lbs,8,,,,\n")
            << QStringLiteral("Weights: given on each row, both units occur");
    }
    void theUnitTheFileGivesIsShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        m_app->prompter().fileAnswers << fixture("export.csv", bytes);
        QString heardUnit;
        // Starts as true so that a preview that never opens fails the check below instead of
        // passing it.
        bool unitAsked = true;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            heardUnit = heard(preview, "lblUnit");
            unitAsked = preview.findChild<QComboBox*>(QStringLiteral("cboUnit")) != nullptr;
            click(preview, "btnCancel");
        });
        action("ImportWorkouts1")->trigger();
        QCOMPARE(heardUnit, shown);
        QVERIFY(!unitAsked);
    }

    // Strong's comma layout says no unit: the preview asks, starting at the
    // unit in force, and the weights are stored in the one chosen.
    void theUnitIsAskedForStrongsCommaLayout_data()
    {
        QTest::addColumn<WeightUnit>("inForce");
        QTest::addColumn<bool>("switchUnit");
        QTest::addColumn<QString>("stored");
        // The switched case starts from pounds because kilograms come after them in the box, where
        // the Down key can reach them.
        QTest::newRow("pounds kept") << WeightUnit::pounds << false << QStringLiteral("lb");
        QTest::newRow("kilograms kept") << WeightUnit::kilograms << false << QStringLiteral("kg");
        QTest::newRow("pounds switched") << WeightUnit::pounds << true << QStringLiteral("kg");
    }
    void theUnitIsAskedForStrongsCommaLayout()
    {
        QFETCH(WeightUnit, inForce);
        QFETCH(bool, switchUnit);
        QFETCH(QString, stored);
        // Set before the import, as the preview starts the question at the unit in force.
        WeightUnits::choose(inForce);
        m_app->prompter().fileAnswers << fixture("strong.csv", strongComma);
        QString shownFirst;
        QString focused;
        QString skipped;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            skipped = heard(preview, "lblSkipped");
            auto* unit = preview.findChild<QComboBox*>(QStringLiteral("cboUnit"));
            shownFirst = unit->currentText();
            // Taken before any key is pressed: the question has the focus when the window opens,
            // so the user meets it first.
            focused = focusName();
            if (switchUnit)
                press(Qt::Key_Down);
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [](QWidget&) { press(Qt::Key_Escape); });
            // Return is pressed with the focus still on the unit box and must start the import
            // from there.
            press(Qt::Key_Return);
        });
        action("ImportWorkouts1")->trigger();
        QCOMPARE(shownFirst, inForce == WeightUnit::kilograms ? QStringLiteral("Kilograms") : QStringLiteral("Pounds"));
        QCOMPARE(focused, QStringLiteral("cboUnit"));
        // The session of 1 May 2027 lies after the fixed `today` of 20 December 2026, and
        // "yesterday" is not a date. The other two of the four rows are the ones stored.
        QCOMPARE(skipped, QStringLiteral("Skipped rows: 2 (date in the future: 1; unreadable date: 1)"));
        // Joins the different units found, so a single "kg" or "lb" means that all the sets have
        // it; mixed units would give both, separated by a comma.
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT GROUP_CONCAT(DISTINCT Unit) FROM ImportedSets")).toString(), stored);
    }

    // Each combo box is spoken as "caption: choice", and a choice made by key
    // is heard at once.
    void theChoicesAreSpokenWithTheirCaptions()
    {
        WeightUnits::choose(WeightUnit::kilograms);
        m_app->prompter().fileAnswers
            << fixture("strong.csv", strongComma + "2025-07-23 19:16:49,Evening,29m,Yoke Walk,1,40,10,0,0,,,\n");
        QStringList spoken;
        QStringList heard;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            // Created before the first key, so that it records what is announced by the two
            // changes. Its texts are read before Escape closes the window.
            HeardNotifications notifications;
            auto& unit = *preview.findChild<QComboBox*>(QStringLiteral("cboUnit"));
            auto& carry = *preview.findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^cboMapping"))).constFirst();
            spoken << spokenLabel(unit) << spokenLabel(carry);
            // The unit box has the focus on opening, and Up moves it from Kilograms to Pounds. The
            // next lines go on by Tab to the mapping box.
            press(Qt::Key_Up);
            while (!focusName().startsWith(QLatin1String("cboMapping")))
                press(Qt::Key_Tab);
            press(Qt::Key_Down);
            spoken << spokenLabel(unit) << spokenLabel(carry);
            heard = notifications.texts();
            press(Qt::Key_Escape);
        });
        action("ImportWorkouts1")->trigger();
        // The expected name is asked from the same catalogue that fills the box, so the test does
        // not depend on which exercise comes first there.
        const QString firstExercise = ExerciseMatcher(m_app->store()).catalogue().constFirst();
        QCOMPARE(spoken, (QStringList{"Weights in this file are in: Kilograms", "Catalogue exercise for Yoke Walk: (keep unmapped)",
                                      "Weights in this file are in: Pounds",
                                      QStringLiteral("Catalogue exercise for Yoke Walk: ") + firstExercise}));
        QCOMPARE(heard, (QStringList{"Pounds", firstExercise}));
    }

    // A name mapped, and another kept unmapped, in one import are known to the
    // next: the first by the earlier choice, the second offered again as unmapped.
    void theMappingIsRememberedForTheNextImport()
    {
        QByteArray first = twoHevySessions();
        first += hevySet(QDate(2025, 12, 5), "Sled Push", 0, "80", 10);
        // The second file has the same exercises on days in January 2026, so its sets are new and
        // not repeats of the first import.
        m_app->prompter().fileAnswers << fixture("first.csv", first) << fixture("second.csv", twoHevySessions(QDate(2026, 1, 10)) + hevySet(QDate(2026, 1, 12), "Sled Push", 0, "80", 10));
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [this](QWidget& preview) {
            const QStringList names = column(*preview.findChild<QTableWidget*>(QStringLiteral("grdExercises")), 0);
            preview.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(names.indexOf("Zercher Carry")))->setCurrentText(QStringLiteral("Machine Squat"));
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [](QWidget& offer) { click(offer, "btnCancel"); });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();

        // The second preview is looked at and then cancelled, so these values come from what the
        // first import stored.
        QStringList how;
        QStringList mapping;
        QString sledChoice;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            const auto& exercises = *preview.findChild<QTableWidget*>(QStringLiteral("grdExercises"));
            const QStringList names = column(exercises, 0);
            for (const char* name : {"Zercher Carry", "Sled Push"})
                how << exercises.item(int(names.indexOf(QLatin1String(name))), 3)->text();
            // Collects every combo box of the window. The carry is settled by the earlier choice
            // and the file names its unit, so just the box for Sled Push is left.
            for (const QComboBox* choice : preview.findChildren<QComboBox*>())
                mapping << choice->accessibleName();
            sledChoice = preview.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(names.indexOf("Sled Push")))->currentText();
            click(preview, "btnCancel");
        });
        action("ImportWorkouts1")->trigger();
        QCOMPARE(how, (QStringList{"your earlier choice", "kept unmapped before"}));
        QCOMPARE(mapping, QStringList{"Catalogue exercise for Sled Push"});
        QCOMPARE(sledChoice, QStringLiteral("(keep unmapped)"));
    }

    // Of two proposals, one skipped and one edited: only the edited one is
    // written, to every catalogue row of its name still at 1.
    void theOfferWritesOnlyTheAcceptedRows()
    {
        // With kilograms in force, the 47.5 entered below is meant as kilograms, although the
        // catalogue keeps pounds.
        WeightUnits::choose(WeightUnit::kilograms);
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        QStringList offered;
        QString benchSource;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                const QList<QCheckBox*> rows = offer.findChildren<QCheckBox*>();
                for (const QCheckBox* row : rows)
                    offered << row->text();
                const qsizetype bench = offered.indexOf("Flat Bench Press");
                // There are two rows, so 1 - bench is the other one: 0 gives 1 and 1 gives 0.
                rows.at(1 - bench)->setChecked(false);
                auto* weight = offer.findChild<TypedNumberBox*>(QStringLiteral("numWeight%1").arg(bench));
                benchSource = weight->accessibleDescription();
                weight->setValue(47.5);
                click(offer, "btnOK");
            });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();
        offered.sort();
        QCOMPARE(offered, (QStringList{"Flat Bench Press", "Seated Cable Row"}));
        // Heard on the weight box: the set the proposal comes from.
        QVERIFY2(benchSource.startsWith(QLatin1String("from ")) && benchSource.endsWith(QLocale().toString(QDate(2025, 12, 3), QLocale::ShortFormat)),
                 qPrintable(benchSource));
        const QList<int> bench = benchStartingWeights();
        QVERIFY(!bench.isEmpty());
        // Each catalogue row of the name gets the accepted weight, converted: 47.5 kg is about
        // 104.7 pounds. The order of the rows does not matter, since all must be equal.
        QCOMPARE(bench, QList<int>(bench.size(), WeightUnits::poundsOf(47.5)));
        // The unticked proposal must have left every row of its exercise at 1.
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Description = 'Seated Cable Row' AND Weight <> 1")).toInt(), 0);
    }

    // OK with a weight out of range must show an error, keep the offer open and write nothing.
    void anOfferedWeightBeyondTheRangeIsRefused()
    {
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        bool stillOpen = false;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget& preview) {
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                // Puts the text straight into the box's editor, as typing would, so that 300
                // reaches the check made by OK.
                offer.findChild<TypedNumberBox*>(QStringLiteral("numWeight0"))->findChild<QLineEdit*>()->setText(QStringLiteral("300"));
                click(offer, "btnOK");
                // Asked directly after the click, which has already shown its error through the
                // prompter. The Cancel that follows is needed to let the import come to its end.
                stillOpen = offer.isVisible();
                click(offer, "btnCancel");
            });
            click(preview, "btnImport");
        });
        action("ImportWorkouts1")->trigger();
        QVERIFY(stillOpen);
        QCOMPARE(m_app->prompter().shown.constLast().kind, QStringLiteral("error"));
        QVERIFY(m_app->prompter().texts().constLast().endsWith(QStringLiteral(" must lie between 1 and 250 lbs.")));
        QCOMPARE(benchStartingWeights(), QList<int>(benchStartingWeights().size(), 1));
    }

    // Two imports listed, newest first; "No" keeps both, "Yes" takes out
    // the chosen one with its sets and leaves the other whole.
    void removingOneRun()
    {
        m_app->prompter().fileAnswers << fixture("first.csv", twoHevySessions()) << fixture("second.csv", strongComma);
        for (int i = 0; i < 2; ++i) {
            whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [this](QWidget& preview) {
                whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [](QWidget& offer) { click(offer, "btnCancel"); });
                click(preview, "btnImport");
            });
            action("ImportWorkouts1")->trigger();
        }
        QCOMPARE(count("ImportRuns"), 2);
        QStringList files;
        // One answer for each click on Remove: the first keeps the import, the second takes it
        // out.
        m_app->prompter().questionAnswers << false << true;
        whenShown(*m_polls, QStringLiteral("ImportRunsWindow"), [&](QWidget& runs) {
            auto* list = runs.findChild<QTableWidget*>(QStringLiteral("grdImportRuns"));
            files = column(*list, 0);
            list->setCurrentCell(int(files.indexOf("first.csv")), 0);
            click(runs, "btnRemove");
            // The row is selected by its file name again instead of relying on the selection or
            // position from before the first question.
            list->setCurrentCell(int(column(*list, 0).indexOf("first.csv")), 0);
            click(runs, "btnRemove");
            // Adds what the list shows after the removal. Two names from before and second.csv
            // once more make the three compared below.
            files << column(*list, 0);
            click(runs, "btnClose");
        });
        action("RemoveImportedWorkouts1")->trigger();
        files.sort();
        QCOMPARE(files, (QStringList{"first.csv", "second.csv", "second.csv"}));
        QCOMPARE(count("ImportRuns"), 1);
        // Of the four rows in second.csv two are skipped, so its 2 sets are what remains, and the
        // 5 of first.csv are gone.
        QCOMPARE(count("ImportedSets"), 2);
        // Two sets left could still be the wrong ones, so this also checks that none belongs to
        // another file.
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT COUNT(*) FROM ImportedSets JOIN ImportRuns USING (RunID) WHERE FileName <> 'second.csv'")).toInt(), 0);
    }

    // Ctrl+I to the stored sets and the starting weight, then Ctrl+Shift+I
    // and Delete to take them out: the keyboard alone, Tab reaching every
    // control of each window on its way.
    void theKeyboardAloneThroughTheWholePath()
    {
        // The keys go to the focus window, so the first shortcut has to wait until the main window
        // has the keyboard.
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_app->form().windowHandle());
        m_app->prompter().fileAnswers << fixture("hevy.csv", twoHevySessions());
        m_app->prompter().questionAnswers << true;
        QString previewFocus, offerFocus, runsFocus;
        QStringList previewTabs, offerTabs, runsTabs;
        whenShown(*m_polls, QStringLiteral("ImportPreviewWindow"), [&](QWidget&) {
            previewFocus = focusName();
            previewTabs = tabRound();
            // The carry's choice, to the first catalogue exercise.
            while (!focusName().startsWith(QLatin1String("cboMapping")))
                press(Qt::Key_Tab);
            // The box starts at the unmapped entry, and Down moves it to the first exercise after
            // it.
            press(Qt::Key_Down);
            whenShown(*m_polls, QStringLiteral("StartingWeightsWindow"), [&](QWidget& offer) {
                offerFocus = focusName();
                offerTabs = tabRound();
                // Every row skipped with Space but the bench press's, whose weight is typed.
                const qsizetype rows = offer.findChildren<QCheckBox*>().size();
                // Each round begins with the focus on a row's check box. An unticked row is left
                // with one Tab, going on to the next row, while the bench press takes two, as its
                // weight box lies in between.
                for (qsizetype row = 0; row < rows; ++row) {
                    const bool isBench = static_cast<QCheckBox*>(QApplication::focusWidget())->text() == QLatin1String("Flat Bench Press");
                    if (!isBench)
                        press(Qt::Key_Space);
                    press(Qt::Key_Tab);
                    if (isBench) {
                        // Selects the proposed weight, so that the typed 95 replaces it instead of
                        // being added to it.
                        press(Qt::Key_A, Qt::ControlModifier);
                        type(QStringLiteral("95"));
                        press(Qt::Key_Tab);
                    }
                }
                press(Qt::Key_Return);
            });
            press(Qt::Key_Return);
        });
        press(Qt::Key_I, Qt::ControlModifier);
        // The import is started by a key and not by a trigger, so the count is polled until the
        // sets have arrived.
        QTRY_COMPARE(count("ImportedSets"), 5);
        QCOMPARE(previewFocus, QStringLiteral("btnImport"));
        // The bench press and the cable row are matched by name, so the round holds one mapping
        // box, the carry's.
        QCOMPARE(previewTabs.filter(QStringLiteral("cboMapping")).size(), 1);
        QVERIFY2(previewTabs.contains(QStringLiteral("grdExercises")) && previewTabs.contains(QStringLiteral("btnCancel")),
                 qPrintable(previewTabs.join(QLatin1Char(' '))));
        QCOMPARE(offerFocus, QStringLiteral("chkTake0"));
        QVERIFY2(offerTabs.contains(QStringLiteral("numWeight0")) && offerTabs.contains(QStringLiteral("btnOK"))
                     && offerTabs.contains(QStringLiteral("btnCancel")),
                 qPrintable(offerTabs.join(QLatin1Char(' '))));
        QVERIFY(!Fixture::value(m_app->store(), QStringLiteral("SELECT Exercise FROM ImportedSets WHERE SourceName = 'Zercher Carry'")).isNull());
        const QList<int> bench = benchStartingWeights();
        // No conversion takes place here: the 95 typed in the offer is the 95 stored, in every row
        // of the exercise.
        QCOMPARE(bench, QList<int>(bench.size(), 95));
        QCOMPARE(Fixture::value(m_app->store(), QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Description = 'Seated Cable Row' AND Weight <> 1")).toInt(), 0);

        // Offscreen Qt gives the keyboard back to no window when a dialog closes.
        m_app->form().activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_app->form().windowHandle());
        whenShown(*m_polls, QStringLiteral("ImportRunsWindow"), [&](QWidget&) {
            runsFocus = focusName();
            runsTabs = tabRound();
            // Delete acts on the list, which has the focus again after the full round of tabs. Its
            // question is answered by the "true" queued at the start.
            press(Qt::Key_Delete);
            press(Qt::Key_Escape);
        });
        press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(count("ImportRuns"), 0);
        QCOMPARE(count("ImportedSets"), 0);
        QCOMPARE(runsFocus, QStringLiteral("grdImportRuns"));
        // The whole round in its order, starting at the list: these three stops and no others.
        QCOMPARE(runsTabs, (QStringList{"grdImportRuns", "btnRemove", "btnClose"}));
    }

private:
    // Finds an action by its object name, not its caption, so it works in any language. The result
    // is null for an unknown name, and callers use it unchecked.
    QAction* action(const char* name) const { return m_app->form().findChild<QAction*>(QLatin1String(name)); }

    QString fixture(const char* name, const QByteArray& bytes)
    {
        const QString path = m_files.filePath(QLatin1String(name));
        // QVERIFY leaves its function by a plain return, which a function returning a QString does
        // not allow, so it is wrapped in a lambda. If writing fails, the test is marked as failed
        // but the path is still returned.
        [&] { QVERIFY(writeFileBytes(path, bytes)); }();
        return path;
    }

    // The table name is put into the SQL text as it is, because names cannot be bound as values;
    // callers pass fixed names.
    int count(const char* table) const
    {
        return Fixture::value(m_app->store(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // The catalogue rows of the bench press, by their weights.
    QList<int> benchStartingWeights() const
    {
        // The query sets no order, so callers compare the result with a list of equal values. A
        // fraction would be cut by toInt.
        QList<int> weights;
        for (const QSqlRecord& row : m_app->store().select(QStringLiteral("SELECT Weight FROM Workouts WHERE Description = 'Flat Bench Press'")))
            weights << row.value(0).toInt();
        return weights;
    }

    // What an import may change, as counts and remembered names.
    QStringList storeState() const
    {
        // The mappings are joined as "name=exercise". A name kept unmapped has NULL there, and
        // without IFNULL the whole piece would become NULL and be left out by GROUP_CONCAT. With
        // it, such a name shows as "Sled Push=".
        return {QString::number(count("ImportRuns")), QString::number(count("ImportedSets")),
                Fixture::value(m_app->store(), QStringLiteral("SELECT GROUP_CONCAT(SourceName || '=' || IFNULL(Exercise, '')) FROM ExerciseMappings")).toString(),
                Fixture::value(m_app->store(), QStringLiteral("SELECT GROUP_CONCAT(Weight) FROM Workouts")).toString()};
    }

    std::unique_ptr<QObject> m_polls;  // the waits for windows of one test
    std::unique_ptr<MainWindowDriver> m_app;
    // Lives as long as the test object, so files of one test remain during the next, and a name
    // used again refers to the same path. The folder is removed at the end.
    QTemporaryDir m_files;
};

// Creates the QApplication that the windows need and runs the slots. The include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ImportWindows)
#include "tst_importwindows.moc"
