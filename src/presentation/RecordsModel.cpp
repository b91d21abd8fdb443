/*
 * Serves a list of personal records to a view as a flat, sortable table. setRecords replaces the
 * list and its unit together, and sort reorders that same list in place, so records() and text()
 * follow the order on screen. The cell texts are formatted on request from the raw records, while
 * sorting compares the raw values instead of those texts.
 */
#include "RecordsModel.h"

#include "DaysListPrinting.h"
#include "ShownNames.h"


#include <algorithm>
#include <tuple>

namespace {

// What a column sorts by.
auto sortKey(const PersonalRecords::Record& record, int column)
{
    // Each case returns the same tuple type, as the deduced return type demands. The parts a
    // column does not use are equal constants, so only the one that matters decides. Comparing
    // values puts 95 before 100, which text would not.
    switch (column) {
    case RecordsModel::weight:
        return std::tuple(static_cast<double>(record.weight), QDate(), QString());
    case RecordsModel::day:
        return std::tuple(0.0, record.day, QString());
    case RecordsModel::reps:
        return std::tuple(static_cast<double>(record.reps), QDate(), QString());
    case RecordsModel::oneRepMax:
        return std::tuple(record.oneRepMax(), QDate(), QString());
    default:
        return std::tuple(0.0, QDate(), ShownNames::exercise(record.name));
    }
}

}

void RecordsModel::setRecords(QList<PersonalRecords::Record> records, WeightUnit unit)
{
    // Records and unit change inside one reset, so the view never shows new weights under the old
    // unit's heading.
    beginResetModel();
    m_records = std::move(records);
    m_unit = unit;
    endResetModel();
}

QString RecordsModel::text(int row, int column) const
{
    const PersonalRecords::Record& record = m_records.at(row);
    switch (column) {
    case name:
        return ShownNames::exercise(record.name);
    case weight:
        return WeightUnits::shownNumber(record.weight, m_unit);
    case day:
        return PersonalRecords::withSource(record, DaysListPrinting::shownDate(record.day));
    case reps:
        return QString::number(record.reps);
    case oneRepMax:
        return PersonalRecords::shownOneRepMax(record, m_unit);
    default:
        return {};
    }
}

int RecordsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children; the same holds for
    // columnCount.
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int RecordsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant RecordsModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // Numbers and dates line up on the right; the exercise name keeps the view's default
    // alignment.
    if (role == Qt::TextAlignmentRole && index.column() != name)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant RecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header falls through to the base class, which numbers the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString unit = WeightUnits::unitName(m_unit);
    switch (section) {
    case name:
        return tr("Exercise");
    case weight:
        return tr("Record (%1)").arg(unit);
    case day:
        return tr("Date");
    case reps:
        return tr("Reps");
    case oneRepMax:
        return tr("One-rep max, Epley (%1)").arg(unit);
    default:
        return {};
    }
}

void RecordsModel::sort(int column, Qt::SortOrder order)
{
    // A reset rather than a layout change: no row index kept by the view points at another record.
    beginResetModel();
    // Descending swaps the operands rather than negating the result, since a negated "less than"
    // would call equal records smaller than each other and break the sort. Being stable, it keeps
    // ties in their previous order both ways: sorting by reps and then by weight leaves equal
    // weights ordered by reps.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? sortKey(a, column) < sortKey(b, column) : sortKey(b, column) < sortKey(a, column);
    });
    endResetModel();
}
