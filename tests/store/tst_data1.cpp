// The data module: opening, bound values, errors and transactions.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_Data1 final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingFileIsReportedAndNotCreated()
    {
        QTemporaryDir empty;
        Tdm1 store(empty.path());
        QVERIFY(!store.isOpen());
        QVERIFY(store.openError().contains(QStringLiteral("unable to open database file")));
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(Tdm1::fileName)));
        try {
            store.select(QStringLiteral("SELECT * FROM Workouts"));
            QFAIL("a closed store must fail");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), store.openError());
        }
        QVERIFY(!QFile::exists(QDir(empty.path()).filePath(Tdm1::fileName)));
    }

    void fileThatIsNotAStoreIsReported()
    {
        QTemporaryDir dir;
        QFile junk(QDir(dir.path()).filePath(Tdm1::fileName));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        Tdm1 store(dir.path());
        QVERIFY(!store.isOpen());
        QVERIFY2(store.openError().contains(QStringLiteral("not a database")), qPrintable(store.openError()));
    }

    void valuesAreBoundNotSpliced()
    {
        FreshStore fresh;
        const QString name = QStringLiteral("O'Brien's \"Press\"; DROP TABLE Workouts; --");
        fresh.store().execute(QStringLiteral("UPDATE Workouts SET Description = ? WHERE ID = 1"), {name});
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT ID FROM Workouts WHERE Description = ?"), {name}).toInt(), 1);
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
    }

    void storeErrorsCarryTheStoresText()
    {
        FreshStore fresh;
        try {
            fresh.store().select(QStringLiteral("SELECT Nope FROM Workouts"));
            QFAIL("expected an error");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("no such column: Nope")), qPrintable(error.message()));
        }
    }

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
            store.execute(QStringLiteral("INSERT INTO Nope VALUES (1)"));
            action.commit();
        } catch (const AppError&) {
        }
        QCOMPARE(runningTotal(), 0);
        QCOMPARE(Fixture::value(store, QStringLiteral("SELECT ConsTot FROM Totals WHERE WorkOutID = 1")).toInt(), 0);

        {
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
            QVERIFY_THROWS_EXCEPTION(AppError, action.commit());
        }
        QCOMPARE(Fixture::value(store, QStringLiteral("SELECT RunningTot FROM Totals WHERE WorkOutID = 2")).toInt(), 0);
    }

    void reopenKeepsWorking()
    {
        FreshStore fresh;
        fresh.store().reopen();
        QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT COUNT(*) FROM Intensity")).toInt(), 9);
    }
};

QTEST_GUILESS_MAIN(tst_Data1)
#include "tst_data1.moc"
