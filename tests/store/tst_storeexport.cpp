// The CSV exports, read back by Python's csv module as a spreadsheet would.
#include "AppErrorOf.h"
#include "CsvReader.h"
#include "StoreExport.h"
#include "TestSupport.h"
#include "WeightUnits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

using Rows = QList<QStringList>;

// The file's rows as Python's csv module reads them.
Rows readWithPython(const QString& path)
{
    // Python gets the path as an argument and not as part of the script, so no character in it
    // needs escaping. newline='' keeps line breaks inside fields as they are, utf-8-sig drops the
    // byte order mark, and strict=True makes malformed quoting an error.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
    // A failed or slow run only prints a warning here. The output is then no complete JSON, the
    // result has no rows, and the caller's comparison fails.
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        qWarning() << python.readAllStandardError();
    Rows rows;
    // json.dumps writes characters beyond ASCII as escapes, so the text survives whatever encoding
    // Python's output has. Every field is a string, as csv.reader converts nothing.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// Holds a comma, double quotes, a bare line feed and a carriage return with line feed, so both
// kinds of line break must come back unchanged from inside one cell.
const QString trickyNote = QStringLiteral("Felt strong, \"really\" strong\nslept well\r\nnext: legs");

// Days, exercises, notes and diary entries with every character CSV must
// quote, text beyond ASCII, a missing exercise and numbers of every kind, but
// nothing the cell guard or the empty weight cell would change: both exports
// of this store are kept in fixtures/ as the program wrote them before it
// streamed its rows.
void fillAwkwardStore(Tdm1& store)
{
    store.execute(QStringLiteral("UPDATE Workouts SET Description = 'Curl, \"hammer\"', Reps = 14, Time = 0 WHERE ID = 2"));
    // A timed exercise, with no repetitions but a time, whose bound name holds a line break as
    // well as quotes and a comma.
    store.execute(QStringLiteral("UPDATE Workouts SET Description = ?, Reps = 0, Time = 25 WHERE ID = 3"),
                  {QStringLiteral("Row\nseated, slow \"3-1-3\"")});
    store.execute(QStringLiteral("UPDATE Workouts SET Description = ? WHERE ID = 4"), {QStringLiteral("Presse française ☃")});
    const qint64 first = Fixture::addDay(store, QDate(2026, 11, 30), 1, 1);
    // 9999 is the missing exercise: the history row refers to an ID that is not among the 108 of
    // the catalogue.
    for (const auto& [exercise, weight] : {std::pair{1, 95}, {2, 30}, {3, 1}, {4, 250}, {9999, 12}})
        Fixture::addExercise(store, first, exercise, weight);
    // Two notes for one day. Only the first belongs in the export, as workoutsReadBackAsStored
    // also expects.
    store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?), (?, 'a later note')"), {first, trickyNote, first});
    const qint64 second = Fixture::addDay(store, QDate(2026, 12, 1), 3, 3);
    Fixture::addExercise(store, second, 2, 35);
    // Here the first of the two notes is empty, the one case where taking the first note and
    // taking the first note with text give different files.
    store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ''), (?, 'ignored')"), {second, second});
    const qint64 custom = Fixture::addDay(store, QDate(2026, 12, 2), 4, 2);
    Fixture::addExercise(store, custom, 4, 97);
    store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)"), {custom, QStringLiteral("Müde; 5 × 5 \"\"")});
    // This day is added last but has the earliest date and no exercises, so order by date and
    // order of entry differ.
    Fixture::addDay(store, QDate(2026, 11, 29), 2, 4);

    const QString insert = QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, ?, ?, ?, ?)");
    // The values follow the columns of the insert above. A default QVariant is stored as NULL, 0.1
    // + 0.2 is slightly more than 0.3 as a double, 1e-7 needs an exponent, and one meal is not
    // among the usual four.
    const QList<QVariantList> diary{
        {"2026-12-01", "Butter, salted \"light\"", 1001, 1075.5, "LUNCH"},
        {"2026-12-01", "Oatmeal\r\nwith milk", 8120, 0.1 + 0.2, "BREAKFAST"},
        {"2026-12-01", "Crêpe, sucrée", QVariant(), 123456789.125, "SNACKS"},
        {"2026-11-30", " Coffee ", 14209, 2.0, "DINNER"},
        {"2026-11-30", "Correction", "A12", -12.5, "Second, breakfast"},
        {"2026-11-30", "Water", 0, 0.0, "DINNER"},
        {"2026-11-30", "Unknown", 1, QVariant(), "BREAKFAST"},
        {"2026-11-30", "Tiny", 2, 1e-7, "LUNCH"},
    };
    for (const QVariantList& entry : diary)
        store.execute(insert, entry);
}

}

