// Start-up cost of the BMI chart: reading t1.csv and filling grdMain with it,
// for the shipped chart and for a 50 MB one-line file, which is refused after
// its first megabyte instead of being parsed.
// Usage: QT_QPA_PLATFORM=offscreen bench_bmichart [runs]   (median and slowest in ms)

#include "AppError.h"
#include "BenchSupport.h"
#include "Bmi.h"
#include "BmiChartGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>

#include <type_traits>

namespace {

// `run` returns the milliseconds it measured itself, or nothing to be timed whole.
template <typename Run>
std::vector<double> timeRuns(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if constexpr (std::is_void_v<decltype(run())>) {
            run();
            times.push_back(timer.nsecsElapsed() / 1e6);
        } else {
            times.push_back(run());
        }
    }
    return times;
}

// What any CSV reader does at least: the file read and cut into cells.
QList<QByteArrayList> cutAtCommas(const QString& path)
{
    QFile file(path);
    QList<QByteArrayList> rows;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            rows << line.trimmed().split(',');
    return rows;
}

// A table widget holding `cells` as texts.
class PlainTable final : public QTableWidget {
public:
    explicit PlainTable(const QList<QByteArrayList>& cells)
    {
        setRowCount(int(cells.size()));
        setColumnCount(cells.isEmpty() ? 0 : int(cells.first().size()));
        for (int row = 0; row < cells.size(); ++row)
            for (int column = 0; column < cells.at(row).size(); ++column)
                setItem(row, column, new QTableWidgetItem(QString::fromUtf8(cells.at(row).at(column))));
    }
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 50;
    const QString shipped = QStringLiteral(BQ_PROGRAM_DIR "/t1.csv");
    printTimings("read shipped chart", timeRuns(runs, [&] { Bmi::readChart(shipped); }));
    printTimings("baseline: the file read whole and cut at commas", timeRuns(runs, [&] { cutAtCommas(shipped); }));
    printTimings("read and fill a hidden grdMain", timeRuns(runs, [&] {
                     BmiChartGrid grid;
                     grid.load(Bmi::readChart(shipped));
                 }));
    printTimings("fit its columns at first showing", timeRuns(runs, [&] {
                     BmiChartGrid grid;
                     grid.load(Bmi::readChart(shipped));
                     QElapsedTimer timer;
                     timer.start();
                     grid.show();
                     return timer.nsecsElapsed() / 1e6;
                 }));
    const QList<QByteArrayList> cells = cutAtCommas(shipped);
    printTimings("baseline: a plain table filled with the same cells",
                 timeRuns(runs, [&] { PlainTable table(cells); }));
    printTimings("baseline: its columns fitted at first showing", timeRuns(runs, [&] {
                     PlainTable table(cells);
                     QElapsedTimer timer;
                     timer.start();
                     table.show();
                     table.resizeColumnsToContents();
                     return timer.nsecsElapsed() / 1e6;
                 }));

    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("t1.csv"));
    QFile file(huge);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray block(1024 * 1024, ',');
    for (int megabyte = 0; megabyte < 50; ++megabyte)
        file.write(block);
    file.close();
    printTimings("refuse 50 MB one-line chart", timeRuns(runs, [&] {
                     try {
                         Bmi::readChart(huge);
                     } catch (const AppError&) {
                     }
                 }));
    printTimings("baseline: its first megabyte read", timeRuns(runs, [&] {
                     QFile first(huge);
                     if (first.open(QIODevice::ReadOnly))
                         first.read(1024 * 1024);
                 }));
    return 0;
}
