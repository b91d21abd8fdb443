/*
 * Takes workout files of other apps through an import: naming the exercises, storing the sets,
 * listing and removing runs, and proposing starting weights from what was stored. The helpers
 * offer two ways in: addRun() and addSet() write import rows directly, while written() and
 * imported() send a real file through WorkoutFile and ImportRun with a fixed name mapping. Tests
 * that need a store create a new one, so only constants are shared. Refusals are observed through
 * appErrorOf(), and untouched data through row counts, a digest of the planner's tables or a hash
 * of the store file.
 */
#include "AppErrorOf.h"
#include "ExerciseMatcher.h"
#include "ImportRun.h"
#include "ImportedSessions.h"
#include "StartingWeights.h"
#include "StoreExport.h"
#include "TestSupport.h"
#include "WorkoutFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using How = ExerciseMatcher::How;

namespace {

// One row of ImportedSets, as an import writes it.
struct StoredSet {
    // The defaults make one complete working set, so a test names only the fields it cares about.
    // Designated initialisers must follow the order of declaration, so moving a field here can
    // break the calls below.
    qint64 runId = 1;
    QString sessionStart = QStringLiteral("2025-02-01 18:00:00");
    QString sourceName = QStringLiteral("Bench Press (Barbell)");
    // Without a value the set belongs to no catalogue exercise, and addSet() stores NULL.
    std::optional<QString> exercise = QStringLiteral("Flat Bench Press");
    QString kind = QStringLiteral("normal");
    bool assisted = false;
    double weight = 100;
    QString unit = QStringLiteral("lb");
    int reps = 10;
    int position = 1;
};

// Writes the run's own row only; its sets come from addSet() with the same number. The file name
// follows the number, so run 1 gets export-1.csv.
void addRun(Tdm1& store, qint64 runId, const QString& format = QStringLiteral("strong"))
{
    store.execute(QStringLiteral("INSERT INTO ImportRuns (RunID, Format, FileName, ImportedAt) VALUES (?, ?, ?, ?)"),
                  {runId, format, QStringLiteral("export-%1.csv").arg(runId), QStringLiteral("2026-12-20 10:00:00")});
}

// The Format column is always 'strong' here, even for a set placed under a run that was added with
// another format.
void addSet(Tdm1& store, const StoredSet& set)
{
    // A missing exercise is bound as a null QVariant of string type, which reaches the database as
    // NULL rather than as an empty name.
    store.execute(QStringLiteral("INSERT INTO ImportedSets (RunID, Format, SessionStart, Position, SourceName, Exercise, "
                                 "Kind, Assisted, Weight, Unit, Reps) VALUES (?, 'strong', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {set.runId, set.sessionStart, set.position, set.sourceName,
                   set.exercise ? QVariant(*set.exercise) : QVariant(QMetaType(QMetaType::QString)), set.kind,
                   set.assisted, set.weight, set.unit, set.reps});
}

// Four sets in two sessions. Zercher Squat is absent from the mapping below, and only the second
// row has an RPE, which lets a test pick out that row.
const QByteArray hevyExport = R"csv("title","start_time","end_time","description","exercise_title","superset_id","exercise_notes","set_index","set_type","weight_kg","reps","distance_km","duration_seconds","rpe"
"Push","22 Dec 2025, 08:00","22 Dec 2025, 09:00","","Bench Press (Barbell)",,"",0,"warmup",40,10,,,
"Push","22 Dec 2025, 08:00","22 Dec 2025, 09:00","","Bench Press (Barbell)",,"",1,"normal",60,8,,,8.5
"Push","22 Dec 2025, 08:00","22 Dec 2025, 09:00","","Zercher Squat",,"",0,"normal",50,5,,,
"Pull","24 Dec 2025, 08:00","24 Dec 2025, 09:00","","Lat Pulldown (Cable)",,"",0,"normal",45,10,,,
)csv";

