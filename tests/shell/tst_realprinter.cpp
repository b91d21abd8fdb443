// Printing as a user with a printer does: every print job of the program goes
// to the default queue of a CUPS scheduler of the test's own, and what the
// queue received is read back. The queue also refuses jobs, fails them, or
// has no scheduler behind it, and no print path may then say "Printed on".
#include "MainWindowDriver.h"
#include "PrintTarget.h"
#include "PrivateCups.h"
#include "frmPrint.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPrinter>
#include <QSignalSpy>
#include <QStatusBar>

namespace {

// The literal dates further down depend on this one: the SQL row in historyAndCalorieHistory is
// dated 2026-12-19, the day before it, and the PDF name in two tests contains 2026-12-20. Change
// them together.
const QDate today(2026, 12, 20);
const QString title = QStringLiteral("Daily Workout from https://www.brawnquest.example/");
const QString queue = QLatin1String(PrivateCups::queueName);
const QString printedOn = QStringLiteral("Printed on ") + queue;
// Ends in a colon and a space because the reason follows directly. The failed-job test compares
// this text plus the reason exactly, while the refused-job test checks it as a prefix.
const QString notPrinted = QStringLiteral("The job could not be printed on ") + queue + QStringLiteral(": ");

// The four print paths, by the page that prints (the pass from its window's preview).
const QString workout = QStringLiteral("TabSheet5");
const QString history = QStringLiteral("TabSheet2");
const QString calorieHistory = QStringLiteral("TabSheet9");
const QString pass = QStringLiteral("pass");

// One row per path, named after the path, in the column eachPathShowsTheJobUntilItIsPrinted
// fetches. The refused and failed tests build their own rows because they need more columns than
// this.
void addPaths()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : {workout, history, calorieHistory, pass})
        QTest::newRow(qPrintable(path)) << path;
}

}

// One scheduler, started in initTestCase, serves the whole run, while init makes a new main window
// for each test. Jobs of earlier tests can still be in the queue's list, so tests count from
// m_jobsBefore and not from zero.
class TestRealPrinter final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_cups = std::make_unique<PrivateCups>();
        QVERIFY2(m_cups->isRunning(), qPrintable(m_cups->error()));
    }
    // The jobs are counted before the window is shown, so whatever the test prints counts as new.
    // waitForJobs(0, 0) asks for no jobs and no waiting, which makes it a plain reading of the
    // list. The printer check comes after files-only mode is switched off and fails here, before
    // any path is tried without a printer.
    void init()
    {
        m_driver = std::make_unique<MainWindowDriver>(today);
        PrintTarget::setFilesOnly(false);
        m_jobsBefore = m_cups->waitForJobs(0, 0).size();
        QVERIFY(PrintTarget::machineHasPrinter());
        QVERIFY(m_driver->show());
    }
    // The window goes first, while the scheduler it prints to is still there. The backend's exit
    // status and delay then return to 0 so that a failing or slow test does not colour the next
    // one, and the last check reports a scheduler that did not come back.
    void cleanup()
    {
        m_driver.reset();
        m_cups->setBackendExitStatus(0);
        m_cups->setBackendDelay(0);
        // Restarting is left to tests that rejected jobs or stopped the scheduler; both states end
        // with the same call.
        if (m_queueChanged)
            m_cups->restart(PrivateCups::Queue::Accepting);
        m_queueChanged = false;
        QVERIFY2(m_cups->isRunning(), qPrintable(m_cups->error()));
    }
    void cleanupTestCase() { m_cups.reset(); }

    void todaysWorkoutIsOneJobOfTwoPages_data();
    void todaysWorkoutIsOneJobOfTwoPages();
    void historyAndCalorieHistory_data();
    void historyAndCalorieHistory();
    void freePassFromItsPreview();
    void eachPathShowsTheJobUntilItIsPrinted_data() { addPaths(); }
    void eachPathShowsTheJobUntilItIsPrinted();
    void refusedJobIsNeverPrinted_data();
    void refusedJobIsNeverPrinted();
    void failedJobIsShownAfterItWasSent_data();
    void failedJobIsShownAfterItWasSent();
    void refusedJobCanBeSavedAsPdf();
    void earlierJobDoesNotSayALaterOneIsPrinted();
    void setUpChoicesGoWithTheJob();

