// The File menu's backup and restore on the shipped store and on stores of
// years of use, each beside a baseline of the same run: the backup beside a
// plain copy of the file, the restore check beside the sqlite3 shell's
// integrity_check of the same file, and how far one whole restore raises the
// peak memory of a process beside what that shell check needs (goal: at most
// 3 MiB more, flat in the store's size). The exports: bench_exports.
//     bench_storefiles [RUNS] [YEARS...]   (default: 7 runs; 0 (the shipped store), 10 and 30 years)
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "SqliteShell.h"
#include "StoreFiles.h"
#include "TenYearStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

double mib(double kb)
{
    return kb / 1024;
}

void plainCopy(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so from the second run on the copy would fail without this
    // removal.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("no copy");
}

//     bench_storefiles --restore FOLDER CANDIDATE
// Restores CANDIDATE over the store in FOLDER, opened just before, and
// prints how far that raised the peak memory, in kB.
int runRestore(const QStringList& arguments)
{
    Tdm1 store(arguments.at(2));
    if (!store.isOpen())
        return 1;
    const long before = peakMemoryKb();
    StoreFiles::restore(store, arguments.at(3), QDateTime::currentDateTime());
    std::printf("%ld\n", peakMemoryKb() - before);
    return 0;
}

// One restore of `candidate` over a copy of the shipped store, in a process
// of its own; -1 when it fails.
long restorePeakKb(const QString& candidate)
{
    QTemporaryDir folder;
    const QString store = folder.filePath(Tdm1::fileName);
    if (!QFile::copy(shippedStoreFile, store) || !QFile::setPermissions(store, QFile::ReadOwner | QFile::WriteOwner))
        return -1;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--restore"), folder.path(), candidate});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

void benchRestoreCheck(const QString& candidate, int runs)
{
    std::vector<double> check, shell;
    for (int run = 0; run < runs; ++run) {
        check.push_back(timed([&] {
                            if (!StoreFiles::storeProblem(candidate).isEmpty())
                                throw std::runtime_error("the candidate fails the check");
                        }).wall);
        if (const auto checked = runSqliteShell(candidate, QStringLiteral(".timer on\nPRAGMA integrity_check;\n"), {QStringLiteral("-readonly")});
            checked && checked->last)
            shell.push_back(checked->last->wall);
    }
    std::printf("  restore check: median %.1f ms", median(check));
    if (shell.empty())
        std::printf(", sqlite3 shell not run\n");
    else
        std::printf("; the sqlite3 shell's integrity_check of the file: median %.1f ms (%.2fx)\n", median(shell), median(check) / median(shell));
}

// The shell's check is what `sqlite3 -readonly FILE 'PRAGMA integrity_check'`
// takes above the same shell opening the file and doing nothing.
void benchRestorePeak(const QString& candidate, int runs)
{
    std::vector<double> restore, shellCheck, shellBare;
    for (int run = 0; run < runs; ++run) {
        if (const long taken = restorePeakKb(candidate); taken >= 0)
            restore.push_back(double(taken));
        const auto checked = runSqliteShell(candidate, QStringLiteral("PRAGMA integrity_check;\n"), {QStringLiteral("-readonly")});
        const auto bare = runSqliteShell(candidate, {}, {QStringLiteral("-readonly")});
        if (checked && bare) {
            shellCheck.push_back(double(checked->peakKb));
            shellBare.push_back(double(bare->peakKb));
        }
    }
    if (restore.empty()) {
        std::printf("  restore: failed\n");
        return;
    }
    std::printf("  restore: peak memory +%.1f MiB", mib(median(restore)));
    if (shellCheck.empty()) {
        std::printf(", sqlite3 shell not run\n");
        return;
    }
    const double needed = median(shellCheck) - median(shellBare);
    std::printf("; the sqlite3 shell's integrity_check +%.1f MiB (peak %.1f MiB, %.1f MiB without the check): %+.1f MiB beside it (goal: at most +3 MiB)\n",
                mib(needed), mib(median(shellCheck)), mib(median(shellBare)), mib(median(restore) - needed));
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--restore"))
        return runRestore(app.arguments());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<int> years;
    for (int i = 2; i < argc; ++i)
        years.push_back(std::max(0, std::atoi(argv[i])));
    if (years.empty())
        years = {0, 10, 30};
    for (const int span : years) {
        ShippedStoreCopy copy;
        if (span > 0)
            TenYearStore::fill(copy.store(), QDate(2026, 12, 20), span * 365);
        QTemporaryDir out;
        const QString backup = out.filePath(QStringLiteral("backup.mdb"));
        StoreFiles::backUp(copy.store(), backup);
        const double size = double(QFileInfo(backup).size());
        std::printf("%s: %.1f MB (%.1f MiB)\n", span > 0 ? qPrintable(QStringLiteral("%1 years").arg(span)) : "shipped store", size / 1e6,
                    size / (1 << 20));

        printTimings("  backup", timedRuns(runs, [&] { StoreFiles::backUp(copy.store(), backup); }));
        printTimings("  baseline: a plain copy of the file",
                     timedRuns(runs, [&] { plainCopy(copy.store().filePath(), out.filePath(QStringLiteral("copy.mdb"))); }));
        benchRestoreCheck(backup, runs);
        benchRestorePeak(backup, runs);
    }
    return 0;
}
