// The File menu's commands on the whole store, and the start-over after a restore.
#include "AppWindows.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "ProgramRun.h"
#include "StoreFiles.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

// Drives the File menu's commands on a real program run in a private copy of the program folder,
// with the date fixed and dialogs answered by a scripted prompter. A test queues file answers in
// m_seams, triggers an action by its object name through the shown main window, then checks the
// recorded dialog texts, the files written and the store behind the run. Restoring replaces the
// run's windows and store, so these are fetched again through m_run after each step and not held.
// The last test works on construction of the run alone, planting files between two runs in the
// same folder.
class tst_StoreFileMenu final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function. The fixed date ends up in the offered file names, such as
    // brawnquest-backup-2026-12-21.mdb. The folder and its ini files must be in place before the
    // run is constructed on them.
    void init()
    {
        m_seams = std::make_unique<Seams>(QDate(2026, 12, 21));
        m_copy = std::make_unique<ProgramCopy>();
        ProgramFolder::setPath(m_copy->path());
        // No splash and no sign-up offer: the start screen comes up at once.
        IniFile(m_copy->file(QStringLiteral("settings.ini"))).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
        IniFile(m_copy->file(QStringLiteral("regkey1.ini"))).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true);
        m_run = std::make_unique<ProgramRun>(m_copy->path());
        m_run->start();
    }

    // Tears down in the reverse order of init(), so the run is gone before the folder it works in
    // and the seams it was started under.
    void cleanup()
    {
        m_run.reset();
        m_copy.reset();
        m_seams.reset();
    }

    void commandsStandAboveExit()
    {
        // The File menu is taken by position, as the first menu found under the menu bar.
        // Separators appear in the captions as empty strings.
        const QMenu* file = shownMainWindow().menuBar()->findChildren<QMenu*>().constFirst();
        QStringList captions;
        for (const QAction* action : file->actions())
            captions << action->text();
        QCOMPARE(captions, (QStringList{"Back Up Database...", "Restore Database...", "", "Export Workouts (CSV)...",
                                        "Export Food Diary (CSV)...", "Export Body Weight (CSV)...", "",
                                        "Import Workouts...", "Remove Imported Workouts...", "", "Exit"}));
    }

    void backUpWritesTheChosenFileAndSaysWhere()
    {
        const QString target = m_out.filePath(QStringLiteral("saved.mdb"));
        m_seams->prompter.fileAnswers << target;
        trigger("BackUp1");
        QVERIFY(m_seams->prompter.filesOffered.constFirst().endsWith(QStringLiteral("/brawnquest-backup-2026-12-21.mdb")));
        QCOMPARE(StoreFiles::storeProblem(target), QString());
        QCOMPARE(m_seams->prompter.texts().constLast(), QStringLiteral("The database was backed up to \"%1\".").arg(target));
    }

    // With no file answer queued, each chooser counts as cancelled. The exact list of five chooser
    // titles shows that no success or error message followed any of them.
    void cancelledChoosersDoNothing()
    {
        for (const char* command : {"BackUp1", "Restore1", "ExportWorkouts1", "ExportFoodDiary1", "ExportBodyWeight1"})
            trigger(command);
        QCOMPARE(m_seams->prompter.texts(), (QStringList{"Back Up Database", "Restore Database", "Export Workouts", "Export Food Diary", "Export Body Weight"}));
    }

    void restoreStartsOverOnTheRestoredStore()
    {
        const QString saved = m_out.filePath(QStringLiteral("saved.mdb"));
        // The backup is taken before the day is added, so a count of 0 workouts afterwards can
        // only come from the saved file.
        StoreFiles::backUp(store(), saved);
        Fixture::addDay(store(), QDate(2026, 12, 21), 1, 1);
        shownMainWindow();
        // Kept only to compare addresses; it must not be dereferenced once the restart has
        // replaced the store.
        const Tdm1* before = &store();
        QSignalSpy restarted(m_run.get(), &ProgramRun::restarted);

        m_seams->prompter.fileAnswers << saved;
        trigger("Restore1");

        // The wait counts only signals that arrive while it runs, so the restart has to come from
        // the event loop after trigger() has returned.
        QVERIFY(restarted.wait(5000));
        QVERIFY(&store() != before);
        QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 0);
        QVERIFY(m_run->windows().AboutBox->isVisible());
        // Form1 is read directly here, because shownMainWindow() would show the very window that
        // must still be hidden.
        QVERIFY(!m_run->windows().Form1->isVisible());
        QVERIFY(m_seams->prompter.texts().constLast().startsWith(QStringLiteral("The database was restored from")));
    }

    void refusedRestoreKeepsTheWindowsAndTheStore()
    {
        const QString junk = m_out.filePath(QStringLiteral("notes.txt"));
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        file.close();
        QSignalSpy restarted(m_run.get(), &ProgramRun::restarted);
        m_seams->prompter.fileAnswers << junk;
        trigger("Restore1");
        QCOMPARE(m_seams->prompter.shown.constLast().kind, QStringLiteral("error"));
        QVERIFY(m_seams->prompter.texts().constLast().contains(QStringLiteral("it is not a BrawnQuest database")));
        // Leaves 300 ms for a queued restart to turn up; a passing test spends all of it.
        QVERIFY(!restarted.wait(300));
        QVERIFY(store().isOpen());
    }

    void exportsWriteTheChosenFiles()
    {
        const QString workouts = m_out.filePath(QStringLiteral("w.csv"));
        const QString diary = m_out.filePath(QStringLiteral("d.csv"));
        const QString weights = m_out.filePath(QStringLiteral("b.csv"));
        // Answers are used up in the order queued, so this order must match the triggers below:
        // workouts, body weight, diary. The same order gives the indexes 1 and 2 into
        // filesOffered.
        m_seams->prompter.fileAnswers << workouts << weights << diary;
        trigger("ExportWorkouts1");
        trigger("ExportBodyWeight1");
        trigger("ExportFoodDiary1");
        QVERIFY(QFile::exists(workouts) && QFile::exists(diary) && QFile::exists(weights));
        QVERIFY(m_seams->prompter.filesOffered.at(1).endsWith(QStringLiteral("/brawnquest-body-weight-2026-12-21.csv")));
        QVERIFY(m_seams->prompter.filesOffered.at(2).endsWith(QStringLiteral("/brawnquest-food-diary-2026-12-21.csv")));
        QCOMPARE(m_seams->prompter.texts().constLast(), QStringLiteral("The file \"%1\" was written.").arg(diary));
    }

    // The next start clears the program folder of what killed actions left
    // there, and keeps the user's files and the copies the program keeps on purpose.
    void aStartRemovesWhatKilledActionsLeft()
    {
        // Ends the run made by init(), so that the files are planted while no run is using the
        // folder.
        m_run.reset();
        const QStringList leftovers{"myworkouts.mdb.restoring", "myworkouts.mdb.restoring-journal", "myworkouts.mdb.restoring-wal",
                                    "myworkouts.mdb.restoring-shm", "saved.mdb.unfinished-backup",
                                    "saved.mdb.unfinished-backup-journal", "saved.mdb.partial", "workout-2026-12-20.pdf.unfinished",
                                    "regkey1.ini.unfinished", "options.ini.unfinished", "settings.ini.unfinished",
                                    "kelvaprime_impost.gif.unfinished", "backup-under-way.unfinished"};
        // "notes.unfinished" must stay although "settings.ini.unfinished" goes: the suffix alone
        // doesn't mark a file for removal.
        const QStringList kept{"saved.mdb", "myworkouts-replaced-20261220-093005.mdb", "myworkouts.mdb.layout1.bak",
                               "workout-2026-12-20.pdf", "notes.unfinished"};
        for (const QString& name : leftovers + kept)
            QVERIFY(writeFileBytes(m_copy->file(name), "x"));
        // Listed before the backup-under-way file is written, so the final comparison also
        // requires that file to be gone.
        const QStringList before = QDir(m_copy->path()).entryList(QDir::Files);
        // A backup killed while it wrote to the user's folder.
        const QTemporaryDir userFolder;
        const QString backup = userFolder.filePath(QStringLiteral("saved.mdb"));
        for (const QString& name : {backup, backup + QStringLiteral(".unfinished-backup"), backup + QStringLiteral(".unfinished-backup-journal")})
            QVERIFY(writeFileBytes(name, "x"));
        // Holds the path of the backup being written, which leads the next start to the leftovers
        // in a folder outside its own.
        QVERIFY(writeFileBytes(m_copy->file(QStringLiteral("backup-under-way")), QFile::encodeName(backup)));

        // start() is not called: constructing the run must already do the clearing.
        m_run = std::make_unique<ProgramRun>(m_copy->path());

        QStringList expected = before;
        for (const QString& name : leftovers)
            expected.removeOne(name);
        QCOMPARE(QDir(m_copy->path()).entryList(QDir::Files), expected);
        QCOMPARE(QDir(userFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("saved.mdb")});
    }

private:
    Tdm1& store() const { return *m_run->windows().dm1; }
    // The menus are made with the window's first showing.
    TForm1& shownMainWindow()
    {
        m_run->windows().Form1->showMainWindow();
        return *m_run->windows().Form1;
    }
    void trigger(const char* name)
    {
        auto* action = shownMainWindow().findChild<QAction*>(QLatin1String(name));
        QVERIFY(action);
        action->trigger();
    }

    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ProgramCopy> m_copy;
    std::unique_ptr<ProgramRun> m_run;
    // Shared by all the test functions and not emptied by cleanup(), so saved.mdb from one test
    // may already exist when another backs up to that name.
    QTemporaryDir m_out;
};

QTEST_MAIN(tst_StoreFileMenu)
#include "tst_storefilemenu.moc"
