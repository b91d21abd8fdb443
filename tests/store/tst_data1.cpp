// The data module: opening, bound values, errors and transactions.
#include "AppErrorOf.h"
#include "StoreRow.h"
#include "TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// QVERIFY leaves only this helper when the open fails: the test is marked as failed, but the
// caller runs on. WriteOnly empties an existing file first, and the bytes are flushed when `file`
// goes out of scope, so the caller can open the path straight away.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file and an empty one both give an empty array. The bytes are copied out before
// remove(), which closes the file and then deletes it, so the same path is free for the next call.
QByteArray readAndRemove(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

// The bytes of an SQLite file after running `statements` on a copy of `start`.
QByteArray withStatements(const QByteArray& start, const QStringList& statements)
{
    // The process ID keeps test programs that run at the same time out of each other's file.
    // Within one process the path is reused, which works because the file is deleted before this
    // function returns.
    const QString path = QDir::temp().filePath(QStringLiteral("bq-shape-%1.db").arg(QCoreApplication::applicationPid()));
    writeFile(path, start);
    {
        // The inner block ends the life of `db` before removeDatabase is called. Qt warns and
        // invalidates the connection if a handle still exists when its name is removed, and the
        // name "shape" must be free for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shape"));
        db.setDatabaseName(path);
        if (db.open()) {
            for (const QString& statement : statements)
                QSqlQuery(db).exec(statement);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shape"));
    return readAndRemove(path);
}

// SQLite takes a file of no bytes as a new, empty database, so the result holds nothing but what
// the statements create.
QByteArray sqliteFile(const QStringList& statements)
{
    return withStatements({}, statements);
}

// Either call is enough to count as writing, so the negated check below proves that neither
// execute nor insert can be called. Reads asks for both of its calls.
template <typename Store>
concept Writes = requires(Store& store) { store.execute(QString()); } || requires(Store& store) { store.insert(QString()); };
template <typename Store>
concept Reads = requires(Store& store) { store.select(QString()); store.selectValue(QString()); };

// A rule handed `const Tdm1&` can only read.
static_assert(Writes<Tdm1> && Reads<Tdm1>);
// Making execute or insert a const method would stop the build here, before any test runs, and so
// would taking const off select or selectValue.
static_assert(!Writes<const Tdm1> && Reads<const Tdm1>);

}

// Opens good, damaged, missing and locked stores and checks what Tdm1 and StoreTransaction report
// and leave behind. The tests work on a temporary folder or a FreshStore of their own, so they can
// run alone. The exceptions are the static lock timeout and lock observer of Tdm1, which
// lockedStoreRecovers changes and puts back.
class tst_Data1 final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingFileIsReportedAndNotCreated()
    {
        QTemporaryDir empty;
        Tdm1 store(empty.path());
        QVERIFY(!store.isOpen());
        QVERIFY(store.openError().contains(QStringLiteral("unable to open database file")));
        // SQLite by default creates a missing file when it opens one, so the absence of the file
        // has to be checked and not just the failed open.
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(Tdm1::fileName)));
        // appErrorOf gives the text of the AppError, or nothing when the call succeeds. A use of a
        // closed store may try to open it again, which is why the file's absence is checked once
        // more after this select.
        const std::optional<QString> error = appErrorOf([&] { store.select(QStringLiteral("SELECT * FROM Workouts")); });
        QVERIFY2(error, "a closed store must fail");
        QCOMPARE(*error, store.openError());
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(Tdm1::fileName)));
    }

    // Qt Test calls this first and then runs the test of the same name once for each row, with the
    // damaged bytes and a part of the message they must cause.
    void badStoreIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QFile shipped(QStringLiteral(BQ_PROGRAM_DIR "/myworkouts.mdb"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray store = shipped.readAll();
        // The fixed seed gives the same noise in every run, so a failure can be repeated.
        QRandomGenerator random(13);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        // 64 * 1024 is 65536 bytes, or 16384 numbers of four bytes, so the fill covers the whole
        // uninitialized array.
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);

        // No bytes at all are a valid empty database to SQLite, so this case gets past the open
        // and is caught by the look for missing tables. Only the start of the list is compared.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("is not a BrawnQuest store: it has no MyWorkOuts, Workouts,");
        QTest::newRow("text") << QByteArray(4096, 'x') << QStringLiteral("file is not a database");
        QTest::newRow("random") << noise << QStringLiteral("file is not a database");
        // The cut leaves SQLite's file header in place, so the file is still known as a database,
        // but pages it refers to are gone. That gives another message than text or noise does.
        QTest::newRow("cut at a third") << store.left(store.size() / 3) << QStringLiteral("database disk image is malformed");
        QTest::newRow("cut one page short") << store.left(store.size() - 4096) << QStringLiteral("database disk image is malformed");
        QTest::newRow("other program's database") << sqliteFile({QStringLiteral("CREATE TABLE Contacts (Name TEXT)")})
                                                  << QStringLiteral("is not a BrawnQuest store: it has no MyWorkOuts, Workouts, WorkoutHistory, "
                                                                    "Totals, Intensity, NOtes, CalCounter, NFDB, qryInt, vwWorkOuts, vwHistory.");
        // The views are dropped in the order vwHistory, qryInt, but the message names qryInt
        // first: it follows the order of the full list in the row above.
        QTest::newRow("views dropped") << withStatements(store, {QStringLiteral("DROP VIEW vwHistory"), QStringLiteral("DROP VIEW qryInt")})
                                       << QStringLiteral("is not a BrawnQuest store: it has no qryInt, vwHistory.");
    }

    // Every bad file is named in one message at opening, every later use
    // fails with that message, and the file is never changed.
    void badStoreIsReportedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(Tdm1::fileName);
        writeFile(path, bytes);
        {
            Tdm1 store(dir.path());
            QVERIFY(!store.isOpen());
            // The message shows the path with the platform's own separators, while QDir builds it
            // with forward slashes, so it is converted before the comparison.
            QVERIFY2(store.openError().startsWith(QDir::toNativeSeparators(path)), qPrintable(store.openError()));
            QVERIFY2(store.openError().contains(message), qPrintable(store.openError()));
            const std::optional<QString> error = appErrorOf([&] { store.select(QStringLiteral("SELECT * FROM MyWorkOuts")); });
            QVERIFY2(error, "a store that failed to open must fail every use");
            QCOMPARE(*error, store.openError());
            // Beginning a transaction counts as a use too: the constructor itself must throw,
            // before there is anything to commit.
            QVERIFY_THROWS_EXCEPTION(AppError, StoreTransaction{store});
        }
        // The file is read after the store's scope has ended, so a change made while closing would
        // be found as well.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == bytes);
        // The folder must hold the one file only, so a journal or a backup left beside it also
        // fails the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{Tdm1::fileName});
    }

    void valuesAreBoundNotSpliced()
    {
        FreshStore fresh;
        // Spliced into the SQL, this text would end its string at the first apostrophe and go on
        // to drop the table. Bound, it is stored and found again character for character.
        const QString name = QStringLiteral("O'Brien's \"Press\"; DROP TABLE Workouts; --");
        fresh.store().execute(QStringLiteral("UPDATE Workouts SET Description = ? WHERE ID = 1"), {name});
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT ID FROM Workouts WHERE Description = ?"), {name}).toInt(), 1);
        // The full count shows that the table is still there and that no row was lost.
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
    }

    void storeErrorsCarryTheStoresText()
    {
        FreshStore fresh;
        const QString sql = QStringLiteral("SELECT Nope FROM Workouts");
        // Both ways of reading must report the error: select, which returns the rows, and
        // forEachStoredRow, which hands them to a callback. The lambdas refer to `fresh` and
        // `sql`, which outlive the list.
        const QList<std::function<void()>> reads{
            [&] { fresh.store().select(sql); },
            [&] { fresh.store().forEachStoredRow(sql, [](const StoreRow&) {}); },
        };
        for (const auto& read : reads) {
            const std::optional<QString> error = appErrorOf(read);
            QVERIFY2(error, "expected an error");
            QVERIFY2(error->contains(QStringLiteral("no such column: Nope")), qPrintable(*error));
        }
    }

    // A read that holds the page cache to a few pages gives the connection
    // its cache size back, also when it fails.
    void fewPagesReadRestoresCacheSize()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // cache_size belongs to a connection and not to the file, so it has to be asked through
        // the same store that did the read.
        const auto cacheSize = [&] { return store.selectValue(QStringLiteral("PRAGMA cache_size")).toInt(); };
        const int before = cacheSize();
        int rows = 0;
        store.forEachStoredRow(QStringLiteral("SELECT ID FROM Workouts"), [&](const StoreRow&) { ++rows; }, Tdm1::PageCache::few);
        // Rows must have arrived, or an unchanged cache size would prove nothing about a finished
        // read.
        QVERIFY(rows > 0);
        QCOMPARE(cacheSize(), before);
        QVERIFY(appErrorOf([&] { store.forEachStoredRow(QStringLiteral("SELECT Nope FROM Workouts"), [](const StoreRow&) {}, Tdm1::PageCache::few); }));
        QCOMPARE(cacheSize(), before);
    }

    // A nested StoreTransaction joins the outer one: its commit makes nothing lasting by itself,
    // and the outermost scope decides for all the statements inside.
    void actionCommitsTogetherOrNotAtAll()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        const auto runningTotal = [&] { return Fixture::value(store, QStringLiteral("SELECT RunningTot FROM Totals WHERE WorkOutID = 1")).toInt(); };
        try {
            StoreTransaction action(store);
            store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 5 WHERE WorkOutID = 1"));
            {
                StoreTransaction inner(store);
                store.execute(QStringLiteral("UPDATE Totals SET ConsTot = 5 WHERE WorkOutID = 1"));
                inner.commit();
            }
            // The table does not exist, so this throws and action.commit() is skipped. Unwinding
            // destroys `action`, which takes back both updates, including the one whose inner
            // scope had committed.
            store.execute(QStringLiteral("INSERT INTO Nope VALUES (1)"));
            action.commit();
        } catch (const AppError&) {
        }
        QCOMPARE(runningTotal(), 0);
        QCOMPARE(Fixture::value(store, QStringLiteral("SELECT ConsTot FROM Totals WHERE WorkOutID = 1")).toInt(), 0);

        {
            // The second action runs on the same store and must succeed, so the rollback has to
            // leave the connection ready for a new transaction.
            StoreTransaction action(store);
            store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 7 WHERE WorkOutID = 1"));
            action.commit();
        }
        QCOMPARE(runningTotal(), 7);
    }

    void innerScopeLeftWithoutCommitUndoesTheAction()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        {
            StoreTransaction action(store);
            store.execute(QStringLiteral("UPDATE Totals SET RunningTot = 3 WHERE WorkOutID = 2"));
            { StoreTransaction inner(store); }
            // The inner scope ended without a commit, so the whole action is lost. The outer
            // commit throws instead of saving half of it, and the old value is back once `action`
            // is gone.
            QVERIFY_THROWS_EXCEPTION(AppError, action.commit());
        }
        QCOMPARE(Fixture::value(store, QStringLiteral("SELECT RunningTot FROM Totals WHERE WorkOutID = 2")).toInt(), 0);
    }

    // Another process holds the store locked while the program starts: the
    // open waits, reports the lock, and the next operation opens it once the
    // lock is gone; while it stays closed, each operation fails with its own
    // attempt's text.
    void lockedStoreRecovers()
    {
        FreshStore fresh;
        const QString folder = fresh.folder();
        // The timeout is static and shared by all stores in the program, so the old value is kept
        // and put back at the end. 200 milliseconds keep the wait short.
        const auto previousTimeout = Tdm1::lockTimeout;
        Tdm1::lockTimeout = std::chrono::milliseconds(200);
        QList<bool> waits;
        // The observer writes to the local list `waits` by reference, so it must be cleared before
        // this function returns.
        Tdm1::setLockObserver([&waits](bool isWaiting) { waits << isWaiting; });
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(QDir(folder).filePath(Tdm1::fileName));
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait until the first
            // read or write.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

            Tdm1 store(folder);
            QVERIFY(!store.isOpen());
            QVERIFY2(store.openError().contains(QStringLiteral("database is locked")), qPrintable(store.openError()));
            // One wait gives exactly two calls, true when it starts and false when it ends, even
            // though the lock was never obtained.
            QCOMPARE(waits, (QList<bool>{true, false}));

            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            // Nothing reopens the store by hand: selectValue finds it closed, opens it and then
            // answers.
            QCOMPARE(store.selectValue(QStringLiteral("SELECT COUNT(*) FROM Intensity")).toInt(), 9);
            QVERIFY(store.isOpen());

            // With the connection closed and the file moved away, the next select has to open the
            // store again and fails. openError must now name the missing file and no longer the
            // lock.
            store.dbConn().close();
            QVERIFY(QFile::rename(store.filePath(), store.filePath() + QStringLiteral(".moved")));
            QVERIFY_THROWS_EXCEPTION(AppError, store.select(QStringLiteral("SELECT * FROM Totals")));
            QVERIFY2(store.openError().contains(QStringLiteral("unable to open database file")), qPrintable(store.openError()));
            other.close();
        }
        // The handle `other` and the query on it ended with the block above, as Qt needs before a
        // connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        Tdm1::setLockObserver({});
        Tdm1::lockTimeout = previousTimeout;
    }

    void reopenKeepsWorking()
    {
        FreshStore fresh;
        fresh.store().reopen();
        // The nine shipped rows show that the new connection reads the same file and not a fresh,
        // empty one.
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT COUNT(*) FROM Intensity")).toInt(), 9);
    }
};

// The tests need an event loop but no windows, so the main function sets up a QCoreApplication.
// The moc file is included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_Data1)
#include "tst_data1.moc"
