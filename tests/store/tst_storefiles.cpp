// Backups, restores and the check that a file is a store of this program.
#include "StoreFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

const QDateTime restoreTime(QDate(2026, 12, 21), QTime(9, 30, 5));

// Runs `sql` on a store file through a connection of its own.
void editFile(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

int dayCount(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt();
}

}

class tst_StoreFiles final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backupTakenWhileADayIsWrittenHoldsWhatIsCommitted()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        QTemporaryDir target;
        const QString backup = target.filePath(Tdm1::fileName);
        {
            StoreTransaction writing(store);
            const qint64 day = Fixture::addDay(store, QDate(2026, 12, 20), 1, 2);
            Fixture::addExercise(store, day, 5, 40);
            StoreFiles::backUp(store, backup);
            writing.commit();
        }
        QCOMPARE(StoreFiles::storeProblem(store, backup), QString());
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
        QVERIFY(!QFile::exists(backup + QStringLiteral(".partial")));
    }

    void backupNeverWritesOverTheStoreInUse()
    {
        FreshStore fresh;
        const QByteArray before = fileHash(fresh.store().filePath());
        QVERIFY_THROWS_EXCEPTION(AppError, StoreFiles::backUp(fresh.store(), fresh.store().filePath()));
        QCOMPARE(fileHash(fresh.store().filePath()), before);
    }

    void restoreRefusesWhatIsNotAStore_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text" << "it is not a BrawnQuest database";
        QTest::newRow("empty file") << "empty" << "it is not a BrawnQuest database";
        QTest::newRow("missing view") << "DROP VIEW vwHistory" << "the view vwHistory is missing";
        QTest::newRow("missing table") << "DROP TABLE NOtes" << "the table NOtes is missing";
        QTest::newRow("missing column") << "ALTER TABLE Workouts DROP COLUMN LastChanged"
                                        << "the table Workouts has no column LastChanged";
        QTest::newRow("truncated") << "truncate" << "it is damaged";
        QTest::newRow("newer layout") << "PRAGMA user_version = 99" << "written by a newer version";
    }

    void restoreRefusesWhatIsNotAStore()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Fixture::addDay(store, QDate(2026, 12, 20), 2, 1);
        QTemporaryDir elsewhere;
        const QString candidate = elsewhere.filePath(QStringLiteral("candidate.mdb"));
        StoreFiles::backUp(store, candidate);
        if (damage == QLatin1String("text"))
            writeBytes(candidate, "Date,Goal\n2026-12-20,Fitness\n");
        else if (damage == QLatin1String("empty"))
            writeBytes(candidate, {});
        else if (damage == QLatin1String("truncate"))
            QVERIFY(QFile::resize(candidate, QFileInfo(candidate).size() / 2));
        else
            editFile(candidate, damage);
        const QByteArray before = fileHash(store.filePath());

        try {
            StoreFiles::restore(store, candidate, restoreTime);
            QFAIL("the file must be refused");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
            QVERIFY(error.message().contains(QStringLiteral("The current database was not changed.")));
        }
        QCOMPARE(fileHash(store.filePath()), before);
        QCOMPARE(dayCount(store), 1);
        QCOMPARE(QDir(fresh.folder()).entryList(QDir::Files), QStringList{Tdm1::fileName});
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
        QVERIFY(keptAgain != kept && QFile::exists(kept) && QFile::exists(keptAgain));
    }

    void restoreRefusesTheStoreInUse()
    {
        FreshStore fresh;
        QVERIFY_THROWS_EXCEPTION(AppError, StoreFiles::restore(fresh.store(), fresh.store().filePath(), restoreTime));
        QVERIFY(fresh.store().isOpen());
    }
};

QTEST_GUILESS_MAIN(tst_StoreFiles)
#include "tst_storefiles.moc"
