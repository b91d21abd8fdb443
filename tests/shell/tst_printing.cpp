/*
 * Checks the printed workout sheet by running the main window and reading back the PDF it leaves
 * when no printer is found. A test first puts a day and its exercises into the driver's store,
 * then shows the window and opens TabSheet5, and that opening is what prints. The expectations
 * cover the page count, text and pictures of the report, and also the status bar, prompts and grid
 * of the window. Exercises changed after the sheet was built need a rebuild before the next print.
 */
#include "MainWindowDriver.h"
#include "PrintTab.h"
#include "PrintTarget.h"
#include "WorkoutSheetGrid.h"
#include "WorkoutTab.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

// Fixed, because the name of the report file carries this date.
const QDate today(2026, 12, 20);
// A report of two pages adds " - Page 1" or " - Page 2" to this; a single page has the title
// alone.
const QString title = QStringLiteral("Daily Workout from https://www.brawnquest.example/");

// Catalogue rows 1..12: twelve different body-building exercises.
QList<int> firstExercises(int count)
{
    QList<int> ids;
    for (int id = 1; id <= count; ++id)
        ids << id;
    return ids;
}

}

class TestPrinting final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test runs this before every test function and every data row, so no row sees the days
        // added by another.
        m_driver = std::make_unique<MainWindowDriver>(today);
    }
    void cleanup() { m_driver.reset(); }

    void pagesByExerciseCount_data();
    void pagesByExerciseCount();
    void printedBeforeTheSheetWasShown();
    void amountAndSetsLines();
    void amountLinesInKilograms();
    void unitSwitchedOnAnotherTabIsPrinted();
    void printingAgainAfterRebuildLeavesNothingOld();
    void endPictureFollowsTheDay_data();
    void endPictureFollowsTheDay();
    void aReportThatCannotBeSavedIsShownAsAnError();

private:
    MainWindowDriver& driver() { return *m_driver; }
    // The date in the name has to match `today`, or the tests would look for a file that is not
    // written.
    QString reportFile() const { return m_driver->file(QStringLiteral("workout-2026-12-20.pdf")); }
    QString exerciseName(int id)
    {
        // Read from the store, so the expected names follow the catalogue and are not repeated
        // here.
        return Fixture::value(driver().store(), QStringLiteral("SELECT Description FROM Workouts WHERE ID = ?"), {id}).toString();
    }
    void printFromTheTab();

    std::unique_ptr<MainWindowDriver> m_driver;
};

// Opens the sheet's own tab before the printing tab, so the sheet has been on screen when printing
// starts. A failed QVERIFY here leaves only this helper, and the calling test goes on to its own
// checks.
void TestPrinting::printFromTheTab()
{
    QVERIFY(driver().show());
    driver().clickTab(QStringLiteral("TabSheet1"));
    driver().clickTab(QStringLiteral("TabSheet5"));
}

void TestPrinting::pagesByExerciseCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPrinted");
    // Page 1 holds six exercises and a report stops at ten: 7 puts one on page 2, while 12 fills
    // page 1, puts four on page 2 and drops numbers 11 and 12.
    QTest::newRow("6: one page") << 6 << 1 << 6;
    QTest::newRow("7: two pages") << 7 << 2 << 7;
    QTest::newRow("12: ten printed") << 12 << 2 << 10;
}

void TestPrinting::pagesByExerciseCount()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(int, lastPrinted);
    driver().addDay(today, 1, firstExercises(count));
    printFromTheTab();

QCOMPARE(Pdf::pageCount(reportFile()), pages);
    const QString page1 = Pdf::pageText(reportFile(), 1);
    // Compares two booleans, so the page number must be there with two pages and must be missing
    // with one.
    QCOMPARE(page1.contains(title + QStringLiteral(" - Page 1")), pages == 2);
    QVERIFY(page1.contains(title));
    const QString page2 = pages == 2 ? Pdf::pageText(reportFile(), 2) : QString();
    if (pages == 2)
        QVERIFY(page2.contains(title + QStringLiteral(" - Page 2")));
    for (int n = 1; n <= count; ++n) {
        const QString& text = n <= 6 ? page1 : page2;
        // Checks presence and absence in one go: with 12 exercises, number 10 must be on page 2,
        // while for 11 and 12 the right side is false and their names must not appear there.
        QVERIFY2(text.contains(exerciseName(n)) == (n <= lastPrinted), qPrintable(exerciseName(n)));
    }

    // The flow: no set-up dialog without a printer, the file named in the
    // status bar, back on today's workout with printing shown complete.
    QVERIFY(driver().prompter().shown.isEmpty());
    QVERIFY(driver().form().statusBar()->currentMessage().endsWith(QStringLiteral("workout-2026-12-20.pdf")));
    QCOMPARE(driver().form().tabs().currentPage(), &driver().form().workoutTab());
    auto* tab = driver().page(QStringLiteral("TabSheet5"));
    // The window has already gone back to the workout tab, so plain isVisible() would be false for
    // both labels. isVisibleTo(tab) tells whether a label would show if its tab did.
    QVERIFY(!tab->findChild<QLabel*>(QStringLiteral("imgPrinting"))->isVisibleTo(tab));
    QVERIFY(tab->findChild<QLabel*>(QStringLiteral("imgPrinted"))->isVisibleTo(tab));
}

