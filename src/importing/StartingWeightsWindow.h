#pragma once

#include "StartingWeights.h"

#include <QDialog>
#include <QList>

#include <utility>

class QCheckBox;
class TypedNumberBox;

// After an import, the first-day weight proposed for each exercise still at
// 1, in the unit in force: each row is taken (its weight editable) or
// skipped. OK writes the rows taken, Cancel or Escape writes none.
class StartingWeightsWindow final : public QDialog {
    Q_OBJECT
public:
    StartingWeightsWindow(const QList<StartingWeights::Proposal>& proposals, WeightUnit unit, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StartingWeightsWindow)

    // Each exercise taken with its weight in pounds; empty until OK was pressed
    // with every taken weight within 1-250 lb.
    const QList<std::pair<QString, int>>& accepted() const { return m_accepted; }

    void accept() override;

private:
    struct Row {
        StartingWeights::Proposal proposal;
        QCheckBox* take = nullptr;
        TypedNumberBox* weight = nullptr;
    };

    QWidget* makeRows();

    WeightUnit m_unit;
    QList<Row> m_rows;
    QList<std::pair<QString, int>> m_accepted;
};
