// The store's layout number: upgrades of older stores, refusal of newer ones.
#include "AppErrorOf.h"
#include "StoreVersion.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlRecord>
#include <QTest>

namespace {

int layoutOf(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("PRAGMA user_version")).toInt();
}

// Rewrites the layout number of the folder's store, as an older or a newer
// program would have left it.
void stampLayout(const ProgramCopy& program, int layout)
{
    const auto store = program.openStore();
    store->execute(QStringLiteral("PRAGMA user_version = %1").arg(layout));
}

QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

// Every table's rows, in their stored order, as text.
QMap<QString, QStringList> everyRow(const Tdm1& store)
{
    QMap<QString, QStringList> rows;
    const QList<QSqlRecord> tables =
        store.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QSqlRecord& table : tables) {
        const QString name = table.value(0).toString();
        for (const QSqlRecord& row : store.select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name))) {
            QStringList fields;
            for (int i = 0; i < row.count(); ++i)
                fields << row.value(i).toString();
            rows[name] << fields.join(QChar(0x1f));
        }
    }
    return rows;
}

QStringList indexColumns(const Tdm1& store, const QString& index)
{
    QStringList columns;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index}))
        columns << row.value(0).toString();
    return columns;
}

}

class tst_StoreVersion final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shippedStoreIsAtTheProgramsLayout()
    {
        ProgramCopy program;
        const auto store = program.openStore();
        QVERIFY2(store->isOpen(), qPrintable(store->openError()));
        QCOMPARE(layoutOf(*store), StoreVersion::programLayout());
        QCOMPARE(copiesIn(program.path()), QStringList());
    }

    // A store from before layouts were numbered opens upgraded, with its rows,
    // and the old file is kept beside it without replacing an earlier copy.
    void olderStoreIsUpgradedKeepingACopy()
    {
        ProgramCopy program;
        Fixture::addDay(*program.openStore(), QDate(2026, 12, 1), 1, 3);
        stampLayout(program, 0);
        const QByteArray oldFile = fileBytes(program.file(Tdm1::fileName));
        QFile earlier(program.file(QStringLiteral("myworkouts.mdb.layout0.bak")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier copy");
        earlier.close();

        const auto store = program.openStore();
        QVERIFY2(store->isOpen(), qPrintable(store->openError()));
        QCOMPARE(layoutOf(*store), StoreVersion::programLayout());
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT EID FROM MyWorkOuts WHERE WorkOutDate = '2026-12-01'")).toInt(), 3);
        QCOMPARE(copiesIn(program.path()), (QStringList{"myworkouts.mdb.layout0-2.bak", "myworkouts.mdb.layout0.bak"}));
        QCOMPARE(fileBytes(program.file(QStringLiteral("myworkouts.mdb.layout0-2.bak"))), oldFile);
        QCOMPARE(fileBytes(earlier.fileName()), QByteArray("an earlier copy"));
    }

    // A layout 1 store, with a long diary, gets the calorie history's index
    // in place of the old one and keeps every row.
    void layoutOneStoreGetsTheMealIndex()
    {
        ProgramCopy program;
        {
            const auto store = program.openStore();
            Fixture::addDay(*store, QDate(2026, 12, 1), 1, 3);
            for (int day = 1; day <= 40; ++day)
                store->execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                              "VALUES (?, 'Oats, \"rolled\"', 8120, ?, 'BREAKFAST')"),
                               {QDate(2026, 11, 1).addDays(day).toString(Qt::ISODate), 100.5 + day});
            store->execute(QStringLiteral("DROP INDEX CalCounter_DayMealCalories"));
            store->execute(QStringLiteral("CREATE INDEX CalCounter_Day ON CalCounter (Itemdate, Type)"));
        }
        stampLayout(program, 1);
        const QMap<QString, QStringList> before = everyRow(*program.openStore());

        const auto store = program.openStore();
        QVERIFY2(store->isOpen(), qPrintable(store->openError()));
        QCOMPARE(layoutOf(*store), StoreVersion::programLayout());
        QCOMPARE(everyRow(*store), before);
        QCOMPARE(before.value(QStringLiteral("CalCounter")).size(), 40);
        QCOMPARE(indexColumns(*store, QStringLiteral("CalCounter_DayMealCalories")),
                 (QStringList{"Itemdate", "Type", "Calories"}));
        QCOMPARE(indexColumns(*store, QStringLiteral("CalCounter_Day")), QStringList());
        QCOMPARE(copiesIn(program.path()), QStringList{"myworkouts.mdb.layout1.bak"});
    }

    void stepsRunFromTheStoresLayoutOn()
    {
        ProgramCopy program;
        const auto store = program.openStore();
        const int layout = StoreVersion::programLayout();
        StoreVersion::Upgrades steps(layout, {QStringLiteral("CREATE TABLE Skipped (ID INTEGER)")});
        steps << QStringList{QStringLiteral("CREATE TABLE Extra (ID INTEGER)")}
              << QStringList{QStringLiteral("INSERT INTO Extra SELECT ID FROM Workouts")};
        StoreVersion::bringUpToDate(store->dbConn(), store->filePath(), steps);
        QCOMPARE(layoutOf(*store), layout + 2);
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM Extra")).toInt(), 108);
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Skipped'")).toInt(), 0);
        QCOMPARE(copiesIn(program.path()), QStringList{QStringLiteral("myworkouts.mdb.layout%1.bak").arg(layout)});
    }

    void failedUpgradeLeavesTheStoreAsItWas()
    {
        ProgramCopy program;
        const auto store = program.openStore();
        const int layout = StoreVersion::programLayout();
        StoreVersion::Upgrades steps(layout);
        steps << QStringList{QStringLiteral("CREATE TABLE Extra (ID INTEGER)"), QStringLiteral("DELETE FROM Workouts"),
                             QStringLiteral("INSERT INTO Nope VALUES (1)")};
        const std::optional<QString> error = appErrorOf([&] { StoreVersion::bringUpToDate(store->dbConn(), store->filePath(), steps); });
        QVERIFY2(error, "the upgrade must fail");
        const QString expected = QStringLiteral("%1 could not be upgraded from store layout %2 to %3")
                                     .arg(QDir::toNativeSeparators(store->filePath()))
                                     .arg(layout)
                                     .arg(layout + 1);
        QVERIFY2(error->startsWith(expected), qPrintable(*error));
        QVERIFY2(error->contains(QStringLiteral("no such table: Nope")), qPrintable(*error));
        QCOMPARE(layoutOf(*store), layout);
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Extra'")).toInt(), 0);
        QCOMPARE(copiesIn(program.path()), QStringList());
    }

    void newerStoreIsRefusedUnchanged()
    {
        ProgramCopy program;
        stampLayout(program, StoreVersion::programLayout() + 1);
        const QByteArray before = fileBytes(program.file(Tdm1::fileName));
        {
            const auto store = program.openStore();
            QVERIFY(!store->isOpen());
            QCOMPARE(store->openError(),
                     QStringLiteral("%1 was written by a newer version of BrawnQuest (store layout %2; this version knows layouts "
                                    "up to %3). It has been left unchanged: open it with the newer version.")
                         .arg(QDir::toNativeSeparators(program.file(Tdm1::fileName)))
                         .arg(StoreVersion::programLayout() + 1)
                         .arg(StoreVersion::programLayout()));
            QVERIFY_THROWS_EXCEPTION(AppError, store->select(QStringLiteral("SELECT * FROM Workouts")));
        }
        QCOMPARE(fileBytes(program.file(Tdm1::fileName)), before);
        QCOMPARE(copiesIn(program.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_StoreVersion)
#include "tst_storeversion.moc"
