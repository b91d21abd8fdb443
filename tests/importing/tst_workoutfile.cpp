// Other trackers' exports and this program's own, read as sets.
#include "AppErrorOf.h"
#include "Clock.h"
#include "ImportPreview.h"
#include "StoreExport.h"
#include "StoreRow.h"
#include "TestSupport.h"
#include "WorkoutFile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {

// The day the tests take as now. The strings below lean on it: a row of 2026-12-21 must count as
// in the future, while the program's own rows up to 2026-12-03 must be accepted.
const QDate today(2026, 12, 20);

// A missing value becomes a dash, so "x-" (no reps) and "x0" (reps given as 0) stay apart in the
// expected lines. Ten significant digits show 4988.9664 in full, where the usual six would round
// it to 4988.97.
QString optionalText(const auto& value)
{
    return value ? QString::number(*value, 'g', 10) : QStringLiteral("-");
}

QString kindName(SetKind kind)
{
    // There is no default branch, so a compiler that checks switches over enums can point here
    // when SetKind gains a value.
    switch (kind) {
    case SetKind::normal:
        return QStringLiteral("normal");
    case SetKind::warmup:
        return QStringLiteral("warmup");
    case SetKind::failure:
        return QStringLiteral("failure");
    case SetKind::drop:
        return QStringLiteral("drop");
    }
    // Only a value outside the four kinds gets here. It leaves the kind blank, so the line no
    // longer matches what a test expects.
    return {};
}

// One set on one line: session start, name, seconds and notes | position,
// exercise, set number and kind | weight, reps, RPE | metres, seconds, notes.
QString described(const ImportedSet& set)
{
    // Empty texts still leave their separating blanks, and the expected lines must carry them:
    // without session notes the first part ends in two blanks before the bar, and without set
    // notes the line ends in "s ". The unit is written only beside a weight, so a set without one
    // shows a bare dash.
    return QStringList{
        set.sessionStart.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + ' ' + set.sessionName + ' ' +
            optionalText(set.sessionSeconds) + ' ' + set.sessionNotes,
        QString::number(set.position) + ' ' + set.sourceName + " #" + optionalText(set.setNumber) + ' ' +
            kindName(set.kind) + (set.assisted ? " assisted" : ""),
        (set.weight ? optionalText(set.weight) + ' ' + WeightUnits::unitName(set.unit) : QStringLiteral("-")) + " x" +
            optionalText(set.reps) + " rpe " + optionalText(set.rpe),
        optionalText(set.meters) + " m " + optionalText(set.seconds) + " s " + set.notes,
    }.join(QStringLiteral(" | "));
}

// "kg", "lbs", "per row" or "asked": what the file says of its unit.
QString unitOf(const WorkoutFile& file)
{
    // Asked first, because a file with a unit in each row has no single unit to name.
    if (file.unitsPerRow())
        return QStringLiteral("per row");
    // With no unit in the header either, the caller has to supply one through assumeUnit().
    return file.headerUnit() ? WeightUnits::unitName(*file.headerUnit()) : QStringLiteral("asked");
}

// Reads the file to its end, which is why it takes it by reference: next() moves the reader on.
// Afterwards nothing is left to read, and skipped() and bytesRead() stand at their final values.
QStringList setsOf(WorkoutFile& file)
{
    QStringList sets;
    while (const std::optional<ImportedSet> set = file.next())
        sets << described(*set);
    return sets;
}

