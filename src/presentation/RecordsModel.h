#pragma once

#include "PersonalRecords.h"

#include <QAbstractTableModel>

// The records as a table: exercise, record, date, reps, estimated one-rep
// max; weights in the unit chosen when the records were set. Sorts by any
// column, numbers and dates by value.
class RecordsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { name, weight, day, reps, oneRepMax, columns };

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(QList<PersonalRecords::Record> records, WeightUnit unit);
    const QList<PersonalRecords::Record>& records() const { return m_records; }

    // The cell as shown, for the grid and the print.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QList<PersonalRecords::Record> m_records;
    WeightUnit m_unit = WeightUnit::pounds;
};
