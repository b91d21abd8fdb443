// The translation table of the names the store keeps in English.
#include "MarkingTranslator.h"
#include "ShownNames.h"
#include "TestSupport.h"

#include <QSqlRecord>
#include <QTest>

// Checks that every name read from the shipped store has an entry in the lists of ShownNames, and
// that a name is translated only in the context of its kind. The first test collects distinct
// names from the tables and, after adding days, from the views, and looks each one up. The second
// installs a marking translator for a while and compares the shown names. Each test gets a newly
// opened program from init.
class tst_ShownNames final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OpenProgram> m_program;

    // Only the first column of each row is taken, and NULL becomes an empty string.
    QStringList column(const QString& sql)
    {
        QStringList values;
        for (const QSqlRecord& row : m_program->store().select(sql))
            values << row.value(0).toString();
        return values;
    }

    // An empty list would pass the loop without checking anything, so it counts as a failure. A
    // failed check leaves only this helper, and the test goes on to its next list.
    static void verifyAllListed(const QStringList& stored, const QStringList& listed)
    {
        QVERIFY(!stored.isEmpty());
        for (const QString& name : stored)
            QVERIFY2(listed.contains(name),
                     qPrintable(name + QStringLiteral(" has no entry in the translation table")));
    }

private Q_SLOTS:
    void init() { m_program = std::make_unique<OpenProgram>(); }
    void cleanup() { m_program.reset(); }

    // The days added below use the middle level of each goal: goal * 3 - 1 gives 2, 5 and 8 for
    // goals 1 to 3. Goal 4 takes level 1, because the formula would give 11 and there are only
    // nine levels.
    void theTableHoldsEveryNameTheShippedStoreShows()
    {
        verifyAllListed(column(QStringLiteral("SELECT DISTINCT Description FROM Workouts")),
                        ShownNames::exerciseNames());
        verifyAllListed(column(QStringLiteral("SELECT DISTINCT Name FROM Intensity")), ShownNames::intensityNames());

        // A day of every goal on every muscle group, to read the names the views give them.
        for (int goal = 1; goal <= 4; ++goal)
            for (int group = 1; group <= 4; ++group)
                m_program->store().execute(
                    QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID) "
                                   "VALUES ('2026-01-01', ?, 0, ?, ?)"),
                    {goal, goal == 4 ? 1 : goal * 3 - 1, group});
        verifyAllListed(column(QStringLiteral("SELECT DISTINCT Description FROM vwWorkOuts")), ShownNames::goalNames());
        verifyAllListed(column(QStringLiteral("SELECT DISTINCT MuscleGroup FROM vwWorkOuts")),
                        ShownNames::muscleGroupNames());
        // The types are read from the view as well as from Intensity, since a custom day shows a
        // name that the view supplies.
        verifyAllListed(column(QStringLiteral("SELECT DISTINCT Type FROM vwWorkOuts")), ShownNames::intensityNames());
    }

    void aNameIsShownInItsOwnContext()
    {
        {
            // The translator works for as long as this object lives and puts angle brackets around
            // texts of the context "Exercise".
            const MarkingTranslator exercises("Exercise");
            QCOMPARE(ShownNames::exercise(QStringLiteral("Flat Bench Press")), QStringLiteral("<Flat Bench Press>"));
            // An empty name must stay empty and not come back as a pair of brackets.
            QCOMPARE(ShownNames::exercise(QString()), QString());
            // A goal is looked up in another context, so the marker must leave it alone.
            QCOMPARE(ShownNames::goal(QStringLiteral("Fitness")), QStringLiteral("Fitness"));
        }
        // With the translator gone, the stored English name is shown as it is.
        QCOMPARE(ShownNames::exercise(QStringLiteral("Flat Bench Press")), QStringLiteral("Flat Bench Press"));
    }
};

QTEST_GUILESS_MAIN(tst_ShownNames)
#include "tst_shownnames.moc"
