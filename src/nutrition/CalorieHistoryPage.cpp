/*
 * Shows the calorie history table and prints it. The model exists from construction, while the
 * grid, button and layout are made in buildControls, so m_grid and m_layout are null until then.
 * TabSheet9Show does a rebuild in a fixed order: announce it, empty the table, load the options,
 * fit the columns, read the diary, announce the end. Printing copies the model's texts and the
 * grid's present column widths, so the paper follows the screen.
 */
#include "CalorieHistoryPage.h"

#include "BusyCursor.h"
#include "CalorieHistoryModel.h"
#include "Clock.h"
#include "DailyGoals.h"
#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "PrintTarget.h"
#include "ProgramOptions.h"
#include "StretchedColumns.h"
#include "TablePrinting.h"
#include "data1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>


namespace {

// These act as proportions: they add up to 779, so DATE gets about 112/779, or 14 %, of the table.
// Each array needs one entry per column, 7 without macros and 10 with them.
constexpr std::array<int, CalorieHistoryModel::columns> initialWidths{64, 112, 133, 142, 114, 103, 111};
constexpr std::array<int, CalorieHistoryModel::columnsWithMacros> widthsWithMacros{48, 100, 100, 100, 100, 100, 111, 90, 80, 120};
constexpr int historyRowHeight = 21;

// grdCAL: the columns keep their initial proportions and stretch to fill
// the page's width, so it never scrolls sideways and its first column stays.
class CalorieHistoryGrid final : public FocusTrueTable<QTableView> {
public:
    explicit CalorieHistoryGrid(QWidget* parent) : FocusTrueTable(parent)
    {
        setObjectName(QStringLiteral("grdCAL"));
        setAccessibleName(QCoreApplication::translate("CalorieHistoryPage", "Calorie history"));

        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(historyRowHeight);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        letTabLeave(*this);
        setWordWrap(false);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        stretchDesignedColumns();
    }

public:
    // Picks the widths by the model's column count, so it has to run when the macro columns come
    // or go, not just on a resize. A resize before a model is attached uses the seven-column set.
    void stretchDesignedColumns()
    {
        if (model() && model()->columnCount() == CalorieHistoryModel::columnsWithMacros)
            stretchColumns(*this, widthsWithMacros);
        else
            stretchColumns(*this, initialWidths);
    }
};

PrintedTable printedTable(const CalorieHistoryModel& model, const QTableView& grid)
{
    PrintedTable table;
    table.rowHeight = historyRowHeight;
    for (int column = 0; column < model.columnCount(); ++column) {
        table.headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        table.columnWidths << grid.columnWidth(column);
        // Keeps the horizontal part only: AlignRight | AlignVCenter is 0x82, and the mask leaves
        // 0x02, AlignRight.
        table.alignments << Qt::Alignment(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask);
    }
    // rowCount() includes the blank last row, so 30 days give 31 rows here.
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.text(row, column);
        table.rows << cells;
    }
    return table;
}

}

CalorieHistoryPage::CalorieHistoryPage(QWidget* parent)
    : BuiltAtFirstShowing(parent), m_model(new CalorieHistoryModel(this))
{
    setObjectName(QStringLiteral("TabSheet9"));
}

void CalorieHistoryPage::buildControls()
{
    m_grid = new CalorieHistoryGrid(this);
    m_grid->setModel(m_model);
    auto* print = new QPushButton(tr("PRINT"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    print->setAccessibleName(tr("PRINT"));
    print->setFixedWidth(100);
    connect(print, &QPushButton::clicked, this, &CalorieHistoryPage::btnPrintClick);

    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addStretch(1);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(8, 8, 8, 8);
    m_layout->setSpacing(6);
    m_layout->addWidget(m_grid, 1);
    m_layout->addLayout(bar);
}

CalorieHistoryPage::~CalorieHistoryPage() = default;

const QList<CalorieHistory::Day>& CalorieHistoryPage::days() const
{
    return m_model->days();
}

// Needs buildControls to have run, since it uses m_layout and m_grid. A second widget also lands
// directly under the table, above the first.
void CalorieHistoryPage::addBelowTable(QWidget* widget)
{
    m_layout->insertWidget(m_layout->indexOf(m_grid) + 1, widget);
    // Tab follows the screen: what is below the table comes before PRINT under it.
    setTabOrder(m_grid, widget);
}

void CalorieHistoryPage::TabSheet9Show()
{
    Q_EMIT rebuilding();
    // The old days go first, so they are never shown with the new goal or macro columns.
    m_model->setDays({});
    {
        const BusyCursor busy;
        guarded([&] {
            m_model->setMacrosShown(ProgramOptions::showMacros());
            m_model->setCalorieGoal(DailyGoals::load().calories);
        });
        // setMacrosShown may just have changed the column count without any resize event, so the
        // widths are fitted here. The cast holds because buildControls creates m_grid as this
        // type.
        if (m_grid)
            static_cast<CalorieHistoryGrid*>(m_grid)->stretchDesignedColumns();
        const auto withMacros = m_model->macrosShown() ? CalorieHistory::WithMacros::yes : CalorieHistory::WithMacros::no;
        // This read is outside guarded: if it throws, the error goes to the caller, the table
        // stays empty as cleared above and rebuilt is not emitted.
        m_model->setDays(CalorieHistory::read(Tdm1::current(), withMacros));
    }
    Q_EMIT rebuilt();
}

void CalorieHistoryPage::showNutritionOptions()
{
    // A hidden page needs nothing now, because TabSheet9Show reads the options anew.
    if (isVisible())
        TabSheet9Show();
}

std::optional<double> CalorieHistoryPage::calorieGoal() const
{
    return m_model->calorieGoal();
}

void CalorieHistoryPage::btnPrintClick()
{
    guarded([this] {
        const BusyCursor busy;
        PrintTarget target(QStringLiteral("calories"), Clock::current().today());
        TablePrinting::print(target.pages(), printedTable(*m_model, *m_grid), QDateTime::currentDateTime(), m_grid->font());
        target.announce(this);
    });
}