void TestPrinting::printedBeforeTheSheetWasShown()
{
    driver().addDay(today, 1, firstExercises(2));
    QVERIFY(driver().show());
    // Goes straight to printing without opening TabSheet1, unlike printFromTheTab().
    driver().clickTab(QStringLiteral("TabSheet5"));
    const QString page1 = Pdf::pageText(reportFile(), 1);
    QVERIFY(page1.contains(title));
    QVERIFY(page1.contains(exerciseName(2)));
}

void TestPrinting::amountAndSetsLines()
{
    // Flat Bench Press at 25 lbs (10 reps), the 20 minute treadmill, leg raises without load.
    const qint64 day = driver().addDay(today, 2, {});
    Fixture::addExercise(driver().store(), day, 1, 25);
    Fixture::addExercise(driver().store(), day, 60, -1);
    Fixture::addExercise(driver().store(), day, 62, 0);
    printFromTheTab();

    const QString text = Pdf::text(reportFile());
    QVERIFY(text.contains(QStringLiteral("25 lbs")));
    QVERIFY(text.contains(QStringLiteral("3 Sets of 10 reps each")));
    QVERIFY(text.contains(QStringLiteral("20 mins")));
    // The counts of one matter as much as the text: the treadmill must not get a load or sets, and
    // the leg raises must not print a "0 lbs" line.
    QCOMPARE(text.count(QStringLiteral("lbs")), 1);
    QCOMPARE(text.count(QStringLiteral("mins")), 1);
    QCOMPARE(text.count(QStringLiteral("Sets of")), 1);
    QVERIFY(text.contains(QStringLiteral("Leg Raises")));
}