// FitNotes gives no set number: identical sets of a day are told apart by their place alone.
const QByteArray fitNotesExport = R"csv(Date,Exercise,Category,Weight,Weight Unit,Reps,Distance,Distance Unit,Time,Comment
2025-12-01,Flat Barbell Bench Press,Chest,60.0,kgs,8,,,,
2025-12-01,Flat Barbell Bench Press,Chest,60.0,kgs,8,,,,
2025-12-01,Flat Barbell Bench Press,Chest,60.0,kgs,6,,,,
)csv";

// Stands in for the user's choices on import. A name not listed here is still imported, but with
// no exercise.
const QHash<QString, QString> mapping{{QStringLiteral("Bench Press (Barbell)"), QStringLiteral("Flat Bench Press")},
                                      {QStringLiteral("Lat Pulldown (Cable)"), QStringLiteral("Machine Lat Pull Down")}};

// The progress callback of an import that is never cancelled; its argument is ignored.
const auto always = [](qint64) { return true; };

QString written(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string.
    // qFatal ends the whole program instead.
    if (!writeFileBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// An empty result means that keepGoing stopped the import; errors pass through to the caller. Each
// call opens the file anew, so importing the same path twice reads it from the start both times.
std::optional<ImportRun::Result> imported(Tdm1& store, const QString& path,
                                          const std::function<bool(qint64)>& keepGoing = always)
{
    WorkoutFile file(path);
    return ImportRun::importFile(store, file, mapping, keepGoing);
}

int count(const Tdm1& store, const QString& table)
{
    // A table name cannot be bound as a parameter, so it is joined into the text; callers pass
    // literals.
    return Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// The planner's tables, which an import never writes.
QByteArray plannerDigest(const Tdm1& store)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Sorting by the first column gives the rows a stable order. The separator byte after each
    // value keeps neighbours apart: without it "1", "23" and "12", "3" would hash alike.
    for (const char* table : {"MyWorkOuts", "WorkoutHistory", "Workouts", "Totals", "NOtes"}) {
        for (const QSqlRecord& row : store.select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)))) {
            for (int column = 0; column < row.count(); ++column)
                hash.addData(row.value(column).toString().toUtf8() + '\x1f');
        }
    }
    return hash.result();
}

// An exercise can have one catalogue row per option, so the description alone would not pick a
// single weight.
QVariant catalogueWeight(const Tdm1& store, const QString& description, const QString& option)
{
    return Fixture::value(store, QStringLiteral("SELECT Weight FROM Workouts WHERE Description = ? AND Option = ?"),
                          {description, option});
}

}

// Qt Test calls the private slots itself, and runs a slot that has a _data twin once for each row
// of that twin.
class TestImportStore final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void rememberedBeatsEverything();
    void everyShippedSynonymMaps();

    void proposedPounds_data();
    void proposedPounds();
    void proposalsFromTheLatestSessionsWorkingSets();
    void acceptWritesOnlyRowsStillAtOne();

    void runsListedAndRemovedOneAtATime();

    void importAgainAddsNothing();
    void importedSessionsShowInTheHistory();
    void identicalSetsWithoutNumbersBothKept();
    void cancelledOrFailedLeavesTheStoreAsItWas_data();
    void cancelledOrFailedLeavesTheStoreAsItWas();
    void failedBackupImportsNothing();
    void ownExportIntoItsOwnStoreAddsNothing();
};

