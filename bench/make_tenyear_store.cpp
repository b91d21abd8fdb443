// Writes a copy of the shipped store with ten years of use (or YEARS) into a
// folder:
//     make_tenyear_store DIR [LAST-DAY as YYYY-MM-DD, default today] [YEARS]
// for benchmarks and for trying the program on a long history
// (brawnquest --data-dir DIR after copying the rest of the program folder).
#include "BenchSupport.h"
#include "TenYearStore.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: make_tenyear_store DIR [YYYY-MM-DD] [YEARS]\n");
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    const QDate lastDay = arguments.size() > 2 ? QDate::fromString(arguments.at(2), Qt::ISODate) : QDate::currentDate();
    const int years = arguments.size() > 3 ? arguments.at(3).toInt() : 10;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(Tdm1::fileName);
    QFile::remove(file);
    if (!lastDay.isValid() || years < 1) {
        std::fprintf(stderr, "usage: make_tenyear_store DIR [YYYY-MM-DD] [YEARS]\n");
        return 2;
    }
    if ( !QFile::copy(QStringLiteral(BQ_PROGRAM_DIR "/myworkouts.mdb"), file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    Tdm1 store(folder);
    const TenYearStore::Counts counts = TenYearStore::fill(store, lastDay, years * 365);
    std::printf("%s: %d days, %d exercise rows, %d notes, %d diary rows\n", qPrintable(file), counts.days, counts.exercises,
                counts.notes, counts.diaryEntries);
    return 0;
}
