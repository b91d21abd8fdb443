// A backup written over an older backup, killed before each of its file
// operations in turn: the chosen name always holds a whole backup, the old
// one or the new one, and the next start removes what the kill left beside it.
#include "FileOperationKill.h"
#include "StoreFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Backs up in a child process that is killed before its `operation`-th file
// operation; true when the child finished the backup before that.
bool backUpKilledAt(const Tdm1& store, const QString& target, int operation)
{
    const pid_t child = ::fork();
    if (child == 0) {
        FileOperationKill::arm(operation);
        try {
            StoreFiles::backUp(store, target);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("the backup failed without being killed (status %d)", status);
    return true;
}

int dayCountOf(const QString& path)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return count;
}

}

class tst_BackupKills final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backupOverABackupKilledAtEachFileOperationLeavesOneWhole()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("brawnquest-backup.mdb"));
        StoreFiles::backUp(store, target);
        const QByteArray oldBackup = fileBytes(target);
        Fixture::addDay(store, QDate(2026, 12, 20), 1, 2);

        int oldKept = 0;
        int newInPlace = 0;
        int operation = 1;
        // Every kill starts from the same files: the old backup and nothing beside it.
        for (; !backUpKilledAt(store, target, operation); ++operation) {
            QVERIFY2(QFile::exists(target), qPrintable(QStringLiteral("no backup after a kill at operation %1").arg(operation)));
            if (fileBytes(target) == oldBackup) {
                ++oldKept;
            } else {
                QCOMPARE(StoreFiles::storeProblem(target), QString());
                QCOMPARE(dayCountOf(target), 2);
                ++newInPlace;
                QVERIFY(writeFileBytes(target, oldBackup));
            }
            // What the kill left beside the backup goes at the next start.
            StoreFiles::removeKilledBackup(fresh.folder());
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
            QVERIFY(!QFile::exists(QDir(fresh.folder()).filePath(StoreFiles::backupUnderWayFile)));
        }
        QCOMPARE(dayCountOf(target), 2);
        QVERIFY(!QFile::exists(target + StoreFiles::unfinishedBackupSuffix));
        QVERIFY(oldKept > 0);
        qInfo("%d kills: the old backup whole after %d, the new one after %d", operation - 1, oldKept, newInPlace);
    }
};

QTEST_GUILESS_MAIN(tst_BackupKills)
#include "tst_backupkills.moc"
