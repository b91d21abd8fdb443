/*
 * Shows the past imports in a table and removes the chosen one after a question. readAndShow()
 * fills m_runs from the store and draws one table row for each entry, in the same order, so a row
 * number is also an index into m_runs. The Remove button and the Delete key both end in
 * removeCurrentRun(), which deletes the import, signals it and reads everything again. When
 * nothing is left, a label takes the place of the table.
 */
#include "ImportRunsWindow.h"

#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "NamedButton.h"
#include "data1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    // Leaving out Qt::ItemIsEditable keeps a double click or a key from opening an editor in the
    // cell.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

QString dayRange(const ImportRun::Run& run)
{
    // An import without sets has no first day; its Dates cell stays empty.
    if (!run.firstDay.isValid())
        return QString();
    const QLocale locale;
    return ImportRunsWindow::tr("%1 to %2").arg(locale.toString(run.firstDay, QLocale::ShortFormat),
                                                locale.toString(run.lastDay, QLocale::ShortFormat));
}

}

ImportRunsWindow::ImportRunsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportRunsWindow"));
    setWindowTitle(tr("Remove Imported Workouts"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(720, 360);

    m_list = new FocusTrueTable<QTableWidget>(0, 5, this);
    m_list->setObjectName(QStringLiteral("grdImportRuns"));
    m_list->setAccessibleName(tr("Imports"));
    m_list->setHorizontalHeaderLabels({tr("File"), tr("Format"), tr("Imported"), tr("Sets"), tr("Dates")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(21);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    letTabLeave(*m_list);
    // Delete acts while the list has the keyboard.
    new QShortcut(QKeySequence::Delete, m_list, this, &ImportRunsWindow::removeCurrentRun, Qt::WidgetShortcut);
    m_empty = new QLabel(tr("No workouts imported yet: \"Import Workouts...\" in the File menu brings them in."), this);
    m_empty->setObjectName(QStringLiteral("lblNoImports"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);

    m_remove = namedButton(QStringLiteral("btnRemove"), tr("Remove"), this);
    m_remove->setAccessibleName(tr("Remove the chosen import"));
    // A QDialog lets Enter press an auto-default button; with this off on both buttons, Enter in
    // the list neither removes nor closes.
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &ImportRunsWindow::removeCurrentRun);
    m_close = namedButton(QStringLiteral("btnClose"), tr("Close"), this);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty, 1);
    layout->addLayout(buttons);
    // The rows must be read before the focus is chosen below, since that choice depends on whether
    // m_runs is empty.
    guarded([&] { readAndShow(); });
    (m_runs.isEmpty() ? static_cast<QWidget*>(m_close) : m_list)->setFocus();
}

void ImportRunsWindow::readAndShow()
{
    m_runs = ImportRun::runs(Tdm1::current());
    // The store gives the runs by rising RunID. Reverse m_runs itself, not just the display, or
    // removeCurrentRun() would pick the wrong import for a row.
    std::reverse(m_runs.begin(), m_runs.end());  // the newest first
    m_list->setRowCount(int(m_runs.size()));
    const QLocale locale;
    for (int row = 0; row < m_runs.size(); ++row) {
        const ImportRun::Run& run = m_runs.at(row);
        m_list->setItem(row, 0, cell(run.fileName));
        m_list->setItem(row, 1, cell(run.formatName));
        m_list->setItem(row, 2, cell(locale.toString(run.importedAt, QLocale::ShortFormat)));
        m_list->setItem(row, 3, cell(locale.toString(run.sets), Qt::AlignRight | Qt::AlignVCenter));
        m_list->setItem(row, 4, cell(dayRange(run)));
    }
    if (!m_runs.isEmpty())
        m_list->setCurrentCell(0, 0);
    m_list->setVisible(!m_runs.isEmpty());
    m_empty->setVisible(m_runs.isEmpty());
    m_remove->setEnabled(!m_runs.isEmpty());
}

void ImportRunsWindow::removeCurrentRun()
{
    guarded([&] {
        const int row = m_list->currentRow();
        // The current row is -1 when no cell is current, so the Delete key can arrive here with
        // nothing to remove.
        if (row < 0 || row >= m_runs.size())
            return;
        // This refers into m_runs, which readAndShow() replaces below: use `run` only before that
        // call. `row` is a plain number and stays usable after it.
        const ImportRun::Run& run = m_runs.at(row);
        if (!Prompter::current().askYesNo(tr("Remove the import of \"%1\" made on %2, and its sets (%3)?")
                                              .arg(run.fileName, QLocale().toString(run.importedAt, QLocale::LongFormat),
                                                   QLocale().toString(run.sets))))
            return;
        // If this throws, no signal goes out and the list is left as it was.
        ImportRun::remove(Tdm1::current(), run.runId);
        Q_EMIT runRemoved();
        readAndShow();
        // The selection stays at the same place in the list. With three imports, removing the last
        // (row 2) leaves two rows, and min(2, 1) selects row 1. With none left the table is hidden
        // and Remove disabled, so Close takes the keyboard.
        if (m_runs.isEmpty())
            m_close->setFocus();
        else
            m_list->setCurrentCell(std::min(row, m_list->rowCount() - 1), 0);
    });
}
