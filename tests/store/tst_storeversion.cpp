// The store's layout number: upgrades of older stores, refusal of newer ones.
#include "AppErrorOf.h"
#include "StoreVersion.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// SQLite keeps user_version in the file's header and reports 0 when it was never set, so stores
// from before numbering read as layout 0.
int layoutOf(const Tdm1& store)
{
    return Fixture::value(store, QStringLiteral("PRAGMA user_version")).toInt();
}

// Rewrites the layout number of the folder's store, as a newer program would have left it.
void stampLayout(const ProgramCopy& program, int layout)
{
    const auto store = program.openStore();
    store->execute(QStringLiteral("PRAGMA user_version = %1").arg(layout));
}

// Turns the folder's store into one an older program wrote at `layout`.
void makeOlder(const ProgramCopy& program, int layout)
{
    // The open itself brings the store to the current layout, and the statements then take it back
    // to `layout`. Opening the folder again through the program would upgrade it once more, so
    // tests read the old state from the file directly.
    const auto store = program.openStore();
    for (const QString& statement : Fixture::olderLayout(layout))
        store->execute(statement);
}

QStringList copiesIn(const QString& folder)
{
    // Sorted by name, so that tests can compare the result with a fixed list.
    return QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

// Every table's rows, in their stored order, as text.
QMap<QString, QStringList> everyRow(const QSqlDatabase& db)
{
    QMap<QString, QStringList> rows;
    // Tables named sqlite_... belong to SQLite and may change without a change to the program's
    // data, so they are left out.
    QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"), db);
    while (tables.next()) {
        const QString name = tables.value(0).toString();
        QSqlQuery row(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name), db);
        while (row.next()) {
            QStringList fields;
            for (int i = 0; i < row.record().count(); ++i)
                fields << row.value(i).toString();
            // The entry is made with the first row, so an empty table has no key at all. That lets
            // a store with a new, still empty table equal one without it. The separator is a
            // control character because the texts themselves contain commas and quotes.
            rows[name] << fields.join(QChar(0x1f));
        }
    }
    return rows;
}

// The rows of a file, read without the program's open, which would upgrade it.
QMap<QString, QStringList> everyRowOfFile(const QString& path)
{
    QMap<QString, QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        // If the file cannot be opened the map stays empty, and the comparison in the calling test
        // then fails.
        if (db.open())
            rows = everyRow(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return rows;
}

QStringList indexColumns(const Tdm1& store, const QString& index)
{
    QStringList columns;
    // An index that does not exist gives no rows and so an empty list, which is how a test shows
    // that an index is gone. Sorting by seqno gives the columns in the order the index uses them.
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index}))
        columns << row.value(0).toString();
    return columns;
}

}

