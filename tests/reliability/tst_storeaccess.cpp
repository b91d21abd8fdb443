// The store as other users and other processes leave it: read-only for this
// user, or held by another writer. An action waits a while for a writer to let
// go; when it does not, the action fails with the store's text and the file
// keeps every row.
#include "GoalChoice.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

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
    void readOnlyStoreRefusesWritesAndKeepsItsData()
    {
        ProgramCopy copy;
        const QString store = copy.file(Tdm1::fileName);
        const QByteArray before = fileHash(store);
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(store, readable));
        QVERIFY(QFile::setPermissions(copy.path(), enterable));

        QProcess child;
        startUnprivileged(child, {QStringLiteral("steps"), copy.path()});
        QVERIFY(child.waitForFinished(30000));
        const QString error = QString::fromLocal8Bit(child.readAllStandardError());
        QFile::setPermissions(copy.path(), enterable | QFile::WriteOwner);

        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(error.contains(QStringLiteral("attempt to write a readonly database")), qPrintable(error));
        QVERIFY(child.readAllStandardOutput().startsWith("ready"));  // it opened, then could only read
        QCOMPARE(fileHash(store), before);
        QVERIFY(!QFile::exists(store + QStringLiteral("-journal")));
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
            try {
                GoalChoice::startNewDay(*store, today, 1);
                QFAIL("a held store must refuse the write");
            } catch (const AppError& error) {
                QVERIFY2(error.message().contains(QStringLiteral("database is locked")), qPrintable(error.message()));
            }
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
