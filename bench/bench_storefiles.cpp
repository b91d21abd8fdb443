// The File menu's work on a store with ten years of use: the online backup
// and the check of a file offered for restore (the exports: bench_exports).
//     bench_storefiles [RUNS]
#include "BenchSupport.h"
#include "StoreFiles.h"
#include "TenYearStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace {

void plainCopy(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so from the second run on the copy would fail without this
    // removal.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("no copy");
}

void readSchema(const QString& path)
{
    {
        // The inner block destroys the query and `db` before removeDatabase, which expects the
        // connection to be out of use; removing it frees the name for the next run.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("the candidate does not open");
        QSqlQuery query(QStringLiteral("SELECT name, sql FROM sqlite_master"), db);
        // Stepping through every row makes SQLite read the whole schema table; the values are not
        // needed.
        while (query.next()) {
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("baseline"));
}

void time(const char* what, int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        // Nanoseconds to milliseconds: 2500000 becomes 2.5.
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    printTimings(what, times);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 through atoi and is raised to one run, so there is a time
    // to print.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    ShippedStoreCopy copy;
    TenYearStore::fill(copy.store(), QDate(2026, 12, 20));
    QTemporaryDir out;
    const QString backup = out.filePath(QStringLiteral("backup.mdb"));
    std::printf("store of %lld bytes\n", QFileInfo(copy.store().filePath()).size());

    // This has to run first: the restore check and the schema baseline below both read the file it
    // leaves at `backup`.
    time("backup", runs, [&] { StoreFiles::backUp(copy.store(), backup); });
    time("baseline: a plain copy of the file", runs, [&] { plainCopy(copy.store().filePath(), out.filePath(QStringLiteral("copy.mdb"))); });
    time("restore check", runs, [&] {
        if (!StoreFiles::storeProblem(backup).isEmpty())
            throw std::runtime_error("the backup fails the check");
    });
    time("baseline: the candidate opened and its schema read", runs, [&] { readSchema(backup); });
    return 0;
}
