#pragma once

#include "BodyWeight.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The body weight over time (Tools menu): the chart of weight and BMI, the
// list of saved days, newest first, and the deletion of one. Weights in the
// unit chosen. Modeless; read again from the store at every showing, and
// after a weight is saved or the unit switched while it is open.
class BodyWeightWindow final : public QDialog {
    Q_OBJECT
public:
    explicit BodyWeightWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BodyWeightWindow)

    void showEntries();
    // Reads and draws again when open.
    void refresh();
    const QList<BodyWeight::Entry>& entries() const { return m_entries; }

private:
    void readAndShow();
    void fillList();
    void draw();
    void deleteCurrentEntry();

    QWidget* m_chart = nullptr;  // made by the chart module at the first showing
    QLabel* m_empty = nullptr;
    QTableWidget* m_list = nullptr;
    QPushButton* m_delete = nullptr;
    QList<BodyWeight::Entry> m_entries;
};