void TestImportStore::matches_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<How>("how");
    QTest::addColumn<QString>("exercise");
    QTest::newRow("exact") << "Flat Bench Press" << How::exact << "Flat Bench Press";
    QTest::newRow("case and punctuation") << "flat bench-press" << How::normalised << "Flat Bench Press";
    QTest::newRow("equipment suffix dropped") << "Standing Curl (Barbell)" << How::normalised << "Standing Curl";
    // The bracketed equipment can also move to the front: "Leg Press (Machine)" is tried as
    // "Machine Leg Press".
    QTest::newRow("equipment suffix in front") << "Leg Press (Machine)" << How::normalised << "Machine Leg Press";
    QTest::newRow("plural") << "Machine Leg Curl" << How::normalised << "Machine Leg Curls";
    QTest::newRow("plural -es") << "Machine Crunch" << How::normalised << "Machine Crunches";
    QTest::newRow("hyphen and plural") << "T-Bar Row" << How::normalised << "T Bar Rows";
    QTest::newRow("Dumbbell for Dumbell") << "Dumbbell Flat Bench Press" << How::normalised << "Dumbell Flat Bench Press";
    // Here the catalogue itself spells Dumbbell with three b's, so changing each one to Dumbell
    // would lose the match. The plural is also the other way round: the file has it and the
    // catalogue does not.
    QTest::newRow("Dumbbell kept where the catalogue has it") << "alternate dumbbell curls" << How::normalised
                                                              << "Alternate Dumbbell Curl";
    // Three rules have to work together: the suffix goes to the front, Dumbbell becomes Dumbell,
    // and Row matches Rows.
    QTest::newRow("Upright Row (Dumbbell)") << "Upright Row (Dumbbell)" << How::normalised << "Dumbell Upright Rows";
    QTest::newRow("Elliptical for Eliptical") << "Elliptical Machine" << How::normalised << "Eliptical Machine";
    QTest::newRow("synonym") << "Bench Press (Barbell)" << How::synonym << "Flat Bench Press";
    // The same words with another suffix lead to another exercise, so the synonym lookup has to
    // see the name before its suffix is dropped.
    QTest::newRow("synonym, the suffix telling") << "Bench Press (Dumbbell)" << How::synonym << "Dumbell Flat Bench Press";
    QTest::newRow("synonym, cable") << "Lat Pulldown (Cable)" << How::synonym << "Machine Lat Pull Down";
    // Differences of case are ignored in the synonym lookup too, and the match is still reported
    // as a synonym.
    QTest::newRow("synonym, normalised too") << "lat pulldown (cable)" << How::synonym << "Machine Lat Pull Down";
    QTest::newRow("no such exercise") << "Squat (Barbell)" << How::unknown << "";
    // If "(Assisted)" were dropped as "(Barbell)" is, the remaining "Machine Dips" would be taken
    // for the unassisted exercise.
    QTest::newRow("assisted is no equipment") << "Machine Dips (Assisted)" << How::unknown << "";
}

void TestImportStore::matches()
{
    QFETCH(QString, sourceName);
    QFETCH(How, how);
    QFETCH(QString, exercise);
    FreshStore fresh;
    const ExerciseMatcher::Match match = ExerciseMatcher(fresh.store()).match(sourceName);
    QCOMPARE(match.how, how);
    // No match has no exercise at all; the empty text in the table stands for that.
    QCOMPARE(match.exercise.value_or(QString()), exercise);
}

// A remembered choice, mapped or kept unmapped, wins over every rule, and a
// later choice replaces an earlier one.
void TestImportStore::rememberedBeatsEverything()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    // The name is an exact catalogue name, the strongest case for a rule, and the remembered
    // choice must still win.
    ExerciseMatcher::remember(store, QStringLiteral("Flat Bench Press"), QStringLiteral("Incline Bench Press"));
    ExerciseMatcher::remember(store, QStringLiteral("Lat Pulldown (Cable)"), QStringLiteral("Seated Cable Row"));
    // Remembering no exercise is a choice of its own. It replaces the Seated Cable Row above and
    // also keeps the shipped synonym from applying.
    ExerciseMatcher::remember(store, QStringLiteral("Lat Pulldown (Cable)"), std::nullopt);
    ExerciseMatcher::remember(store, QStringLiteral("Zercher Squat"), QStringLiteral("Machine Squat"));
    const ExerciseMatcher matcher(store);

    QCOMPARE(matcher.match(QStringLiteral("Flat Bench Press")).how, How::remembered);
    QCOMPARE(matcher.match(QStringLiteral("Flat Bench Press")).exercise, QStringLiteral("Incline Bench Press"));
    // Both keptUnmapped and unknown come without an exercise; only this value tells a decision
    // from a name not yet decided.
    QCOMPARE(matcher.match(QStringLiteral("Lat Pulldown (Cable)")).how, How::keptUnmapped);
    QVERIFY(!matcher.match(QStringLiteral("Lat Pulldown (Cable)")).exercise);
    QCOMPARE(matcher.match(QStringLiteral("Zercher Squat")).exercise, QStringLiteral("Machine Squat"));
    // Remembered by the name as the file spells it.
    QCOMPARE(matcher.match(QStringLiteral("zercher squat")).how, How::unknown);
}

