// The records on thirty years of use (10,950 days, ~60,000 exercise rows):
// the Records window from the click to its paint, beside the records read
// alone; and the exercise view's opening on a barbell exercise to its paint,
// beside what the plates line adds to it (the view's open time before them is
// the difference) and the record line, which comes after the paint. Then the
// records, the record line's read and the weight chart's points once 50,000
// imported sets are added, beside the same reads before.
// Usage: QT_QPA_PLATFORM=offscreen bench_records [repeats]

#include "BenchSupport.h"
#include "PersonalRecords.h"
#include "PlateOptions.h"
#include "ProgramFolder.h"
#include "ImportedYears.h"
#include "TenYearStore.h"
#include "WeightHistory.h"
#include "frmExercise.h"
#include "frmRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

namespace {

const QDate today(2026, 12, 20);
constexpr int flatBenchPress = 1;

void benchRecordsWindow(const Tdm1& store, int repeats)
{
    std::printf("records: %d names\n", int(PersonalRecords::all(store).size()));
    printTimings("baseline: every record read from the store", timedRuns(repeats, [&] { PersonalRecords::all(store); }));
    TfmRecords window;
    window.showRecords();
    window.hide();
    printTimings("Records window from the click to its paint (budget 50 ms)", timedRuns(repeats, [&] {
                     window.showRecords();
                     window.repaint();
                     window.hide();
                 }));
}

void benchExerciseView(const Tdm1& store, int repeats)
{
    TfmExercise view;
    view.openForExercise(flatBenchPress, {});
    view.hide();
    printTimings("exercise view opened and painted", timedRuns(repeats, [&] {
                     view.openForExercise(flatBenchPress, {});
                     view.repaint();
                     view.hide();
                 }));
    printTimings("of which the plates line, all the opening adds before the paint (budget 2 ms)", timedRuns(repeats, [&] {
                     const auto set = PlateOptions::chosenSet(WeightUnit::pounds);
                     PlateLoading::load(135, set);
                 }));
    // Until the record line shows, as the window system's paint may come later; a second at most.
    const auto* recordLine = view.findChild<QLabel*>(QStringLiteral("lblRecord"));
    printTimings("exercise view opened, painted, then its record line (after the paint)", timedRuns(repeats, [&] {
                     view.openForExercise(flatBenchPress, {});
                     view.repaint();
                     QElapsedTimer waited;
                     waited.start();
                     while (!recordLine->isVisible() && waited.elapsed() < 1000)
                         QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                     view.hide();
                 }));
    printTimings("the record line's read alone", timedRuns(repeats, [&] { PersonalRecords::ofExercise(store, flatBenchPress); }));
}

struct Reads {
    std::vector<double> records, recordLine, chart;
};

Reads timeReads(const Tdm1& store, int repeats)
{
    return {timedRuns(repeats, [&] { PersonalRecords::all(store); }),
            timedRuns(repeats, [&] { PersonalRecords::ofExercise(store, flatBenchPress); }),
            timedRuns(repeats, [&] { WeightHistory::ofExercise(store, flatBenchPress); })};
}

void benchImportedSets(Tdm1& store, int repeats)
{
    const Reads before = timeReads(store, repeats);
    const ImportedYears::Counts imported = ImportedYears::fill(store, today, 3 * TenYearStore::tenYears, 50000);
    const Reads after = timeReads(store, repeats);
    std::printf("then %d imported sets in %d sessions\n", imported.sets, imported.sessions);
    const char* with = "with 50,000 imported sets";
    const char* without = "without imported sets";
    printBesideBaseline("every record read", with, after.records, without, before.records);
    printBesideBaseline("the record line's read alone", with, after.recordLine, without, before.recordLine);
    printBesideBaseline("the weight chart's points", with, after.chart, without, before.chart);
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 50;
    ShippedStoreCopy copy;
    const TenYearStore::Counts counts = TenYearStore::fill(copy.store(), today, 3 * TenYearStore::tenYears);
    std::printf("store: %d days, %d exercise rows\n", counts.days, counts.exercises);
    ProgramFolder::setPath(QFileInfo(copy.store().filePath()).path());
    benchRecordsWindow(copy.store(), repeats);
    benchExerciseView(copy.store(), repeats);
    benchImportedSets(copy.store(), repeats);
    return 0;
}
