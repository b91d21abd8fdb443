#include "CrashSteps.h"

#include "AppError.h"
#include "BodyWeight.h"
#include "CustomWorkout.h"
#include "ExerciseChanges.h"
#include "Generation.h"
#include "GoalChoice.h"
#include "ImportRun.h"
#include "IniFile.h"
#include "IntensityLevels.h"
#include "MealDiary.h"
#include "UserFoods.h"
#include "PassOffer.h"
#include "WholeFile.h"
#include "WorkoutFile.h"
#include "Progression.h"
#include "RandomSource.h"
#include "Review.h"
#include "StoreExport.h"
#include "StoreFiles.h"
#include "WorkoutHistory.h"
#include "data1.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

const QDate firstDay(2026, 3, 1);
// Indexes 0 to 3, that is 1 to 4 March 2026. fileStepsOfDay handles index 3 as the last day
// through its default case, so a change here needs a change there.
constexpr int dayCount = 4;

// The tables the actions write, each in a fixed order (the table is the
// query's fourth word).
const QStringList dumpQueries = {
    QStringLiteral("SELECT * FROM MyWorkOuts ORDER BY ID"),
    QStringLiteral("SELECT * FROM WorkoutHistory ORDER BY HistoryID"),
    QStringLiteral("SELECT * FROM Workouts ORDER BY ID"),
    QStringLiteral("SELECT * FROM Totals ORDER BY WorkOutID"),
    QStringLiteral("SELECT * FROM NOtes ORDER BY NoteID"),
    QStringLiteral("SELECT * FROM CalCounter ORDER BY ItemID"),
    QStringLiteral("SELECT * FROM UserFoods ORDER BY FoodID"),
    QStringLiteral("SELECT * FROM BodyWeight ORDER BY WeighDate"),
    // An import run is stamped with the wall clock's time, which no two runs share.
    QStringLiteral("SELECT RunID,Format,FileName FROM ImportRuns ORDER BY RunID"),
    QStringLiteral("SELECT * FROM ImportedSets ORDER BY SetID"),
    QStringLiteral("SELECT * FROM ExerciseMappings ORDER BY SourceName"),
};

// The files beside the store that actions write; a missing one digests as
// absent. The user's own files (a backup, the exports) are written there too.
const QString backupFile = QStringLiteral("backup.mdb");
const QString workoutsFile = QStringLiteral("workouts.csv");
const QString foodDiaryFile = QStringLiteral("food-diary.csv");
const QString trackerExportFile = QStringLiteral("hevy-workouts.csv");
const QStringList sideFiles = {QStringLiteral("regkey1.ini"), QStringLiteral("kelvaprime_impost.gif"),
                               QStringLiteral("options.ini"), workoutsFile, foodDiaryFile, trackerExportFile};

// Names the store a restore replaces keeps beside it.
const QDateTime restoreMoment(QDate(2026, 3, 4), QTime(20, 15));

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// One digest per table of dumpQueries; nullopt when a query fails.
std::optional<QList<QByteArray>> tableDigests(const QSqlDatabase& db)
{
    // Gives either one digest for each query or none at all: a failing query drops those already
    // made, so callers never see a list that is too short.
    QList<QByteArray> parts;
    for (const QString& sql : dumpQueries) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            return std::nullopt;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        while (query.next()) {
            // A separator follows each value and another ends the row, so "ab", "c" and "a", "bc"
            // digest differently. NULL and empty text give the same bytes.
            for (int column = 0; column < query.record().count(); ++column)
                hash.addData(query.value(column).toString().toUtf8() + '\x1f');
            hash.addData("\x1e");
        }
        parts << hash.result().toHex();
    }
    return parts;
}

