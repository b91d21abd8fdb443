/*
 * Generates a repeatable workout and diary history by plain arithmetic on the day number, with no
 * random source. The catalogue and the foods are read once, four inserts are prepared, and then
 * the days are written in date order within one transaction. A day's own row goes in first,
 * because its new ID ties the exercise and note rows to it; diary rows carry only the date. A
 * failed statement throws AppError, which leaves the loop before the commit.
 */
#include "TenYearStore.h"

#include "AppError.h"
#include "data1.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {

struct CatalogueRow {
    int id;
    int weight;
};

struct Food {
    QString description;
    QString code;
    double calories;
};

const std::array<QString, 4> mealTypes{QStringLiteral("BREAKFAST"), QStringLiteral("LUNCH"), QStringLiteral("DINNER"),
                                       QStringLiteral("SNACKS")};

// Catalogue rows per goal letter and muscle-group day, keyed "B1".
QHash<QString, QList<CatalogueRow>> catalogue(const Tdm1& store)
{
    QHash<QString, QList<CatalogueRow>> rows;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT ID, Weight, Option, MuscleGroup FROM Workouts ORDER BY ID")))
        rows[row.value(2).toString() + row.value(3).toString()] << CatalogueRow{row.value(0).toInt(), row.value(1).toInt()};
    return rows;
}

QList<Food> foods(const Tdm1& store)
{
    QList<Food> result;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT Shrt_Desc, NDB_No, Energ_Kcal FROM NFDB ORDER BY NDB_No LIMIT 400")))
        result << Food{row.value(0).toString(), row.value(1).toString(), row.value(2).toDouble()};
    if (result.isEmpty()) {
        for (int n = 1; n <= 40; ++n)
            result << Food{QStringLiteral("FOOD NUMBER %1").arg(n), QString::number(10000 + n), 50.0 + 7.5 * n};
    }
    return result;
}

class Inserter final {
public:
    Inserter(Tdm1& store, const QString& sql) : m_query(store.dbConn())
    {
        if (!m_query.prepare(sql))
            throw AppError(m_query.lastError().text());
    }
    qint64 run(const QVariantList& values)
    {
        // Values bind by position, so their order must match the question marks in the SQL.
        // Binding them all again lets one prepared statement serve every row.
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values.at(i));
        if (!m_query.exec())
            throw AppError(m_query.lastError().text());
        return m_query.lastInsertId().toLongLong();
    }

private:
    QSqlQuery m_query;
};

// Writes one generated day after another; day n counts from the first day.
class DayWriter final {
public:
    explicit DayWriter(Tdm1& store) : m_exercisesByDay(catalogue(store)), m_menu(foods(store)),
        m_day(store, QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID, Updated) VALUES (?, ?, ?, ?, ?, ?)")),
        m_exercise(store, QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, ?, ?)")),
        m_note(store, QStringLiteral("INSERT INTO NOtes (WID, Notes) VALUES (?, ?)")),
        m_diary(store, QStringLiteral("INSERT INTO CalCounter (Itemdate, Item_Desc, Item_Code, Calories, Type) VALUES (?, ?, ?, ?, ?)"))
    {
    }

    void write(int n, QDate date, TenYearStore::Counts& counts)
    {
        const QString iso = storeDate(date);
        // Days 9, 19, 29 and so on are custom: goal type 4 and a null intensity.
        const bool isCustom = n % 10 == 9;
        const int goal = isCustom ? 4 : n % 3 + 1;
        const int muscleGroup = n % 4 + 1;
        // Each goal owns three intensities, 1 to 3, 4 to 6 and 7 to 9, and moves up one every 400
        // days before starting over. Day 400 has goal 2, so 3 + 1 + 1 gives 5.
        const QVariant intensity = isCustom ? QVariant() : QVariant((goal - 1) * 3 + n / 400 % 3 + 1);
        const qint64 id = m_day.run({iso, goal, n % 5 != 0, intensity, muscleGroup, iso});
        ++counts.days;
        // Goals 1, 2 and 3 read the catalogue under B, W and F. A custom day has no letter of its
        // own and borrows one by day number: day 9 takes B, day 19 takes W.
        const QString letter = QStringLiteral("BWF").at(isCustom ? n % 3 : goal - 1);
        counts.exercises += writeExercises(n, id, m_exercisesByDay.value(letter + QString::number(muscleGroup)));
        if (n % 7 == 0) {
            m_note.run({id, QStringLiteral("Day %1: felt strong, added a set of stretches.").arg(n + 1)});
            ++counts.notes;
        }
        counts.diaryEntries += writeDiary(n, iso);
    }

private:
    int writeExercises(int n, qint64 workoutId, const QList<CatalogueRow>& choices)
    {
        const int count = 5 + n % 2;
        for (int e = 0; e < count; ++e) {
            // A muscle group returns every four days, and `n / 4` then starts it one row further
            // on. Short lists wrap round; the list must not be empty, since its size is the
            // divisor.
            const CatalogueRow& row = choices.at((e + n / 4) % choices.size());
            // Weights grow by 5 every 120 days and by 5 per exercise: day 240, third exercise,
            // gives 20 + 10 + 10 = 40. A catalogue weight of zero or less is stored unchanged.
            m_exercise.run({workoutId, row.weight > 0 ? 20 + 5 * (n / 120) + 5 * e : row.weight, row.id});
        }
        return count;
    }

    int writeDiary(int n, const QString& iso)
    {
        int count = 0;
        for (int meal = 0; meal < int(mealTypes.size()); ++meal) {
            for (int item = 0; item < 2; ++item, ++count) {
                // Eight entries a day walk through the menu without a gap: day 1 starts at food 8,
                // and a menu of 40 repeats after five days.
                const Food& food = m_menu.at((n * 8 + count) % m_menu.size());
                m_diary.run({iso, food.description, food.code, food.calories, mealTypes.at(meal)});
            }
        }
        return count;
    }

    QHash<QString, QList<CatalogueRow>> m_exercisesByDay;
    QList<Food> m_menu;
    Inserter m_day;
    Inserter m_exercise;
    Inserter m_note;
    Inserter m_diary;
};

}

TenYearStore::Counts TenYearStore::fill(Tdm1& store, QDate lastDay, int days)
{
    StoreTransaction transaction(store);
    DayWriter writer(store);
    Counts counts;
    // The offset runs from `1 - days` up to 0, so the last pass lands on `lastDay` itself. With
    // zero days nothing is inserted and the counts stay zero.
    for (int n = 0; n < days; ++n)
        writer.write(n, lastDay.addDays(n - days + 1), counts);
    transaction.commit();
    return counts;
}