private:
    // Valid from init to cleanup; outside them m_driver is empty.
    MainWindowDriver& driver() { return *m_driver; }
    // The one job the last action sent, read back as a PDF.
    QString theNewJob();
    // Reads the name from the test's own database, so the expected text follows the stored
    // exercises and no names are written out in the tests.
    QString exerciseName(int id)
    {
        return Fixture::value(driver().store(), QStringLiteral("SELECT Description FROM Workouts WHERE ID = ?"), {id}).toString();
    }

    // Prints through `path` as a user would, with something to print.
    void printFrom(const QString& path);
    // The print results the status bar has shown since `spy` began.
    static QStringList results(const QSignalSpy& spy);
    // QSignalSpy cannot be copied, so it is built directly in the caller's variable. Make the spy
    // before printing: it records the messages that come after it, and results() reads them.
    QSignalSpy statusSpy() { return QSignalSpy(driver().form().statusBar(), &QStatusBar::messageChanged); }
    // Counts without waiting, so it tells what has arrived by now. Tests that expect 0 must first
    // wait for the outcome on the status bar.
    int newJobs() { return int(m_cups->waitForJobs(0, 0).size() - m_jobsBefore); }

    std::unique_ptr<PrivateCups> m_cups;
    std::unique_ptr<MainWindowDriver> m_driver;
    qsizetype m_jobsBefore = 0;
    bool m_queueChanged = false;
};

// Returns the job's file, or an empty string when the action did not send exactly one. With 3 jobs
// before, it waits for a fourth, lets 300 ms pass and reads the list again: 4 entries give the
// last one, 5 give an empty string. Callers therefore check for empty before they read pages.
QString TestRealPrinter::theNewJob()
{
    const QStringList jobs = m_cups->waitForJobs(int(m_jobsBefore) + 1);
    // Fewer means the wait ended without a job, more means that several have arrived already.
    if (jobs.size() != m_jobsBefore + 1)
        return {};
    QTest::qWait(300);  // a second job of the same action would have arrived by now
    const QStringList after = m_cups->waitForJobs(0, 0);
    // Taking the last entry as the new job relies on the list being in order of arrival.
    return after.size() == jobs.size() ? jobs.last() : QString();
}

void TestRealPrinter::todaysWorkoutIsOneJobOfTwoPages_data()
{
    QTest::addColumn<bool>("setUpAccepted");
    QTest::newRow("set-up accepted") << true;
    QTest::newRow("set-up cancelled: printed all the same") << false;
}

// Showing TabSheet5 is what prints, so there is no button to click. Eight exercises are needed to
// fill one page and start a second. The set-up answer is scripted before the tab is clicked, since
// the prompt comes during that click.
void TestRealPrinter::todaysWorkoutIsOneJobOfTwoPages()
{
    QFETCH(bool, setUpAccepted);
    QList<int> exercises{1, 2, 3, 4, 5, 6, 7, 8};
    driver().addDay(today, 1, exercises);
    driver().prompter().printerAccepted = setUpAccepted;
    driver().clickTab(QStringLiteral("TabSheet1"));
    driver().clickTab(QStringLiteral("TabSheet5"));

    // One prompt in all: the printer set-up appears, and no offer to save follows a job that was
    // sent.
    QCOMPARE(driver().prompter().shown.size(), 1);
    QCOMPARE(driver().prompter().shown.first().kind, QStringLiteral("printer"));
    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QCOMPARE(Pdf::pageCount(job), 2);
    const QString page1 = Pdf::pageText(job, 1);
    const QString page2 = Pdf::pageText(job, 2);
    QVERIFY(page1.contains(title + QStringLiteral(" - Page 1")));
    QVERIFY(page2.contains(title + QStringLiteral(" - Page 2")));
    // Position of the name found last, carried along so that the order on the page is tested as
    // well as the presence.
    qsizetype at = 0;
    for (const int id : exercises) {
        const QString& page = id <= 6 ? page1 : page2;
        // Exercises 1 to 6 belong to page 1 and 7 and 8 to page 2. Each search starts at the
        // previous name's position, so exercise 3 printed above exercise 2 is not found. Number 7
        // is the first on its page and starts again from 0, because the position left over from
        // page 1 means nothing there.
        const qsizetype found = page.indexOf(exerciseName(id), id == 7 ? 0 : at);
        QVERIFY2(found >= 0, qPrintable(exerciseName(id)));
        at = found;
    }
    // Compared without a retry: theNewJob has waited at least 300 ms since the job arrived, and
    // the message must have moved on from "Sent to" in that time.
    QCOMPARE(driver().form().statusBar()->currentMessage(), printedOn);
    // This is the name proposed when a job is saved as a PDF, as refusedJobCanBeSavedAsPdf shows.
    // A job that went to the queue must not leave such a file as well.
    QVERIFY(!QFile::exists(driver().file(QStringLiteral("workout-2026-12-20.pdf"))));
}