// A line of the shipped table whose catalogue name is misspelt would be
// dropped without a word.
void TestImportStore::everyShippedSynonymMaps()
{
    FreshStore fresh;
    const ExerciseMatcher matcher(fresh.store());
    QFile file(QStringLiteral(":/data/exercise_synonyms.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skips the heading line, which is no synonym.
    file.readLine();
    int lines = 0;
    while (!file.atEnd()) {
        // The split knows no quoting, so a comma inside a name would give three fields and fail
        // the size check.
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        QCOMPARE(fields.size(), 2);
        QVERIFY2(matcher.catalogue().contains(fields[1]), qPrintable(fields[1]));
        // Only the exercise is compared, so a line also passes when another rule reaches the same
        // exercise first.
        QCOMPARE(matcher.match(fields[0]).exercise, fields[1]);
        ++lines;
    }
    // Guards against a table that is empty or cut short, for which the loop would check little or
    // nothing and still pass.
    QVERIFY(lines > 40);
}

void TestImportStore::proposedPounds_data()
{
    QTest::addColumn<double>("setPounds");
    QTest::addColumn<int>("setReps");
    QTest::addColumn<int>("targetReps");
    QTest::addColumn<WeightUnit>("unit");
    QTest::addColumn<int>("proposed");
    // 150 x 10 is a one-rep max of 200.
    QTest::newRow("same reps") << 150.0 << 10 << 10 << WeightUnit::pounds << 150;
    // The rows fit a one-rep max of weight × (1 + reps / 30). For 15 reps, 200 / 1.5 is 133.3,
    // which goes down to 130; for 5 reps, 200 / 1.167 is 171.4, which goes down to 170.
    QTest::newRow("more reps, down to 5 lb") << 150.0 << 10 << 15 << WeightUnit::pounds << 130;
    QTest::newRow("fewer reps") << 150.0 << 10 << 5 << WeightUnit::pounds << 170;
    // The way to the one-rep max and back can end a hair under 100, and plain rounding down would
    // then give 95.
    QTest::newRow("an exact multiple stays") << 100.0 << 10 << 10 << WeightUnit::pounds << 100;
    QTest::newRow("fractional pounds") << 88.18 << 10 << 10 << WeightUnit::pounds << 85;
    // 100 lb is 45.36 kg, which goes down to 45 kg; that is 99.2 lb, stored as 99. The step is
    // taken in kilograms, so the pounds need not be a multiple of 5.
    QTest::newRow("kg: down to 2.5 kg, stored as typed") << 100.0 << 10 << 10 << WeightUnit::kilograms << 99;
    QTest::newRow("kg: an exact 50 kg stays") << 50 / WeightUnits::kilogramsPerPound << 10 << 10 << WeightUnit::kilograms
                                              << 110;
    // 133.3 lb is 60.5 kg, which goes down to 60 kg, or 132.3 lb.
    QTest::newRow("kg: more reps") << 150.0 << 10 << 15 << WeightUnit::kilograms << 132;
    // The set works out at 350 lb for 10 reps, so the upper limit decides.
    QTest::newRow("at most 250 lb") << 400.0 << 5 << 10 << WeightUnit::pounds << 250;
    QTest::newRow("at most 250 lb in kg") << 300.0 << 10 << 10 << WeightUnit::kilograms << 250;
    // About 2 lb goes down to 0 in steps of 5, and the lower limit lifts it to 1.
    QTest::newRow("at least 1 lb") << 3.0 << 1 << 15 << WeightUnit::pounds << 1;
    QTest::newRow("at least 1 lb in kg") << 2.0 << 10 << 10 << WeightUnit::kilograms << 1;
}

void TestImportStore::proposedPounds()
{
    QFETCH(double, setPounds);
    QFETCH(int, setReps);
    QFETCH(int, targetReps);
    QFETCH(WeightUnit, unit);
    QFETCH(int, proposed);
    QCOMPARE(StartingWeights::proposedPounds(setPounds, setReps, targetReps, unit), proposed);
}

// The best set of the latest session, warm-ups and assisted sets left out,
// for exercises whose every catalogue row is still at 1.
void TestImportStore::proposalsFromTheLatestSessionsWorkingSets()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    addRun(store, 1);
    const QString older = QStringLiteral("2025-01-01 18:00:00");
    const auto bench = [&](const QString& kind, double weight, int reps, int position) {
        addSet(store, {.kind = kind, .weight = weight, .reps = reps, .position = position});
    };
    // Heavier than anything in the later session, but an older session must not count.
    addSet(store, {.sessionStart = older, .weight = 200, .reps = 5});
    // At 185 × 5 this would be the best set of the day if warm-ups counted.
    bench(QStringLiteral("warmup"), 185, 5, 1);
    bench(QStringLiteral("normal"), 150, 8, 2);
    // Best is judged by one-rep max, not by weight: 145 × 10 gives 193.3, while 150 × 8 gives 190.
    bench(QStringLiteral("failure"), 145, 10, 3);
    addSet(store, {.sourceName = QStringLiteral("Bicep Curl (Barbell)"), .exercise = QStringLiteral("Standing Curl"),
                   .weight = 40, .unit = QStringLiteral("kg")});
    addSet(store, {.sourceName = QStringLiteral("Dip (Assisted)"), .exercise = QStringLiteral("Machine Dips"),
                   .assisted = true, .weight = 50});
    addSet(store, {.sourceName = QStringLiteral("Leg Press"), .exercise = QStringLiteral("Machine Leg Press"), .weight = 300});
    addSet(store, {.sourceName = QStringLiteral("Leg Raise"), .exercise = QStringLiteral("Leg Raises"), .weight = 20});
    addSet(store, {.sourceName = QStringLiteral("Zercher Squat"), .exercise = std::nullopt, .weight = 200});
    // One row with a weight of its own is enough to leave the whole exercise out, although its
    // other rows are unchanged.
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 200 WHERE Description = 'Machine Leg Press' AND Option = 'B'"));

    const QList<StartingWeights::Proposal> proposals = StartingWeights::proposals(store, WeightUnit::pounds);
    QCOMPARE(proposals.size(), 2);
    const StartingWeights::Proposal& benchPress = proposals[0];
    QCOMPARE(benchPress.exercise, QStringLiteral("Flat Bench Press"));
    QCOMPARE(benchPress.sessionDay, QDate(2025, 2, 1));
    QCOMPARE(benchPress.setPounds, 145.0);
    QCOMPARE(benchPress.setReps, 10);
    // The catalogue holds it at 10 and 15 reps: the lighter weight, for 15.
    QCOMPARE(benchPress.catalogueReps, 15);
    // 193.3 / 1.5 is 128.9 lb for 15 reps, which goes down to 125.
    QCOMPARE(benchPress.proposedPounds, 125);
    const StartingWeights::Proposal& curl = proposals[1];
    QCOMPARE(curl.exercise, QStringLiteral("Standing Curl"));
    // 40 kg is 88.18 lb; comparing whole hundredths avoids an exact comparison of converted
    // doubles.
    QCOMPARE(qRound(curl.setPounds * 100), 8818);
    QCOMPARE(curl.proposedPounds, 75);
    // For 15 reps the curl comes to 78.4 lb, hence 75 above. In kilograms that is 35.6, which goes
    // down to 35 kg and is stored as 77 lb.
    QCOMPARE(StartingWeights::proposals(store, WeightUnit::kilograms)[1].proposedPounds, 77);
}

// Rows of the name still at 1 take the weight, today's sheet with them, as
// the first-day entry writes it; a row with a weight of its own keeps it.
void TestImportStore::acceptWritesOnlyRowsStillAtOne()
{
    Seams seams;
    FreshStore fresh;
    Tdm1& store = fresh.store();
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 95 WHERE Description = 'Flat Bench Press' AND Option = 'W'"));
    const int bodyBuildingRow =
        Fixture::value(store, QStringLiteral("SELECT ID FROM Workouts WHERE Description = 'Flat Bench Press' AND Option = 'B'")).toInt();
    // The sheet is dated by the seams' clock, so that it counts as today's when the weight is
    // accepted.
    const qint64 today = Fixture::addDay(store, seams.clock.today(), 1, 1);
    Fixture::addExercise(store, today, bodyBuildingRow, 1);

    // One pound over the limit of 250 is refused, and the next check shows that nothing was
    // written before the refusal.
    QVERIFY(appErrorOf([&] { StartingWeights::accept(store, QStringLiteral("Flat Bench Press"), 251); }));
    QCOMPARE(catalogueWeight(store, QStringLiteral("Flat Bench Press"), QStringLiteral("B")).toInt(), 1);
    StartingWeights::accept(store, QStringLiteral("Flat Bench Press"), 130);

    QCOMPARE(catalogueWeight(store, QStringLiteral("Flat Bench Press"), QStringLiteral("B")).toInt(), 130);
    QCOMPARE(catalogueWeight(store, QStringLiteral("Flat Bench Press"), QStringLiteral("W")).toInt(), 95);
    QCOMPARE(catalogueWeight(store, QStringLiteral("Flat Bench Press"), QStringLiteral("F")).toInt(), 130);
    QCOMPARE(catalogueWeight(store, QStringLiteral("Incline Bench Press"), QStringLiteral("B")).toInt(), 1);
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT Weight FROM WorkoutHistory WHERE WorkoutID = ?"), {today}).toInt(), 130);
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT LastChanged FROM Workouts WHERE ID = ?"), {bodyBuildingRow}).toString(),
             storeDate(seams.clock.today()));
}

