/*
 * Checks foods typed by the user and stores, changes, reads and hides them in the UserFoods table.
 * add() and change() both pass the texts through checkedValues() before opening a transaction, so
 * a refused food never reaches the store. Callers deal in negative diary codes, and keyOf() turns
 * these into table keys. Values are bound and read by position, so fields(), the SQL column lists
 * and the row indexes must change together.
 */
#include "UserFoods.h"

#include "AppError.h"
#include "EnteredValue.h"
#include "NumberFormat.h"
#include "data1.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {

constexpr double largestServing = 5000.0;

// Trimming serves only the emptiness test; the name is kept with its spaces. A bar would break
// MealEntry::parse(): "Milk|2%" would end its description at "Milk".
QString checkedName(const QString& name)
{
    if (name.trimmed().isEmpty())
        throw AppError(QCoreApplication::translate("UserFoods", "Name must not be empty."));
    if (name.contains(QLatin1Char('|')))
        throw AppError(QCoreApplication::translate("UserFoods", "Name must not contain \"|\"."));
    return name;
}

// The values to bind, in the order of UserFoods::fields() then the serving.
QVariantList checkedValues(const UserFoods::Entered& food)
{
    QVariantList values{checkedName(food.name)};
    for (std::size_t i = 0; i < food.values.size(); ++i) {
        const UserFoods::Field& field = UserFoods::fields()[i];
        values << enteredValue(food.values[i], field.caption, field.limit);
    }
    // Blanks count as empty, so a description of only spaces with "30" grams is refused as half a
    // serving.
    const bool hasDescription = !food.servingDescription.trimmed().isEmpty();
    const bool hasGrams = !food.servingGrams.trimmed().isEmpty();
    if (hasDescription != hasGrams)
        throw AppError(
            QCoreApplication::translate("UserFoods", "Serving needs both its name and its grams, or neither."));
    // Two NULLs keep the list at nine values, one for each placeholder.
    if (!hasDescription)
        return values << QVariant() << QVariant();
    return values << food.servingDescription
                  << enteredValue(food.servingGrams, QCoreApplication::translate("UserFoods", "Serving (g)"),
                                  largestServing, true);
}

// Code -3 is key 3. Negative codes keep the user's foods apart from shipped ones in the diary's
// Item_Code.
int keyOf(int code)
{
    return -code;
}

}

const std::array<UserFoods::Field, 6>& UserFoods::fields()
{
    // The order is a contract: the SQL statements below list the same columns in this sequence,
    // and FoodWindow places its boxes by it.
    static const std::array<Field, 6> all{{
        {QCoreApplication::translate("UserFoods", "Energy (kcal)"), QStringLiteral("Energ_Kcal"), 1000.0},
        {QCoreApplication::translate("UserFoods", "Protein (g)"), QStringLiteral("Protein"), 100.0},
        {QCoreApplication::translate("UserFoods", "Fat (g)"), QStringLiteral("Lipd_Tot"), 100.0},
        {QCoreApplication::translate("UserFoods", "Carbohydrate (g)"), QStringLiteral("Carbohydrt"), 100.0},
        {QCoreApplication::translate("UserFoods", "Fibre (g)"), QStringLiteral("Fiber_TD"), 100.0},
        {QCoreApplication::translate("UserFoods", "Sugars (g)"), QStringLiteral("Sugar_Tot"), 100.0},
    }};
    return all;
}

int UserFoods::add(Tdm1& store, const Entered& food)
{
    const QVariantList values = checkedValues(food);
    StoreTransaction transaction(store);
    const qint64 key = store.insert(
        QStringLiteral("INSERT INTO UserFoods (Name, Energ_Kcal, Protein, Lipd_Tot, Carbohydrt, Fiber_TD, Sugar_Tot, "
                       "Serving_Desc, Serving_Grams) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    transaction.commit();
    // Key 7 is handed out as diary code -7.
    return -int(key);
}

void UserFoods::change(Tdm1& store, int code, const Entered& food)
{
    QVariantList values = checkedValues(food);
    // The key goes last, as the tenth value, to meet the placeholder in the WHERE clause.
    values << keyOf(code);
    StoreTransaction transaction(store);
    store.execute(QStringLiteral("UPDATE UserFoods SET Name = ?, Energ_Kcal = ?, Protein = ?, Lipd_Tot = ?, Carbohydrt = ?, "
                                 "Fiber_TD = ?, Sugar_Tot = ?, Serving_Desc = ?, Serving_Grams = ? WHERE FoodID = ?"),
                  values);
    transaction.commit();
}

UserFoods::Entered UserFoods::read(const Tdm1& store, int code)
{
    // Hidden is not tested, so a hidden food can still be read. Column 0 is the name, 1 to 6 are
    // the values, 7 and 8 the serving.
    const QList<QSqlRecord> rows = store.select(
        QStringLiteral("SELECT Name, Energ_Kcal, Protein, Lipd_Tot, Carbohydrt, Fiber_TD, Sugar_Tot, Serving_Desc, Serving_Grams "
                       "FROM UserFoods WHERE FoodID = ?"),
        {keyOf(code)});
    if (rows.isEmpty())
        throw AppError(QCoreApplication::translate("UserFoods", "That food is no longer in the store."));
    const QSqlRecord& row = rows.first();
    Entered food{row.value(0).toString(), {}, row.value(7).toString(), {}};
    for (std::size_t i = 0; i < food.values.size(); ++i)
        food.values[i] = NumberFormat::generalDecimal(row.value(int(i) + 1).toDouble());
    // NULL grams leave the text empty, so a food without a serving passes checkedValues() again
    // when stored unchanged.
    if (!row.value(8).isNull())
        food.servingGrams = NumberFormat::generalDecimal(row.value(8).toDouble());
    return food;
}

// The row stays in the table, so the join in Macros::diaryFoodJoins still finds the food for old
// diary entries.
void UserFoods::hide(Tdm1& store, int code)
{
    StoreTransaction transaction(store);
    store.execute(QStringLiteral("UPDATE UserFoods SET Hidden = 1 WHERE FoodID = ?"), {keyOf(code)});
    transaction.commit();
}
