// The shipped store against the schema and the promises its data makes.
#include "TestSupport.h"

#include "JpegResource.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

// Checks a copy of the shipped store: its tables and views column by column, what the views make
// of added days, and the counts and rules that the exercise, intensity and food data keep. init
// makes a new copy of the program and opens its store before each test and each data row, and
// cleanup closes it again. A test may therefore add days or try bad inserts without the next one
// seeing them. Most checks read through m_store, either directly or with Fixture::value for a
// single cell.
class tst_Schema final : public QObject {
    Q_OBJECT

private:
    // The store lies inside this copy, so the copy must outlive m_store. The order of the two
    // members gives that on destruction, and cleanup keeps to it as well.
    std::unique_ptr<ProgramCopy> m_program;
    std::unique_ptr<Tdm1> m_store;

    // The names come in the order the database gives them. A relation that does not exist yields
    // an empty record and so an empty list, which then fails the comparison.
    QStringList columnsOf(const QString& relation) const
    {
        const QSqlRecord record = m_store->dbConn().record(relation);
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<ProgramCopy>();
        m_store = m_program->openStore();
        // A store that did not open ends the test here with its own message, instead of a row of
        // failures that hide the cause.
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->openError()));
    }
    void cleanup()
    {
        // The store goes first, so that its file is closed before the copy is taken away.
        m_store.reset();
        m_program.reset();
    }

    // The lists are compared by position, so a column that moved fails just like one that is
    // missing or has another name. Tables and views are checked in the same way.
    void relationsHaveTheirColumns_data()
    {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("MyWorkOuts") << "MyWorkOuts" << QStringList{"ID", "WorkOutDate", "Wtype", "Complete", "Intensity", "EID", "Updated"};
        QTest::newRow("Workouts") << "Workouts" << QStringList{"ID", "Description", "Reps", "Weight", "Time", "Code", "ABGroup", "MuscleGroup", "Option", "Total1", "Total2", "LastUsed", "LastChanged", "WeightCalc"};
        QTest::newRow("WorkoutHistory") << "WorkoutHistory" << QStringList{"HistoryID", "WorkoutID", "Weight", "ExerciseID"};
        QTest::newRow("Totals") << "Totals" << QStringList{"WorkOutID", "RunningTot", "ConsTot", "CurrentIntensity"};
        QTest::newRow("Intensity") << "Intensity" << QStringList{"ID", "WTYPE", "IntensityLvl", "GroupA", "GroupB", "Name"};
        QTest::newRow("NOtes") << "NOtes" << QStringList{"NoteID", "WID", "Notes"};
        QTest::newRow("CalCounter") << "CalCounter" << QStringList{"ItemID", "Itemdate", "Item_Desc", "Item_Code", "Calories", "Type", "Grams"};
        QTest::newRow("UserFoods") << "UserFoods" << QStringList{"FoodID", "Name", "Energ_Kcal", "Protein", "Lipd_Tot", "Carbohydrt", "Fiber_TD", "Sugar_Tot", "Serving_Desc", "Serving_Grams", "Hidden"};
        QTest::newRow("qryInt") << "qryInt" << QStringList{"WorkoutID", "IntensityLvl", "GroupA", "GroupB"};
        QTest::newRow("vwWorkOuts") << "vwWorkOuts" << QStringList{"ID", "WorkOutDate", "Intensity", "Complete", "EID", "Updated", "Wtype", "Description", "Type", "Reps", "MuscleGroup"};
        QTest::newRow("vwHistory") << "vwHistory" << QStringList{"MyWorkOuts.ID", "WorkOuts.ID", "WorkOutDate", "Description", "Type", "Reps", "Weight", "Time"};
    }
    void relationsHaveTheirColumns()
    {
        QFETCH(QString, relation);
        QFETCH(QStringList, columns);
        QCOMPARE(columnsOf(relation), columns);
    }

    // With so many columns the test settles for the count, both ends and one name with a plus
    // sign, which SQL can use only in quotes.
    void nutrientTableHasEveryColumn()
    {
        const QStringList columns = columnsOf(QStringLiteral("NFDB"));
        QCOMPARE(columns.size(), 50);
        QCOMPARE(columns.first(), QStringLiteral("NDB_No"));
        QVERIFY(columns.contains(QStringLiteral("Lut+Zea")));
        QCOMPARE(columns.last(), QStringLiteral("Refuse_Pct"));
    }

    void viewsYieldADay()
    {
        // Goal 1, muscle group 3 and intensity 2 come back from the views below as "Body
        // Building", "Legs and Abs" and "Normal Bodybuilding".
        const qint64 day = Fixture::addDay(*m_store, QDate(2026, 12, 20), 1, 3, 2);
        // Taking the highest ID of the group makes `first - 5` a lower ID that is added later.
        // Sorting by ID would swap the two rows, so the checks can tell the two orders apart.
        const int first = Fixture::value(*m_store, QStringLiteral("SELECT ID FROM Workouts WHERE Option = 'B' AND MuscleGroup = 3 ORDER BY ID DESC LIMIT 1")).toInt();
        Fixture::addExercise(*m_store, day, first, 1);
        Fixture::addExercise(*m_store, day, first - 5, 40);

        const auto history = m_store->select(QStringLiteral("SELECT * FROM vwHistory WHERE WorkOutDate = ?"), {QStringLiteral("2026-12-20")});
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0).value(QStringLiteral("MyWorkOuts.ID")).toLongLong(), day);
        QCOMPARE(history.at(0).value(QStringLiteral("WorkOuts.ID")).toInt(), first);
        QCOMPARE(history.at(1).value(QStringLiteral("WorkOuts.ID")).toInt(), first - 5);  // order added, not by ID
        QCOMPARE(history.at(1).value(QStringLiteral("Weight")).toInt(), 40);
        QCOMPARE(history.at(0).value(QStringLiteral("Type")).toString(), QStringLiteral("Normal Bodybuilding"));

        const auto days = m_store->select(QStringLiteral("SELECT Description, Type, MuscleGroup FROM vwWorkOuts"));
        // The added day is the only one, so the shipped store must come without any days.
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.at(0).value(0).toString(), QStringLiteral("Body Building"));
        QCOMPARE(days.at(0).value(1).toString(), QStringLiteral("Normal Bodybuilding"));
        QCOMPARE(days.at(0).value(2).toString(), QStringLiteral("Legs and Abs"));

        const auto levels = m_store->select(QStringLiteral("SELECT WorkoutID, IntensityLvl, GroupA, GroupB FROM qryInt ORDER BY WorkoutID"));
        // Sorted by WorkoutID, the rows stand for goals 1 to 3, and index 2 is goal 3.
        QCOMPARE(levels.size(), 3);  // a custom day has no level of its own
        QCOMPARE(levels.at(2).value(QStringLiteral("GroupA")).toInt(), 3);
    }

    // Goal 4 is the custom one. The day is stored with intensity 1, yet the views must show
    // "Custom" as its type and not the name of a level.
    void customDayIsNamedCustom()
    {
        const qint64 day = Fixture::addDay(*m_store, QDate(2026, 12, 20), 4, 1, 1);
        Fixture::addExercise(*m_store, day, 1, 1);
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT Type FROM vwHistory")).toString(), QStringLiteral("Custom"));
        // Joining both columns checks them in one read. If either were NULL the whole text would
        // be NULL, and the comparison would fail.
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT Description || '/' || Type FROM vwWorkOuts")).toString(),
                 QStringLiteral("Custom Workout/Custom"));
    }

    void catalogueKeepsItsPromises()
    {
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM Workouts")).toInt(), 108);
        // There are fewer names than rows because one exercise can be listed under several goals
        // and muscle groups.
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(DISTINCT Description) FROM Workouts")).toInt(), 44);
        // A comparison gives 1 or 0 in SQLite, so each SUM counts the rows of its half.
        const auto daySlots = m_store->select(QStringLiteral(
            "SELECT Option, MuscleGroup, SUM(ABGroup = 'A'), SUM(ABGroup = 'B') FROM Workouts GROUP BY Option, MuscleGroup"));
        // The 12 groups with 5 + 4 exercises make 108, the number of all rows, so no exercise lies
        // outside the halves A and B.
        QCOMPARE(daySlots.size(), 12);
        for (const QSqlRecord& slot : daySlots) {
            QCOMPARE(slot.value(2).toInt(), 5);
            QCOMPARE(slot.value(3).toInt(), 4);
        }
        // A weight of -1 marks a timed exercise. Option B must have none, while the next check
        // makes sure that such exercises exist at all, with a time and no repetitions.
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Option = 'B' AND Weight < 0")).toInt(), 0);
        QVERIFY(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Weight = -1 AND Reps = 0 AND Time > 0")).toInt() > 0);
        // The shipped catalogue must carry no trace of use: no totals and no date of last use.
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Total1 <> 0 OR Total2 <> 0 OR LastUsed IS NOT NULL")).toInt(), 0);
    }

    void everyExerciseHasBothPictures()
    {
        const auto rows = m_store->select(QStringLiteral("SELECT DISTINCT Description FROM Workouts"));
        for (const QSqlRecord& row : rows) {
            // The picture names are built from the stored description, so renaming an exercise
            // without its pictures fails here, with the description in the message.
            const QString description = row.value(0).toString();
            QVERIFY2(hasJpegResource(exercisePictureName(description, QStringLiteral("_SMALL"))), qPrintable(description));
            QVERIFY2(hasJpegResource(exercisePictureName(description, QStringLiteral("_BIG"))), qPrintable(description));
        }
    }

    void aNameAppearsOncePerGoal()
    {
        // The copy leaves out ID, so the insert cannot fail on a repeated key of that column. It
        // must be refused because the same name, goal and group are already there.
        QVERIFY_THROWS_EXCEPTION(AppError, m_store->execute(QStringLiteral(
            "INSERT INTO Workouts (Description, Reps, Weight, ABGroup, MuscleGroup, Option) "
            "SELECT Description, Reps, Weight, ABGroup, MuscleGroup, Option FROM Workouts WHERE ID = 1")));
    }

    void intensityAndTotals()
    {
        QCOMPARE(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM Intensity")).toInt(), 9);
        QCOMPARE(Fixture::value(*m_store, QStringLiteral(
            "SELECT COUNT(*) FROM Intensity WHERE WTYPE = 1 AND instr(lower(Name), 'bodybuilding') > 0")).toInt(), 3);
        // The pairs are goal and current level. Goals 1 to 3 start at levels 2, 5 and 8, the
        // middle one of three each, and the custom goal 4 starts at level 1.
        QCOMPARE(Fixture::value(*m_store, QStringLiteral(
            "SELECT group_concat(WorkOutID || ':' || CurrentIntensity, ' ') FROM Totals")).toString(),
                 QStringLiteral("1:2 2:5 3:8 4:1"));
    }

    void foodsAreTheUsdaTable()
    {
        QVERIFY(Fixture::value(*m_store, QStringLiteral("SELECT COUNT(*) FROM NFDB")).toInt() > 7800);
        // The food number is bound as text because of its leading zero, which a number would lose.
        const auto butter = m_store->selectFirst(QStringLiteral("SELECT Shrt_Desc, Energ_Kcal, Folic_acid FROM NFDB WHERE NDB_No = ?"), {QStringLiteral("01001")});
        QVERIFY(butter);
        QCOMPARE(butter->value(0).toString(), QStringLiteral("Butter, salted"));
        QCOMPARE(butter->value(1).toDouble(), 717.0);
        // An unknown nutrient must stay NULL. A zero would claim that the food has none of it.
        QVERIFY(butter->value(2).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_Schema)
#include "tst_schema.moc"
