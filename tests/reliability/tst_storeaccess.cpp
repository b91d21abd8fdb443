// The store as other users and other processes leave it: read-only for this
// user, or held by another writer. An action waits a while for a writer to let
// go; when it does not, the action fails with the store's text and the file
// keeps every row.
#include "AppErrorOf.h"
#include "GoalChoice.h"
#include "StoreFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace {

const QDate today(2026, 12, 20);

// The store child, as an unprivileged user when the tests run as root (root
// writes to read-only files regardless).
void startUnprivileged(QProcess& child, const QStringList& arguments)
{
    if (::geteuid() == 0)
        child.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                            QStringLiteral("--clear-groups"), QStringLiteral(BQ_STORECHILD)} + arguments);
    else
        child.start(QStringLiteral(BQ_STORECHILD), arguments);
}

// Another process holding the store's write lock until it is killed.
bool holdLock(QProcess& holder, const QString& folder)
{
    holder.start(QStringLiteral(BQ_STORECHILD), {QStringLiteral("hold-lock"), folder});
    return holder.waitForReadyRead(30000) && holder.readLine() == QByteArray("ready\n");
}

// The lock waits the store reports, for one test; the wait is kept short.
struct LockWaits {
    QList<bool> seen;
    const std::chrono::milliseconds previousTimeout = Tdm1::lockTimeout;

    explicit LockWaits(std::chrono::milliseconds timeout)
    {
        Tdm1::lockTimeout = timeout;
        Tdm1::setLockObserver([this](bool isWaiting) { seen << isWaiting; });
    }
    ~LockWaits()
    {
        Tdm1::setLockObserver({});
        Tdm1::lockTimeout = previousTimeout;
    }
    Q_DISABLE_COPY_MOVE(LockWaits)
};

}