void TestRealPrinter::historyAndCalorieHistory_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("day");
    const QDate yesterday = today.addDays(-1);
    // The two pages write the day differently: the workouts as 19/12/2026 whatever the locale, the
    // calories in the short format of the locale the test runs in.
    QTest::newRow("my workouts") << "TabSheet2" << "Previous Workouts" << yesterday.toString(QStringLiteral("dd/MM/yyyy"));
    QTest::newRow("calorie history") << "TabSheet9" << "TOTAL CALORIES" << QLocale().toString(yesterday, QLocale::ShortFormat);
}

// Both pages get their data in each run, a workout and a food entry for yesterday, and the row
// decides which page prints them.
void TestRealPrinter::historyAndCalorieHistory()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QFETCH(QString, day);
    driver().addDay(today.addDays(-1), 1, {1, 2});
    driver().store().execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) "
                                            "VALUES ('2026-12-19', 'Butter, salted', 1001, 102, 'BREAKFAST')"));
    driver().clickTab(page);
    // The button is searched from its page and not from the window, because both pages have one
    // called btnPrint.
    driver().clickCentre(driver().page(page)->findChild<QAbstractButton*>(QStringLiteral("btnPrint")));

    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QVERIFY(Pdf::pageCount(job) >= 1);
    QVERIFY(Pdf::text(job).contains(expected));
    QVERIFY(Pdf::text(job).contains(day));
    QCOMPARE(driver().form().statusBar()->currentMessage(), printedOn);
}

// The pass has its own window and no tab. Its print button is part of what the window draws, so
// the test clicks a place in it and not a widget.
void TestRealPrinter::freePassFromItsPreview()
{
    TfmPrint& pass = *driver().windows().fmPrint;
    pass.openFromStartScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&pass));
    // The click goes to the native window at window coordinates, so the window must be exposed
    // first. If the layout of the pass window moves, this point and the one in printFrom move with
    // it.
    QTest::mouseClick(pass.windowHandle(), Qt::LeftButton, {}, {285, 355});  // PRINT

    QCOMPARE(driver().prompter().shown.first().kind, QStringLiteral("preview"));
    const QString job = theNewJob();
    QVERIFY2(!job.isEmpty(), "exactly one job reaches the queue");
    QCOMPARE(Pdf::pageCount(job), 1);
    // Text read back from a PDF may break anywhere into lines and spaces. With all white space
    // removed, the heading compares as one run of letters.
    QVERIFY(Pdf::text(job).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("GYMOWNERSDOUBLEYOURMEMBERSHIP")));
}

// Starts the print and returns without waiting for a job or a result. Callers make their spy and
// script their prompts first, then wait for what they expect.
void TestRealPrinter::printFrom(const QString& path)
{
    if (path == pass) {
        TfmPrint& window = *driver().windows().fmPrint;
        window.openFromStartScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {285, 355});  // PRINT
        return;
    }
    if (path == workout) {
        driver().addDay(today, 1, {1, 2, 3, 4, 5, 6, 7, 8});
        driver().clickTab(QStringLiteral("TabSheet1"));
        driver().clickTab(workout);
        return;
    }
    // Both history pages come here. The calorie history gets no food entry, since the tests that
    // use this helper look at messages and job counts and not at the printed food.
    driver().addDay(today.addDays(-1), 1, {1, 2});
    driver().clickTab(path);
    driver().clickCentre(driver().page(path)->findChild<QAbstractButton*>(QStringLiteral("btnPrint")));
}

