/*
 * Checks how diary rows are summed into days by CalorieHistory::read(). Each case inserts rows
 * into a store whose diary init() has emptied, reads the history, and compares it as text lines
 * made by shown(). One store serves all the cases, so they rely on that emptying.
 */
#include "CalorieHistory.h"
#include "TestSupport.h"

#include <QTest>

namespace {

// One row to insert. Food name and code are left out because they are the same in all the cases.
struct DiaryRow {
    QString day;
    QString type;
    double calories;
};

// A day as "date: breakfast lunch dinner snacks = total", "-" for an empty meal.
QStringList shown(const QList<CalorieHistory::Day>& days)
{
    // An absent meal prints as "-" and a stored zero would print as 0, so the two stay
    // distinguishable. Fifteen significant digits hide the binary rounding of sums such as 1075.5
    // + 16.665.
    QStringList lines;
    for (const CalorieHistory::Day& day : days) {
        QString line = day.day.toString(Qt::ISODate) + QLatin1Char(':');
        for (const std::optional<double>& meal : day.meals)
            line += QLatin1Char(' ') + (meal ? QString::number(*meal, 'g', 15) : QStringLiteral("-"));
        lines << line + QStringLiteral(" = ") + QString::number(day.total, 'g', 15);
    }
    return lines;
}

}

// Needed so that a list of rows can be a test data column and be fetched again.
Q_DECLARE_METATYPE(QList<DiaryRow>)

class TestCalorieHistory final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well, not just before each test function.
    void init() { m_fresh.store().execute(QStringLiteral("DELETE FROM CalCounter")); }
    void days_data();
    void days();
    void readingTwiceGivesTheSameDays();

private:
    FreshStore m_fresh;
};

void TestCalorieHistory::days_data()
{
    QTest::addColumn<QList<DiaryRow>>("rows");  // in the order they were saved
    QTest::addColumn<QStringList>("days");

    QTest::newRow("empty diary") << QList<DiaryRow>{} << QStringList{};
    QTest::newRow("lunch only") << QList<DiaryRow>{{"2026-12-20", "LUNCH", 1075.5}}
                                << QStringList{"2026-12-20: - 1075.5 - - = 1075.5"};
    QTest::newRow("calendar order, whatever the saving order")
        << QList<DiaryRow>{{"2026-12-20", "SNACKS", 52}, {"2025-01-31", "DINNER", 61}, {"2026-02-01", "BREAKFAST", 717}}
        << QStringList{"2025-01-31: - - 61 - = 61", "2026-02-01: 717 - - - = 717", "2026-12-20: - - - 52 = 52"};
    // The breakfasts are not adjacent in saving order, yet join to 1075.5 + 16.665 = 1092.165;
    // with dinner's 61 the day is 1153.165.
    QTest::newRow("two entries of a meal add up")
        << QList<DiaryRow>{{"2026-12-20", "BREAKFAST", 1075.5}, {"2026-12-20", "DINNER", 61}, {"2026-12-20", "BREAKFAST", 16.665}}
        << QStringList{"2026-12-20: 1092.165 - 61 - = 1153.165"};
    QTest::newRow("every meal")
        << QList<DiaryRow>{{"2026-12-20", "SNACKS", 4}, {"2026-12-20", "DINNER", 3}, {"2026-12-20", "LUNCH", 2}, {"2026-12-20", "BREAKFAST", 1}}
        << QStringList{"2026-12-20: 1 2 3 4 = 10"};
    // The type must match exactly, so "lunch" in small letters is not counted. A day with nothing
    // but BRUNCH is still listed, with no meals and a total of 0.
    QTest::newRow("other types count towards no meal")
        << QList<DiaryRow>{{"2026-12-19", "BRUNCH", 300}, {"2026-12-20", "LUNCH", 10}, {"2026-12-20", "lunch", 5}}
        << QStringList{"2026-12-19: - - - - = 0", "2026-12-20: - 10 - - = 10"};
}

void TestCalorieHistory::days()
{
    QFETCH(QList<DiaryRow>, rows);
    QFETCH(QStringList, days);

    for (const DiaryRow& row : rows) {
        // The bound values follow the column order, calories before type, which differs from the
        // order in DiaryRow.
        m_fresh.store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, 'Food', 1001, ?, ?)"),
                              {row.day, row.calories, row.type});
    }
    QCOMPARE(shown(CalorieHistory::read(m_fresh.store())), days);
}

void TestCalorieHistory::readingTwiceGivesTheSameDays()
{
    m_fresh.store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES "
                                         "('2026-12-20', 'Milk', 1077, 61, 'LUNCH'), ('2026-12-21', 'Egg', 1123, 143, 'DINNER')"));
    const QStringList first = shown(CalorieHistory::read(m_fresh.store()));
    // A second read must neither add to the first result nor change the diary.
    QCOMPARE(shown(CalorieHistory::read(m_fresh.store())), first);
    QCOMPARE(first.size(), 2);
}

QTEST_GUILESS_MAIN(TestCalorieHistory)
#include "tst_caloriehistory.moc"
