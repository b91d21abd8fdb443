/*
 * Lists the records in a sortable table and prints that table. Every showing runs readRecords,
 * which fills the model from the store, picks the grid or the empty message, and sorts again. The
 * header's sort indicator is where the chosen order is kept: headings and function keys change it,
 * and each reading takes it from there. Printing copies the model's rows, so the paper follows the
 * order on screen.
 */
#include "frmRecords.h"

#include "BusyCursor.h"
#include "Clock.h"
#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "PrintTarget.h"
#include "RecordsModel.h"
#include "SpokenValue.h"
#include "TablePrinting.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The date's column has room for "(imported from FitNotes)".
const QList<int> columnWidths{190, 80, 230, 50, 150};

// Takes headings and cells from the model as it stands, so the printed rows come in the order last
// sorted. Widths, headings and alignments must each have one entry per column, in the model's
// column order.
PrintedTable printedTable(const RecordsModel& model)
{
    PrintedTable table;
    table.columnWidths = columnWidths;
    for (int column = 0; column < RecordsModel::columns; ++column) {
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        table.alignments << (column == RecordsModel::name ? Qt::AlignLeft : Qt::AlignRight);
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < RecordsModel::columns; ++column)
            cells << model.text(row, column);
        table.rows << cells;
    }
    return table;
}

}

TfmRecords::TfmRecords(QWidget* parent) : QDialog(parent), m_model(new RecordsModel(this))
{
    setObjectName(QStringLiteral("TfmRecords"));
    setWindowTitle(tr("Records"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(740, 420);

    m_grid = new FocusTrueTable<QTableView>(this);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setAccessibleName(tr("Records"));
    m_grid->setModel(m_model);
    // From here on a change of the header's indicator sorts the model, which sortBy relies on. The
    // next line sets the starting order, by name, for the first reading.
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSortIndicator(RecordsModel::name, Qt::AscendingOrder);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(21);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < RecordsModel::columns; ++column)
        m_grid->setColumnWidth(column, columnWidths[column]);
    letTabLeave(*m_grid);

    m_empty = new QLabel(tr("No records yet: a record is an exercise's heaviest weight on a workout reviewed as done."), this);
    m_empty->setObjectName(QStringLiteral("lblNoRecords"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pagRecords"));
    m_pages->setAccessibleName(tr("Records list"));
    m_pages->addWidget(m_grid);
    m_pages->addWidget(m_empty);

    auto* formula = new QLabel(tr("One-rep max estimated by Epley's formula: weight × (1 + reps ÷ 30), with the "
                                  "exercise's reps in the catalogue (an imported set's own). F2 to F6 sort by a column."),
                               this);
    formula->setObjectName(QStringLiteral("lblFormula"));
    formula->setWordWrap(true);

    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("btnPrint"));
    m_print->setAccessibleName(tr("Print"));
    connect(m_print, &QPushButton::clicked, this, &TfmRecords::printClick);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setAccessibleName(tr("Close"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    m_printed = new QLabel(this);
    m_printed->setObjectName(QStringLiteral("lblPrinted"));

    // The keys run on from F2 in column order: column 0 gets F2, column 4 gets F6.
    for (int column = 0; column < RecordsModel::columns; ++column)
        connect(new QShortcut(QKeySequence(Qt::Key_F2 + column), this), &QShortcut::activated, this,
                [this, column] { sortBy(column); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printed, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(formula);
    layout->addLayout(buttons);
    setTabOrder(m_grid, m_print);
    setTabOrder(m_print, m_close);
}

void TfmRecords::showRecords()
{
    guarded([&] {
        // Reading comes first, so the window comes up with its rows in place and the row count can
        // decide where the focus goes.
        readRecords();
        bringUpModeless(*this);
        // Without records the grid is hidden: the keyboard starts on "Close".
        (m_model->rowCount() == 0 ? static_cast<QWidget*>(m_close) : m_grid)->setFocus();
    });
}

void TfmRecords::refresh()
{
    // A hidden window can skip this, because showRecords reads afresh.
    if (isVisible())
        guarded([&] { readRecords(); });
}

void TfmRecords::readRecords()
{
    m_model->setRecords(PersonalRecords::all(Tdm1::current()), WeightUnits::chosen());
    const bool isEmpty = m_model->rowCount() == 0;
    m_pages->setCurrentWidget(isEmpty ? static_cast<QWidget*>(m_empty) : m_grid);
    m_print->setEnabled(!isEmpty);
    // Filling the model does not move the indicator, so no sort would follow from the header;
    // applying it here keeps the user's chosen order across a refresh.
    const QHeaderView& header = *m_grid->horizontalHeader();
    m_model->sort(header.sortIndicatorSection(), header.sortIndicatorOrder());
    // A longer source than planned for, or a translated one, widens the date's column.
    m_grid->resizeColumnToContents(RecordsModel::day);
    // Fitting to the contents can also narrow the column, so the planned width is the lower limit:
    // shorter contents leave the column at that width, longer ones widen it.
    m_grid->setColumnWidth(RecordsModel::day, std::max(m_grid->columnWidth(RecordsModel::day), columnWidths[RecordsModel::day]));
    // Clears the outcome of an earlier print, which told of the list before this reading.
    showSpokenValue(*m_printed, tr("Print"), QString());
}

// The same key again sorts the other way.
void TfmRecords::sortBy(int column)
{
    QHeaderView& header = *m_grid->horizontalHeader();
    // Only an ascending sort on the same column turns round: pressing F3 three times while another
    // column is sorted gives ascending, descending, ascending.
    const bool isAgain = header.sortIndicatorSection() == column && header.sortIndicatorOrder() == Qt::AscendingOrder;
    header.setSortIndicator(column, isAgain ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TfmRecords::printClick()
{
    guarded([this] {
        const BusyCursor busy;
        PrintTarget target(QStringLiteral("records"), Clock::current().today());
        TablePrinting::print(target.pages(), printedTable(*m_model), QDateTime::currentDateTime(), m_grid->font());
        // The outcome stays on the label beside the buttons until the next reading or print
        // replaces it.
        target.announce(this, [this](const QString& text) { showSpokenValue(*m_printed, tr("Print"), text); });
    });
}
