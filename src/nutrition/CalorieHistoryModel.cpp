/*
 * Turns the list of diary days into table cells, both for a view and for printing. setDays() swaps
 * the whole list inside a model reset, and text() picks one cell out of it; data() passes that
 * text on and adds alignment and background by role. Row numbers are list positions, with one
 * blank row after the last day. Headings, cells and alignment share the column constants, so
 * moving a column means changing them together.
 */
#include "CalorieHistoryModel.h"

#include "MealEntry.h"
#include "NumberFormat.h"

#include <QLocale>
#include <QPalette>

#include <array>

namespace {

const std::array<QString, CalorieHistoryModel::columns> headings{
    QString(), QStringLiteral("DATE"), QStringLiteral("BREAKFAST"), QStringLiteral("LUNCH"),
    QStringLiteral("DINNER"), QStringLiteral("SNACKS"), QStringLiteral("TOTAL CALORIES")};

constexpr int dateColumn = 1;
constexpr int firstMealColumn = 2;
constexpr int totalColumn = 6;

}

CalorieHistoryModel::CalorieHistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void CalorieHistoryModel::setDays(QList<CalorieHistory::Day> days)
{
    // A full reset, because the number of rows may change; attached views drop their selection and
    // current cell with it.
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
}

QString CalorieHistoryModel::text(int row, int column) const
{
    // The blank last row ends here: with 3 days rowCount() is 4, and row 3 is past the list.
    if (row < 0 || row >= m_days.size())
        return {};
    const CalorieHistory::Day& day = m_days.at(row);
    if (column == dateColumn)
        return QLocale().toString(day.day, QLocale::ShortFormat);
    if (column == totalColumn)
        return NumberFormat::generalDecimal(day.total);
    // Column 2 gives meal 0 and column 5 gives meal 3; column 0 gives -2 and stays empty. A meal
    // without rows is nullopt, so it must be caught before it is dereferenced below.
    const int meal = column - firstMealColumn;
    if (meal < 0 || meal >= int(day.meals.size()) || !day.meals[meal])
        return {};
    return NumberFormat::generalDecimal(*day.meals[meal]);
}

int CalorieHistoryModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_days.size()) + 1;
}

int CalorieHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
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
        return index.column() == 0 ? QVariant(QPalette().button()) : QVariant();
    default:
        return {};
    }
}

QVariant CalorieHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns)
        return {};
    if (role == Qt::DisplayRole)
        return headings[section];
    if (role == Qt::TextAlignmentRole)
        return section > dateColumn ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags CalorieHistoryModel::flags(const QModelIndex& index) const
{
    return index.isValid() && index.column() > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}
