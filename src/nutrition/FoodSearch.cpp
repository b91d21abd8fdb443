/*
 * Runs the food search and hands out single foods with their panel texts. find() looks up the
 * positions of the needed columns once per query, and food() reads rows through these positions,
 * so it depends on the last find(). After empty() there are no rows, and food() returns nullopt
 * before it uses a position.
 */
#include "FoodSearch.h"

#include "AppError.h"
#include "data1.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// instr() rather than LIKE: "%" and "_" in the text stay plain characters.
const QString searchSql = QStringLiteral(
    "SELECT * FROM NFDB WHERE instr(lower(Shrt_Desc), lower(?)) > 0 ORDER BY rowid");

}

QString NutrientPanel::text(const QVariant& value, int decimals)
{
    if (value.isNull())
        return {};
    // QString::number() writes a point whatever the locale, so it is swapped afterwards: with a
    // decimal comma, 1234.5 at 2 decimals becomes "1234,50".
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
    setQuery(store.openCursor(searchSql, {text.isNull() ? QStringLiteral("") : text}));
    if (lastError().isValid())
        throw AppError(lastError().text().trimmed());

    const QSqlRecord columns = record();
    m_descriptionColumn = columns.indexOf(QStringLiteral("Shrt_Desc"));
    // A column the table lacks gets -1; its value then reads as null and its panel text is empty.
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i)
        m_panelColumns[i] = columns.indexOf(NutrientPanel::values[i].column);
    setHeaderData(m_descriptionColumn, Qt::Horizontal, QStringLiteral("Description"));
    // Rows are fetched in batches, so rowCount() may still be below the number of matches, but it
    // is above 0 as soon as one food matched.
    return rowCount() > 0;
}

void FoodSearch::empty()
{
    clear();
    m_descriptionColumn = -1;
}

std::optional<Food> FoodSearch::food(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord fields = record(row);
    Food food{fields.value(QStringLiteral("NDB_No")).toString(), fields.value(m_descriptionColumn).toString(), {}};
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i)
        food.panelTexts[i] = NutrientPanel::text(fields.value(m_panelColumns[i]), NutrientPanel::values[i].decimals);
    return food;
}
