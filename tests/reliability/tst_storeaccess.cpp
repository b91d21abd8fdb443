// The store as other users and other processes leave it: read-only for this
// user, or held by another writer. Actions fail with the store's text and the
// file keeps every row.
#include "GoalChoice.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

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
        holder.start(QStringLiteral(BQ_STORECHILD), {QStringLiteral("hold-lock"), copy.path()});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("ready\n"));
        const QByteArray before = fileHash(copy.file(Tdm1::fileName));
        {
            const auto store = copy.openStore();
            QVERIFY2(store->isOpen(), qPrintable(store->openError()));  // readers are not locked out
            try {
                GoalChoice::startNewDay(*store, today, 1);
                QFAIL("a held store must refuse the write");
            } catch (const AppError& error) {
                QVERIFY2(error.message().contains(QStringLiteral("database is locked")), qPrintable(error.message()));
            }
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
};

QTEST_GUILESS_MAIN(tst_StoreAccess)
#include "tst_storeaccess.moc"
