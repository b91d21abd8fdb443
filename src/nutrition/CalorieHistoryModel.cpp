/*
 * Serves a list of diary days to a table view, holding the days, the macro switch and the calorie
 * goal. Each setter swaps one of them inside a model reset, so attached views re-read the row and
 * column counts as well as the cells. Cell strings come from text(), which data() reuses for
 * display, tooltips and screen readers. text() and isOverGoal() check the row themselves, so the
 * blank trailing row needs no special case in data().
 */
#include "CalorieHistoryModel.h"

#include "MealEntry.h"
#include "NumberFormat.h"

#include <QColor>
#include <QLocale>
#include <QPalette>

#include <array>

namespace {

// Expects a column from 0 to 9, which headerData ensures beforehand. Columns from 7 on are shifted
// by 7, so column 8 reads macros.at(1), the fat heading.
QString heading(int column)
{
    const std::array<QString, CalorieHistoryModel::columns> classic{QString(),
                                                                    CalorieHistoryModel::tr("DATE"),
                                                                    CalorieHistoryModel::tr("BREAKFAST"),
                                                                    CalorieHistoryModel::tr("LUNCH"),
                                                                    CalorieHistoryModel::tr("DINNER"),
                                                                    CalorieHistoryModel::tr("SNACKS"),
                                                                    CalorieHistoryModel::tr("TOTAL CALORIES")};

    if (column < CalorieHistoryModel::columns)
        return classic.at(column);
    const std::array<QString, 3> macros{CalorieHistoryModel::tr("PROTEIN (g)"), CalorieHistoryModel::tr("FAT (g)"),
                                        CalorieHistoryModel::tr("CARBOHYDRATE (g)")};
    return macros.at(column - CalorieHistoryModel::columns);
}

constexpr int dateColumn = 1;
constexpr int firstMealColumn = 2;
constexpr int totalColumn = 6;

}

CalorieHistoryModel::CalorieHistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void CalorieHistoryModel::setDays(QList<CalorieHistory::Day> days)
{
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
}

// The switch moves the column count between 7 and 10, so views need a full reset, not just changed
// cells.
void CalorieHistoryModel::setMacrosShown(bool isShown)
{
    beginResetModel();
    m_macrosShown = isShown;
    endResetModel();
}

void CalorieHistoryModel::setCalorieGoal(std::optional<double> goal)
{
    beginResetModel();
    m_calorieGoal = goal;
    endResetModel();
}

// A total equal to the goal is not over it: with a goal of 2000, 2000 stays unmarked and 2000.5 is
// marked. The trailing row, whose number equals m_days.size(), fails the range check and gives
// false.
bool CalorieHistoryModel::isOverGoal(int row) const
{
    return m_calorieGoal && row >= 0 && row < m_days.size() && m_days.at(row).total > *m_calorieGoal;
}

QString CalorieHistoryModel::text(int row, int column) const
{
    if (row < 0 || row >= m_days.size())
        return {};
    const CalorieHistory::Day& day = m_days.at(row);
    if (column == dateColumn)
        return QLocale().toString(day.day, QLocale::ShortFormat);
    if (column == totalColumn)
        return NumberFormat::generalDecimal(day.total);
    // Macro columns are settled before the meal arithmetic: column 9 reads macros.at(2), or gives
    // an empty text while macros are hidden.
    if (column >= columns)
        return column < columnCount() ? sumText(day.macros.at(column - columns)) : QString();
    // Column 2 becomes meal 0 and column 5 meal 3; column 0 becomes -2 and is turned away below.
    const int meal = column - firstMealColumn;
    if (meal < 0 || meal >= int(day.meals.size()) || !day.meals[meal])
        return {};
    return NumberFormat::generalDecimal(*day.meals[meal]);
}

int CalorieHistoryModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0. Three days give 4 rows.
    return parent.isValid() ? 0 : int(m_days.size()) + 1;
}

int CalorieHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_macrosShown ? columnsWithMacros : columns;
}

QVariant CalorieHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() > dateColumn ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The fixed first column looks like the header.
        if (index.column() == 0)
            return QPalette().button();
        return index.column() == totalColumn && isOverGoal(index.row()) ? QVariant(QColor(0xf4, 0xc7, 0xc3)) : QVariant();
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // isOverGoal is true only when a goal is set, so m_calorieGoal can be dereferenced here.
        if (index.column() == totalColumn && isOverGoal(index.row()))
            return tr("%1, over the goal of %2").arg(text(index.row(), index.column()), NumberFormat::generalDecimal(*m_calorieGoal));
        // value() rather than at(): the trailing row has no Day, and value() then supplies a
        // default one.
        return index.column() >= columns && !m_days.value(index.row()).macros.at(index.column() - columns).complete
                   ? tr("%1, incomplete: a food has no value").arg(text(index.row(), index.column()))
                   : QVariant();
    default:
        return {};
    }
}

QVariant CalorieHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return heading(section);
    if (role == Qt::TextAlignmentRole)
        return section > dateColumn ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags CalorieHistoryModel::flags(const QModelIndex& index) const
{
    // Column 0 is enabled but cannot be selected, in keeping with its header look.
    return index.isValid() && index.column() > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}
