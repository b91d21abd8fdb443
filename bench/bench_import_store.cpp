// The import of another tracker's export into a copy of the shipped store:
// 100,000 sets (goal: under 2 s) beside a plain parse of the same file, and
// the peak memory of the import of 10,000 and of 1,000,000 sets (goal: flat),
// each beside the plain parse's, every figure from a process of its own.
//     bench_import_store [FOLDER]          the whole run; files are written in FOLDER (default: here)
//     bench_import_store parse|import FILE one pass, printing its time and peak
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "ImportRun.h"
#include "WorkoutFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

namespace {

// A Hevy export of `sets` sets: a session a day of five exercises by twenty sets.
void writeExport(const QString& path, int sets)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(R"csv("title","start_time","end_time","description","exercise_title","superset_id","exercise_notes",)csv"
               R"csv("set_index","set_type","weight_kg","reps","distance_km","duration_seconds","rpe")csv" "\n");
    const QStringList exercises = {QStringLiteral("Bench Press (Barbell)"), QStringLiteral("Lat Pulldown (Cable)"),
                                   QStringLiteral("Leg Press (Machine)"), QStringLiteral("Bicep Curl (Barbell)"),
                                   QStringLiteral("Zercher Squat")};
    const QDateTime first(QDate(1990, 1, 1), QTime(18, 0));
    for (int set = 0; set < sets; ++set) {
        const QString start = first.addDays(set / 100).toString(QStringLiteral("d MMM yyyy, HH:mm"));
        file.write(QStringLiteral(R"csv("Workout","%1","%1","","%2",,"Felt fine",%3,"%4",%5,%6,,,8.5)csv")
                       .arg(start, exercises.at(set / 20 % 5))
                       .arg(set % 20)
                       .arg(set % 20 == 0 ? QStringLiteral("warmup") : QStringLiteral("normal"))
                       .arg(40 + set % 7 * 2.5)
                       .arg(6 + set % 5)
                       .toUtf8() + "\n");
    }
}

qint64 parse(const QString& path)
{
    WorkoutFile file(path);
    qint64 sets = 0;
    while (file.next())
        ++sets;
    return sets;
}

qint64 import(const QString& path)
{
    ShippedStoreCopy copy;
    WorkoutFile file(path);
    const QHash<QString, QString> mapping{{QStringLiteral("Bench Press (Barbell)"), QStringLiteral("Flat Bench Press")},
                                          {QStringLiteral("Lat Pulldown (Cable)"), QStringLiteral("Machine Lat Pull Down")}};
    return ImportRun::importFile(copy.store(), file, mapping, [](qint64) { return true; })->added;
}

// "parse|import FILE" in a process of its own: "SETS MS PEAK_KB".
struct Pass {
    qint64 sets = 0;
    double milliseconds = 0;
    long peakKb = 0;
};

Pass passOf(const QString& what, const QString& path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {what, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        throw std::runtime_error("the " + what.toStdString() + " pass failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    return {fields.value(0).toLongLong(), fields.value(1).toDouble(), fields.value(2).toLong()};
}

int runOnePass(const QString& what, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 sets = what == QLatin1String("import") ? import(path) : parse(path);
    std::printf("%lld %.1f %ld\n", sets, timer.nsecsElapsed() / 1e6, peakMemoryKb());
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2)
        return runOnePass(arguments[0], arguments[1]);
    const QTemporaryDir dir(QDir(arguments.value(0, QDir::currentPath())).filePath(QStringLiteral("bench_import_store-XXXXXX")));
    const QString path = dir.filePath(QStringLiteral("hevy.csv"));

    writeExport(path, 100000);
    const Pass parsed = passOf(QStringLiteral("parse"), path);
    const Pass imported = passOf(QStringLiteral("import"), path);
    std::printf("import of %lld sets: %.0f ms (goal: under 2000 ms), beside a plain parse of the file: %.0f ms\n",
                imported.sets, imported.milliseconds, parsed.milliseconds);

    for (const int sets : {10000, 1000000}) {
        writeExport(path, sets);
        const long parsedPeak = passOf(QStringLiteral("parse"), path).peakKb;
        const long importedPeak = passOf(QStringLiteral("import"), path).peakKb;
        std::printf("peak importing %d sets: %.1f MB (%.1f MiB) (plain parse of the same file: %.1f MB (%.1f MiB))\n", sets,
                    importedPeak * 1024 / 1e6, importedPeak / 1024.0, parsedPeak * 1024 / 1e6, parsedPeak / 1024.0);
    }
    return 0;
}