// The status bar also reports when its message is cleared, with an empty text. Those are dropped,
// so "Sent to", a clearing and "Printed on" count as two results.
QStringList TestRealPrinter::results(const QSignalSpy& spy)
{
    QStringList shown;
    for (const QList<QVariant>& message : spy) {
        if (!message.first().toString().isEmpty())
            shown << message.first().toString();
    }
    return shown;
}

void TestRealPrinter::eachPathShowsTheJobUntilItIsPrinted()
{
    QFETCH(QString, path);
    const QSignalSpy spy = statusSpy();
    printFrom(path);

    // Waits for both messages before comparing them, because the second comes later, once the
    // queue has finished the job.
    QTRY_COMPARE(results(spy).size(), 2);
    const QString job = theNewJob();
    QVERIFY(!job.isEmpty());
    // The number is what follows the first dash of the file's base name: a file called a-7.pdf
    // gives 7. Comparing it with the message shows that the user is told the number of the very
    // job that arrived.
    const QString number = QFileInfo(job).baseName().section(QLatin1Char('-'), 1);
    QCOMPARE(results(spy), QStringList({QStringLiteral("Sent to %1 (job %2)").arg(queue, number), printedOn}));
    // The pass window repeats the result in a label of its own, so its user need not look at the
    // main window's status bar.
    if (path == pass)
        QCOMPARE(driver().windows().fmPrint->findChild<QLabel*>(QStringLiteral("lblPrintResult"))->text(), printedOn);
}

void TestRealPrinter::refusedJobIsNeverPrinted_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isStopped");
    QTest::addColumn<QString>("reason");
    for (const QString& path : {workout, history, calorieHistory, pass})
        QTest::addRow("%s, queue refusing jobs", qPrintable(path)) << path << false << "not accepting jobs";
    // Between the dialog and its Print: the paths with a dialog.
    for (const QString& path : {workout, pass})
        QTest::addRow("%s, scheduler stopped", qPrintable(path)) << path << true << "";
}

// Two kinds of refusal, chosen by isStopped: a queue that rejects jobs from the start, or a
// scheduler that goes away during the set-up. Either way the user gets one message with a reason,
// the same text in the offer to save, and no job.
void TestRealPrinter::refusedJobIsNeverPrinted()
{
    QFETCH(QString, path);
    QFETCH(bool, isStopped);
    QFETCH(QString, reason);
    // Set before the scheduler is touched, so cleanup restores the queue even when a check below
    // ends the test early.
    m_queueChanged = true;
    // The hook runs while the printer is being set up. The program has found a printer by then,
    // and the stop falls between that moment and the sending.
    if (isStopped)
        driver().prompter().whilePrinterIsSetUp = [this](QPrinter&) { m_cups->stop(); };
    else
        m_cups->restart(PrivateCups::Queue::Rejecting);
    const QSignalSpy spy = statusSpy();
    printFrom(path);

    const QList<ScriptedPrompter::Shown>& shown = driver().prompter().shown;
    // shown refers to the prompter's own list, so each retry sees new prompts. The test for empty
    // must come first, since last() needs an element.
    QTRY_VERIFY(!shown.isEmpty() && shown.last().kind == QStringLiteral("offer"));
    const QString text = shown.last().text;
    // The reason must be longer than one character, so a lone full stop after the colon does not
    // pass for one.
    QVERIFY2(text.startsWith(notPrinted) && text.size() > notPrinted.size() + 1, qPrintable(text));
    QVERIFY2(text.contains(reason, Qt::CaseInsensitive), qPrintable(text));
    QCOMPARE(results(spy), QStringList{text});
    QTest::qWait(600);  // a watch would have asked twice by now
    // The same comparison after the wait: a later "Printed on" or a second failure message would
    // make the list longer.
    QCOMPARE(results(spy), QStringList{text});
    QCOMPARE(newJobs(), 0);
}

void TestRealPrinter::failedJobIsShownAfterItWasSent_data()
{
    QTest::addColumn<QString>("path");
    // The exit status is the backend's answer after the queue has accepted the job. The rows give
    // the wording for two of them: 1 ends as aborted, 5 as cancelled.
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("reason");
    for (const QString& path : {workout, history, calorieHistory, pass})
        QTest::addRow("%s, aborted by its backend", qPrintable(path)) << path << 1 << "the printing system aborted the job.";
    QTest::newRow("workout, cancelled by its backend") << workout << 5 << "the job was cancelled.";
}

