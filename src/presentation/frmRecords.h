#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class RecordsModel;

// Every exercise's record and estimated one-rep max (Tools menu). Modeless;
// read from the store at every showing, in the unit chosen then. Click a
// heading, or press F2 to F6, to sort by a column (again for the other way).
class TfmRecords final : public QDialog {
    Q_OBJECT
public:
    explicit TfmRecords(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmRecords)

    void showRecords();
    // Reads the records again when open, leaving the keyboard where it is.
    void refresh();

    const RecordsModel& model() const { return *m_model; }

private:
    void readRecords();
    void sortBy(int column);
    void printClick();

    RecordsModel* m_model = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_printed = nullptr;
};
