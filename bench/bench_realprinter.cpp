// Printing today's workout from the print tab's click until the pages are
// written: to a real CUPS queue (a scheduler of the benchmark's own, until
// the queue has written the job's file), beside the no-printer PDF in the
// same run. For the queue also how long the click holds the window, and
// when the status bar says the job is printed (its state is asked for every
// quarter of a second).
// Usage: QT_QPA_PLATFORM=offscreen bench_realprinter [prints]   (median and slowest in ms)

#include "BenchSupport.h"
#include "MainWindowDriver.h"
#include "PrintTarget.h"
#include "PrivateCups.h"

#include <QApplication>
#include <QStatusBar>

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

    QStatusBar& status = *driver.form().statusBar();
    const QString printedOn = QStringLiteral("Printed on ") + QLatin1String(PrivateCups::queueName);
    std::vector<double> clicks;
    const std::vector<double> printed = timedRuns(prints, [&] {
        status.clearMessage();
        QElapsedTimer click;
        click.start();
        driver.clickTab(QStringLiteral("TabSheet5"));
        clicks.push_back(click.nsecsElapsed() / 1e6);
        while (status.currentMessage() != printedOn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    printTimings("today's workout, 2 pages, CUPS queue: the click's own time (the window is held)", clicks);
    printTimings("today's workout, 2 pages, CUPS queue: click to \"Printed on\" shown", printed);
    return 0;
}
