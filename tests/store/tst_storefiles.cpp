// Backups, restores and the check that a file is a store of this program.
#include "AppErrorOf.h"
#include "SmallDisk.h"
#include "StoreBuilder.h"
#include "StoreDefinitions.h"
#include "StoreFiles.h"
#include "StoreVersion.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fixed moment makes the name of the replaced file predictable: 2026-12-21 09:30:05 gives
// "myworkouts-replaced-20261221-093005.mdb". Tests that restore twice pass it again on purpose, so
// that both runs want the same name.
const QDateTime restoreTime(QDate(2026, 12, 21), QTime(9, 30, 5));

// Runs `statements` on a store file (made when missing) through a connection of its own.
void editFile(const QString& path, const QStringList& statements)
{
    {
        // The inner block ends the life of the connection handle and its queries before
        // removeDatabase below. Qt warns and breaks queries still in use when a connection is
        // removed while handles to it exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            // The statements run in order and outside a transaction, so those before a failing one
            // stay in the file. A failed check returns from this helper only, not from the test
            // that called it.
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
}

// The store file's bytes and its inode: a store renamed aside and back has another inode.
struct FileState {
    // Empty for a path that is no regular file; two such states are then told apart by the inode
    // alone.
    QByteArray hash;
    ino_t inode = 0;
    bool operator==(const FileState&) const = default;
};

// Only a regular file's bytes are read: a pipe or a device would not end.
FileState stateOf(const QString& path)
{
    // Zeroed first, so a path that cannot be examined ends up with an empty hash and inode 0.
    // lstat describes a symbolic link itself, so a link to /dev/zero counts as a link and its
    // endless target is not read.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return {S_ISREG(status.st_mode) ? fileHash(path) : QByteArray(), status.st_ino};
}

// vwHistory with its own columns, as a query that never ends.
const QString endlessHistory = QStringLiteral(
    "CREATE VIEW vwHistory AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
    "SELECT i AS \"MyWorkOuts.ID\", i AS \"WorkOuts.ID\", '2026-12-20' AS WorkOutDate, '' AS Description, "
    "'' AS Type, 0 AS Reps, 0 AS Weight, 0 AS Time FROM n");

// Writes `candidate` as the store would be backed up, then applies `edits`;
// "text", "empty", "truncate" and "foreign" stand for files made otherwise.
void makeCandidate(Tdm1& store, const QString& candidate, const QStringList& edits)
{
    StoreFiles::backUp(store, candidate);
    // An empty list gives an empty string here, which reaches the last branch and applies no
    // statements: the candidate stays as it was backed up. For "foreign" the backup is removed
    // first, and mid(1) drops the keyword so that only the SQL behind it builds the new file.
    const QString how = edits.value(0);
    if (how == QLatin1String("text"))
        QVERIFY(writeFileBytes(candidate, "Date,Goal\n2026-12-20,Fitness\n"));
    else if (how == QLatin1String("empty"))
        QVERIFY(writeFileBytes(candidate, {}));
    else if (how == QLatin1String("truncate"))
        QVERIFY(QFile::resize(candidate, QFileInfo(candidate).size() / 2));
    else if (how == QLatin1String("foreign") && QFile::remove(candidate))
        editFile(candidate, edits.mid(1));
    else
        editFile(candidate, edits);
}

// The candidate as a writer killed in its commit leaves it: the rows past
// the first 20 exercises deleted in the file, and beside it the hot journal
// that undoes that (kept by a second name while the commit deletes it).
void leaveHotJournal(const QString& candidate)
{
    // SQLite finds a rollback journal by name alone, the database's path plus "-journal", so the
    // journal must end up under exactly this name.
    const QString journal = candidate + QStringLiteral("-journal");
    const QString kept = candidate + QStringLiteral(".kept");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed"));
        db.setDatabaseName(candidate);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM Workouts WHERE ID > 20")));
        // The link has to be made between the DELETE, which creates the journal, and the COMMIT,
        // which removes it. A hard link shares the file itself, so it also receives what the
        // commit still writes to the journal before deleting the first name; a copy taken here
        // would not.
        QVERIFY(::link(QFile::encodeName(journal).constData(), QFile::encodeName(kept).constData()) == 0);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killed"));
    // Done only after the connection is closed. The next reader then finds the shortened file with
    // 20 exercises beside a journal that brings back the other 88.
    QVERIFY(QFile::rename(kept, journal));
}

// Beside the candidate, which keeps a rollback journal, the write-ahead log
// of another copy of it in which the rows past the first 20 exercises were deleted.
void leaveStrayLog(const QString& candidate)
{
    // The log is made in a second copy, so the candidate itself is never switched to write-ahead
    // logging and its header still says rollback mode.
    const QString other = candidate + QStringLiteral(".other");
    QVERIFY(QFile::copy(candidate, other));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logging"));
        db.setDatabaseName(other);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        // Without this SQLite could move the log's pages into the database by itself once the log
        // has grown enough, and the copied log might no longer be needed to see the deletion.
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM Workouts WHERE ID > 20")));
        // Copied while the connection is open, because closing the last connection writes the log
        // back into the database and deletes it.
        QVERIFY(QFile::copy(other + QStringLiteral("-wal"), candidate + QStringLiteral("-wal")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("logging"));
    // Leaves just the candidate and its "-wal" file in the folder, the two files the calling test
    // counts.
    QFile::remove(other);
}

// The full catalogue gives 108; a store that took over the deletion made by the two helpers above
// gives 20.
int exerciseCount(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt();
}

// Each file in `folder` by name, with its bytes and inode.
QMap<QString, FileState> folderState(const QString& folder)
{
    QMap<QString, FileState> files;
    // QDir::System brings in pipes and other special files, which a plain listing leaves out. A
    // leftover or a vanished pipe therefore shows up when two of these maps are compared.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        files.insert(name, stateOf(QDir(folder).filePath(name)));
    return files;
}

int dayCount(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt();
}

// A store with one day, and a file to restore made from its backup by `edits`.
struct RestoreCase {
    // The members below are already built when this body runs, so the store is open and the
    // candidate's path is set. The day goes in before the backup, which is why a restored
    // candidate has one day, and the hash is taken last, after the edits, as the state the check
    // must preserve.
    explicit RestoreCase(const QStringList& edits)
    {
        Fixture::addDay(store(), QDate(2026, 12, 19), 1, 1);
        makeCandidate(store(), candidate, edits);
        candidateHash = fileHash(candidate);
    }
    Tdm1& store() { return fresh.store(); }

    // The check works on a copy of its own: the user's file and its folder stay as they were.
    void verifyCandidateUntouched() const
    {
        QCOMPARE(fileHash(candidate), candidateHash);
        // A journal, log or temporary file left beside the candidate would make this list longer
        // than one name.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QStringLiteral("candidate.mdb")});
    }

    FreshStore fresh;
    QTemporaryDir elsewhere;
    // Built from `elsewhere`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const QString candidate = elsewhere.filePath(QStringLiteral("candidate.mdb"));
    QByteArray candidateHash;
};

}

// Exercises backing up, checking and restoring a store on real files in temporary folders. The
// usual path is a fresh store, a backup of it altered by makeCandidate or by a helper that leaves
// a journal or log, and then a call to restore or storeProblem. Refusals are judged by the error
// text and by the store's bytes and inode, successes by row counts in the reopened store. Tests
// with a _data function run once per row, and each run builds its own folders, so no state passes
// between them.
class tst_StoreFiles final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backupTakenWhileADayIsWrittenHoldsWhatIsCommitted()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        QTemporaryDir target;
        // The backup takes the store's own file name because Tdm1 is opened on a folder below and
        // looks for that name in it.
        const QString backup = target.filePath(Tdm1::fileName);
        {
            StoreTransaction writing(store);
            const qint64 day = Fixture::addDay(store, QDate(2026, 12, 20), 1, 2);
            Fixture::addExercise(store, day, 5, 40);
            // Taken with the transaction still open: the day of 19 December is committed, that of
            // 20 December is not. The copy must therefore show one day and no history row,
            // although the store's own connection already sees both days.
            StoreFiles::backUp(store, backup);
            writing.commit();
        }
        // An empty string is how storeProblem says that it found nothing wrong.
        QCOMPARE(StoreFiles::storeProblem(backup), QString());
        Tdm1 copy(target.path());
        QVERIFY(copy.isOpen());
        QCOMPARE(Fixture::value(copy, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(dayCount(copy), 1);
        QCOMPARE(Fixture::value(copy, QStringLiteral("SELECT COUNT(*) FROM WorkoutHistory")).toInt(), 0);
        QCOMPARE(Fixture::value(copy, QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
        QCOMPARE(Fixture::value(copy, QStringLiteral("SELECT COUNT(*) FROM qryInt")).toInt(), 3);

        // Taken again after the commit, over the first backup, it holds the new day.
        StoreFiles::backUp(store, backup);
        Tdm1 second(target.path());
        QCOMPARE(dayCount(second), 2);
        // The backup is written under a ".partial" name first; finding that name here would mean
        // the last step, putting it in place, was not finished.
        QVERIFY(!QFile::exists(backup + QStringLiteral(".partial")));
    }

    void backupNeverWritesOverTheStoreInUse()
    {
        FreshStore fresh;
        const QByteArray before = fileHash(fresh.store().filePath());
        // Writing the store over itself could destroy the only copy, so the call must throw before
        // the file changes, which the hash on the next line confirms.
        QVERIFY_THROWS_EXCEPTION(AppError, StoreFiles::backUp(fresh.store(), fresh.store().filePath()));
        QCOMPARE(fileHash(fresh.store().filePath()), before);
    }

    void restoreRefusesWhatIsNotAStore_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("reason");
        // The reasons are fragments looked for inside the whole message, so a row can stop early,
        // as the one for layout 99 does before its closing bracket.
        const auto row = [](const char* name, const QStringList& edits, const char* reason) {
            QTest::newRow(name) << edits << QString::fromUtf8(reason);
        };
        row("text file", {"text"}, "it is not a BrawnQuest database");
        row("empty file", {"empty"}, "it is not a BrawnQuest database");
        // A new SQLite file has user_version 0, the same number as a store from before layouts
        // were numbered. The number alone cannot tell them apart, so this file has to be refused
        // for what it contains.
        row("foreign file of layout 0", {"foreign", "CREATE TABLE Contacts (ID INTEGER PRIMARY KEY, Name TEXT)", "INSERT INTO Contacts VALUES (1, 'A')"},
            "it is not a BrawnQuest database");
        row("missing view", {"DROP VIEW vwHistory"}, "it has no view vwHistory");
        row("missing table", {"DROP TABLE NOtes"}, "it has no table NOtes");
        row("missing column", {"ALTER TABLE Workouts DROP COLUMN LastChanged"}, "its table Workouts is not the one BrawnQuest defines");
        // The view keeps its name and its columns, so only its definition differs. A check that
        // selected from it, or counted its rows, would hang here instead of failing.
        row("endless view", {"DROP VIEW vwHistory", endlessHistory}, "its view vwHistory is not the one BrawnQuest defines");
        row("extra trigger", {"CREATE TRIGGER NOtes_wipe AFTER INSERT ON NOtes BEGIN DELETE FROM CalCounter; END"},
            "it has an extra trigger NOtes_wipe");
        row("extra index", {"CREATE INDEX CalCounter_Meal ON CalCounter (Type)"}, "it has an extra index CalCounter_Meal");
        row("extra table", {"CREATE TABLE Extra (x)"}, "it has an extra table Extra");
        // WAL mode is recorded in the file's header, so it outlasts the connection that set it.
        row("write-ahead log", {"PRAGMA journal_mode = WAL"}, "it keeps a write-ahead log");
        row("truncated", {"truncate"}, "it is damaged");
        row("newer layout", {"PRAGMA user_version = 99"}, "it was written by a newer version of BrawnQuest (store layout 99");
    }

    void restoreRefusesWhatIsNotAStore()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, reason);
        RestoreCase restoring(edits);
        Tdm1& store = restoring.store();
        const QString& candidate = restoring.candidate;
        const FileState before = stateOf(store.filePath());

        const std::optional<QString> error = appErrorOf([&] { StoreFiles::restore(store, candidate, restoreTime); });
        QVERIFY2(error, "the file must be refused");
        // Cuts the message at its first line break and then at the first ": ", which leaves the
        // opening words with the candidate's path; the reason behind them is checked separately.
        QCOMPARE(error->section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(": "), 0, 0),
                 QStringLiteral("\"%1\" cannot be restored").arg(candidate));
        QVERIFY2(error->contains(reason), qPrintable(*error));
        QVERIFY(error->endsWith(QStringLiteral(".\nThe current database was not changed.")));
        // Catches a reason that brings its own full stop, which would be doubled when the message
        // adds one.
        QVERIFY(!error->contains(QStringLiteral("..")));
        // The inode is compared too, so swapping the store out and back in counts as a change even
        // when the bytes are equal.
        QVERIFY(stateOf(store.filePath()) == before);
        QCOMPARE(dayCount(store), 1);
        QCOMPARE(QDir(restoring.fresh.folder()).entryList(QDir::Files), QStringList{Tdm1::fileName});
        restoring.verifyCandidateUntouched();
    }

    // A genuine store passes however its layout number or its text is laid out.
    void restoreAcceptsEveryFormOfTheStore_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("as backed up") << QStringList{};
        QTest::newRow("from before layouts were numbered") << Fixture::olderLayout(0);
        QTest::newRow("layout 1") << Fixture::olderLayout(1);
        QTest::newRow("layout 2") << Fixture::olderLayout(2);
        QTest::newRow("layout 3") << Fixture::olderLayout(3);
        // SQLite keeps the text of a definition as it was typed, so this index is stored with a
        // line break and a comment. It is accepted only if definitions are compared in normalized
        // form.
        QTest::newRow("definition laid out otherwise")
            << QStringList{QStringLiteral("DROP INDEX NOtes_WID"), QStringLiteral("CREATE INDEX NOtes_WID\n  ON NOtes(WID) -- note")};
    }

    void restoreAcceptsEveryFormOfTheStore()
    {
        QFETCH(QStringList, edits);
        RestoreCase restoring(edits);
        Tdm1& store = restoring.store();
        // Added after the candidate was made, so the store has two days and the candidate one. A
        // restore that did nothing would leave 2 and fail the count below.
        Fixture::addDay(store, QDate(2026, 12, 20), 1, 2);
        StoreFiles::restore(store, restoring.candidate, restoreTime);
        QCOMPARE(dayCount(store), 1);
        // Holds for the older candidates as well: they come out of the restore upgraded, not
        // merely copied.
        QCOMPARE(Fixture::value(store, QStringLiteral("PRAGMA user_version")).toInt(), StoreVersion::programLayout());
        restoring.verifyCandidateUntouched();
    }

    // The upgrade steps write into the checked file, but inside a transaction
    // that is rolled back, and a trigger of the file never fires there.
    void theCheckLeavesTheFileAsItWasAndRunsNothingItDefines()
    {
        StoreVersion::Upgrades steps = StoreVersion::upgrades();
        // The candidate is at the program's layout, so this added step is the one the check has to
        // run. Its UPDATE would set off the trap trigger and abort with "trap ran" if triggers
        // could fire; the expected answer names the extra trigger instead.
        steps << QStringList{QStringLiteral("UPDATE MyWorkOuts SET Complete = 1"), QStringLiteral("CREATE INDEX CalCounter_Type ON CalCounter (Type)")};
        RestoreCase checking({QStringLiteral("CREATE TRIGGER MyWorkOuts_trap AFTER UPDATE ON MyWorkOuts BEGIN SELECT RAISE(ABORT, 'trap ran'); END")});
        QCOMPARE(StoreFiles::storeProblem(checking.candidate, steps), QStringLiteral("it has an extra trigger MyWorkOuts_trap, which BrawnQuest never makes"));
        checking.verifyCandidateUntouched();
    }

    // A layout added later (here: one more index) is what a candidate is held to, once upgraded.
    void aNewLayoutIsPickedUpFromItsUpgradeStep()
    {
        StoreVersion::Upgrades steps = StoreVersion::upgrades();
        steps << QStringList{QStringLiteral("CREATE INDEX CalCounter_Type ON CalCounter (Type)")};
        FreshStore fresh;
        QTemporaryDir elsewhere;
        const QString older = elsewhere.filePath(QStringLiteral("older.mdb"));
        StoreFiles::backUp(fresh.store(), older);
        // The backup lacks the new index, but its layout number is one step behind, so the check
        // upgrades it first and finds nothing missing.
        QCOMPARE(StoreFiles::storeProblem(older, steps), QString());
        // Claims the number a store has after the last step. No step is left to run, so the
        // missing index now counts as a fault of the file.
        editFile(older, {QStringLiteral("PRAGMA user_version = %1").arg(steps.size())});
        QCOMPARE(StoreFiles::storeProblem(older, steps), QStringLiteral("it has no index CalCounter_Type"));
        // Another program's file, which that step cannot upgrade, is still named as such.
        const QString foreign = elsewhere.filePath(QStringLiteral("foreign.mdb"));
        editFile(foreign, {QStringLiteral("CREATE TABLE Contacts (Name TEXT)")});
        QCOMPARE(StoreFiles::storeProblem(foreign, steps), QStringLiteral("it is not a BrawnQuest database"));
    }

    void definitionsCompareAsSqliteReadsThem_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("comment and blanks") << "CREATE INDEX A ON T (x)  -- why\n" << "CREATE INDEX A ON T(x)";
        QTest::newRow("block comment") << "CREATE VIEW V AS SELECT /* all */ 1" << "CREATE VIEW V AS SELECT 1";
        // Inside a text literal the double blank and the "--" are content, so they must survive
        // unchanged.
        QTest::newRow("text kept") << "SELECT 'Body  Building -- no comment'" << "SELECT 'Body  Building -- no comment'";
        QTest::newRow("quoted name kept") << "SELECT x AS \"My  ID\" , y" << "SELECT x AS \"My  ID\",y";
        // Removing this blank would change the meaning: X 'ab' is a column with an alias, while
        // X'ab' is a blob of one byte.
        QTest::newRow("name then text is no blob") << "SELECT X 'ab'" << "SELECT X 'ab'";
    }

    void definitionsCompareAsSqliteReadsThem()
    {
        QFETCH(QString, sql);
        QFETCH(QString, normalized);
        QCOMPARE(StoreDefinitions::normalized(sql), normalized);
    }

    void restorePutsTheBackupInPlaceAndKeepsTheReplacedFile()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        QTemporaryDir elsewhere;
        const QString backup = elsewhere.filePath(QStringLiteral("saved.mdb"));
        StoreFiles::backUp(store, backup);
        Fixture::addDay(store, QDate(2026, 12, 20), 1, 2);
        // Hashed after the second day was added, since this is the content the restore has to set
        // aside.
        const QByteArray replaced = fileHash(store.filePath());

        const QString kept = StoreFiles::restore(store, backup, restoreTime);

        QCOMPARE(kept, QDir(fresh.folder()).filePath(QStringLiteral("myworkouts-replaced-20261221-093005.mdb")));
        QCOMPARE(fileHash(kept), replaced);
        QVERIFY(store.isOpen());
        QCOMPARE(dayCount(store), 1);
        Fixture::addDay(store, QDate(2026, 12, 21), 3, 1);  // the restored store takes writes
        QCOMPARE(dayCount(store), 2);
        QCOMPARE(fileHash(backup).isEmpty(), false);
        // A second restore in the same second keeps both replaced files.
        const QString keptAgain = StoreFiles::restore(store, backup, restoreTime);
        // With the same moment passed again the plain name is already taken, so the second
        // replaced file needs another one and the first must still be there.
        QVERIFY(keptAgain != kept && QFile::exists(kept) && QFile::exists(keptAgain));
    }

    // What SQLite reads from the candidate is what is restored: a hot
    // journal rolled back, a log beside a rollback-mode file read in; the
    // files beside the candidate stay as they were.
    void restoreReadsTheCandidateWithWhatLiesBesideIt_data()
    {
        QTest::addColumn<QString>("beside");
        QTest::addColumn<int>("exercises");
        // 108 means the journal was rolled back and the deletion undone; 20 in the next row means
        // the log was read in and the deletion kept. Copying the main file alone would give the
        // opposite number in both rows.
        QTest::newRow("hot journal of a killed writer") << "journal" << 108;
        QTest::newRow("stray write-ahead log") << "log" << 20;
    }

    void restoreReadsTheCandidateWithWhatLiesBesideIt()
    {
        QFETCH(QString, beside);
        QFETCH(int, exercises);
        RestoreCase restoring({});
        if (beside == QLatin1String("journal"))
            leaveHotJournal(restoring.candidate);
        else
            leaveStrayLog(restoring.candidate);
        const auto candidateFiles = folderState(restoring.elsewhere.path());
        // Proves that the helper left its journal or log in place; without it the test could pass
        // on a plain candidate.
        QCOMPARE(candidateFiles.size(), 2);

        const QString kept = StoreFiles::restore(restoring.store(), restoring.candidate, restoreTime);

        QCOMPARE(exerciseCount(restoring.store()), exercises);
        // The restored store is in rollback mode even when its rows came partly from a write-ahead
        // log.
        QCOMPARE(Fixture::value(restoring.store(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        // The listing is sorted by name, and "myworkouts-replaced-..." comes before
        // "myworkouts.mdb" because '-' sorts before '.'.
        QCOMPARE(QDir(restoring.fresh.folder()).entryList(QDir::Files), (QStringList{QFileInfo(kept).fileName(), Tdm1::fileName}));
        QCOMPARE(folderState(restoring.elsewhere.path()), candidateFiles);
    }

    // Nothing but a regular file is read: a pipe would keep open() waiting
    // for a writer, a device would never end.
    void restoreRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe" << "it is a named pipe, not a regular file";
        QTest::newRow("link to a device") << "device" << "it is a device, not a regular file";
        QTest::newRow("folder") << "folder" << "it is a folder, not a regular file";
        QTest::newRow("named pipe as its journal") << "pipe journal" << "-journal\" beside it cannot be used: it is a named pipe";
        QTest::newRow("journal naming a super-journal") << "super-journal" << "belongs to a transaction over several databases";
    }

    void restoreRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        RestoreCase restoring({});
        const QString& candidate = restoring.candidate;
        const QByteArray path = QFile::encodeName(candidate);
        if (kind == QLatin1String("pipe")) {
            // mkfifo fails on a name that exists, so the genuine candidate is removed first.
            QVERIFY(QFile::remove(candidate) && ::mkfifo(path.constData(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::remove(candidate) && QFile::link(QStringLiteral("/dev/zero"), candidate));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QFile::remove(candidate) && QDir().mkdir(candidate));
        } else if (kind == QLatin1String("pipe journal")) {
            // The candidate stays a genuine store here. Only the file SQLite would open beside it
            // is a pipe, so checking the candidate's own type is not enough.
            QVERIFY(::mkfifo(path + "-journal", 0600) == 0);
        } else {
            leaveHotJournal(candidate);
            // Appending keeps the working hot journal in front; the added tail makes it name
            // "/some/file" as its super-journal. The refusal thus comes from that name and not
            // from an unreadable journal.
            QFile journal(candidate + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::Append));
            journal.write(QByteArray(4, '\0') + "/some/file" + QByteArray(8, '\0') + QByteArray::fromHex("d9d505f920a163d7"));
        }
        const FileState before = stateOf(restoring.store().filePath());
        // Can be taken with a pipe in the folder, because stateOf reads only regular files and
        // records just the inode of others.
        const auto candidateFiles = folderState(restoring.elsewhere.path());

        const auto error = appErrorOf([&] { StoreFiles::restore(restoring.store(), candidate, restoreTime); });
        QVERIFY2(error, "the file must be refused");
        QVERIFY2(error->startsWith(QStringLiteral("\"%1\" cannot be restored: ").arg(candidate)), qPrintable(*error));
        QVERIFY2(error->contains(reason), qPrintable(*error));
        QVERIFY(stateOf(restoring.store().filePath()) == before);
        QCOMPARE(QDir(restoring.fresh.folder()).entryList(QDir::Files), QStringList{Tdm1::fileName});
        QCOMPARE(folderState(restoring.elsewhere.path()), candidateFiles);
    }

    void backupRefusesATargetThatIsNoRegularFile()
    {
        FreshStore fresh;
        QTemporaryDir elsewhere;
        const QString pipe = elsewhere.filePath(QStringLiteral("backup.mdb"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const auto error = appErrorOf([&] { StoreFiles::backUp(fresh.store(), pipe); });
        QVERIFY2(error, "the pipe must be refused");
        QCOMPARE(*error, QStringLiteral("The backup \"%1\" could not be written: it is a named pipe, not a regular file").arg(pipe));
        QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
        // QDir::System is needed for the pipe to be listed. One name means that neither a partial
        // backup nor a replacement was left beside it.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("backup.mdb")});
    }

    // A data folder without room for the copy says so, and a backup on a
    // full disk leaves nothing beside the chosen file.
    void aFullDiskIsNamedAndLeavesNothingBehind()
    {
        SmallDisk disk(4 * 1024 * 1024);
        SMALL_DISK_OR_SKIP(disk);
        StoreBuilder::build(disk.file(Tdm1::fileName),
                            {QStringLiteral(BQ_DATA_DIR "/schema.sql"), QStringLiteral(BQ_DATA_DIR "/catalogue.sql")});
        Tdm1 store(disk.path());
        QTemporaryDir elsewhere;
        const QString candidate = elsewhere.filePath(QStringLiteral("saved.mdb"));
        // Made while the disk still has room, and in a folder outside it, so the restore below
        // fails for lack of space and not because of a bad candidate.
        StoreFiles::backUp(store, candidate);
        QVERIFY(disk.fill(4096));
        const FileState before = stateOf(store.filePath());

        const auto error = appErrorOf([&] { StoreFiles::restore(store, candidate, restoreTime); });
        QVERIFY2(error, "the restore must fail");
        QCOMPARE(*error, QStringLiteral("\"%1\" cannot be restored: the data folder \"%2\" is full (No space left on device).\n"
                                        "The current database was not changed.").arg(candidate, disk.path()));
        QVERIFY(stateOf(store.filePath()) == before);

        const QString backup = disk.file(QStringLiteral("backup.mdb"));
        QVERIFY_THROWS_EXCEPTION(AppError, StoreFiles::backUp(store, backup));
        // Only the file that fills the disk and the store remain: the failed backup has removed
        // whatever it had begun to write.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), (QStringList{QStringLiteral("filler"), Tdm1::fileName}));
        QVERIFY(stateOf(store.filePath()) == before);
    }

    void restoreRefusesTheStoreInUse()
    {
        FreshStore fresh;
        QVERIFY_THROWS_EXCEPTION(AppError, StoreFiles::restore(fresh.store(), fresh.store().filePath(), restoreTime));
        QVERIFY(fresh.store().isOpen());
    }
};

// Supplies a main without a GUI application, so the tests run without a display. The .moc include
// has to follow the class, because a Q_OBJECT class defined in a .cpp file gets its generated code
// from there.
QTEST_GUILESS_MAIN(tst_StoreFiles)
#include "tst_storefiles.moc"