void TestPrinting::amountLinesInKilograms()
{
    // Written before the window is shown, so the sheet is in kilograms from the start.
    QVERIFY(writeFileBytes(driver().file(QStringLiteral("options.ini")), "[Units]\nKilograms=1\n"));
    // 25 lbs, no starting weight yet, the 20 minute treadmill.
    const qint64 day = driver().addDay(today, 2, {});
    Fixture::addExercise(driver().store(), day, 1, 25);
    Fixture::addExercise(driver().store(), day, 2, 1);
    Fixture::addExercise(driver().store(), day, 60, -1);
    printFromTheTab();

    const WorkoutSheetGrid& grid = driver().form().workoutTab().grid();
    // 25 lbs is about 11.34 kg, and the sheet gives it as 11.5 kg.
    QCOMPARE(grid.item(0, 2)->text(), QStringLiteral("11.5 kg"));
    // A weight of 1 stands for no starting weight, so it stays 1 and is not converted to 0.45 kg;
    // the red text marks it.
    QCOMPARE(grid.item(1, 2)->text(), QStringLiteral("1 kg"));
    QCOMPARE(grid.item(1, 2)->foreground().color(), QColor(Qt::red));
    const QString text = Pdf::text(reportFile());
    QVERIFY(text.contains(QStringLiteral("11.5 kg")));
    QVERIFY(text.contains(QStringLiteral("1 kg")));
    QVERIFY(text.contains(QStringLiteral("20 mins")));
    QVERIFY(!text.contains(QStringLiteral("lbs")));
    // Only the display changes with the unit: the history row still holds 25 pounds.
    QCOMPARE(Fixture::value(driver().store(), QStringLiteral("SELECT Weight FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {day}).toInt(), 25);
}

// The sheet was built in pounds; the switch comes while My Workouts shows.
void TestPrinting::unitSwitchedOnAnotherTabIsPrinted()
{
    const qint64 day = driver().addDay(today, 2, {});
    Fixture::addExercise(driver().store(), day, 1, 25);
    QVERIFY(driver().show());
    driver().clickTab(QStringLiteral("TabSheet1"));
    driver().clickTab(QStringLiteral("TabSheet2"));
    // Triggered while the sheet is hidden, and TabSheet1 is not opened again before printing, so
    // the print itself has to pick up the new unit.
    driver().form().findChild<QAction*>(QStringLiteral("Kilograms1"))->trigger();
    driver().clickTab(QStringLiteral("TabSheet5"));

    const QString text = Pdf::text(reportFile());
    QVERIFY(text.contains(QStringLiteral("11.5 kg")));
    QVERIFY(!text.contains(QStringLiteral("lbs")));
}

void TestPrinting::printingAgainAfterRebuildLeavesNothingOld()
{
    const qint64 day = driver().addDay(today, 1, firstExercises(8));
    printFromTheTab();
    QCOMPARE(Pdf::pageCount(reportFile()), 2);

    // Only the exercises go; the day keeps its ID, so the new ones can be added to it.
    driver().store().execute(QStringLiteral("DELETE FROM WorkoutHistory WHERE WorkoutID = ?"), {day});
    Fixture::addExercise(driver().store(), day, 12, 40);
    Fixture::addExercise(driver().store(), day, 13, 45);
    // The store was changed behind the window's back, so the sheet has to be rebuilt before it is
    // printed again.
    driver().form().rebuildSheet();
    driver().clickTab(QStringLiteral("TabSheet5"));

    // The second print goes to the same file name, so the earlier two-page report must be fully
    // replaced.
    QCOMPARE(Pdf::pageCount(reportFile()), 1);
    const QString text = Pdf::text(reportFile());
    QVERIFY(text.contains(exerciseName(12)));
    QVERIFY(text.contains(QStringLiteral("45 lbs")));
    for (int id = 1; id <= 8; ++id)
        QVERIFY2(!text.contains(exerciseName(id)), qPrintable(exerciseName(id)));
    QCOMPARE(text.count(QStringLiteral("lbs")), 2);
    QCOMPARE(Pdf::imagesOnPage(reportFile(), 1), 2 + 2);  // two exercises, top and end pictures
}

void TestPrinting::endPictureFollowsTheDay_data()
{
    QTest::addColumn<int>("goalType");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("picturesPage1");
    QTest::addColumn<int>("picturesPage2");
    // The sums are exercise pictures plus the top and end pictures. With 8 exercises, page 1 has
    // six and the top picture, page 2 has two and the end picture.
    QTest::newRow("body building, 4: end picture on page 1") << 1 << 4 << 4 + 2 << 0;
    QTest::newRow("body building, 8: end picture on page 2") << 1 << 8 << 6 + 1 << 2 + 1;
    QTest::newRow("weight loss, 4: top picture only") << 2 << 4 << 4 + 1 << 0;
}

void TestPrinting::endPictureFollowsTheDay()
{
    QFETCH(int, goalType);
    QFETCH(int, count);
    QFETCH(int, picturesPage1);
    QFETCH(int, picturesPage2);
    driver().addDay(today, goalType, firstExercises(count));
    printFromTheTab();
    QCOMPARE(Pdf::imagesOnPage(reportFile(), 1), picturesPage1);
    // A 0 in the data means that no second page is expected, so there is none to read.
    if (picturesPage2)
        QCOMPARE(Pdf::imagesOnPage(reportFile(), 2), picturesPage2);
}

void TestPrinting::aReportThatCannotBeSavedIsShownAsAnError()
{
    driver().addDay(today, 1, firstExercises(2));
    // A directory under the report's name makes the save fail. mkdir() returns false if the name
    // is already taken, so the check also proves that nothing was there before.
    QVERIFY(QDir().mkdir(reportFile()));
    printFromTheTab();

    const auto& shown = driver().prompter().shown;
    // The size is checked first because first() must not be called on an empty list.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, QStringLiteral("error"));
    QCOMPARE(shown.first().text, QStringLiteral("No printer found, and \"%1\" could not be saved: Is a directory.").arg(reportFile()));
    QVERIFY(!driver().form().statusBar()->currentMessage().contains(QStringLiteral("saved")));
    QVERIFY(QFileInfo(reportFile()).isDir());
    // A failed save must not leave its partly written file beside the report either.
    QVERIFY(!QFile::exists(reportFile() + PrintTarget::unfinishedSuffix));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