// Covers what opening a store does with its layout number: equal is left alone, lower is upgraded
// beside a kept copy, higher is refused. The tests either rewind a shipped store with makeOlder
// and reopen it, or hand bringUpToDate steps of their own on a store already open. Files are
// compared by bytes or raw rows taken before the program opens them, since that open may change
// them.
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
        makeOlder(program, 0);
        // Read after the store was made older and before it is opened again; this is what the kept
        // copy must equal byte for byte.
        const QByteArray oldFile = fileBytes(program.file(Tdm1::fileName));
        // Takes the name the upgrade would use first, so the new copy has to move on to
        // "layout0-2" and leave this one alone.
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

    // An older store, with a long diary, gets the calorie history's index in
    // place of the old one, the table of the user's foods and the grams of
    // every row whose food has energy, and keeps every row.
    void olderStoreGetsEveryStep_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 1") << 1;
        QTest::newRow("layout 2") << 2;
        QTest::newRow("layout 3") << 3;
        QTest::newRow("layout 4") << 4;
    }
    void olderStoreGetsEveryStep()
    {
        QFETCH(int, layout);
        ProgramCopy program;
        {
            const auto store = program.openStore();
            Fixture::addDay(*store, QDate(2026, 12, 1), 1, 3);
            // Oats (379 kcal), then salt (no energy) and a code no food has.
            for (int day = 1; day <= 40; ++day)
                store->execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                              "VALUES (?, 'Oats, \"rolled\"', 8120, ?, 'BREAKFAST')"),
                               {QDate(2026, 11, 1).addDays(day).toString(Qt::ISODate), 3.79 * day});
            // These two become the 41st and 42nd diary rows. Neither allows grams to be worked out
            // from calories: salt has no energy to divide by, and code 99999 matches no food.
            store->execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                          "VALUES ('2026-12-01', 'Salt', 2047, 0, 'LUNCH'), ('2026-12-01', 'Gone', 99999, 50, 'LUNCH')"));
        }
        makeOlder(program, layout);
        // Read past the program, since openStore would upgrade the file and there would be no
        // earlier state left to compare. Not const, because take() removes tables from the map
        // below.
        QMap<QString, QStringList> before = everyRowOfFile(program.file(Tdm1::fileName));

        const auto store = program.openStore();
        QVERIFY2(store->isOpen(), qPrintable(store->openError()));
        QCOMPARE(layoutOf(*store), StoreVersion::programLayout());
        QMap<QString, QStringList> after = everyRow(store->dbConn());
        // Removed from the map before the comparison, and required to be empty: the upgrade adds
        // the table but puts no foods in it.
        QCOMPARE(after.take(QStringLiteral("UserFoods")), QStringList());
        // The diary's rows are kept, each with one more field: its grams.
        const QStringList diaryBefore = before.take(QStringLiteral("CalCounter"));
        const QStringList diaryAfter = after.take(QStringLiteral("CalCounter"));
        QCOMPARE(after, before);
        QCOMPARE(diaryAfter.size(), 42);
        if (layout >= 4) {
            // The diary already had its grams: later steps leave it alone.
            QCOMPARE(diaryAfter, diaryBefore);
            return;
        }
        // The old row must be followed by the separator, so the earlier fields are unchanged and
        // in place, and the new one comes last.
        for (qsizetype row = 0; row < diaryAfter.size(); ++row)
            QVERIFY(diaryAfter.at(row).startsWith(diaryBefore.at(row) + QChar(0x1f)));
        // ItemID order is the order of insertion: positions 0 to 39 are the oats, 40 is the salt
        // and 41 the unknown code.
        const QList<QSqlRecord> grams = store->select(QStringLiteral("SELECT Grams FROM CalCounter ORDER BY ItemID"));
        // Oats have 379 kcal per 100 g and day n was stored with 3.79 * n kcal, which is n grams:
        // day 10 has 37.9 kcal and so 10 g. Rounding to thousandths absorbs the floating-point
        // error.
        for (int day = 1; day <= 40; ++day)
            QCOMPARE(qRound(grams.at(day - 1).value(0).toDouble() * 1000), day * 1000);
        QVERIFY(grams.at(40).value(0).isNull());
        QVERIFY(grams.at(41).value(0).isNull());
        QCOMPARE(indexColumns(*store, QStringLiteral("CalCounter_DayMealCalories")),
                 (QStringList{"Itemdate", "Type", "Calories"}));
        QCOMPARE(indexColumns(*store, QStringLiteral("CalCounter_Day")), QStringList());
        QCOMPARE(copiesIn(program.path()), QStringList{QStringLiteral("myworkouts.mdb.layout%1.bak").arg(layout)});
    }

    void stepsRunFromTheStoresLayoutOn()
    {
        ProgramCopy program;
        const auto store = program.openStore();
        const int layout = StoreVersion::programLayout();
        // Fills the positions below the store's layout with a step that creates a table. If one of
        // them ran, "Skipped" would exist, which the count of 0 below rules out.
        StoreVersion::Upgrades steps(layout, {QStringLiteral("CREATE TABLE Skipped (ID INTEGER)")});
        // The second step reads from the table the first one makes, so both must run, and in this
        // order. The layout then goes up by two, while a single copy is kept for the whole
        // upgrade.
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
        // The first two statements succeed and only the third fails. The table and the 108
        // exercises checked below are therefore right only if the whole step is undone, not just
        // its last statement.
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
        // The store was not changed in the end, so no copy is left beside it either.
        QCOMPARE(copiesIn(program.path()), QStringList());
    }

    void newerStoreIsRefusedUnchanged()
    {
        ProgramCopy program;
        stampLayout(program, StoreVersion::programLayout() + 1);
        // Taken after the new number was stamped, so the comparison at the end covers only what
        // the refused open does to the file.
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
            // A refused store gives an object that is not open, and using it must throw instead of
            // returning an empty result that looks like a store without exercises.
            QVERIFY_THROWS_EXCEPTION(AppError, store->select(QStringLiteral("SELECT * FROM Workouts")));
        }
        // Compared once the block has ended and its store is gone, so that anything written on
        // closing would be noticed too.
        QCOMPARE(fileBytes(program.file(Tdm1::fileName)), before);
        QCOMPARE(copiesIn(program.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_StoreVersion)
#include "tst_storeversion.moc"
