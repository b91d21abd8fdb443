// The history tab on ten years of use (3,650 days, ~20,000 exercise rows):
// opening it (every day read, the first selected, its exercises and note
// read, the page painted) and a move to the next day (that day's exercises
// and note through the date index, painted); beside them the bare reads; and
// printing today's two report pages to PDF.
// Usage: QT_QPA_PLATFORM=offscreen bench_history [repeats]
// (history_vs_sqlite.sh runs the same queries in the sqlite3 shell.)

#include "BenchSupport.h"
#include "DailyReport.h"
#include "HistoryPage.h"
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
#include <QPrinter>

#include <functional>

namespace {

const QDate today(2026, 12, 20);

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

void benchHistoryTab(Tdm1& store, int repeats)
{
    printTimings("read all of vwWorkOuts", timed(repeats, [&] { WorkoutHistory::readDays(store); }));
    int n = 0;
    printTimings("read one day of vwHistory by date",
                 timed(repeats, [&] { WorkoutHistory::readExercises(store, today.addDays(-(n++ % 3650))); }));

    HistoryPage page;
    page.resize(784, 459);
    page.show();
    printTimings("history tab opened and painted", timed(repeats, [&] {
                     page.TabSheet2Show();
                     page.repaint();
                 }));
    auto* next = page.findChild<QAbstractButton*>(QStringLiteral("btnNext"));
    printTimings("move to the next day, painted", timed(repeats, [&] {
                     next->click();
                     page.repaint();
                 }));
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
                     ReportPainting::printDailyReport(target.printer(), page1, page2, true);
                 }));
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 50;
    ShippedStoreCopy copy;
    const TenYearStore::Counts counts = TenYearStore::fill(copy.store(), today);
    std::printf("store: %d days, %d exercise rows, %d notes\n", counts.days, counts.exercises, counts.notes);
    ProgramFolder::setPath(QFileInfo(copy.store().filePath()).path());
    PrintTarget::setFilesOnly(true);
    benchHistoryTab(copy.store(), repeats);
    benchReportPrint(std::max(1, repeats / 5));
    return 0;
}
