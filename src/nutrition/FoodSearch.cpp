/*
 * Runs the two food queries and turns result rows into Food values. find and findRecent open a
 * cursor and hand it to show, which installs the query, checks for an error and looks up the
 * column positions that data and food rely on. Those positions belong to the current query, so any
 * new kind of search must go through show as well.
 */
#include "FoodSearch.h"

#include "AppError.h"
#include "data1.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// instr() rather than LIKE: "%" and "_" in the text stay plain characters.
// FoodList's branches are read in turn, each in stored order, so the first
// rows come without sorting the whole table.
const QString searchSql = QStringLiteral(
    "SELECT * FROM FoodList WHERE Hidden = 0 AND instr(lower(Shrt_Desc), lower(?)) > 0");

constexpr int recentDays = 14;
// Eaten holds one row per food: its number of diary rows and its highest ItemID. Joining
// CalCounter again on that ID fetches the grams of that last row. A food entered twice in one day
// counts twice.
const QString recentSql = QStringLiteral(
    "WITH Eaten AS (SELECT Item_Code AS Code, COUNT(*) AS Times, MAX(ItemID) AS LastID FROM CalCounter "
    "               WHERE Itemdate BETWEEN ? AND ? GROUP BY Item_Code) "
    "SELECT FoodList.*, CalCounter.Grams AS LastGrams FROM Eaten "
    "JOIN FoodList ON FoodList.Code = Eaten.Code JOIN CalCounter ON CalCounter.ItemID = Eaten.LastID "
    "WHERE FoodList.Hidden = 0 ORDER BY Eaten.Times DESC, Eaten.LastID DESC");

void addServing(QList<Serving>& servings, const QVariant& description, const QVariant& grams)
{
    // A NULL weight converts to 0 and is dropped like a blank description, so a food may end up
    // with no serving.
    if (!description.toString().trimmed().isEmpty() && grams.toDouble() > 0.0)
        servings << Serving{description.toString(), grams.toDouble()};
}

}

QString NutrientPanel::text(const QVariant& value, int decimals)
{
    if (value.isNull())
        return {};
    // QString::number writes a point in every locale, hence the replacement: 2.5 with two decimals
    // becomes 2,50 where the separator is a comma.
    QString shown = QString::number(value.toDouble(), 'f', decimals);
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        shown.replace(QLatin1Char('.'), separator);
    return shown;
}

FoodSearch::FoodSearch(QObject* parent) : QSqlQueryModel(parent) {}

bool FoodSearch::find(const Tdm1& store, const QString& text)
{
    // A null text would bind as NULL and match nothing.
    return show(store.openCursor(searchSql, {text.isNull() ? QStringLiteral("") : text}));
}

bool FoodSearch::findRecent(const Tdm1& store, QDate today)
{
    // Both ends count: with today at 20 March the first day is 7 March, 14 days in all.
    return show(store.openCursor(recentSql, {storeDate(today.addDays(1 - recentDays)), storeDate(today)}));
}

bool FoodSearch::show(QSqlQuery query)
{
    setQuery(std::move(query));
    if (lastError().isValid())
        throw AppError(lastError().text().trimmed());

    const QSqlRecord columns = record();
    m_descriptionColumn = columns.indexOf(QStringLiteral("Shrt_Desc"));
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i)
        m_panelColumns[i] = columns.indexOf(NutrientPanel::values[i].column);
    m_ownColumn = columns.indexOf(QStringLiteral("Own"));
    setHeaderData(m_descriptionColumn, Qt::Horizontal, tr("Description"));
    // Rows are fetched in batches, so rowCount() may be below the full result, but one match is
    // enough to make it positive.
    return rowCount() > 0;
}

void FoodSearch::empty()
{
    clear();
    m_descriptionColumn = -1;
    m_ownColumn = -1;
}

std::optional<Food> FoodSearch::food(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord fields = record(row);
    Food food{fields.value(QStringLiteral("NDB_No")).toString(), fields.value(m_descriptionColumn).toString(), {}, {}, {}, false, {}};
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i)
        food.panelTexts[i] = NutrientPanel::text(fields.value(m_panelColumns[i]), NutrientPanel::values[i].decimals);
    for (int nutrient = 0; nutrient < Macros::count; ++nutrient)
        food.perHundredGrams[nutrient] = storedValue(fields.value(Macros::columns[nutrient]));
    addServing(food.servings, fields.value(QStringLiteral("GmWt_Desc1")), fields.value(QStringLiteral("GmWt_1")));
    addServing(food.servings, fields.value(QStringLiteral("GmWt_Desc2")), fields.value(QStringLiteral("GmWt_2")));
    food.isOwn = fields.value(m_ownColumn).toInt() == 1;
    // Only findRecent selects LastGrams; after find the record has no such field and value() gives
    // an invalid QVariant.
    food.lastGrams = storedValue(fields.value(QStringLiteral("LastGrams")));
    return food;
}

QVariant FoodSearch::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    // Only the display text of the description gets the mark; other roles keep the stored name.
    // The base class is called by name so that the lookup does not re-enter this override.
    if (role != Qt::DisplayRole || index.column() != m_descriptionColumn
        || QSqlQueryModel::data(index.siblingAtColumn(m_ownColumn)).toInt() != 1)
        return value;
    return tr("%1 (my food)").arg(value.toString());
}
