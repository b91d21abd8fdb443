// The two CSV exports on stores of ten and thirty years of use, the first
// export of a process beside the sqlite3 shell writing the same rows to a
// file (its own first run), and how far that export raises the peak memory
// of its process (goals: at most 1.5x the shell; memory flat whatever the
// store's size, SQLite's page cache of about 2 MiB aside).
//     bench_exports [RUNS] [YEARS...]   (default: 7 runs on 10 and 30 years)
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "SqliteShell.h"
#include "StoreExport.h"
#include "TenYearStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

namespace {

struct Export {
    const char* what;
    const char* name;  // the child's argument
    const QString& sql;
    void (*write)(const Tdm1&, const QString&);
};

const Export exports[] = {
    {"workouts CSV", "workouts", StoreExport::workoutsQuery,
     [](const Tdm1& store, const QString& path) { StoreExport::writeWorkouts(store, path); }},
    {"food diary CSV", "food", StoreExport::foodDiaryQuery, &StoreExport::writeFoodDiary},
};

// The first export of a process of its own that has just opened the store,
// as each shell run is a process of its own: its times, and how far it takes
// the peak above the memory held before it (nothing freed before gives it
// memory for free).
struct ChildRun {
    long peakKb = 0;
    Timing first;
};

std::optional<ChildRun> runInChild(const Tdm1& store, const Export& kind, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromLatin1(kind.name), QFileInfo(store.filePath()).absolutePath(), path});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    return ChildRun{fields[0].toLong(), {fields[1].toDouble(), fields[2].toDouble()}};
}

//     bench_exports --child NAME FOLDER FILE
int runChild(const QStringList& arguments)
{
    const Tdm1 store(arguments.at(3));
    const auto kind = std::find_if(std::begin(exports), std::end(exports),
                                   [&](const Export& e) { return arguments.at(2) == QLatin1String(e.name); });
    if (!store.isOpen() || kind == std::end(exports))
        return 1;
    const long before = peakMemoryKb();
    const Timing first = timed([&] { kind->write(store, arguments.at(4)); });
    std::printf("%ld %.3f %.3f\n", peakMemoryKb() - before, first.wall, first.cpu);
    return 0;
}

// The shell writing the rows of `sql` to `file` as CSV with a header line,
// in a process of its own; nothing when the shell is missing.
std::optional<Timing> shellTiming(const QString& store, const QString& sql, const QString& file)
{
    const auto run = runSqliteShell(store, QStringLiteral(".mode csv\n.headers on\n.timer on\n.once '%1'\n%2;\n").arg(file, sql));
    return run ? run->last : std::nullopt;
}

void benchExport(const Export& kind, const Tdm1& store, int runs)
{
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("export.csv"));
    const QString shellPath = out.filePath(QStringLiteral("shell.csv"));
    // Export and query take turns, so that both meet the same load on the
    // machine; CPU times tell less of that load than wall times.
    std::vector<double> exportWall, exportCpu, queryWall, queryCpu;
    long taken = -1;
    for (int run = 0; run < runs; ++run) {
        if (const auto exported = runInChild(store, kind, path)) {
            taken = std::max(taken, exported->peakKb);
            exportWall.push_back(exported->first.wall);
            exportCpu.push_back(exported->first.cpu);
        }
        if (const auto queried = shellTiming(store.filePath(), kind.sql, shellPath)) {
            queryWall.push_back(queried->wall);
            queryCpu.push_back(queried->cpu);
        }
    }
    if (exportWall.empty()) {
        std::printf("  %s: the export failed\n", kind.what);
        return;
    }
    std::printf("  %s: first export median %.1f ms (CPU %.1f ms)", kind.what, median(exportWall), median(exportCpu));
    if (queryWall.empty())
        std::printf(", sqlite3 shell not run");
    else
        std::printf(", the sqlite3 shell writing its rows to a file %.1f ms (CPU %.1f ms): %.2fx (CPU %.2fx)", median(queryWall), median(queryCpu),
                    median(exportWall) / median(queryWall), median(exportCpu) / median(queryCpu));
    std::printf("; %.1f MiB file, peak memory +%.1f MiB\n", double(QFileInfo(path).size()) / (1 << 20), taken / 1024.0);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--child"))
        return runChild(app.arguments());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<int> years;
    for (int i = 2; i < argc; ++i)
        years.push_back(std::max(1, std::atoi(argv[i])));
    if (years.empty())
        years = {10, 30};
    for (const int span : years) {
        ShippedStoreCopy copy;
        const TenYearStore::Counts counts = TenYearStore::fill(copy.store(), QDate(2026, 12, 20), span * 365);
        std::printf("%d years: %d exercise rows, %d diary rows\n", span, counts.exercises, counts.diaryEntries);
        for (const Export& kind : exports)
            benchExport(kind, copy.store(), runs);
    }
    return 0;
}
