// The calendar of workout days on thirty years of use (10,950 days): opening
// it (the streaks over every day, today's month read and painted) and turning
// to another month (its six weeks read through the date index and painted),
// beside a bare grid of the same size and texts painted from a plain model in
// the same run; and the peak memory with the calendar shown, beside the peak
// with that bare grid shown (fonts, the platform and the store's connection
// already paid, as in the running program).
// Usage: QT_QPA_PLATFORM=offscreen bench_calendar [repeats]
// The store is filled first and measured by a second run of this program
// (given its folder), so the filling's own peak stays out of the figures.

#include "BenchPeak.h"
#include "BenchSupport.h"
#include "CalendarMonthModel.h"
#include "Clock.h"
#include "TenYearStore.h"
#include "frmCalendar.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QDate today(2026, 12, 20);
constexpr int thirtyYears = 30 * 365;

// Fills a thirty-year store and runs the measuring run on it.
int fillAndMeasure(const QString& program, int repeats)
{
    QTemporaryDir folder;
    {
        ShippedStoreCopy copy;
        TenYearStore::fill(copy.store(), today, thirtyYears);
        if (!QFile::copy(copy.store().filePath(), folder.filePath(Tdm1::fileName)))
            throw std::runtime_error("the filled store could not be kept");
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(program, {QString::number(repeats), folder.path()});
    run.waitForFinished(-1);
    return run.exitCode();
}

// The grid's floor: the same 6 × 7 texts in a plain table, painted.
std::vector<double> bareGridPaints(int repeats, QSize size)
{
    QStandardItemModel model(CalendarMonthModel::weekCount, 7);
    QTableView grid;
    grid.setModel(&model);
    grid.verticalHeader()->hide();
    grid.resize(size);
    grid.show();
    QApplication::processEvents();
    int round = 0;
    return timedRuns(repeats, [&] {
        ++round;
        for (int cell = 0; cell < CalendarMonthModel::weekCount * 7; ++cell)
            model.setData(model.index(cell / 7, cell % 7), QStringLiteral("%1\n\u2714 C").arg((cell + round) % 31 + 1));
        grid.repaint();
    });
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 30;
    if (argc < 3)
        return fillAndMeasure(QCoreApplication::applicationFilePath(), repeats);
    FixedClock clock(today);
    Clock::install(&clock);
    ShippedStoreCopy copy(QDir(QString::fromLocal8Bit(argv[2])).filePath(Tdm1::fileName));

    // The calendar's grid size, as laid out, for the bare grid.
    const QSize gridSize = CalendarWindow().findChild<QTableView*>()->size();
    const std::vector<double> barePaints = bareGridPaints(repeats, gridSize);
    const long plainPeak = peakMemoryKb();

    CalendarWindow calendar;
    const std::vector<double> opens = timedRuns(1, [&] {
        calendar.openOnToday();
        calendar.repaint();
    });
    QApplication::processEvents();
    const long calendarPeak = peakMemoryKb();
    int month = 0;
    const std::vector<double> turns = timedRuns(repeats, [&] {
        calendar.showDate(today.addMonths(-(++month * 7) % 360));
        calendar.repaint();
    });

    std::printf("calendar on %d days\n", thirtyYears);
    printTimings("opened (streaks, today's month, painted)", opens);
    printTimings("month turned and painted", turns);
    printTimings("baseline: bare 6x7 grid of the same texts painted", barePaints);
    std::printf("peak with the calendar shown: %.1f MB (%.1f MiB)\n", calendarPeak * 1024 / 1e6, calendarPeak / 1024.0);
    std::printf("baseline: peak with the bare grid shown: %.1f MB (%.1f MiB); calendar adds %.2f MB\n",
                plainPeak * 1024 / 1e6, plainPeak / 1024.0, (calendarPeak - plainPeak) * 1024 / 1e6);
    return 0;
}