void TestImportStore::runsListedAndRemovedOneAtATime()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    addRun(store, 1);
    addRun(store, 2, QStringLiteral("hevy"));
    addSet(store, {.runId = 1, .sessionStart = QStringLiteral("2025-01-03 08:00:00")});
    addSet(store, {.runId = 1, .sessionStart = QStringLiteral("2025-01-09 08:00:00")});
    addSet(store, {.runId = 2, .sessionStart = QStringLiteral("2025-03-01 08:00:00")});

    const QList<ImportRun::Run> before = ImportRun::runs(store);
    QCOMPARE(before.size(), 2);
    QCOMPARE(before[0].formatName, QStringLiteral("Strong"));
    QCOMPARE(before[0].fileName, QStringLiteral("export-1.csv"));
    QCOMPARE(before[0].importedAt, QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    QCOMPARE(before[0].sets, 2);
    QCOMPARE(before[0].firstDay, QDate(2025, 1, 3));
    QCOMPARE(before[0].lastDay, QDate(2025, 1, 9));

    ImportRun::remove(store, 1);
    const QList<ImportRun::Run> after = ImportRun::runs(store);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].runId, 2);
    QCOMPARE(after[0].sets, 1);
    // Removing a run takes its sets along: of the three sets only that of run 2 is left, and its
    // number does not change.
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM ImportedSets")).toInt(), 1);
    // A run already gone is an error, not a silent success, and the other run's set must survive
    // the attempt.
    QVERIFY(appErrorOf([&] { ImportRun::remove(store, 1); }));
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM ImportedSets")).toInt(), 1);
}

