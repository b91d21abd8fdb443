#pragma once

#include "ImportRun.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The imports made so far (File menu), newest first, and the removal of one
// with every set it brought. Modal; Delete or "Remove" asks first.
class ImportRunsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ImportRunsWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ImportRunsWindow)

    const QList<ImportRun::Run>& runs() const { return m_runs; }

Q_SIGNALS:
    // A run is out of the store: the history, the charts and the records show it no more.
    void runRemoved();

private:
    void readAndShow();
    void removeCurrentRun();

    QTableWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_close = nullptr;
    QList<ImportRun::Run> m_runs;
};
