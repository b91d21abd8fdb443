// Printing today's workout from the print tab's click until the pages are
// written: to a real CUPS queue (a scheduler of the benchmark's own, until
// the queue has written the job's file), beside the no-printer PDF in the
// same run.
// Usage: QT_QPA_PLATFORM=offscreen bench_realprinter [prints]   (median and slowest in ms)

#include "BenchSupport.h"
#include "MainWindowDriver.h"
#include "PrintTarget.h"
#include "PrivateCups.h"

#include <QApplication>

namespace {

std::vector<double> timePrints(MainWindowDriver& driver, int prints, const std::function<bool()>& written)
{
    return timedRuns(prints, [&] {
        driver.clickTab(QStringLiteral("TabSheet5"));
        while (!written())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int prints = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    PrivateCups cups;
    if (!cups.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(cups.error()));
        return 1;
    }
    MainWindowDriver driver;
    driver.addDay(QDate(2026, 12, 20), 1, {1, 2, 3, 4, 5, 6, 7, 8});
    driver.show();

    const QString pdf = driver.file(QStringLiteral("workout-2026-12-20.pdf"));
    printTimings("today's workout, 2 pages, no printer: click to PDF written", timePrints(driver, prints, [&] {
        return QFile::exists(pdf) && QFile::remove(pdf);
    }));

    PrintTarget::setFilesOnly(false);
    int jobs = 0;
    printTimings("today's workout, 2 pages, CUPS queue: click to job written", timePrints(driver, prints, [&] {
        return cups.waitForJobs(jobs + 1, 0).size() > jobs && ++jobs;
    }));
    return 0;
}
