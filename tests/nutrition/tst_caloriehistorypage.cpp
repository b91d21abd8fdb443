/*
 * Checks the calorie history page inside a main window: its table, its layout, its printing and
 * its behaviour without charts. Tests put rows into the diary with addEntry(), call
 * TabSheet9Show() to make the page rebuild its table, and read the grid back through table(). New
 * diary rows do not appear until that call. Printing is checked on the PDF file that the page
 * writes to the program folder when there is no printer.
 */
#include "CalorieChartSlot.h"
#include "CalorieHistoryPage.h"
#include "PrintTarget.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

const QDate today(2026, 12, 20);

// Expected dates are built with the default locale, so the comparisons hold whatever the machine's
// regional settings are.
QString shortDate(QDate day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}

}

// The calorie history page inside a main window, over a store made from the schema.
class TestCalorieHistoryPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyDiaryShowsHeaderAndOneEmptyRow();
    void oneRowPerDayInCalendarOrder();
    void everyShowingRebuildsFromTheDiary();
    void layoutOfTheTable();
    void printWritesEveryRowToTheDatedFile();
    void withoutTheChartsModuleTheTableSaysSoOnce();

private:
    QTableView* grid() const { return m_page->findChild<QTableView*>(QStringLiteral("grdCAL")); }
    QList<QStringList> table() const;
    void addEntry(const QString& day, const QString& type, double calories);
    void clickPrint();

    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<FreshStore> m_fresh;
    std::unique_ptr<QMainWindow> m_window;
    // Not owned here: the window deletes the page. The pointer is stale after cleanup() until the
    // next init() sets it.
    CalorieHistoryPage* m_page = nullptr;
};

void TestCalorieHistoryPage::init()
{
    m_seams = std::make_unique<Seams>(today);
    m_fresh = std::make_unique<FreshStore>();
    // The program folder is where the print test expects its file, so it points at this test's own
    // temporary store folder.
    ProgramFolder::setPath(m_fresh->folder());
    m_window = std::make_unique<QMainWindow>();
    m_page = new CalorieHistoryPage(m_window.get());
    // Hands the page to the window, whose status bar later shows the print message.
    m_window->setCentralWidget(m_page);
    m_window->resize(792, 490);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCalorieHistoryPage::cleanup()
{
    // Deletes the page along with the window, before the store and the seams go.
    m_window.reset();
    m_fresh.reset();
    m_seams.reset();
}

// The header row, then every row's cells.
QList<QStringList> TestCalorieHistoryPage::table() const
{
    const QAbstractItemModel& model = *grid()->model();
    QList<QStringList> rows;
    QStringList header;
    // Reads the header through the model, so it becomes row 0 of the result and the data rows
    // start at 1. Tests that do not care about it use mid(1).
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    rows << header;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

void TestCalorieHistoryPage::addEntry(const QString& day, const QString& type, double calories)
{
    m_fresh->store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, 'Food', 1001, ?, ?)"),
                             {day, calories, type});
}

void TestCalorieHistoryPage::clickPrint()
{
    QAbstractButton* print = m_page->findChild<QAbstractButton*>(QStringLiteral("btnPrint"));
    // Checks the accessible name on the way, then clicks through the window as a user would.
    QCOMPARE(print->accessibleName(), QStringLiteral("PRINT"));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, print->mapTo(m_window.get(), print->rect().center()));
}

void TestCalorieHistoryPage::emptyDiaryShowsHeaderAndOneEmptyRow()
{
    m_page->TabSheet9Show();
    // Seven columns, the first without a title. The blank row at the end is there even when the
    // diary has no days.
    QCOMPARE(table(), (QList<QStringList>{{"", "DATE", "BREAKFAST", "LUNCH", "DINNER", "SNACKS", "TOTAL CALORIES"},
                                          QStringList(7, QString())}));
    QVERIFY(m_page->days().isEmpty());
}

void TestCalorieHistoryPage::oneRowPerDayInCalendarOrder()
{
    addEntry(QStringLiteral("2026-12-20"), QStringLiteral("LUNCH"), 1075.5);
    addEntry(QStringLiteral("2026-03-01"), QStringLiteral("DINNER"), 61);
    addEntry(QStringLiteral("2026-03-01"), QStringLiteral("BREAKFAST"), 717);
    addEntry(QStringLiteral("2026-03-01"), QStringLiteral("BREAKFAST"), 16.665);
    // 0.1 + 0.2 is not exactly 0.3 in binary, so these two entries check that the cell is rounded
    // for display.
    addEntry(QStringLiteral("2026-03-01"), QStringLiteral("SNACKS"), 0.1);
    addEntry(QStringLiteral("2026-03-01"), QStringLiteral("SNACKS"), 0.2);
    addEntry(QStringLiteral("2025-07-04"), QStringLiteral("BRUNCH"), 300);
    m_page->TabSheet9Show();
    // The breakfasts give 717 + 16.665 = 733.665, and the day 733.665 + 61 + 0.3 = 794.965. A meal
    // without entries is an empty cell, but the total is always a number, 0 for the day that has
    // only BRUNCH.
    QCOMPARE(table().mid(1), (QList<QStringList>{
        {"", shortDate({2025, 7, 4}), "", "", "", "", "0"},
        {"", shortDate({2026, 3, 1}), "733.665", "", "61", "0.3", "794.965"},
        {"", shortDate({2026, 12, 20}), "", "1075.5", "", "", "1075.5"},
        QStringList(7, QString())}));
}

