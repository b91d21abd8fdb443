#pragma once

#include "Macros.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlQueryModel>
#include <QString>

#include <array>
#include <optional>

class Tdm1;

// The nutrient panel "Info / 100g": ten values of the current food, each
// under its caption, in a fixed number of decimals ("#0.00", "#0.000").
namespace NutrientPanel {

struct Value {
    const char* source;  // the caption's English text
    QString column;      // of NFDB
    int decimals;

    QString caption() const { return QCoreApplication::translate("NutrientPanel", source); }
};

inline const std::array<Value, 10> values{{
    {QT_TRANSLATE_NOOP("NutrientPanel", "Calories (Kcal)"), QStringLiteral("Energ_Kcal"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Protein (g)"), QStringLiteral("Protein"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Lipid Total [fat] (g)"), QStringLiteral("Lipd_Tot"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Carbohydrate (g)"), QStringLiteral("Carbohydrt"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Fiber Tot (g)"), QStringLiteral("Fiber_TD"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Sugars Totals"), QStringLiteral("Sugar_Tot"), 2},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Saturated (g)"), QStringLiteral("FA_Sat"), 3},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Monounsat.(g)"), QStringLiteral("FA_Mono"), 3},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Polyunsat. (g)"), QStringLiteral("FA_Poly"), 3},
    {QT_TRANSLATE_NOOP("NutrientPanel", "Cholesterol (mg)"), QStringLiteral("Cholestrl"), 3},
}};

// The energy value is the first one; added portions take their calories from it.
inline constexpr int energy = 0;

// A value as its box shows it: at least one digit before the user's decimal
// separator, exactly `decimals` after it, no thousands separator; an unknown
// (NULL) value is an empty box:
//   717, 2 -> "717.00"   0.0456, 3 -> "0.046"   1234.5, 2 -> "1234.50"   NULL -> ""
QString text(const QVariant& value, int decimals);

}

// A household measure of a food: "1 cup" = 240 g.
struct Serving {
    QString description;
    double grams = 0.0;
    bool operator==(const Serving&) const = default;
};

// One food of the search result, with the panel's texts.
struct Food {
    QString code;         // NDB_No, leading zeros kept; a food of the user's own is negative
    QString description;  // Shrt_Desc, the user's food's name as typed
    std::array<QString, 10> panelTexts;
    Macros::PerHundredGrams perHundredGrams{};
    QList<Serving> servings;
    bool isOwn = false;
    // Among the recent foods, the grams of the last portion eaten.
    std::optional<double> lastGrams;
};

// The foods found by the last search, as a table model over the store's
// query: the user's own foods first (marked as such), then the shipped ones,
// each in stored order. Rows are fetched from the store as a view scrolls to
// them, so even the whole table of foods shows at once. The rows hold every
// column of NFDB; descriptionColumn() is the one a grid shows.
class FoodSearch final : public QSqlQueryModel {
    Q_OBJECT
public:
    explicit FoodSearch(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FoodSearch)

    // Replaces the result with the foods whose Shrt_Desc contains `text` as
    // typed, ignoring letter case; every character is a plain one ("2%",
    // "'", "_") and an empty text matches every food. Returns whether any
    // food matched. Throws AppError with the store's message.
    bool find(const Tdm1& store, const QString& text);
    // Replaces the result with the foods eaten from `today` - 13 to `today`,
    // the most often eaten first (the last eaten first among equals), each
    // with its last portion. A hidden food of the user's own is left out.
    bool findRecent(const Tdm1& store, QDate today);
    // Drops the result: no rows, no current food.
    void empty();

    int descriptionColumn() const { return m_descriptionColumn; }
    // The food in `row`, or nullopt outside the result.
    std::optional<Food> food(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool show(QSqlQuery query);

    int m_descriptionColumn = -1;
    std::array<int, 10> m_panelColumns{};
    int m_ownColumn = -1;
};
