/*
 * Runs searches over the shipped food table and checks which foods are found, how the rows arrive
 * in batches, and the ten panel texts of a food. One program copy, one store and one search object
 * serve all tests but the last, and each find() replaces the result before it. rowCount() covers
 * just the rows fetched so far, so tests that need the full result call fetchMore() until
 * canFetchMore() is false. The last test drops the food table and therefore works on a store of
 * its own.
 */
#include "AppErrorOf.h"
#include "FoodSearch.h"
#include "TestSupport.h"

#include <QTest>

// The food search over the shipped USDA table.
class TestFoodSearch final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void matches_data();
    void matches();
    void emptyTextListsEveryFoodAsTheViewScrolls();
    void panelShowsTheFoodsValues_data();
    void panelShowsTheFoodsValues();
    void resultOutlivesWritesOnTheConnection();
    void emptiedResultHasNoFood();
    void storeErrorIsThrown();

private:
    // The order matters on destruction: the search, which may hold an open cursor, goes first,
    // then the store, then the copied folder.
    ProgramCopy m_copy;
    std::unique_ptr<Tdm1> m_store;
    FoodSearch m_search;
};

void TestFoodSearch::initTestCase()
{
    m_store = m_copy.openStore();
}

void TestFoodSearch::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstCode");

    QTest::newRow("exact description") << "Butter, salted" << 1 << "01001";
    QTest::newRow("letter case ignored") << "bUTTER, SALTED" << 1 << "01001";
    QTest::newRow("apostrophe") << "BREAKSTONE'S" << 2 << "01193";
    // As a pattern the percent sign would match any run of characters. Here it must stand for
    // itself, so a lone "%" finds 194 foods instead of all 7907.
    QTest::newRow("percent is a plain character") << "2%" << 37 << "01015";
    QTest::newRow("lone percent") << "%" << 194 << "01015";
    // As a pattern an underscore would match any single character and so nearly every food. Taken
    // literally, it finds none.
    QTest::newRow("underscore is a plain character") << "_" << 0 << "";
    QTest::newRow("query text is only text") << "'; DROP TABLE NFDB; --" << 0 << "";
    QTest::newRow("initial search box text") << "Type Name Of Food Eaten Here... " << 0 << "";
}

void TestFoodSearch::matches()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, firstCode);

    // The return value tells whether there is at least one match, before the rest has been
    // fetched.
    QCOMPARE(m_search.find(*m_store, text), count > 0);
    while (m_search.canFetchMore())
        m_search.fetchMore();
    QCOMPARE(m_search.rowCount(), count);
    // Without matches food(0) is an empty optional, which is compared here as an empty code.
    QCOMPARE(m_search.food(0) ? m_search.food(0)->code : QString(), firstCode);
    for (int row = 0; row < count; ++row)
        QVERIFY(m_search.food(row)->description.contains(text, Qt::CaseInsensitive));
    // Checked after each row, so a search text that ran as a statement would be noticed at once.
    QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM NFDB")).toInt(), 7907);
}

void TestFoodSearch::emptyTextListsEveryFoodAsTheViewScrolls()
{
    QVERIFY(m_search.find(*m_store, QString()));
    // An empty text matches all 7907 foods, but the first batch stays below 1000, so more must be
    // left to fetch.
    QVERIFY(m_search.rowCount() < 1000);
    QVERIFY(m_search.canFetchMore());
    while (m_search.canFetchMore())
        m_search.fetchMore();
    QCOMPARE(m_search.rowCount(), 7907);
    QCOMPARE(m_search.food(0)->code, QStringLiteral("01001"));
    QCOMPARE(m_search.headerData(m_search.descriptionColumn(), Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(m_search.data(m_search.index(0, m_search.descriptionColumn())).toString(), QStringLiteral("Butter, salted"));
}

void TestFoodSearch::panelShowsTheFoodsValues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("every value known") << "01001"
        << QStringList{"717.00", "0.85", "81.11", "0.06", "0.00", "0.06", "51.368", "21.021", "3.043", "215.000"};
    // The first six boxes take two decimals and the last four take three, whatever precision the
    // table holds.
    QTest::newRow("rounded to the box's decimals") << "09003"
        << QStringList{"52.00", "0.26", "0.17", "13.81", "2.40", "10.39", "0.028", "0.007", "0.051", "0.000"};
    // An unknown value gives an empty text, while a known zero gives "0.00", as in the first row.
    QTest::newRow("no fibre") << "01210"
        << QStringList{"555.00", "35.60", "34.50", "23.97", "", "2.46", "10.305", "13.745", "7.555", "975.000"};
    QTest::newRow("no values at all") << "23999" << QStringList(10, QString());
}

void TestFoodSearch::panelShowsTheFoodsValues()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);

    // The search works on descriptions, so the code is first turned into one. This relies on the
    // food being the first match for its own description, which the code comparison below
    // confirms.
    const QString description = Fixture::value(*m_store, QStringLiteral("SELECT Shrt_Desc FROM NFDB WHERE NDB_No = ?"), {code}).toString();
    QVERIFY(m_search.find(*m_store, description));
    const std::optional<Food> food = m_search.food(0);
    QCOMPARE(food->code, code);
    QCOMPARE(food->description, description);
    QCOMPARE(QStringList(food->panelTexts.begin(), food->panelTexts.end()), texts);
}

// The result keeps its cursor open while other actions write and commit or
// roll back on the same connection.
void TestFoodSearch::resultOutlivesWritesOnTheConnection()
{
    // Leaves most rows unfetched, so the cursor is still open during both transactions.
    QVERIFY(m_search.find(*m_store, QString()));
    {
        StoreTransaction committed(*m_store);
        m_store->execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES ('2026-12-20', 'Milk', 1077, 61, 'LUNCH')"));
        committed.commit();
    }
    {
        // There is no commit in this block, so leaving it rolls the delete back.
        StoreTransaction undone(*m_store);
        m_store->execute(QStringLiteral("DELETE FROM CalCounter"));
    }
    while (m_search.canFetchMore())
        m_search.fetchMore();
    QCOMPARE(m_search.rowCount(), 7907);
    // Rows count from zero, so the last of 7907 is 7906. It has to be the food with the highest
    // rowid, which shows that no row was skipped or repeated.
    QCOMPARE(m_search.food(7906)->code, Fixture::value(*m_store, QStringLiteral("SELECT NDB_No FROM NFDB ORDER BY rowid DESC")).toString());
    // The committed insert is there and the delete is not.
    QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM CalCounter")).toInt(), 1);
}

void TestFoodSearch::emptiedResultHasNoFood()
{
    QVERIFY(m_search.find(*m_store, QStringLiteral("butter")));
    // After emptying, asking for a food gives an empty optional instead of a stale one.
    m_search.empty();
    QCOMPARE(m_search.rowCount(), 0);
    QVERIFY(!m_search.food(0));
}

void TestFoodSearch::storeErrorIsThrown()
{
    // A separate store, so that dropping the table does not touch the copy the other tests share.
    FreshStore fresh;
    fresh.store().execute(QStringLiteral("DROP TABLE NFDB"));
    FoodSearch search;
    const std::optional<QString> error = appErrorOf([&] { search.find(fresh.store(), QStringLiteral("butter")); });
    QVERIFY2(error, "no error");
    QVERIFY2(error->contains(QLatin1String("no such table: main.NFDB")), qPrintable(*error));
}

// The search is a model without widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestFoodSearch)
#include "tst_foodsearch.moc"
