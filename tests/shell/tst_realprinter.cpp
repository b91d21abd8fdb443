// Printing as a user with a printer does: every print job of the program goes
// to the default queue of a CUPS scheduler of the test's own, and what the
// queue received is read back.
#include "MainWindowDriver.h"
#include "PrintTarget.h"
#include "PrivateCups.h"
#include "frmPrint.h"

#include <QAbstractButton>
#include <QStatusBar>

namespace {

// The calorie row below spells out the day before this one as 2026-12-19, so the two have to
// change together.
const QDate today(2026, 12, 20);
const QString title = QStringLiteral("Daily Workout from https://www.brawnquest.example/");
const QString printedOn = QStringLiteral("Printed on ") + QLatin1String(PrivateCups::queueName);

}

class TestRealPrinter final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // One scheduler serves all tests of the class. It starts before the first window and goes
        // after the last, because cleanup() drops the driver after each test.
        m_cups = std::make_unique<PrivateCups>();
        QVERIFY2(m_cups->isRunning(), qPrintable(m_cups->error()));
    }
    void init()
    {
        m_driver = std::make_unique<MainWindowDriver>(today);
        // These tests need real jobs in the queue, so the files-only mode is switched off before
        // anything can print.
        PrintTarget::setFilesOnly(false);
        // The queue keeps the jobs of earlier tests, so each test counts from what it finds here.
        m_jobsBefore = m_cups->waitForJobs(0, 0).size();
        QVERIFY(PrintTarget::machineHasPrinter());
        QVERIFY(m_driver->show());
    }
    void cleanup() { m_driver.reset(); }
    void cleanupTestCase() { m_cups.reset(); }

    void todaysWorkoutIsOneJobOfTwoPages_data();
    void todaysWorkoutIsOneJobOfTwoPages();
    void historyAndCalorieHistory_data();
    void historyAndCalorieHistory();
    void freePassFromItsPreview();

private:
    MainWindowDriver& driver() { return *m_driver; }
    // The one job the last action sent, read back as a PDF.
    QString theNewJob();
    QString exerciseName(int id)
    {
        return Fixture::value(driver().store(), QStringLiteral("SELECT Description FROM Workouts WHERE ID = ?"), {id}).toString();
    }

    // Declared before the driver and therefore destroyed after it: the windows never outlive the
    // scheduler they print to.
    std::unique_ptr<PrivateCups> m_cups;
    std::unique_ptr<MainWindowDriver> m_driver;
    qsizetype m_jobsBefore = 0;
};

// Waits for one job more than init() counted and gives back an empty string unless there is
// exactly one. With 2 jobs before, it waits for 3; if a fourth shows up during the pause, the
// result is empty and the caller's check fails.
QString TestRealPrinter::theNewJob()
{
    const QStringList jobs = m_cups->waitForJobs(int(m_jobsBefore) + 1);
    // Covers both ways to miss: no job came in time, or more than one was there already.
    if (jobs.size() != m_jobsBefore + 1)
        return {};
    QTest::qWait(300);  // a second job of the same action would have arrived by now
    const QStringList after = m_cups->waitForJobs(0, 0);
    return after.size() == jobs.size() ? jobs.last() : QString();
}

void TestRealPrinter::todaysWorkoutIsOneJobOfTwoPages_data()
{
    QTest::addColumn<bool>("setUpAccepted");
    QTest::newRow("set-up accepted") << true;
    // Cancelling the printer set-up does not cancel the printing, so both rows go through the same
    // checks.
    QTest::newRow("set-up cancelled: printed all the same") << false;
}

void TestRealPrinter::todaysWorkoutIsOneJobOfTwoPages()
{
    QFETCH(bool, setUpAccepted);
    QList<int> exercises{1, 2, 3, 4, 5, 6, 7, 8};
    driver().addDay(today, 1, exercises);
    driver().prompter().printerAccepted = setUpAccepted;
    driver().clickTab(QStringLiteral("TabSheet1"));
    // Choosing this tab is what prints; the one prompt and the one job checked below follow from
    // it.
    driver().clickTab(QStringLiteral("TabSheet5"));

    QCOMPARE(driver().prompter().shown.size(), 1);
    QCOMPARE(driver().prompter().shown.first().kind, QStringLiteral("printer"));
    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QCOMPARE(Pdf::pageCount(job), 2);
    const QString page1 = Pdf::pageText(job, 1);
    const QString page2 = Pdf::pageText(job, 2);
    QVERIFY(page1.contains(title + QStringLiteral(" - Page 1")));
    QVERIFY(page2.contains(title + QStringLiteral(" - Page 2")));
    qsizetype at = 0;
    for (const int id : exercises) {
        const QString& page = id <= 6 ? page1 : page2;
        // The search starts where the previous name was found, so the names must also stand in the
        // order of the sheet. Exercises 1 to 6 are on the first page; 7 opens the second, so there
        // the search starts again at 0.
        const qsizetype found = page.indexOf(exerciseName(id), id == 7 ? 0 : at);
        QVERIFY2(found >= 0, qPrintable(exerciseName(id)));
        at = found;
    }
    QCOMPARE(driver().form().statusBar()->currentMessage(), printedOn);
    // A job that went to the printer must not leave a PDF in the program's folder as well.
    QVERIFY(!QFile::exists(driver().file(QStringLiteral("workout-2026-12-20.pdf"))));
}

void TestRealPrinter::historyAndCalorieHistory_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("day");
    const QDate yesterday = today.addDays(-1);
    // The two printouts write dates differently, day/month/year here and the short form of the
    // locale for the calories, so each row brings its own expected text.
    QTest::newRow("my workouts") << "TabSheet2" << "Previous Workouts" << yesterday.toString(QStringLiteral("dd/MM/yyyy"));
    QTest::newRow("calorie history") << "TabSheet9" << "TOTAL CALORIES" << QLocale().toString(yesterday, QLocale::ShortFormat);
}

void TestRealPrinter::historyAndCalorieHistory()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QFETCH(QString, day);
    // Both rows get the workout day and the food entry, so whichever page is printed has something
    // on it for yesterday.
    driver().addDay(today.addDays(-1), 1, {1, 2});
    driver().store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                            "VALUES ('2026-12-19', 'Butter, salted', 1001, 102, 'BREAKFAST')"));
    driver().clickTab(page);
    driver().clickCentre(driver().page(page)->findChild<QAbstractButton*>(QStringLiteral("btnPrint")));

    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QVERIFY(Pdf::pageCount(job) >= 1);
    QVERIFY(Pdf::text(job).contains(expected));
    QVERIFY(Pdf::text(job).contains(day));
    QCOMPARE(driver().form().statusBar()->currentMessage(), printedOn);
}

void TestRealPrinter::freePassFromItsPreview()
{
    TfmPrint& pass = *driver().windows().fmPrint;
    pass.openFromStartScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&pass));
    // The click goes to the native window at a fixed point, as the mouse would, so the window has
    // to be exposed first and the point moves with the layout.
    QTest::mouseClick(pass.windowHandle(), Qt::LeftButton, {}, {285, 355});  // PRINT

    QCOMPARE(driver().prompter().shown.first().kind, QStringLiteral("preview"));
    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QCOMPARE(Pdf::pageCount(job), 1);
    // Text read back from a PDF can be broken by spaces and line ends at any place, so all white
    // space is removed before comparing.
    QVERIFY(Pdf::text(job).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("GYMOWNERSDOUBLEYOURMEMBERSHIP")));
}

QTEST_MAIN(TestRealPrinter)
#include "tst_realprinter.moc"