class tst_StoreAccess final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readOnlyStoreRefusesWritesAndKeepsItsData_data()
    {
        QTest::addColumn<QFile::Permissions>("storeMode");
        QTest::addColumn<QFile::Permissions>("folderMode");
        QTest::addColumn<QString>("warning");  // after "The store FILE cannot be written"
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QTest::newRow("read-only store") << readable << (writable | enterable) << QStringLiteral(" (Permission denied).");
        // SQLite cannot make its journal beside the store.
        QTest::newRow("read-only folder") << writable << (readable | enterable)
                                          << QStringLiteral(": its folder cannot be written (Permission denied).");
    }

    // The start says once what cannot be written and what to do; each write
    // that fails then names the file too.
    void readOnlyStoreRefusesWritesAndKeepsItsData()
    {
        QFETCH(QFile::Permissions, storeMode);
        QFETCH(QFile::Permissions, folderMode);
        QFETCH(QString, warning);
        ProgramCopy copy;
        const QString store = copy.file(Tdm1::fileName);
        const QByteArray before = fileHash(store);
        QVERIFY(QFile::setPermissions(store, storeMode));
        QVERIFY(QFile::setPermissions(copy.path(), folderMode));

        QProcess child;
        startUnprivileged(child, {QStringLiteral("steps"), copy.path()});
        QVERIFY(child.waitForFinished(30000));
        const QString error = QString::fromLocal8Bit(child.readAllStandardError());
        QFile::setPermissions(copy.path(), folderMode | QFile::WriteOwner);

        QCOMPARE(child.exitCode(), 1);
        const QString cannotBeWritten = QStringLiteral("The store %1 cannot be written").arg(store);
        QVERIFY2(error.startsWith(cannotBeWritten + warning + QStringLiteral("\n\nYour workouts can be read")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("--data-dir")), qPrintable(error));
        QVERIFY2(error.contains(cannotBeWritten + QStringLiteral(": attempt to write a readonly database")), qPrintable(error));
        QVERIFY(child.readAllStandardOutput().startsWith("ready"));  // it opened, then could only read
        QCOMPARE(fileHash(store), before);
        QVERIFY(!QFile::exists(store + QStringLiteral("-journal")));
    }

    void restoreTakesFilesThisUserMayOnlyRead_data()
    {
        QTest::addColumn<QFile::Permissions>("storeMode");
        QTest::addColumn<QFile::Permissions>("backupMode");
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        // Another user's backup, or one on a read-only medium.
        QTest::newRow("read-only backup") << writable << readable;
        // The restored file takes the replaced one's permissions.
        QTest::newRow("read-only store") << readable << readable;
    }

    void restoreTakesFilesThisUserMayOnlyRead()
    {
        QFETCH(QFile::Permissions, storeMode);
        QFETCH(QFile::Permissions, backupMode);
        ProgramCopy copy;
        const QString storeFile = copy.file(Tdm1::fileName);
        QTemporaryDir elsewhere;
        const QString backup = elsewhere.filePath(QStringLiteral("saved.mdb"));
        {
            const auto store = copy.openStore();
            GoalChoice::startNewDay(*store, today, 1);
            StoreFiles::backUp(*store, backup);
            GoalChoice::startNewDay(*store, today.addDays(1), 1);
        }
        const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(copy.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                                        | QFile::ReadOther | QFile::WriteOther | enterable));
        QVERIFY(QFile::setPermissions(storeFile, storeMode));
        QVERIFY(QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::ReadOther | enterable));
        QVERIFY(QFile::setPermissions(backup, backupMode));
        const QByteArray backupHash = fileHash(backup);

        QProcess child;
        startUnprivileged(child, {QStringLiteral("restore"), copy.path(), backup});
        QVERIFY(child.waitForFinished(30000));
        QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        QCOMPARE(Fixture::value(*copy.openStore(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 1);
        const QFile::Permissions thisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(storeFile) & ~thisUser, storeMode);
        QCOMPARE(fileHash(backup), backupHash);
    }

    // Two copies of the program (or two windows) starting today's day at one
    // moment: the store takes them one after the other, and the later one
    // finds the day and writes nothing.
    void racingNewDaysLeaveOneDay()
    {
        ProgramCopy copy;
        const QString totals = QStringLiteral("SELECT RunningTot || '|' || ConsTot FROM Totals WHERE WorkOutID = 1");
        const QString totalsBefore = Fixture::value(*copy.openStore(), totals).toString();
        QProcess holder;
        QVERIFY(holdLock(holder, copy.path()));
        std::array<QProcess, 4> starts;
        for (QProcess& start : starts) {
            start.start(QStringLiteral(BQ_STORECHILD), {QStringLiteral("new-day"), copy.path(), storeDate(today)});
            QVERIFY(start.waitForReadyRead(30000));
        }
        // All of them wait for the store; then it lets go at once.
        QTest::qWait(200);
        holder.kill();
        for (QProcess& start : starts) {
            QVERIFY(start.waitForFinished(30000));
            QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
        }

        const auto store = copy.openStore();
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 1);
        const QStringList counted = totalsBefore.split(QLatin1Char('|'));
        QCOMPARE(Fixture::value(*store, totals).toString(),
                 QStringLiteral("%1|%2").arg(counted.at(0).toInt() + 1).arg(counted.at(1).toInt() + 1));
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(DISTINCT WorkoutID) FROM WorkoutHistory")).toInt(), 1);
        QVERIFY(holder.waitForFinished(30000));
    }

    void storeHeldByAnotherWriterFailsTheActionAndChangesNothing()
    {
        ProgramCopy copy;
        QProcess holder;
        QVERIFY(holdLock(holder, copy.path()));
        const QByteArray before = fileHash(copy.file(Tdm1::fileName));
        {
            const LockWaits waits(std::chrono::milliseconds(300));
            const auto store = copy.openStore();
            QVERIFY2(store->isOpen(), qPrintable(store->openError()));  // readers are not locked out
            const std::optional<QString> error = appErrorOf([&] { GoalChoice::startNewDay(*store, today, 1); });
            QVERIFY2(error, "a held store must refuse the write");
            QVERIFY2(error->contains(QStringLiteral("database is locked")), qPrintable(*error));
            QCOMPARE(waits.seen, (QList<bool>{true, false}));  // waited, with the busy cursor, before it gave up
            QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 0);
        }
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(fileHash(copy.file(Tdm1::fileName)), before);

        // Once the other writer is gone the same action goes through.
        const auto store = copy.openStore();
        GoalChoice::startNewDay(*store, today, 1);
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 1);
    }

    void actionWaitsOutAWriterThatLetsGo()
    {
        ProgramCopy copy;
        QProcess holder;
        QVERIFY(holdLock(holder, copy.path()));
        const LockWaits waits(std::chrono::milliseconds(20000));
        const auto store = copy.openStore();
        // The action blocks this thread while it waits: the writer goes from another.
        std::thread letGo([pid = holder.processId()] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(pid_t(pid), SIGKILL);
        });
        GoalChoice::startNewDay(*store, today, 1);
        letGo.join();
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 1);
        QCOMPARE(waits.seen, (QList<bool>{true, false}));
        QVERIFY(holder.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(tst_StoreAccess)
#include "tst_storeaccess.moc"
