// Reading a Strong export through WorkoutFile beside a plain pass of the CSV
// reader over the same file: sets of 10,000 and 100,000; the preview of
// 10,000 sets (goal: under 300 ms); the peak memory of a child process
// reading 10,000 and 1,000,000 sets (goal: flat).
//     bench_import_read                       (the figures)
//     bench_import_read peak read|plain FILE  (a child: one pass, then its VmHWM in kB)
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "CsvReader.h"
#include "ImportPreview.h"
#include "WorkoutFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const exercises[] = {"Bench Press (Barbell)", "Squat (Barbell)", "Deadlift (Barbell)", "Overhead Press (Barbell)",
                                 "Pull Up", "Bent Over Row (Barbell)", "Bicep Curl (Dumbbell)", "Lat Pulldown (Cable)"};
constexpr int setsPerSession = 20;

// `sets` sets of Strong's comma layout, twenty a session, a session every
// eight hours from 1980; every fifth set with a note Strong writes with \n.
bool writeStrongFile(const QString& path, qint64 sets)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE\n");
    const QDateTime first(QDate(1980, 1, 1), QTime(7, 30));
    QByteArray chunk;
    for (qint64 set = 0; set < sets; ++set) {
        const qint64 session = set / setsPerSession;
        const int inSession = int(set % setsPerSession);
        chunk += first.addSecs(session * 8 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        chunk += ",Evening Workout,1h 5m,";
        chunk += exercises[inSession / 3 % std::size(exercises)];
        chunk += inSession % 3 == 0 ? ",W," : "," + QByteArray::number(inSession % 3) + ",";
        chunk += QByteArray::number(40 + inSession * 2.5) + "," + QByteArray::number(5 + inSession % 6) + ",,0,";
        chunk += set % 5 == 0 ? "\"Slow, paused\\nthen fast\"" : "";
        chunk += ",,8.5\n";
        if (chunk.size() > 64 * 1024) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return file.error() == QFile::NoError;
}

qint64 plainPass(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    Csv::Reader reader(file);
    qint64 records = 0;
    while (reader.next())
        ++records;
    return records;
}

qint64 workoutFilePass(const QString& path)
{
    WorkoutFile file(path);
    file.assumeUnit(WeightUnit::kilograms);
    qint64 sets = 0;
    while (file.next())
        ++sets;
    return sets;
}

qint64 previewPass(const QString& path)
{
    WorkoutFile file(path);
    return previewOf(file, [](qint64) { return true; })->sets;
}

double medianMs(int repeats, qint64 (*pass)(const QString&), const QString& path)
{
    return median(timedRuns(repeats, [&] { pass(path); }));
}

// The VmHWM in kB of a child process making one pass of `kind` over `path`.
long childPeakKb(const QString& kind, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("peak"), kind, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

int runChild(const QString& kind, const QString& path)
{
    (kind == u"read" ? workoutFilePass : plainPass)(path);
    std::printf("%ld\n", peakMemoryKb());
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == u"peak")
        return runChild(arguments.at(2), arguments.at(3));

    // The files are large: beside the benchmark, not in the shared /tmp.
    const QTemporaryDir dir(QDir(app.applicationDirPath()).filePath(QStringLiteral("bench_import_read-XXXXXX")));
    const QString path = dir.filePath(QStringLiteral("strong.csv"));

    for (const qint64 sets : {10000, 100000}) {
        if (!writeStrongFile(path, sets))
            return 1;
        const int repeats = sets > 10000 ? 3 : 7;
        const double plain = medianMs(repeats, plainPass, path);
        const double read = medianMs(repeats, workoutFilePass, path);
        std::printf("read %lld Strong sets: median %.1f ms (plain CSV pass of the same file: %.1f ms, x%.2f)\n",
                    sets, read, plain, read / plain);
        if (sets == 10000) {
            const double preview = medianMs(repeats, previewPass, path);
            std::printf("preview of %lld sets: median %.1f ms, goal under 300 ms (plain CSV pass: %.1f ms)\n",
                        sets, preview, plain);
        }
    }

    for (const qint64 sets : {10000, 1000000}) {
        if (!writeStrongFile(path, sets))
            return 1;
        const long read = childPeakKb(QStringLiteral("read"), path);
        const long plain = childPeakKb(QStringLiteral("plain"), path);
        std::printf("peak reading %lld sets: %.1f MB (%.1f MiB) (plain CSV pass of the same file: %.1f MB (%.1f MiB))\n",
                    sets, read * 1024 / 1e6, read / 1024.0, plain * 1024 / 1e6, plain / 1024.0);
    }
    QFile::remove(path);
    return 0;
}
