/*
 * Shows the saved body weights as a chart and a list, and deletes a chosen one. Opening,
 * refreshing and deleting all go through readAndShow, which reads the store into m_entries and
 * then builds both views from that one copy. The list shows m_entries backwards, so fillList and
 * deleteCurrentEntry must turn rows into indexes in the same way.
 */
#include "frmBodyWeight.h"

#include "ChartDrawing.h"
#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "WeightUnits.h"
#include "WindowPlacement.h"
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

// The flags leave out editing, so the list stays a mere view of m_entries. The item is made
// without an owner; the table takes it over in setItem.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}

BodyWeightWindow::BodyWeightWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BodyWeightWindow"));
    setWindowTitle(tr("Body Weight"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(640, 480);
    m_empty = new QLabel(tr("No weight saved yet: \"Save as Today's Weight\" on the Body Mass Index tab keeps one a day."), this);
    m_empty->setObjectName(QStringLiteral("lblNoBodyWeights"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_list = new FocusTrueTable<QTableWidget>(0, 3, this);
    m_list->setObjectName(QStringLiteral("grdBodyWeights"));
    m_list->setAccessibleName(tr("Saved weights"));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setMaximumHeight(160);
    letTabLeave(*m_list);
    // Delete acts while the list has the keyboard.
    new QShortcut(QKeySequence::Delete, m_list, this, &BodyWeightWindow::deleteCurrentEntry, Qt::WidgetShortcut);
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("btnDeleteWeight"));
    m_delete->setAccessibleName(tr("Delete the chosen weight"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter pressed in the
    // list could set off a deletion.
    m_delete->setAutoDefault(false);
    connect(m_delete, &QPushButton::clicked, this, &BodyWeightWindow::deleteCurrentEntry);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAccessibleName(tr("Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The label and the chart, which draw() puts in later, have the same stretch; only one of them
    // is visible at a time and takes the free height.
    layout->addWidget(m_empty, 1);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

void BodyWeightWindow::showEntries()
{
    guarded([&] {
        // Read before the window is raised: if reading throws, bringUpModeless is not reached.
        readAndShow();
        bringUpModeless(*this);
    });
}

void BodyWeightWindow::refresh()
{
    // A hidden window can stay out of date, since showEntries reads everything again.
    if (isVisible())
        guarded([&] { readAndShow(); });
}

void BodyWeightWindow::readAndShow()
{
    m_entries = BodyWeight::entries(Tdm1::current());
    fillList();
    draw();
}

void BodyWeightWindow::fillList()
{
    const WeightUnit unit = WeightUnits::chosen();
    m_list->setHorizontalHeaderLabels({tr("Date"), tr("Weight (%1)").arg(WeightUnits::unitName(unit)), tr("BMI")});
    m_list->setRowCount(int(m_entries.size()));
    // Newest first: the day just saved is at the top.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // With three entries, row 0 shows index 2 and row 2 shows index 0. setItem deletes the
        // item it replaces, so refilling rows does not pile up cells.
        const BodyWeight::Entry& entry = m_entries.at(m_entries.size() - 1 - i);
        m_list->setItem(int(i), 0, cell(QLocale().toString(entry.day, QLocale::ShortFormat)));
        m_list->setItem(int(i), 1, cell(BodyWeight::shownWeight(entry.pounds, unit)));
        m_list->setItem(int(i), 2, cell(QString::number(BodyWeight::bmiOf(entry))));
    }
    // Gives Delete a row to act on from the start; deleteCurrentEntry moves the selection again
    // afterwards.
    if (!m_entries.isEmpty())
        m_list->setCurrentCell(0, 0);
    m_list->setVisible(!m_entries.isEmpty());
    m_delete->setEnabled(!m_entries.isEmpty());
}

void BodyWeightWindow::draw()
{
    ChartDrawing& drawing = ChartDrawing::current();
    // Made once and reused by later draws. It goes in at position 0, above the label; the cast
    // relies on the constructor having given the window a QVBoxLayout.
    if (!m_chart) {
        m_chart = drawing.newBodyWeightChart(this);
        m_chart->setFocusPolicy(Qt::NoFocus);  // nothing in it to use
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_chart, 1);
    }
    QList<ChartDrawing::BodyWeightPoint> days;
    days.reserve(m_entries.size());
    for (const BodyWeight::Entry& entry : m_entries)
        days.append({entry.day, entry.pounds, BodyWeight::bmiOf(entry)});
    drawing.drawBodyWeights(*m_chart, days, WeightUnits::chosen());
    m_chart->setVisible(!m_entries.isEmpty());
    m_empty->setVisible(m_entries.isEmpty());
}

void BodyWeightWindow::deleteCurrentEntry()
{
    guarded([&] {
        const int row = m_list->currentRow();
        // currentRow() is -1 when no cell is current.
        if (row < 0 || row >= m_entries.size())
            return;
        // The day is held by value, so it still names the entry asked about if m_entries is
        // reloaded while the question is open.
        const QDate day = m_entries.at(m_entries.size() - 1 - row).day;
        if (!Prompter::current().askYesNo(tr("Delete the weight saved on %1?").arg(QLocale().toString(day, QLocale::LongFormat))))
            return;
        {
            // The inner block ends the transaction before readAndShow reads the store again; if
            // remove throws, commit is not reached.
            StoreTransaction transaction(Tdm1::current());
            BodyWeight::remove(Tdm1::current(), day);
            transaction.commit();
        }
        readAndShow();
        // The same position now holds the next older entry. Deleting row 2 of three rows gives
        // min(2, 1) = 1, the new last row; with no rows left it gives -1, no current cell.
        m_list->setCurrentCell(std::min(row, m_list->rowCount() - 1), 0);
    });
}