// Mapped names take their exercise, the rest none; the store as it was is
// backed up first; a second import of the file adds nothing and no run.
void TestImportStore::importAgainAddsNothing()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const QString path = written(fresh.folder(), QStringLiteral("hevy.csv"), hevyExport);
    const QByteArray planner = plannerDigest(store);

    const auto first = imported(store, path);
    QVERIFY(first);
    // Zercher Squat counts as added although it has no exercise.
    QCOMPARE(first->added, 4);
    QCOMPARE(first->alreadyThere, 0);
    QVERIFY(first->runId > 0);
    QCOMPARE(plannerDigest(store), planner);
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT COUNT(*) FROM ImportedSets WHERE Exercise = 'Flat Bench Press'")).toInt(), 2);
    QVERIFY(Fixture::value(store, QStringLiteral("SELECT Exercise FROM ImportedSets WHERE SourceName = 'Zercher Squat'")).isNull());
    const QSqlRecord working = *store.selectFirst(QStringLiteral("SELECT * FROM ImportedSets WHERE RPE IS NOT NULL"));
    // The weight stays in the file's own unit; nothing is converted to pounds on the way in.
    QCOMPARE(working.value(QStringLiteral("Weight")).toDouble(), 60.0);
    QCOMPARE(working.value(QStringLiteral("Unit")).toString(), QStringLiteral("kg"));
    QCOMPARE(working.value(QStringLiteral("RPE")).toDouble(), 8.5);
    QCOMPARE(working.value(QStringLiteral("SessionStart")).toString(), QStringLiteral("2025-12-22 08:00:00"));
    QCOMPARE(working.value(QStringLiteral("Format")).toString(), QStringLiteral("hevy"));
    QCOMPARE(ImportRun::runs(store).first().fileName, QStringLiteral("hevy.csv"));
    QCOMPARE(ImportRun::runs(store).first().formatName, QStringLiteral("Hevy"));

    const QString backup = QDir(fresh.folder()).filePath(QStringLiteral("myworkouts-before-import.mdb"));
    {
        // The backup is examined by putting it in place of another store's file. QFile::copy does
        // not overwrite, so that file is removed first, and reopen() then reads the copy. Finding
        // no sets in it shows that it was made before the import wrote any.
        FreshStore other;
        QVERIFY(QFile::remove(other.store().filePath()) && QFile::copy(backup, other.store().filePath()));
        other.store().reopen();
        QCOMPARE(count(other.store(), QStringLiteral("ImportedSets")), 0);
    }

    const auto again = imported(store, path);
    QVERIFY(again);
    QCOMPARE(again->added, 0);
    QCOMPARE(again->alreadyThere, 4);
    // A run number of 0 means that no run was recorded, which the count below confirms.
    QCOMPARE(again->runId, 0);
    QCOMPARE(count(store, QStringLiteral("ImportRuns")), 1);
    QCOMPARE(count(store, QStringLiteral("ImportedSets")), 4);
}

