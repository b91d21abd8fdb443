// The CSV reader over export-like files of growing size: its time per MB and
// the process's peak memory after each file (goal: flat whatever the file's
// size, since a record at a time is held).
//     bench_csvreader [MB...]   (default: 10 100)
#include "BenchPeak.h"
#include "CsvReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Records with every character the exports quote, to at least `megabytes`.
bool writeFile(const QString& path, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray record = Csv::formatLine({"2026-11-30", "Body Building", "Curl, \"hammer\"", "30",
                                               "Felt strong, \"really\" strong\nslept well\r\nnext: legs", "14", "0"})
                                  .toUtf8() + "\r\n";
    file.write("\xEF\xBB\xBF");
    for (qint64 written = 0; written < qint64(megabytes) * 1024 * 1024; written += record.size())
        file.write(record);
    return true;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList sizes = app.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("10"), QStringLiteral("100")};
    const QTemporaryDir dir;
    std::printf("%-8s %10s %10s %14s\n", "MB", "records", "MB/s", "peak kB after");
    for (const QString& size : sizes) {
        const QString path = dir.filePath(QStringLiteral("records.csv"));
        if (!writeFile(path, size.toInt()))
            return 1;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QElapsedTimer timer;
        timer.start();
        Csv::Reader reader(file);
        qint64 records = 0;
        while (reader.next())
            ++records;
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%-8d %10lld %10.1f %14ld\n", size.toInt(), records, size.toInt() / seconds, peakMemoryKb());
        QFile::remove(path);
    }
    return 0;
}