void TestCalorieHistoryPage::everyShowingRebuildsFromTheDiary()
{
    addEntry(QStringLiteral("2026-12-19"), QStringLiteral("DINNER"), 500);
    m_page->TabSheet9Show();
    const QList<QStringList> first = table();
    m_page->TabSheet9Show();
    QCOMPARE(table(), first);
    // The header, one day and the blank row; a second showing that appended instead of rebuilding
    // would give more.
    QCOMPARE(first.size(), 3);

    addEntry(QStringLiteral("2026-12-20"), QStringLiteral("SNACKS"), 52);
    // One day is added and the other deleted, so the table is right only if it drops old rows as
    // well as taking new ones.
    m_fresh->store().execute(QStringLiteral("DELETE FROM CalCounter WHERE Itemdate = '2026-12-19'"));
    m_page->TabSheet9Show();
    QCOMPARE(table().mid(1), (QList<QStringList>{{"", shortDate(today), "", "", "", "52", "52"}, QStringList(7, QString())}));
}

void TestCalorieHistoryPage::layoutOfTheTable()
{
    m_page->TabSheet9Show();
    QTableView* view = grid();
    QCOMPARE(view->rowHeight(0), 21);
    QVERIFY(view->verticalHeader()->isHidden());
    int width = 0;
    for (int column = 0; column < 7; ++column)
        width += view->columnWidth(column);
    // The columns fill the visible width exactly, with no gap at the right and no horizontal
    // scrolling.
    QCOMPARE(width, view->viewport()->width());
    // The initial proportions, 64 : 142 for the first and the lunch column.
    QVERIFY(qAbs(view->columnWidth(3) * 64 - view->columnWidth(0) * 142) <= 142 * 2);

    auto* chart = new QLabel(QStringLiteral("chart"));
    m_page->addBelowTable(chart);
    QCoreApplication::processEvents();  // a widget added to a shown page shows a moment later
    // Forces the layout to compute positions now, otherwise the geometry read below could still be
    // the old one.
    m_page->layout()->activate();
    // The order from top to bottom has to be table, chart, print button.
    QVERIFY(chart->geometry().top() >= view->geometry().bottom());
    QAbstractButton* print = m_page->findChild<QAbstractButton*>(QStringLiteral("btnPrint"));
    QVERIFY(print->geometry().top() >= chart->geometry().bottom());
}

void TestCalorieHistoryPage::printWritesEveryRowToTheDatedFile()
{
    // Eighty consecutive days with values 100 to 179. As 2024 is a leap year, the last one is 20
    // March, which is the date looked for together with 179.
    QDate day(2024, 1, 1);
    for (int i = 0; i < 80; ++i, day = day.addDays(1))
        addEntry(storeDate(day), QStringLiteral("BREAKFAST"), 100 + i);
    m_page->TabSheet9Show();
    clickPrint();

    const QString file = m_fresh->folder() + QStringLiteral("/calories-2026-12-20.pdf");
    QVERIFY(m_seams->prompter.shown.isEmpty());
    // With no printer, the page saves a file and says so in the status bar, without a prompt.
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("No printer found: saved ") + QDir::toNativeSeparators(file));
    // Eighty rows do not fit on one page, which the header check on the last page depends on.
    QVERIFY(Pdf::pageCount(file) >= 2);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+)")).match(Pdf::info(file));
    QVERIFY(size.captured(1).toDouble() < size.captured(2).toDouble());  // portrait
    const QString text = Pdf::text(file);
    // The printed date is taken from the system clock, whereas the file name uses the day of the
    // seams' clock.
    QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(text.contains(QLatin1String("TOTAL CALORIES")));
    for (const QString& expected : {shortDate({2024, 1, 1}), QStringLiteral("100"), shortDate({2024, 3, 20}), QStringLiteral("179")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    const QString lastPage = Pdf::pageText(file, Pdf::pageCount(file));
    // The column titles are repeated on the last page, and no page label is printed.
    QVERIFY(lastPage.contains(QLatin1String("BREAKFAST")));
    QVERIFY(!lastPage.contains(QLatin1String("Page")));

    // The same day again: the file is replaced.
    const int pages = Pdf::pageCount(file);
    // The new day must appear in the file while the page count stays the same; appending to the
    // old print would have raised it.
    addEntry(QStringLiteral("2026-12-20"), QStringLiteral("LUNCH"), 5);
    m_page->TabSheet9Show();
    clickPrint();
    QCOMPARE(Pdf::pageCount(file), pages);
    QVERIFY(Pdf::text(file).contains(shortDate(today)));
}

// This test links no charts module, and none is beside it.
void TestCalorieHistoryPage::withoutTheChartsModuleTheTableSaysSoOnce()
{
    addEntry(QStringLiteral("2026-12-19"), QStringLiteral("DINNER"), 500);
    attachCalorieChart(*m_page);
    m_page->TabSheet9Show();
    m_page->TabSheet9Show();
    // A second page with no window, filled by a direct call. The notice must not come again for
    // it, so whether it was given is not remembered per page.
    CalorieHistoryPage pageAfterARestore;
    attachCalorieChart(pageAfterARestore);
    pageAfterARestore.TabSheet9Show();

    QCOMPARE(m_seams->prompter.shown.size(), 1);
    QVERIFY(m_seams->prompter.shown.first().text.startsWith(QStringLiteral("The charts cannot be drawn: ")));
    // The header, one day and the blank row: a missing chart does not keep the table from being
    // filled.
    QCOMPARE(table().size(), 3);
    QCOMPARE(pageAfterARestore.days().size(), 1);
}

QTEST_MAIN(TestCalorieHistoryPage)
#include "tst_caloriehistorypage.moc"