// Fills fresh stores, writes them with StoreExport and compares the files with kept bytes, with
// expected rows or with what a second reader finds. Reading through Python keeps a mistake shared
// by the program's own writer and reader from going unnoticed. The tests share no store or folder.
class tst_StoreExport final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSKIP in initTestCase skips all tests of this class, including the few that do not run
        // Python.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is needed to read the files back");
    }

    // Streaming the rows changed no byte of the files.
    void awkwardStoreGivesTheEarlierBytes()
    {
        FreshStore fresh;
        fillAwkwardStore(fresh.store());
        QTemporaryDir dir;
        StoreExport::writeWorkouts(fresh.store(), dir.filePath(QStringLiteral("w.csv")));
        StoreExport::writeFoodDiary(fresh.store(), dir.filePath(QStringLiteral("d.csv")));
        // Comparing bytes and not rows also catches a change in the byte order mark, the line ends
        // or the choice of which fields are quoted.
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("w.csv"))), fileBytes(QStringLiteral(BQ_STORE_FIXTURES "/awkward-workouts.csv")));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("d.csv"))), fileBytes(QStringLiteral(BQ_STORE_FIXTURES "/awkward-food-diary.csv")));
    }

    // The program's own reader reads every field of both files as a spreadsheet's does.
    void ownReaderReadsTheExports()
    {
        FreshStore fresh;
        fillAwkwardStore(fresh.store());
        QTemporaryDir dir;
        StoreExport::writeWorkouts(fresh.store(), dir.filePath(QStringLiteral("w.csv")));
        StoreExport::writeFoodDiary(fresh.store(), dir.filePath(QStringLiteral("d.csv")));
        // The two readers work independently, so equal rows mean that the file reads the same in
        // the program and outside it.
        for (const QString& name : {QStringLiteral("w.csv"), QStringLiteral("d.csv")})
            QCOMPARE(Csv::readFile(dir.filePath(name)), readWithPython(dir.filePath(name)));
    }

    void workoutsReadBackAsStored()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // Changing the catalogue entry gives the second exercise other repetitions than the first,
        // 14 against 10, so a row that took its neighbour's value would show.
        store.execute(QStringLiteral("UPDATE Workouts SET Description = 'Curl, \"hammer\"', Reps = 14, Time = 0 WHERE ID = 2"));
        const qint64 first = Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        Fixture::addExercise(store, first, 1, 95);
        Fixture::addExercise(store, first, 2, 30);
        store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?), (?, 'a later note')"), {first, trickyNote, first});
        const qint64 custom = Fixture::addDay(store, QDate(2026, 12, 20), 4, 1);
        Fixture::addExercise(store, custom, 1, 97);
        Fixture::addDay(store, QDate(2026, 12, 18), 2, 4);  // no exercises, listed first by date

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("workouts.csv"));
        StoreExport::writeWorkouts(store, path);

        // A day gives one row per exercise, in the order they were added, with the date, goal and
        // note repeated. A day without exercises still gets a row, with its other cells empty. The
        // last two columns come from the catalogue as it is now, hence "Current".
        const Rows expected{
            {"Date", "Goal", "Exercise", "Weight", "Note", "Current Reps", "Current Time"},
            {"2026-12-18", "Weight Loss", "", "", "", "", ""},
            {"2026-12-19", "Body Building", "Flat Bench Press", "95", trickyNote, "10", "0"},
            {"2026-12-19", "Body Building", "Curl, \"hammer\"", "30", trickyNote, "14", "0"},
            {"2026-12-20", "Custom Workout", "Flat Bench Press", "97", "", "10", "0"},
        };
        QCOMPARE(readWithPython(path), expected);
        const QByteArray bytes = fileBytes(path);
        // The file starts with the UTF-8 byte order mark. The literal is split after \xBF because
        // the D and a of "Date" are hexadecimal digits and would be read as part of the escape.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "Date,Goal,"));
        // The last row ends with a line break too.
        QVERIFY(bytes.endsWith("\r\n"));
    }

    void foodDiaryReadsBackInMealOrder()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The entries go in out of order, so the rows expected below show that the export sorts by
        // date and then by meal.
        const QString insert = QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, ?, ?, ?, ?)");
        store.execute(insert, {"2026-12-20", "Snack bar", 19000, 120.0, "SNACKS"});
        store.execute(insert, {"2026-12-20", "Butter, salted \"light\"", 1001, 1075.5, "LUNCH"});
        store.execute(insert, {"2026-12-19", "Oatmeal\nwith milk", 8120, 0.1 + 0.2, "DINNER"});
        store.execute(insert, {"2026-12-20", "Coffee", 14209, 2.0, "BREAKFAST"});

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diary.csv"));
        StoreExport::writeFoodDiary(store, path);

        // Calories appear in their short form: 0.1 + 0.2 as 0.3 and 2.0 as 2, with neither
        // rounding noise nor empty decimals.
        const Rows expected{
            {"Date", "Meal", "Food", "Food Code", "Calories"},
            {"2026-12-19", "DINNER", "Oatmeal\nwith milk", "8120", "0.3"},
            {"2026-12-20", "BREAKFAST", "Coffee", "14209", "2"},
            {"2026-12-20", "LUNCH", "Butter, salted \"light\"", "1001", "1075.5"},
            {"2026-12-20", "SNACKS", "Snack bar", "19000", "120"},
        };
        QCOMPARE(readWithPython(path), expected);
    }

    // Every text cell of both files that a spreadsheet would run as a
    // formula reads back with the guard's quote; numbers never get one.
    // One day per case, each with its own exercise, note and diary entry.
    void formulaTextsGetAQuote()
    {
        // The first six texts start with a character that can begin a formula, with tab and
        // carriage return among them, and get an apostrophe. The last three must stay as they are:
        // an equals sign further in, a text that already starts with an apostrophe, and one that
        // starts with a space.
        const QList<std::pair<QString, QString>> cases{
            {"=HYPERLINK(\"http://x.example\",\"go\")", "'=HYPERLINK(\"http://x.example\",\"go\")"},
            {"+1+1", "'+1+1"},
            {"-2+3", "'-2+3"},
            {"@SUM(1)", "'@SUM(1)"},
            {"\t=1", "'\t=1"},
            {"\r=1", "'\r=1"},
            {"a=b, -c", "a=b, -c"},
            {"'=1", "'=1"},
            {" =1", " =1"},
        };
        FreshStore fresh;
        Tdm1& store = fresh.store();
        Rows workouts{{"Date", "Goal", "Exercise", "Weight", "Note", "Current Reps", "Current Time"}};
        Rows diary{{"Date", "Meal", "Food", "Food Code", "Calories"}};
        // Case n uses the date n days after 1 December and the exercise with ID n + 1, so the nine
        // cases take exercises 1 to 9. The dates rise with n, so the expected rows can be appended
        // in the order of the export.
        for (int n = 0; n < int(cases.size()); ++n) {
            const auto& [text, expected] = cases.at(n);
            const QDate date = QDate(2026, 12, 1).addDays(n);
            const int exercise = n + 1;
            store.execute(QStringLiteral("UPDATE Workouts SET Description = ?, Reps = 10, Time = 0 WHERE ID = ?"), {text, exercise});
            const qint64 day = Fixture::addDay(store, date, 1, 1);
            Fixture::addExercise(store, day, exercise, 95);
            store.execute(QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)"), {day, text});
            // The text serves as both food and meal. The code -5 and the calories -12.5 start with
            // a minus sign too, but as numbers they must come out without the apostrophe.
            store.execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, ?, -5, -12.5, ?)"),
                          {storeDate(date), text, text});
            workouts << QStringList{storeDate(date), "Body Building", expected, "95", expected, "10", "0"};
            diary << QStringList{storeDate(date), expected, expected, "-5", "-12.5"};
        }

        QTemporaryDir dir;
        StoreExport::writeWorkouts(store, dir.filePath(QStringLiteral("w.csv")));
        StoreExport::writeFoodDiary(store, dir.filePath(QStringLiteral("d.csv")));
        QCOMPARE(readWithPython(dir.filePath(QStringLiteral("w.csv"))), workouts);
        QCOMPARE(readWithPython(dir.filePath(QStringLiteral("d.csv"))), diary);
        // The program's own reader must hand back the added apostrophe as part of the text, just
        // as Python does, and not strip it.
        QCOMPARE(Csv::readFile(dir.filePath(QStringLiteral("w.csv"))), workouts);
        QCOMPARE(Csv::readFile(dir.filePath(QStringLiteral("d.csv"))), diary);
    }

    // Timed exercises (-1) and those without load (0) have no weight to show.
    void weightsBelowOneLeaveTheCellEmpty_data()
    {
        // The first string of each list is the column's heading, which changes with the unit. The
        // others belong to the weights -1, 0, 1, 95, 25 and NULL.
        QTest::addColumn<WeightUnit>("unit");
        QTest::addColumn<QStringList>("weights");
        QTest::newRow("pounds") << WeightUnit::pounds << QStringList({"Weight", "", "", "1", "95", "25", ""});
        // 95 pounds are about 43.1 kilograms and show as 43, and 25 pounds are about 11.3 and show
        // as 11.5. The weight 1 stays 1 in both units, although one pound is less than half a
        // kilogram.
        QTest::newRow("kilograms") << WeightUnit::kilograms << QStringList({"Weight (kg)", "", "", "1", "43", "11.5", ""});
    }
    void weightsBelowOneLeaveTheCellEmpty()
    {
        QFETCH(WeightUnit, unit);
        QFETCH(QStringList, weights);
        FreshStore fresh;
        Tdm1& store = fresh.store();
        const qint64 day = Fixture::addDay(store, QDate(2026, 12, 19), 1, 1);
        for (const int weight : {-1, 0, 1, 95, 25})
            Fixture::addExercise(store, day, 1, weight);
        // A weight that was never entered is NULL in the history and must leave its cell empty,
        // like -1 and 0.
        store.execute(QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, NULL, 1)"), {day});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.csv"));
        StoreExport::writeWorkouts(store, path, unit);
        QStringList written;
        // The heading row is read as well, to match the first string of the list. value(3) gives
        // an empty string for a row that is too short, where at(3) would stop the program.
        for (const QStringList& row : readWithPython(path))
            written << row.value(3);
        QCOMPARE(written, weights);
    }

    // Whole numbers take a shorter way to their text than other calories;
    // both must read as Qt has always written them.
    void caloriesKeepTheirForm()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The values sit around the limits of the short way: a negative zero that must lose its
        // sign, the largest whole number of 15 digits, which is written out in full, and 1e15,
        // which turns to an exponent. Fractions, a tiny number and infinity follow.
        const QList<double> calories{-0.0, -3.0, 717.0, 999999999999999.0, 1e15, 1e16, 0.5, 1e-300, qInf()};
        for (const double value : calories)
            store.execute(QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES ('2026-12-19', 'x', 1, ?, 'LUNCH')"),
                          {value});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.csv"));
        StoreExport::writeFoodDiary(store, path);
        QStringList written;
        // mid(1) leaves out the heading row. All entries share one date and one meal, so they are
        // expected in the order they were entered.
        for (const QStringList& row : readWithPython(path).mid(1))
            written << row.value(4);
        QCOMPARE(written, QStringList({"0", "-3", "717", "999999999999999", "1e+15", "1e+16", "0.5", "1e-300", "inf"}));
    }

    void emptyDiaryGivesTheHeaderOnly()
    {
        // A new store has no diary entries, so the file consists of the heading alone and is still
        // a valid table.
        FreshStore fresh;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diary.csv"));
        StoreExport::writeFoodDiary(fresh.store(), path);
        QCOMPARE(readWithPython(path), Rows({{"Date", "Meal", "Food", "Food Code", "Calories"}}));
    }

    void unwritableFileIsReported()
    {
        FreshStore fresh;
        // The folder does not exist, so the file cannot be created. The export must throw an
        // AppError that starts with the quoted path, and not return as if the file had been
        // written.
        const std::optional<QString> error =
            appErrorOf([&] { StoreExport::writeWorkouts(fresh.store(), QStringLiteral("/nonexistent-folder/workouts.csv")); });
        QVERIFY2(error, "expected an error");
        QVERIFY2(error->startsWith(QStringLiteral("\"/nonexistent-folder/workouts.csv\" could not be written")), qPrintable(*error));
    }
};

QTEST_GUILESS_MAIN(tst_StoreExport)
#include "tst_storeexport.moc"