// Unlike a refusal, this failure comes after a successful sending, so "Sent to" is right as the
// first message and the second one takes it back. The offer to save must carry the same text as
// the status bar.
void TestRealPrinter::failedJobIsShownAfterItWasSent()
{
    QFETCH(QString, path);
    QFETCH(int, exitStatus);
    QFETCH(QString, reason);
    // Set before printing, since the backend runs as soon as the queue has the job. cleanup puts
    // it back to 0.
    m_cups->setBackendExitStatus(exitStatus);
    const QSignalSpy spy = statusSpy();
    printFrom(path);

    QTRY_COMPARE(results(spy).size(), 2);
    QVERIFY2(results(spy).first().startsWith(QStringLiteral("Sent to %1 (job ").arg(queue)), qPrintable(results(spy).first()));
    QCOMPARE(results(spy).last(), notPrinted + reason);
    QCOMPARE(driver().prompter().shown.last().kind, QStringLiteral("offer"));
    QCOMPARE(driver().prompter().shown.last().text, notPrinted + reason);
    QCOMPARE(newJobs(), 0);
}

// The offer is answered with yes and the file prompt with kept.pdf. The program proposes its own
// name for the day, yet saves under the name the user gave, and the saved file has both pages
// although the queue took none.
void TestRealPrinter::refusedJobCanBeSavedAsPdf()
{
    m_queueChanged = true;
    m_cups->restart(PrivateCups::Queue::Rejecting);
    const QString saved = driver().file(QStringLiteral("kept.pdf"));
    // Both answers must be in place before printFrom, which runs through the prompts.
    driver().prompter().offerAnswers = {true};
    driver().prompter().fileAnswers = {saved};
    printFrom(workout);

    QCOMPARE(driver().prompter().filesOffered, QStringList{driver().file(QStringLiteral("workout-2026-12-20.pdf"))});
    QCOMPARE(Pdf::pageCount(saved), 2);
    QVERIFY(Pdf::pageText(saved, 2).contains(title + QStringLiteral(" - Page 2")));
}

// The first job is done while the second still prints: "Printed on" must wait for the second.
void TestRealPrinter::earlierJobDoesNotSayALaterOneIsPrinted()
{
    const QSignalSpy spy = statusSpy();
    printFrom(history);
    // The first job must be out before the delay is set, otherwise it would be slowed as well and
    // the two jobs would no longer differ.
    QCOMPARE(m_cups->waitForJobs(int(m_jobsBefore) + 1).size(), m_jobsBefore + 1);
    m_cups->setBackendDelay(1);
    driver().clickCentre(driver().page(history)->findChild<QAbstractButton*>(QStringLiteral("btnPrint")));
    QTRY_VERIFY_WITH_TIMEOUT(results(spy).last() == printedOn, 10000);

    // Ties the message to the second job: had the first one's end brought up "Printed on", the
    // delayed job would still be missing and the count would be 1.
    QCOMPARE(newJobs(), 2);
}

// Every page is painted once; the range is the printing system's to apply.
// (The raw queue prints one side only, so Qt keeps no other sides to choose.)
void TestRealPrinter::setUpChoicesGoWithTheJob()
{
    // Changes the printer as a user would in the set-up dialog, before the job is painted: two
    // copies, and page 2 alone.
    driver().prompter().whilePrinterIsSetUp = [](QPrinter& printer) {
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
    };
    printFrom(workout);

    const QString job = theNewJob();
    QVERIFY(!job.isEmpty());
    // Both pages are in the job although the range names one of them; the range travels as an
    // option, checked below.
    QCOMPARE(Pdf::pageCount(job), 2);
    // Split at the spaces so that whole options are compared: copies=20 would not pass for
    // copies=2.
    const QStringList options = PrivateCups::optionsOf(job).split(QLatin1Char(' '));
    for (const char* option : {"copies=2", "sides=one-sided", "page-ranges=2"})
        QVERIFY2(options.contains(QLatin1String(option)), qPrintable(options.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestRealPrinter)
#include "tst_realprinter.moc"