// Owns a temporary directory that is deleted with the object. Declare it before the WorkoutFile
// that reads from it: locals are destroyed in reverse order, so the reader goes first and its file
// outlives it.
class Fixtures {
public:
    QString file(const QByteArray& bytes, const QString& name = QStringLiteral("export.csv"))
    {
        // The same name gives the same path, so a second call with the default name writes where
        // the first did. Finish reading the first file before making another.
        const QString path = m_dir.filePath(name);
        writeFileBytes(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// Twelve columns, none of which names a unit for Weight or Distance. This is the header for which
// unitOf() answers "asked".
const QByteArray strongComma =
    "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE\n";
// Thirteen columns, the number quoted in the messages about too few and too many fields. The unit
// stands in the Weight heading, so the rows carry bare numbers.
const QByteArray strongSemicolon =
    "Workout #;Date;Workout Name;Duration (sec);Exercise Name;Set Order;Weight (kg);Reps;RPE;Distance (meters);Seconds;Notes;Workout Notes\n";
// The units are part of the column names, weight_kg and distance_km. The variant in pounds has
// weight_lbs and distance_miles instead.
const QByteArray hevyKilograms =
    "\"title\",\"start_time\",\"end_time\",\"description\",\"exercise_title\",\"superset_id\",\"exercise_notes\","
    "\"set_index\",\"set_type\",\"weight_kg\",\"reps\",\"distance_km\",\"duration_seconds\",\"rpe\"\n";
// Weight and distance each have a unit column of their own, so two rows of one file may differ in
// unit.
const QByteArray fitNotes = "Date,Exercise,Category,Weight,Weight Unit,Reps,Distance,Distance Unit,Time,Comment\n";

// Built from fitNotes while the program starts, so it must stay below it: objects in one source
// file are initialised in the order they are defined. Two tests share these rows, and the preview
// test counts on them holding five sets, two days, three exercises and both weight units.
const QByteArray fitNotesMixed = fitNotes +
    "2024-05-01,Flat Barbell Bench Press,Chest,100.0,kgs,5,,,,\n"
    "2024-05-01,Flat Barbell Bench Press,Chest,100.0,kg,5,,,,Same again\n"
    "2024-05-01,Flat Barbell Bench Press,Chest,225.0,lbs,3,,,,\n"
    "2024-05-01,Treadmill,Cardio,,,,2.0,km,0:15:00,\n"
    "2024-05-02,Pull Up,Back,0,kgs,10,,,,\n";

}

class TestWorkoutFile : public QObject {
    Q_OBJECT

    FixedClock m_clock{today};

private slots:
    // Qt Test runs this once before the first test, so every WorkoutFile made below judges dates
    // against the fixed day.
    void initTestCase() { Clock::install(&m_clock); }
    // Takes the clock out again while m_clock still exists, as it is a member of this object and
    // goes when the object does.
    void cleanupTestCase() { Clock::install(nullptr); }

    // Each row holds a complete file, then the format name, the unit as unitOf() words it, and one
    // described() line for each set. The test also demands that nothing was skipped, so a row that
    // yields no set here must be one the reader passes over without counting it.
    void readsEachLayout_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("sets");

        // "1h 5m" is 3600 + 300 = 3900 seconds. The Rest Timer and Note rows give no set and take
        // no position, so the sets run 1, 2, 3. A backslash and n written out in a note become a
        // line break. The distance 5 becomes 5000 m because the test answers kilograms, which
        // brings kilometres with it. Workout notes stay with the row that holds them.
        QTest::newRow("Strong comma: W, Rest Timer, \\n in notes, 1h 5m, km with kg")
            << strongComma +
                   "2025-07-23 19:16:49,Push,1h 5m,Bench Press (Barbell),W,60,10,,0,,Slept well\\nfelt strong,\n"
                   "2025-07-23 19:16:49,Push,1h 5m,Rest Timer,,,,,90,,,\n"
                   "2025-07-23 19:16:49,Push,1h 5m,Bench Press (Barbell),1,102.5,5,,0,\"Paused\\nreps, slow\",,8.5\n"
                   "2025-07-23 19:16:49,Push,1h 5m,Note,,,,,,Hot gym,,\n"
                   "2025-07-23 19:16:49,Push,1h 5m,Running,1,0,0,5,1500,,,\n"
            << "Strong" << "asked"
            << QStringList{
                   "2025-07-23 19:16:49 Push 3900 Slept well\nfelt strong | 1 Bench Press (Barbell) #- warmup | 60 kg x10 rpe - | - m 0 s ",
                   "2025-07-23 19:16:49 Push 3900  | 2 Bench Press (Barbell) #1 normal | 102.5 kg x5 rpe 8.5 | - m 0 s Paused\nreps, slow",
                   "2025-07-23 19:16:49 Push 3900  | 3 Running #1 normal | 0 kg x0 rpe - | 5000 m 1500 s ",
               };
        // The first time has a narrow no-break space before PM, the second a plain space and small
        // letters. 7:16:49 PM is 19:16:49, and 12:05:00 am is five past midnight, 00:05:00. D and
        // F stand where a set number would, so the number is a dash. The second row starts another
        // session, so its position is 1 again.
        QTest::newRow("Strong comma: 12-hour times, D and F")
            << strongComma +
                   "2025-07-23 7:16:49\u202FPM,Legs,29m,Squat (Barbell),D,100,8,,,,,\n"
                   "2025-07-24 12:05:00 am,Legs,29m,Squat (Barbell),F,100,3,,,,,\n"
            << "Strong" << "asked"
            << QStringList{
                   "2025-07-23 19:16:49 Legs 1740  | 1 Squat (Barbell) #- drop | 100 kg x8 rpe - | - m - s ",
                   "2025-07-24 00:05:00 Legs 1740  | 1 Squat (Barbell) #- failure | 100 kg x3 rpe - | - m - s ",
               };
        // With semicolons between fields a comma can be the decimal mark: "102,5" reads as 102.5
        // and "8,5" as 8.5. The rowing set keeps its written number 2 although it is the first of
        // its exercise, while the position counts through the whole session.
        QTest::newRow("Strong semicolon kg: decimal commas, metres")
            << strongSemicolon +
                   "1;2025-07-23 19:16:49;Push;3900;Bench Press (Barbell);1;102,5;5;8,5;;;;\n"
                   "1;2025-07-23 19:16:49;Push;3900;Rowing (Machine);2;;;;2000;480;;\n"
            << "Strong" << "kg"
            << QStringList{
                   "2025-07-23 19:16:49 Push 3900  | 1 Bench Press (Barbell) #1 normal | 102.5 kg x5 rpe 8.5 | - m - s ",
                   "2025-07-23 19:16:49 Push 3900  | 2 Rowing (Machine) #2 normal | - x- rpe - | 2000 m 480 s ",
               };
        // The Notes column may be absent. The last field must then still be found by its heading
        // and land in the session notes, not in the notes of the set.
        QTest::newRow("Strong semicolon lbs without Notes")
            << QByteArray("Workout #;Date;Workout Name;Duration (sec);Exercise Name;Set Order;Weight (lbs);Reps;RPE;"
                          "Distance (meters);Seconds;Workout Notes\n"
                          "2;2025-07-25 08:00:00;Pull;1800;Deadlift (Barbell);1;315;3;;;;Grip gave out\n")
            << "Strong" << "lbs"
            << QStringList{"2025-07-25 08:00:00 Pull 1800 Grip gave out | 1 Deadlift (Barbell) #1 normal | 315 lbs x3 rpe - | - m - s "};
        // Columns are found by name, not by place: the duration comes last here, and "45m" gives
        // 2700 seconds. Each row applies its own units, so 100 kg and 225 lbs stand side by side
        // and 10 km becomes 10000 m.
        QTest::newRow("Strong older semicolon: unit per row")
            << QByteArray("Date;Workout Name;Exercise Name;Set Order;Weight;Weight Unit;Reps;RPE;Distance;Distance Unit;"
                          "Seconds;Notes;Workout Notes;Workout Duration\n"
                          "2019-03-01 18:00:00;A;Squat;1;100;kg;5;;;;;;;45m\n"
                          "2019-03-01 18:00:00;A;Squat;2;225;lbs;5;;;;;;;45m\n"
                          "2019-03-01 18:00:00;A;Cycling;1;;;;;10;km;1200;;;45m\n")
            << "Strong" << "per row"
            << QStringList{
                   "2019-03-01 18:00:00 A 2700  | 1 Squat #1 normal | 100 kg x5 rpe - | - m - s ",
                   "2019-03-01 18:00:00 A 2700  | 2 Squat #2 normal | 225 lbs x5 rpe - | - m - s ",
                   "2019-03-01 18:00:00 A 2700  | 3 Cycling #1 normal | - x- rpe - | 10000 m 1200 s ",
               };
        // A set index of 0 is shown as set 1. The last bench press has index 2 and so number 3,
        // yet position 4, as the pull-up came between. 08:00 to 09:05 is 65 minutes, or 3900
        // seconds. Only the exercise with Assisted in its name is expected as assisted.
        QTest::newRow("Hevy kg: set index from 0, kinds, assisted, end time")
            << hevyKilograms +
                   "\"Morning\",\"22 Dec 2025, 08:00\",\"22 Dec 2025, 09:05\",\"Good one\",\"Bench Press (Barbell)\",\"\",\"Elbows in\",\"0\",\"warmup\",\"40\",\"12\",\"\",\"\",\"\"\n"
                   "\"Morning\",\"22 Dec 2025, 08:00\",\"22 Dec 2025, 09:05\",\"Good one\",\"Bench Press (Barbell)\",\"\",\"Elbows in\",\"1\",\"normal\",\"80\",\"8\",\"\",\"\",\"8.5\"\n"
                   "\"Morning\",\"22 Dec 2025, 08:00\",\"22 Dec 2025, 09:05\",\"Good one\",\"Assisted Pull Up\",\"\",\"\",\"0\",\"failure\",\"20\",\"6\",\"\",\"\",\"\"\n"
                   "\"Morning\",\"22 Dec 2025, 08:00\",\"22 Dec 2025, 09:05\",\"Good one\",\"Bench Press (Barbell)\",\"\",\"\",\"2\",\"dropset\",\"60\",\"10\",\"\",\"\",\"\"\n"
            << "Hevy" << "kg"
            << QStringList{
                   "2025-12-22 08:00:00 Morning 3900 Good one | 1 Bench Press (Barbell) #1 warmup | 40 kg x12 rpe - | - m - s Elbows in",
                   "2025-12-22 08:00:00 Morning 3900 Good one | 2 Bench Press (Barbell) #2 normal | 80 kg x8 rpe 8.5 | - m - s Elbows in",
                   "2025-12-22 08:00:00 Morning 3900 Good one | 3 Assisted Pull Up #1 failure assisted | 20 kg x6 rpe - | - m - s ",
                   "2025-12-22 08:00:00 Morning 3900 Good one | 4 Bench Press (Barbell) #3 drop | 60 kg x10 rpe - | - m - s ",
               };
        // 3.1 miles times 1609.344 is 4988.9664 m. Without an end time the length of the session
        // is unknown and shows as a dash, not as 0.
        QTest::newRow("Hevy lbs: miles")
            << QByteArray("title,start_time,end_time,description,exercise_title,superset_id,exercise_notes,set_index,set_type,"
                          "weight_lbs,reps,distance_miles,duration_seconds,rpe\n"
                          "Run,\"1 Jan 2026, 18:30\",,,Running,,,0,normal,,,3.1,1500,\n")
            << "Hevy" << "lbs"
            << QStringList{"2026-01-01 18:30:00 Run -  | 1 Running #1 normal | - x- rpe - | 4988.9664 m 1500 s "};
        // There is no time of day and no session name, so each date is one session starting at
        // midnight, and the position starts over at 1 on the second day. "kgs" and "kg" mean the
        // same unit, and 0:15:00 is 900 seconds. A weight of 0 with 10 reps is still a set.
        QTest::newRow("FitNotes: unit per row, one session a day")
            << fitNotesMixed << "FitNotes" << "per row"
            << QStringList{
                   "2024-05-01 00:00:00  -  | 1 Flat Barbell Bench Press #- normal | 100 kg x5 rpe - | - m - s ",
                   "2024-05-01 00:00:00  -  | 2 Flat Barbell Bench Press #- normal | 100 kg x5 rpe - | - m - s Same again",
                   "2024-05-01 00:00:00  -  | 3 Flat Barbell Bench Press #- normal | 225 lbs x3 rpe - | - m - s ",
                   "2024-05-01 00:00:00  -  | 4 Treadmill #- normal | - x- rpe - | 2000 m 900 s ",
                   "2024-05-02 00:00:00  -  | 1 Pull Up #- normal | 0 kg x10 rpe - | - m - s ",
               };
        // The unit is in the heading and there is no Weight Unit column, so unitOf() gives one
        // unit for the whole file.
        QTest::newRow("FitNotes older kgs")
            << QByteArray("Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time,Comment\n"
                          "2020-01-05,Squat,Legs,140,3,,,,\n")
            << "FitNotes" << "kg"
            << QStringList{"2020-01-05 00:00:00  -  | 1 Squat #- normal | 140 kg x3 rpe - | - m - s "};
        // A column the reader does not know must neither stop the header from being recognised nor
        // shift the other fields.
        QTest::newRow("FitNotes older lbs, extra column")
            << QByteArray("Date,Exercise,Category,Weight (lbs),Reps,Distance,Distance Unit,Time,Comment,Mood\n"
                          "2020-01-05,Squat,Legs,305,3,,,,,good\n")
            << "FitNotes" << "lbs"
            << QStringList{"2020-01-05 00:00:00  -  | 1 Squat #- normal | 305 lbs x3 rpe - | - m - s "};
        // The literal is split after the byte order mark because a hex escape takes in all hex
        // digits that follow, and the D and a of Date are hex digits. The apostrophe before "=1+1"
        // is removed again on reading. The last row names no exercise: it gives no set and is not
        // counted as skipped.
        QTest::newRow("own pounds: formula guard, empty weight, a day without exercises")
            << QByteArray("\xEF\xBB\xBF" "Date,Goal,Exercise,Weight,Note,Current Reps,Current Time\r\n"
                          "2026-12-01,Body Building,Flat Bench Press,95,'=1+1,10,0\r\n"
                          "2026-12-01,Body Building,Plank,,'=1+1,0,30\r\n"
                          "2026-12-02,Body Building,,,'-tired,,\r\n")
            << "BrawnQuest" << "lbs"
            << QStringList{
                   "2026-12-01 00:00:00 Body Building - =1+1 | 1 Flat Bench Press #- normal | 95 lbs x10 rpe - | - m 0 s ",
                   "2026-12-01 00:00:00 Body Building - =1+1 | 2 Plank #- normal | - x0 rpe - | - m 30 s ",
               };
        // The sets come back in pounds although the heading says kilograms: 43 kg is about 94.8
        // lbs and reads as 95. A 1 is left as 1 instead of turning into 2.
        QTest::newRow("own kilograms: back to pounds, the stored 1 kept")
            << QByteArray("Date,Goal,Exercise,Weight (kg),Note,Current Reps,Current Time\r\n"
                          "2026-12-03,Body Building,Flat Bench Press,43,,10,0\r\n"
                          "2026-12-03,Body Building,Incline Bench Press,1,,10,0\r\n")
            << "BrawnQuest" << "kg"
            << QStringList{
                   "2026-12-03 00:00:00 Body Building -  | 1 Flat Bench Press #- normal | 95 lbs x10 rpe - | - m 0 s ",
                   "2026-12-03 00:00:00 Body Building -  | 2 Incline Bench Press #- normal | 1 lbs x10 rpe - | - m 0 s ",
               };
    }
    // Format and unit are checked before the first next(), so the constructor alone must have
    // settled them from the header.
    void readsEachLayout()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, format);
        QFETCH(QString, unit);
        QFETCH(QStringList, sets);
        Fixtures fixtures;
        WorkoutFile file(fixtures.file(bytes));
        QCOMPARE(file.formatName(), format);
        QCOMPARE(unitOf(file), unit);
        // Supplied before any set is read, since weights and distances are worked out with it. The
        // expected "60 kg" and 5000 m rest on this answer.
        if (unit == u"asked")
            file.assumeUnit(WeightUnit::kilograms);
        QCOMPARE(setsOf(file), sets);
        QCOMPARE(file.skipped().total(), 0);
        // Progress is measured against size(), so a file read to its end must come out at exactly
        // that number, byte order mark and line ends included.
        QCOMPARE(file.bytesRead(), file.size());
    }

    // The start of a file is checked for text before it is read: a letter
    // that the check's end cuts in two is no fault.
    void readsALetterAcrossTheFirstPiece()
    {
        // Builds a file whose byte 65535, the last of the first 64 KiB, is the first half of a
        // two-byte letter.
        QByteArray bytes = strongSemicolon;
        const QByteArray row = "1;2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;\n";
        // Stops while another row would still reach the 64 KiB mark. The header has 134 bytes and
        // a row 46, so 1421 rows bring the size to 65500.
        while (bytes.size() + row.size() < 64 * 1024)
            bytes += row;
        const QByteArray start = "1;2025-07-23 19:16:49;A;60;";
        // Fills the exercise name up to one byte short of the mark: 65535 - 65500 - 27 leaves 8
        // letters x. Should the header or the row change in length, this number must not fall
        // below zero.
        bytes += start + QByteArray(64 * 1024 - 1 - bytes.size() - start.size(), 'x');
        bytes += "\xC3\x9C;1;100;5;;;;;\n";
        // Checks the construction itself. If the letter lay anywhere else, the test would pass
        // without trying the boundary.
        QCOMPARE(bytes.indexOf("\xC3\x9C"), 64 * 1024 - 1);
        Fixtures fixtures;
        WorkoutFile file(fixtures.file(bytes));
        const QStringList sets = setsOf(file);
        // The name must come out whole, with the letter neither lost nor replaced, and the set
        // number must follow directly.
        QVERIFY(sets.last().contains(QStringLiteral("xxxxx\u00DC #1")));
    }

    // A session started in the hour the clocks skip is no unreadable date.
    void readsATimeTheClocksSkipped()
    {
        const QByteArray zoneBefore = qgetenv("TZ");
        // In Berlin the clocks went from 02:00 straight to 03:00 on 30 March 2025, so 02:30 did
        // not exist that day. tzset() makes the C library take up the changed variable.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        Fixtures fixtures;
        WorkoutFile file(fixtures.file(strongSemicolon + "1;2025-03-30 02:30:00;A;60;Squat;1;100;5;;;;;\n"));
        const std::optional<ImportedSet> set = file.next();
        // Done before the checks, because a failing QVERIFY returns at once and would leave Berlin
        // time in force for the tests that follow.
        qputenv("TZ", zoneBefore);
        tzset();
        QVERIFY(set);
        // The missing time is moved on by the hour that was skipped, from 02:30 to 03:30, and the
        // set is kept.
        QCOMPARE(set->sessionStart.toString(Qt::ISODate), QStringLiteral("2025-03-30T03:30:00"));
    }

    // Month names are read in English and in the desktop's language.
    void readsMonthsOfTheDesktopsLanguage()
    {
        const QLocale before;
        // The default locale stands in for the desktop's language. It is in force only while the
        // file is constructed and is put back before the first next(), so the reader has to take
        // up the month names in its constructor.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Fixtures fixtures;
        // Covers a short name with a dot, a name with an umlaut, one without a dot, and an English
        // name under the German locale. Each row has its own start, so a month that is not
        // understood shows up as a missing entry.
        WorkoutFile file(fixtures.file(hevyKilograms +
                                       "A,\"22 Dez. 2025, 08:00\",,,Squat,,,0,normal,100,5,,,\n"
                                       "B,\"3 März 2025, 07:15\",,,Squat,,,0,normal,100,5,,,\n"
                                       "C,\"4 Mai 2025, 07:15\",,,Squat,,,0,normal,100,5,,,\n"
                                       "D,\"5 May 2025, 07:15\",,,Squat,,,0,normal,100,5,,,\n"));
        QLocale::setDefault(before);
        QStringList starts;
        while (const std::optional<ImportedSet> set = file.next())
            starts << set->sessionStart.toString(Qt::ISODate);
        QCOMPARE(starts, QStringList({"2025-12-22T08:00:00", "2025-03-03T07:15:00", "2025-05-04T07:15:00", "2025-05-05T07:15:00"}));
    }

    // The positions list what must still be read, as position and name. The reasons list what must
    // be counted, as reason and number.
    void countsAndSkipsRowsThatAreNoSets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QStringList>("reasons");

        // Left out are two rows without any value or with zeros only, the kind X, a day after
        // today, one before 1970, "yesterday" and 30 February, "heavy" and -5 reps, and a row
        // without an exercise. The last row is written as set 5 but gets position 2, as rows left
        // out take no position.
        QTest::newRow("Strong")
            << strongSemicolon +
                   "1;2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;2;0;0;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;3;;;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;X;100;5;;;;;\n"
                   "1;2026-12-21 10:00:00;A;60;Squat;1;100;5;;;;;\n"
                   "1;1969-12-31 10:00:00;A;60;Squat;1;100;5;;;;;\n"
                   "1;yesterday;A;60;Squat;1;100;5;;;;;\n"
                   "1;2025-02-30 10:00:00;A;60;Squat;1;100;5;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;4;heavy;5;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;4;100;-5;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;;4;100;5;;;;;\n"
                   "1;2025-07-23 19:16:49;A;60;Squat;5;100;5;;;;;\n"
            << QStringList{"1 Squat", "2 Squat"}
            << QStringList{"date before 1970: 1", "date in the future: 1", "empty set (no weight, reps, distance or time): 2",
                           "no exercise named: 1", "unknown set kind: 1", "unreadable date: 2", "unreadable number: 2"};
        // An unknown weight unit and an unknown distance unit count under the same reason. The row
        // is dropped, since its number would mean nothing without the unit.
        QTest::newRow("Hevy and FitNotes units")
            << fitNotes +
                   "2024-05-01,Squat,Legs,100,stone,5,,,,\n"
                   "2024-05-01,Run,Cardio,,,,5,leagues,,\n"
                   "2024-05-01,Squat,Legs,100,kg,5,,,,\n"
            << QStringList{"1 Squat"} << QStringList{"unknown unit: 2"};
        // A type that is not known drops the row, but a blank one does not: the third row is read
        // and is the first of its session.
        QTest::newRow("Hevy set types")
            << hevyKilograms +
                   "A,\"22 Dec 2025, 08:00\",,,Squat,,,0,superset,100,5,,,\n"
                   "A,\"32 Dec 2025, 08:00\",,,Squat,,,0,normal,100,5,,,\n"
                   "A,\"22 Dec 2025, 08:00\",,,Squat,,,1,,100,5,,,\n"
            << QStringList{"1 Squat"} << QStringList{"unknown set kind: 1", "unreadable date: 1"};
    }
    void countsAndSkipsRowsThatAreNoSets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, positions);
        QFETCH(QStringList, reasons);
        Fixtures fixtures;
        WorkoutFile file(fixtures.file(bytes));
        QStringList read;
        while (const std::optional<ImportedSet> set = file.next())
            read << QString::number(set->position) + ' ' + set->sourceName;
        QCOMPARE(read, positions);
        QStringList counted;
        // The result is compared as a list, so order matters: the expected reasons must be written
        // in alphabetical order.
        for (auto it = file.skipped().byReason.cbegin(); it != file.skipped().byReason.cend(); ++it)
            counted << it.key() + ": " + QString::number(it.value());
        QCOMPARE(counted, reasons);
    }

    void refusesWhatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");

        const QByteArray row = "1;2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;\n";
        // Grown past 100 KiB so that a fault put at its end lies well behind the first 64 KiB,
        // which are checked before reading.
        QByteArray longFile = strongSemicolon;
        while (longFile.size() < 100 * 1024)
            longFile += row;
        // Counts the header as well, so a row appended to this file stands on line longLines + 1.
        const int longLines = int(longFile.count('\n'));

        // The open quote takes in everything after it, line breaks included, so the end of the
        // file is where the fault is noticed. The message names the line where the record began,
        // as that is where the user has to look.
        QTest::newRow("quote never closed")
            << strongSemicolon + row + "1;\"2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;\n" + row
            << "The record that begins on line 3 has a quote that is never closed.";
        // More than 1.2 million bytes follow the open quote. The reader must give up on the record
        // on its way instead of gathering the rest of the file.
        QTest::newRow("quote never closed in a long file")
            << strongSemicolon + row + "1;\"2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;\n" + longFile.repeated(12)
            << "The record that begins on line 3 is far longer than a record can be: a quote may never be closed.";
        QTest::newRow("text after a closing quote")
            << strongSemicolon + "1;\"2025-07-23\" 19:16:49;A;60;Squat;1;100;5;;;;;\n"
            << "The record that begins on line 2 has text after a closing quote.";
        QTest::newRow("too few fields")
            << strongSemicolon + row + row + "1;2025-07-23 19:16:49;A;60;Squat;1;100;5\n"
            << "Line 4 has 8 fields where the header has 13.";
        QTest::newRow("too many fields")
            << strongSemicolon + "1;2025-07-23 19:16:49;A;60;Squat;1;100;5;;;;;;;\n"
            << "Line 2 has 15 fields where the header has 13.";
        // The length 10 is given because a QByteArray made from a plain literal ends at the first
        // NUL. Count again when changing the text.
        QTest::newRow("NUL byte") << strongSemicolon + row + QByteArray("1;2025\0;A\n", 10) + row
                                  << "Line 3 is not text (a NUL byte or invalid UTF-8).";
        QTest::newRow("not UTF-8") << strongSemicolon + "1;2025-07-23 19:16:49;A;60;Squat\xE9;1;100;5;;;;;\n"
                                   << "Line 2 is not text (a NUL byte or invalid UTF-8).";
        // The faulty byte lies behind the part checked at the start, so it must be found, with the
        // right line number, while the rows are being read.
        QTest::newRow("not UTF-8 far into the file")
            << longFile + "1;2025-07-23 19:16:49;A;60;Squat\xFF;1;100;5;;;;;\n"
            << QStringLiteral("Line %1 is not text (a NUL byte or invalid UTF-8).").arg(longLines + 1);
        QTest::newRow("a picture") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)
                                   << "Line 1 is not text (a NUL byte or invalid UTF-8).";
    }
    // Nothing can be read past these: the whole file is refused, naming it,
    // the line and the problem.
    void refusesWhatCannotBeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        Fixtures fixtures;
        const QString path = fixtures.file(bytes, QStringLiteral("my export.csv"));
        // Construction and reading both sit inside the call, as some faults are found when the
        // file is opened and others only on the way through the rows.
        const std::optional<QString> error = appErrorOf([&] {
            WorkoutFile file(path);
            while (file.next()) {
            }
        });
        QVERIFY(error);
        QCOMPARE(*error, QStringLiteral("Cannot import \"%1\". %2").arg(path, problem));
    }

    // Three ways to match no format: foreign columns, a known header without Set Order, and a file
    // with no first line at all. Each must give the same message.
    void refusesAnUnknownHeaderListingTheFormats_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("other columns") << QByteArray("Day,Lift,Kilos\n2025-01-01,Squat,100\n");
        QTest::newRow("a required column missing") << QByteArray(strongComma).replace("Set Order,", "") + "\n";
        QTest::newRow("empty") << QByteArray();
    }
    void refusesAnUnknownHeaderListingTheFormats()
    {
        QFETCH(QByteArray, bytes);
        Fixtures fixtures;
        const QString path = fixtures.file(bytes);
        // Construction alone must throw, so a caller never holds a WorkoutFile whose format is
        // unknown.
        const std::optional<QString> error = appErrorOf([&] { WorkoutFile file(path); });
        QVERIFY(error);
        QCOMPARE(*error, QStringLiteral("Cannot import \"%1\". Its first line matches none of the formats known: "
                                        "Strong, Hevy, FitNotes, BrawnQuest's own workouts CSV.").arg(path));
        // A file that cannot be opened is reported through the same kind of error, with its path
        // in the text.
        QVERIFY(appErrorOf([&] { WorkoutFile file(path + ".missing"); })->contains(path + ".missing"));
    }

    void ownExportReadsBackAsStored_data()
    {
        QTest::addColumn<WeightUnit>("unit");
        QTest::newRow("pounds") << WeightUnit::pounds;
        QTest::newRow("kilograms") << WeightUnit::kilograms;
    }
    // Fills a store, exports it in one unit, reads the export back and compares it with what the
    // store's own tables say.
    void ownExportReadsBackAsStored()
    {
        QFETCH(WeightUnit, unit);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        const qint64 first = Fixture::addDay(store, QDate(2026, 11, 30), 1, 1);
        // 252 entries, from -1 to 250, cover the values that mean no weight, the special 1 and the
        // range above. The expression 1 + (weight + 1) % 7 cycles through the exercises 1 to 7.
        for (int weight = -1; weight <= 250; ++weight)
            Fixture::addExercise(store, first, 1 + (weight + 1) % 7, weight);
        // A note that looks like a formula and also has a comma, quotes and a line break, so both
        // the guard and the quoting must be undone on reading.
        store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)"), {first, QStringLiteral("=1+1, \"quoted\"\nnext line")});
        // The description starts with a minus and holds a semicolon and quotes, to test the same
        // for an exercise name. The time of 25 gives exercise 2 a duration that must survive too.
        store.execute(QStringLiteral("UPDATE Workouts SET Description = '-Curl; \"hammer\"', Time = 25 WHERE ID = 2"));
        Fixture::addExercise(store, Fixture::addDay(store, QDate(2026, 12, 1), 3, 3), 3, 35);
        // A day without exercises, on the same date as the next one. It must add nothing to what
        // is read.
        Fixture::addDay(store, QDate(2026, 12, 2), 2, 4);
        Fixture::addExercise(store, Fixture::addDay(store, QDate(2026, 12, 2), 2, 4), 4, 40);

        QStringList stored;
        // The WHERE clause leaves out entries with no weight, reps or time, which the reader would
        // skip as empty sets. The order by date, day and entry must match the order of the export,
        // because the two lists are compared place by place.
        store.forEachStoredRow(QStringLiteral("SELECT Days.WorkOutDate, Workouts.Description, WorkoutHistory.Weight, Workouts.Reps, Workouts.Time "
                                              "FROM vwWorkOuts AS Days JOIN WorkoutHistory ON WorkoutHistory.WorkoutID = Days.ID "
                                              "JOIN Workouts ON Workouts.ID = WorkoutHistory.ExerciseID "
                                              "WHERE WorkoutHistory.Weight >= 1 OR Workouts.Reps > 0 OR Workouts.Time > 0 "
                                              "ORDER BY Days.WorkOutDate, Days.ID, WorkoutHistory.HistoryID"),
                               [&](const StoreRow& row) {
                                   const int pounds = int(row.real(2));
                                   // A shown 1 (1 kg too) reads back as the stored 1, no weight yet.
                                   const double shown = WeightUnits::shownValue(pounds, unit);
                                   // Going through kilograms can change the number of pounds, so
                                   // the expected weight takes the same way there and back instead
                                   // of being the stored one.
                                   const int expected = unit == WeightUnit::pounds || shown == 1 ? int(shown) : WeightUnits::poundsOf(shown);
                                   // Stored weights of 0 and -1 are expected as an empty field,
                                   // just as a set read without a weight is written below.
                                   stored << QStringList{QString::fromUtf8(row.text(0)), QString::fromUtf8(row.text(1)),
                                                         pounds >= 1 ? QString::number(expected) : QString(),
                                                         QString::fromUtf8(row.text(3)), QString::fromUtf8(row.text(4))}
                                                 .join('|');
                               });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("workouts.csv"));
        StoreExport::writeWorkouts(store, path, unit);

        WorkoutFile file(path);
        QCOMPARE(file.format(), ImportFormat::own);
        QStringList read;
        QString firstNote;
        while (const std::optional<ImportedSet> set = file.next()) {
            QCOMPARE(set->unit, WeightUnit::pounds);
            // A null string marks that no note has been taken yet. The note belongs to the
            // earliest day, whose sets come first.
            if (firstNote.isNull())
                firstNote = set->sessionNotes;
            // A missing number of reps or seconds is written as -1, so it cannot pass for a stored
            // 0.
            read << QStringList{set->sessionStart.date().toString(Qt::ISODate), set->sourceName,
                                set->weight ? QString::number(*set->weight) : QString(),
                                QString::number(set->reps.value_or(-1)), QString::number(set->seconds.value_or(-1))}
                        .join('|');
        }
        // 252 weights and the two single entries of December make 254. Without this count, two
        // lists that were both too short could still be equal.
        QCOMPARE(read.size(), 254);
        QCOMPARE(read, stored);
        QCOMPARE(firstNote, QStringLiteral("=1+1, \"quoted\"\nnext line"));
    }

    void previewSaysWhatTheFileHolds()
    {
        Fixtures fixtures;
        // The added row has neither weight nor reps and is skipped as empty. That is why the last
        // day stays 2 May, the sessions stay two, and one row counts as skipped.
        WorkoutFile file(fixtures.file(fitNotesMixed + "2024-05-03,Squat,Legs,0,kgs,0,,,,\n"));
        QList<qint64> progress;
        // The callback receives the bytes read so far and returns true to go on. The values are
        // kept to check that the last one reaches the size of the file.
        const std::optional<ImportPreview> preview = previewOf(file, [&](qint64 bytes) {
            progress << bytes;
            return true;
        });
        QVERIFY(preview);
        QCOMPARE(preview->formatName, QStringLiteral("FitNotes"));
        QVERIFY(!preview->headerUnit);
        QVERIFY(preview->unitsPerRow);
        // Mixed means that kilograms and pounds both occur among the weights, which a unit per row
        // allows but does not imply.
        QVERIFY(preview->mixedUnits);
        QCOMPARE(preview->firstDay, QDate(2024, 5, 1));
        QCOMPARE(preview->lastDay, QDate(2024, 5, 2));
        QCOMPARE(preview->sessions, 2);
        QCOMPARE(preview->sets, 5);
        QStringList exercises;
        for (const ImportPreview::Exercise& exercise : preview->exercises)
            exercises << exercise.sourceName + ": " + QString::number(exercise.sets);
        // The exercises are not listed in file order: Pull Up comes before Treadmill, though its
        // row stands later.
        QCOMPARE(exercises, QStringList({"Flat Barbell Bench Press: 3", "Pull Up: 1", "Treadmill: 1"}));
        QCOMPARE(preview->skipped.total(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), file.size());
    }

    // Strong's comma layout names no unit: the preview counts without one
    // (the user is asked afterwards), and says the units are not mixed.
    void previewNeedsNoUnitAndCancels()
    {
        Fixtures fixtures;
        const QString path = fixtures.file(strongComma + "2025-07-23 19:16:49,Push,29m,Squat,1,100,5,,,,,\n"
                                                         "2025-07-24 19:16:49,Push,29m,Squat,1,100,5,,,,,\n");
        WorkoutFile whole(path);
        // No assumeUnit() goes before this, so previewOf() must get through all rows without
        // knowing what the weights mean.
        const std::optional<ImportPreview> preview = previewOf(whole, [](qint64) { return true; });
        QVERIFY(preview);
        QCOMPARE(preview->sessions, 2);
        QVERIFY(!preview->headerUnit && !preview->unitsPerRow && !preview->mixedUnits);

        // Rows left out are rows too: a file of them can be cancelled.
        WorkoutFile cancelled(fixtures.file(strongComma + "2027-07-23 19:16:49,Push,29m,Squat,1,100,5,,,,,\n"
                                                          "2027-07-24 19:16:49,Push,29m,Squat,1,100,5,,,,,\n"
                                                          "2025-07-24 19:16:49,Push,29m,Squat,1,100,5,,,,,\n"));
        // The callback agrees once and refuses the second time. The first two rows lie in the
        // future and give no set, so the second question can only come if rows left out are asked
        // about as well.
        int asked = 0;
        QVERIFY(!previewOf(cancelled, [&](qint64) { return ++asked < 2; }));
        QCOMPARE(asked, 2);
        // One row had been counted when the second question stopped the preview. The other future
        // row must not be added after that.
        QCOMPARE(cancelled.skipped().total(), 1);
        // A cancelled file stays at its end: the third row is a good set, yet it must not be
        // handed out any more.
        QVERIFY(!cancelled.next());
    }
};

// Supplies a main() with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestWorkoutFile)
#include "tst_workoutfile.moc"