// A backup is compared by what it holds, not by its bytes.
QByteArray backupDigest(const QString& path)
{
    if (!QFile::exists(path))
        return "(absent)";
    // Stays in place when the file exists but cannot be opened or queried, so a broken backup
    // differs both from a missing one and from any readable one.
    QByteArray result = "(unreadable)";
    const QString connection = QStringLiteral("crash-steps-backup");
    {
        // The inner block ends the life of the connection object before removeDatabase is called,
        // which Qt requires. Opening read-only keeps the check from altering the file it judges.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            // Each part is 64 hexadecimal characters, so six of them join without separators and
            // stay unambiguous.
            if (const auto parts = tableDigests(db))
                result = digest(parts->join());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

void review(Tdm1& store, QDate today, bool done)
{
    // With no day to review nothing is written, and CrashRun::prepare would then stop at this step
    // as one that changed nothing.
    const auto day = Review::findDayToReview(store, today);
    if (!day)
        return;
    if (done)
        Review::answerDone(store, *day, today);
    else
        Review::answerNotDone(store, *day, today);
}

void storeFirstExercise(Tdm1& store, QDate today, int reps, int weight)
{
    // Both results are used unchecked, so today's day must exist and have an exercise: the "new
    // day" step has to come before. The row with the lowest HistoryID is the one changed.
    const auto day = store.selectFirst(QStringLiteral("SELECT ID FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)});
    const auto row = store.selectFirst(QStringLiteral("SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"),
                                       {day->value(0)});
    ExerciseChanges::storeExercise(store, row->value(0).toInt(), reps, weight, day->value(0).toInt(), today);
}

qint64 todaysDay(const Tdm1& store, QDate today)
{
    return store.selectValue(QStringLiteral("SELECT ID FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)}).toLongLong();
}

void writeNote(Tdm1& store, QDate today, const QString& text)
{
    const qint64 day = todaysDay(store, today);
    // The stored note is read first and only its text replaced, so the second call of the day
    // hands saveNote the note that the first one left.
    WorkoutHistory::Note note = WorkoutHistory::readNote(store, day);
    note.text = text;
    WorkoutHistory::saveNote(store, day, note);
}

// Swaps today's first exercise for its substitute, as the exercise view does.
void substituteFirstExercise(Tdm1& store, QDate today)
{
    const qint64 day = todaysDay(store, today);
    // The IDs of all today's exercises, as text in stored order; the first is the one to replace,
    // so the day must not be empty. A refused substitution throws, as the step would otherwise
    // pass for done.
    QStringList sheet;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {day}))
        sheet << row.value(0).toString();
    const auto replaced = ExerciseChanges::readExercise(store, sheet.first().toInt());
    if (!ExerciseChanges::substituteExercise(store, replaced, sheet, int(day)))
        throw AppError(QStringLiteral("no substitute for %1").arg(replaced.description));
}

// The next intensity level for today's goal, as the Intensity menu sets it.
void nextIntensity(Tdm1& store, QDate today)
{
    const int goal = IntensityLevels::todayGoalType(store, today);
    // Goes round the three levels: 1 to 2, 2 to 3, 3 to 1, so the new level differs from the old.
    IntensityLevels::SetIntensityLevel(store, goal, IntensityLevels::shownLevel(store, goal) % 3 + 1);
}

// A diary day of 2 + index foods over the four meals.
void saveDiary(Tdm1& store, QDate today, int index)
{
    DayMeals meals;
    // The first day saves two foods, in meals 0 and 1. The fourth saves five, and the last of them
    // wraps round to meal 0 with an amount of 104.5. The growing number keeps the days' diaries
    // apart.
    for (int food = 0; food < 2 + index; ++food)
        meals.append(food % 4, MealEntry::make(QStringLiteral("Butter, salted"), 100.5 + food, QStringLiteral("01001")));
    MealDiary::save(store, today, meals);
}

// One change a day to the user's own foods: the first day adds one, the
// second changes it, the third hides it, the fourth adds another.
void ownFood(Tdm1& store, int index)
{
    const UserFoods::Entered food{QStringLiteral("Rye bread %1").arg(index), {"259", "8.5", "3.3", "48", "5.8", "3.9"},
                                  QStringLiteral("1 slice"), QStringLiteral("32")};
    if (index == 1)
        UserFoods::change(store, -1, {food.name, {"250", "9", "3", "47", "6", "4"}, {}, {}});
    else if (index == 2)
        UserFoods::hide(store, -1);
    else
        UserFoods::add(store, food);
}

IniFile regkey(const QString& folder)
{
    return IniFile(QDir(folder).filePath(QStringLiteral("regkey1.ini")));
}

// The sign-up reply of a gym the reference service knows.
const SignUpReply offer{QStringLiteral("OK"), QStringLiteral("A12"), QStringLiteral("River Park")};

QString passPicture(const QString& folder)
{
    return QDir(folder).filePath(PassOffer::passPictureFile);
}

void takePassOffer(const QString& folder)
{
    const QString failure = PassOffer::takeOffer(regkey(folder), PassOffer::readSettings(regkey(folder)), offer, passPicture(folder));
    // takeOffer reports failure as text, empty on success; it is turned into an exception so that
    // a failed step cannot pass for a completed one.
    if (!failure.isEmpty())
        throw AppError(failure);
}

QString inFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// Another tracker's export of a week before the first day, as the user saves
// it beside the store: a session of three bench sets on each of `sessions` days.
void saveTrackerExport(const QString& folder, int sessions)
{
    QByteArray text = R"csv("title","start_time","end_time","description","exercise_title","superset_id","exercise_notes",)csv"
                      R"csv("set_index","set_type","weight_kg","reps","distance_km","duration_seconds","rpe")csv" "\n";
    for (int day = 1; day <= sessions; ++day) {
        for (int set = 0; set < 3; ++set) {
            text += QStringLiteral(R"csv("Push","%1 Feb 2026, 18:00","%1 Feb 2026, 19:00","","Bench Press (Barbell)",,"",%2,"%3",%4,8,,,)csv")
                        .arg(20 + day)
                        .arg(set)
                        .arg(set == 0 ? QStringLiteral("warmup") : QStringLiteral("normal"))
                        .arg(40 + 10 * set)
                        .toUtf8() + "\n";
        }
    }
    WholeFile file(inFolder(folder, trackerExportFile));
    file.write(text);
    file.commit();
}

void importTrackerExport(Tdm1& store, const QString& folder)
{
    WorkoutFile file(inFolder(folder, trackerExportFile));
    ImportRun::importFile(store, file, {{QStringLiteral("Bench Press (Barbell)"), QStringLiteral("Flat Bench Press")}},
                          [](qint64) { return true; });
}

// Another tracker's exports, each saved and imported: on the second day one
// of two sessions, on the third one of three (the first two already there),
// and on the last the first import taken out again.
QList<CrashSteps::Step> importStepsOfDay(int index, const std::function<QString(const char*)>& named)
{
    using CrashSteps::Step;
    const Step imported{named("workouts imported"), importTrackerExport};
    switch (index) {
    case 1: return {{named("another tracker's export saved"), [](Tdm1&, const QString& folder) { saveTrackerExport(folder, 2); }},
                    imported};
    case 2: return {{named("a longer export saved over it"), [](Tdm1&, const QString& folder) { saveTrackerExport(folder, 3); }},
                    imported};
    case 3: return {{named("an import removed"), [](Tdm1& store, const QString&) {
                         ImportRun::remove(store, ImportRun::runs(store).first().runId);
                     }}};
    default: return {};
    }
}

// The user's files, as the File menu writes them: exports on the first and
// the last day (over the first ones), a backup on the second day and one
// over it on the third, and on the last day the option switched on and off
// again and, last of all, the backup restored.
QList<CrashSteps::Step> fileStepsOfDay(int index, QDate today, const std::function<QString(const char*)>& named)
{
    using CrashSteps::Step;
    const Step workoutsExport{named("workouts export"), [](Tdm1& store, const QString& folder) {
                                  StoreExport::writeWorkouts(store, inFolder(folder, workoutsFile));
                              }};
    const Step foodDiaryExport{named("food diary export"), [](Tdm1& store, const QString& folder) {
                                   StoreExport::writeFoodDiary(store, inFolder(folder, foodDiaryFile));
                               }};
    const Step backup{named("backup"), [](Tdm1& store, const QString& folder) { StoreFiles::backUp(store, inFolder(folder, backupFile)); }};
    // The returned step runs long after this function has ended, so the inner lambda copies the
    // date and the switch position. The outer one may use references because it is called only
    // here.
    const auto raiseSwitch = [&](const char* name, bool isOn) {
        return Step{named(name), [=](Tdm1& store, const QString&) { Progression::switchOption(store, today, isOn); }};
    };
    switch (index) {
    case 0: return {workoutsExport, foodDiaryExport};
    case 1: return {backup};
    // Reuses the second day's function under another name. It writes to the same path, so this
    // step covers replacing an existing backup.
    case 2: return {{named("backup over the older one"), backup.run}};
    default:
        // The order matters: both exports run while the switch is on, and the restore brings back
        // the third day's backup, so a fourth-day step placed after it would no longer find its
        // day.
        return {raiseSwitch("raise switch on", true), {named("workouts export over the older one"), workoutsExport.run},
                {named("food diary export over the older one"), foodDiaryExport.run}, raiseSwitch("raise switch off", false),
                {named("restore"), [](Tdm1& store, const QString& folder) {
                     StoreFiles::restore(store, inFolder(folder, backupFile), restoreMoment);
                 }}};
    }
}

QList<CrashSteps::Step> stepsOfDay(int index)
{
    const QDate today = firstDay.addDays(index);
    const int goal = 1 + index % 3;
    const auto named = [index](const char* name) { return QStringLiteral("day %1: %2").arg(index + 1).arg(QLatin1String(name)); };
    QList<CrashSteps::Step> steps{
        {named("new day"), [=](Tdm1& store, const QString&) { GoalChoice::startNewDay(store, today, goal); }},
    };
    // The first day has no yesterday to review.
    if (index > 0)
        steps.append({named("review"), [=](Tdm1& store, const QString&) { review(store, today, index % 2 == 0); }});
    steps.append({
        {named("redraw"), [=](Tdm1& store, const QString&) {
             SeededRandomSource random(index);
             Generation::changeExercises(store, today, random);
         }},
        {named("exercise Ok"), [=](Tdm1& store, const QString&) { storeFirstExercise(store, today, 10 + index, 20 + 5 * index); }},
        {named("goal change"), [=](Tdm1& store, const QString&) {
             SeededRandomSource random(100 + index);
             Generation::changeGoal(store, today, random, [](int old) { return std::optional<int>(1 + old % 3); });
         }},
        {named("note"), [=](Tdm1& store, const QString&) { writeNote(store, today, QStringLiteral("Felt strong on day %1").arg(index)); }},
        {named("note edited"), [=](Tdm1& store, const QString&) { writeNote(store, today, QStringLiteral("Knee ached, went lighter")); }},
        {named("substitution"), [=](Tdm1& store, const QString&) { substituteFirstExercise(store, today); }},
        {named("intensity changed"), [=](Tdm1& store, const QString&) { nextIntensity(store, today); }},
        {named("diary save"), [=](Tdm1& store, const QString&) { saveDiary(store, today, index); }},
        {named("own food"), [=](Tdm1& store, const QString&) { ownFood(store, index); }},
        {named("body weight saved"), [=](Tdm1& store, const QString&) { BodyWeight::save(store, {today, 180.5 - index, 70}); }},
        {named("sign-up closed"), [=](Tdm1&, const QString& folder) { PassOffer::countClosing(regkey(folder)); }},
    });
    if (index % 2 == 1) {
        steps.append({named("custom save"), [=](Tdm1& store, const QString&) {
                          CustomWorkout::save(store, today, CustomWorkout::exerciseNames(store).mid(3 * index, 5));
                      }});
    }
    // Taking the offer writes two files, the whole picture first, then the
    // offer's state: a crash between them leaves the picture and an offer
    // still open. So the state after the download alone is a whole state too.
    if (index == 0) {
        steps.append({
            {named("pass picture download"), [=](Tdm1&, const QString& folder) {
                 PassOffer::downloadPassPicture(PassOffer::readSettings(regkey(folder)), offer, passPicture(folder));
             }},
            {named("offer taken"), [=](Tdm1&, const QString& folder) { takePassOffer(folder); }},
        });
    }
    return steps + importStepsOfDay(index, named) + fileStepsOfDay(index, today, named);
}

}

QList<CrashSteps::Step> CrashSteps::steps()
{
    QList<Step> all;
    for (int day = 0; day < dayCount; ++day)
        all << stepsOfDay(day);
    return all;
}

QList<QByteArray> CrashSteps::stateParts(const Tdm1& store, const QString& folder)
{
    // A failed query still yields one placeholder for each table. The list must keep its length of
    // 12 parts, six tables, five files and the backup, because states are compared by position.
    QList<QByteArray> parts = tableDigests(store.dbConn()).value_or(QList<QByteArray>(dumpQueries.size(), "(unreadable)"));
    for (const QString& name : sideFiles) {
        QFile file(inFolder(folder, name));
        // A file that exists but cannot be opened counts as absent too.
        parts << digest(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)"));
    }
    parts << backupDigest(inFolder(folder, backupFile));
    return parts;
}

QStringList CrashSteps::partNames()
{
    QStringList names;
    // Split at spaces, "SELECT * FROM MyWorkOuts ORDER BY ID" has the table name as field 3,
    // counted from 0. A query added to dumpQueries must keep that form.
    for (const QString& sql : dumpQueries)
        names << sql.section(QLatin1Char(' '), 3, 3);
    return names + sideFiles + QStringList{backupFile};
}

QDate CrashSteps::restartDay()
{
    // 4 March 2026, the date of the last steps. CrashRun::inspect aligns the marks as of this day.
    return firstDay.addDays(dayCount - 1);
}

void CrashSteps::prepareTemplate(Tdm1& store)
{
    store.execute(QStringLiteral("UPDATE Workouts SET Total2 = 10 + ID % 3, LastUsed = ? WHERE ID % 7 = 0"),
                  {storeDate(firstDay.addDays(-4))});
}