// The history reads the sessions as the import stores them.
void TestImportStore::importedSessionsShowInTheHistory()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    QVERIFY(imported(store, written(fresh.folder(), QStringLiteral("hevy.csv"), hevyExport)));
    const QList<WorkoutHistory::Day> sessions = ImportedSessions::read(store);
    QCOMPARE(sessions.size(), 2);
    QCOMPARE(sessions[0].date, QDate(2025, 12, 22));
    QCOMPARE(sessions[0].goal, QStringLiteral("Imported (Hevy)"));
    QCOMPARE(sessions[1].date, QDate(2025, 12, 24));
    const QList<WorkoutHistory::Exercise> exercises = ImportedSessions::exercisesOf(store, sessions[0], WeightUnit::kilograms);
    // The two bench sets form one exercise, and the unmapped squat is shown as well.
    QCOMPARE(exercises.size(), 2);
    QCOMPARE(exercises[0].description, QStringLiteral("Flat Bench Press"));
}

void TestImportStore::identicalSetsWithoutNumbersBothKept()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const QString path = written(fresh.folder(), QStringLiteral("fitnotes.csv"), fitNotesExport);
    // Telling sets apart by content alone would add only 2 here, as the first two rows are equal.
    // Ignoring what is stored would double them on the second import.
    QCOMPARE(imported(store, path)->added, 3);
    QCOMPARE(imported(store, path)->alreadyThere, 3);
    QCOMPARE(count(store, QStringLiteral("ImportedSets")), 3);
}

