// The history tab on ten years of use (3,650 days, ~20,000 exercise rows):
// opening it (every day read, the first selected, its exercises and note
// read, the page painted) and a move to the next day (that day's exercises
// and note through the date index, painted); beside them the bare reads; and
// printing today's two report pages to PDF. Then thirty years of days
// before and after 50,000 imported sets are added (2,500 sessions among the
// days): every entry read, the tab opened, and an imported session's and a
// workout day's exercises read, each beside the same before the import.
// Usage: QT_QPA_PLATFORM=offscreen bench_history [repeats]
// The same two queries in the sqlite3 shell on the same file are the baseline.

#include "BenchSupport.h"
#include "DailyReport.h"
#include "HistoryPage.h"
#include "ImportedYears.h"
#include "JpegResource.h"
#include "PrintTarget.h"
#include "ProgramFolder.h"
#include "ReportPainting.h"
#include "TenYearStore.h"
#include "TodaySheet.h"
#include "WorkoutHistory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <functional>

namespace {

// Collects lists of milliseconds for reads, page work and printing, which printTimings reduces to
// median and slowest. main fills one store and passes it to the shell baseline and then to the
// history tab, so both read the same file. The import benchmark makes a second copy, which leaves
// the first without imported sets. Days to read by date are counted back from this day, which the
// fills are given too.
const QDate today(2026, 12, 20);

// No run is dropped as a warm-up, so a slow first one stays in the list. repeats must be at least
// 1, since printTimings takes the middle of the list.
std::vector<double> timed(int repeats, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

const QString daysQuery = QStringLiteral("SELECT ID, WorkOutDate, Description, Type, Complete FROM vwWorkOuts ORDER BY ID");
// The double quotes make MyWorkOuts.ID one column name with a dot in it, not a table and its
// column. The text ends at the equals sign because benchShell appends the quoted date.
const QString dayQuery = QStringLiteral("SELECT \"MyWorkOuts.ID\", WorkOutDate, Description, Type, Reps, Weight FROM vwHistory WHERE WorkOutDate = ");

// Both queries `repeats` times in the sqlite3 shell with its timer (whole
// milliseconds at best).
void benchShell(const QString& file, int repeats)
{
    // The rows go to /dev/null, so that the timer's lines are what is left to parse.
    QString script = QStringLiteral(".output /dev/null\n.timer on\n");
    for (int i = 0; i < repeats; ++i)
        script += daysQuery + QStringLiteral(";\n");
    // Each statement asks for a day 60 days earlier than the last: 50 repeats reach 49 * 60 =
    // 2,940 days back, still within ten years.
    for (int i = 0; i < repeats; ++i)
        script += dayQuery + QLatin1Char('\'') + storeDate(today.addDays(-i * 60)) + QStringLiteral("';\n");
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {file});
    shell.write(script.toUtf8());
    // End of input is what makes the shell exit; with the channel open, the wait below would run
    // into its two-minute limit.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(120000) || shell.exitCode() != 0) {
        std::printf("sqlite3 shell: not available\n");
        return;
    }
    std::vector<double> times;
    for (const QString& line : QString::fromUtf8(shell.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Run Time: real ")))
            times.push_back(line.section(QLatin1Char(' '), 3, 3).toDouble() * 1000);
    // The two queries are told apart by position alone, so with any other count of lines the
    // halves could mix and nothing is printed.
    if (times.size() != std::size_t(2 * repeats))
        return;
    printTimings("sqlite3 shell: all of vwWorkOuts", {times.begin(), times.begin() + repeats});
    printTimings("sqlite3 shell: one day of vwHistory by date", {times.begin() + repeats, times.end()});
}

// The reads are timed without a page first, so that the page's figures can be set against them.
void benchHistoryTab(Tdm1& store, int repeats)
{
    printTimings("data module: all of vwWorkOuts", timed(repeats, [&] { WorkoutHistory::readDays(store); }));
    int n = 0;
    // n lives outside the step, so each run reads the day before the last one and returns to today
    // after 3,650 runs.
    printTimings("data module: one day of vwHistory by date",
                 timed(repeats, [&] { WorkoutHistory::readExercises(store, today.addDays(-(n++ % 3650))); }));

    HistoryPage page;
    page.resize(784, 459);
    page.show();
    printTimings("history tab opened and painted", timed(repeats, [&] {
                     page.TabSheet2Show();
                     // repaint paints at once, inside the timing; update would only queue the
                     // painting for the event loop, which does not run here.
                     page.repaint();
                 }));
    auto* next = page.findChild<QAbstractButton*>(QStringLiteral("btnNext"));
    // Each click goes on from the day the last one reached, so the runs walk through successive
    // days.
    printTimings("move to the next day, painted", timed(repeats, [&] {
                     next->click();
                     page.repaint();
                 }));
}

// session stays empty for a store without imported sessions, as before the import.
struct ThirtyYearTimes {
    std::vector<double> entries, tab, workoutDay, session;
};

ThirtyYearTimes timeThirtyYears(Tdm1& store, int repeats)
{
    ThirtyYearTimes times;
    times.entries = timed(repeats, [&] { WorkoutHistory::readDays(store); });
    HistoryPage page;
    page.resize(784, 459);
    page.show();
    times.tab = timed(repeats, [&] {
        page.TabSheet2Show();
        page.repaint();
    });
    const QList<WorkoutHistory::Day> days = WorkoutHistory::readDays(store);
    QList<WorkoutHistory::Day> workoutDays, sessions;
    for (const WorkoutHistory::Day& day : days)
        (day.isImported() ? sessions : workoutDays) << day;
    int n = 0;
    // Steps of 97 spread the reads over the list, and the remainder keeps the index inside it. n
    // is not reset for the sessions: after 10 repeats the first one read is number 970 of 2,500.
    times.workoutDay = timed(repeats, [&] { WorkoutHistory::exercisesOf(store, workoutDays.at(n++ * 97 % workoutDays.size()), WeightUnit::pounds); });
    if (!sessions.isEmpty())
        times.session = timed(repeats, [&] { WorkoutHistory::exercisesOf(store, sessions.at(n++ * 97 % sessions.size()), WeightUnit::pounds); });
    return times;
}

void benchImportedSessions(int repeats)
{
    ShippedStoreCopy copy;
    const TenYearStore::Counts counts = TenYearStore::fill(copy.store(), today, 30 * 365);
    // These times must be taken before the import, which adds its sets to this same store.
    const ThirtyYearTimes before = timeThirtyYears(copy.store(), repeats);
    const ImportedYears::Counts imported = ImportedYears::fill(copy.store(), today, 30 * 365, 50000);
    const ThirtyYearTimes after = timeThirtyYears(copy.store(), repeats);
    std::printf("thirty years: %d days, then %d imported sets in %d sessions\n", counts.days, imported.sets, imported.sessions);
    const char* with = "30 years + 50,000 imported sets";
    const char* without = "30 years without imported sets";
    printBesideBaseline("every entry read", with, after.entries, without, before.entries);
    printBesideBaseline("history tab opened and painted", with, after.tab, without, before.tab);
    printBesideBaseline("a workout day's exercises", with, after.workoutDay, without, before.workoutDay);
    printTimings("30 years + 50,000 imported sets: an imported session's exercises", after.session);
}

// Today's report for a day of 12 exercises: two pages.
void benchReportPrint(int repeats)
{
    ReportPage1 page1;
    ReportPage2 page2;
    DailyReport report(page1, page2);
    const QStringList names{"Flat Bench Press", "Incline Bench Press", "Decline Bench Press", "Tricep Kickback",
                            "Machine Dips", "Tricep Cable Push Down", "Dumbell Flat Bench Flys", "30 Minute Treadmill",
                            "Leg Raises", "Machine Curls"};
    // Slots count from 1 and names from 0: slot 1 gets the first name with weight 21, slot 10 the
    // last with weight 30. The filling stays outside the timings.
    for (int n = 1; n <= int(names.size()); ++n) {
        SheetRow row;
        row.description = names.at(n - 1);
        row.weight = 20 + n;
        row.reps = QStringLiteral("10");
        report.fillSlot(n, row, exercisePictureName(row.description, QStringLiteral("_BIG")));
        report.followExercise(n, int(names.size()), true, QStringLiteral("https://www.brawnquest.example/"));
    }
    printTimings("today's two report pages printed to PDF", timed(repeats, [&] {
                     PrintTarget target(QStringLiteral("workout"), today);
                     ReportPainting::setUpDailyReportPage(target.printer());
                     ReportPainting::printDailyReport(target.printer(), page1, page2, true, WeightUnit::pounds);
                 }));
    printTimings("baseline: two empty pages printed to PDF the same way", timed(repeats, [&] {
                     PrintTarget target(QStringLiteral("workout"), today);
                     ReportPainting::setUpDailyReportPage(target.printer());
                     // Declared after the target, the painter is destroyed first and so ends its
                     // work while the printer still exists. Beginning to paint opens the first
                     // page, so one newPage makes two.
                     QPainter painter(&target.printer());
                     target.printer().newPage();
                 }));
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to one run.
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 50;
    ShippedStoreCopy copy;
    const TenYearStore::Counts counts = TenYearStore::fill(copy.store(), today);
    std::printf("store: %d days, %d exercise rows, %d notes\n", counts.days, counts.exercises, counts.notes);
    // The folder and the files-only setting are in place before the first page or print target is
    // made.
    ProgramFolder::setPath(QFileInfo(copy.store().filePath()).path());
    PrintTarget::setFilesOnly(true);
    benchShell(copy.store().filePath(), repeats);
    benchHistoryTab(copy.store(), repeats);
    benchReportPrint(std::max(1, repeats / 5));
    // A fifth of the runs, but at least one: 50 become 10, and 3 become 1.
    benchImportedSessions(std::max(1, repeats / 5));
    return 0;
}
