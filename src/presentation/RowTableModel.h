/*
 * Feeds Qt views from a list of rows that is replaced as a whole. For a cell, data() passes the
 * row and the role on to the column's function, so the columns given at construction decide all
 * that a cell shows. The marker in the vertical header is kept apart from the rows and can move
 * without a reset.
 */
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <utility>

// A read-only table over a list of plain rows; each column says what it
// shows of a row for a role (display text, check state, ...).
template <typename Row>
class RowTableModel final : public QAbstractTableModel {
public:
    struct Column {
        QString heading;
        // Called for whatever role a view asks about, so it returns an empty QVariant for those it
        // does not serve. It must be set, as calling an empty function throws.
        std::function<QVariant(const Row&, int role)> value;
    };

    RowTableModel(QList<Column> columns, QObject* parent) : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        // Cleared inside the reset, since the old number would mark an unrelated new row.
        m_indicatorRow = -1;
        endResetModel();
    }
    const QList<Row>& rows() const { return m_rows; }

    // The row marked in the indicator column (the vertical header); -1 for none.
    void setIndicatorRow(int row)
    {
        // Moving from row 2 to row 5 refreshes both headers, one to lose the mark and one to gain
        // it.
        const int before = std::exchange(m_indicatorRow, row);
        if (before >= 0 && before < rowCount())
            Q_EMIT headerDataChanged(Qt::Vertical, before, before);
        if (row >= 0 && row < rowCount())
            Q_EMIT headerDataChanged(Qt::Vertical, row, row);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        return m_columns.at(index.column()).value(m_rows.at(index.row()), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return m_columns.at(section).heading;
        return section == m_indicatorRow ? QStringLiteral("\u25B8") : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QList<Column> m_columns;
    QList<Row> m_rows;
    int m_indicatorRow = -1;
};