void TestImportStore::cancelledOrFailedLeavesTheStoreAsItWas_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cancelAfter");  // rows read; -1: never
    QTest::newRow("cancelled") << hevyExport << 2;
    // The quote opened on the last row is never closed, so the error comes only after four good
    // rows have been read, and none of them may stay.
    QTest::newRow("broken quoting on the last row") << hevyExport + R"csv("Pull","24 Dec 2025, 08:00,"x)csv" "\n" << -1;
}

void TestImportStore::cancelledOrFailedLeavesTheStoreAsItWas()
{
    QFETCH(QByteArray, text);
    QFETCH(int, cancelAfter);
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const QString path = written(fresh.folder(), QStringLiteral("hevy.csv"), text);
    // Hashing the whole file is stricter than counting rows: any byte changed in the store would
    // show.
    const QByteArray before = fileHash(store.filePath());

    int rows = 0;
    // Counts its own calls: with 2 the second call returns false, and with -1 the count never
    // matches.
    const auto keepGoing = [&](qint64) { return ++rows != cancelAfter; };
    const std::optional<QString> error = appErrorOf([&] { QVERIFY(!imported(store, path, keepGoing)); });
    // Cancelling is no error: it gives an empty result, while broken quoting has to raise one.
    QCOMPARE(bool(error), cancelAfter < 0);
    QCOMPARE(fileHash(store.filePath()), before);
    QCOMPARE(count(store, QStringLiteral("ImportedSets")), 0);
}

void TestImportStore::failedBackupImportsNothing()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const QString path = written(fresh.folder(), QStringLiteral("hevy.csv"), hevyExport);
    // A folder with the backup's name stands where the file should go, so the backup cannot be
    // written.
    QVERIFY(QDir(fresh.folder()).mkdir(QStringLiteral("myworkouts-before-import.mdb")));
    QVERIFY(appErrorOf([&] { imported(store, path); }));
    QCOMPARE(count(store, QStringLiteral("ImportRuns")), 0);
    QCOMPARE(count(store, QStringLiteral("ImportedSets")), 0);
}

// Each day of the export is a day of the store already; another store
// takes the days it does not have.
void TestImportStore::ownExportIntoItsOwnStoreAddsNothing()
{
    FreshStore fresh;
    Tdm1& store = fresh.store();
    // Day 0 is 2 November 2026. Steps of five give each day its own catalogue rows: 1 and 2, then
    // 6 and 7, then 11 and 12.
    const auto addDay = [](Tdm1& into, int day) {
        const qint64 id = Fixture::addDay(into, QDate(2026, 11, 2 + day), 1, 1 + day);
        Fixture::addExercise(into, id, 1 + 5 * day, 100 + day);
        Fixture::addExercise(into, id, 2 + 5 * day, 50);
    };
    for (int day = 0; day < 3; ++day)
        addDay(store, day);
    const QString path = QDir(fresh.folder()).filePath(QStringLiteral("workouts.csv"));
    StoreExport::writeWorkouts(store, path);

    const auto result = imported(store, path);
    QVERIFY(result);
    QCOMPARE(result->added, 0);
    // Despite its name this counts sets, not days: three days with two exercises each make 6.
    QCOMPARE(result->daysInStore, 6);
    QCOMPARE(count(store, QStringLiteral("ImportRuns")), 0);
    QCOMPARE(count(store, QStringLiteral("ImportedSets")), 0);

    FreshStore other;
    // The other store has only 3 November, so the two sets of that day are skipped and the four of
    // the other days are added.
    addDay(other.store(), 1);
    const auto intoOther = imported(other.store(), path);
    QCOMPARE(intoOther->added, 4);
    QCOMPARE(intoOther->daysInStore, 2);
    // Session starts hold a date and a time, hence the pattern; no imported set may fall on the
    // day this store already has.
    QCOMPARE(Fixture::value(other.store(), QStringLiteral("SELECT COUNT(*) FROM ImportedSets WHERE SessionStart LIKE '2026-11-03 %'"))
                 .toInt(),
             0);
}

// Runs the tests without a GUI application. The moc file has to be included below because the
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestImportStore)
#include "tst_importstore.moc"
