#include "BmiChartGrid.h"

#include "BmiChartModel.h"
#include "GridKeys.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int headingColumnWidth = 55;
constexpr int chartRowHeight = 20;
constexpr int captionRowHeight = 40;
constexpr int widthBeyondContent = 10;

// The style's focus frame is a faint tint on this chart's pale cells: the
// keyboard's cell is framed in the text colour instead.
class FramedFocus final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (!(option.state & QStyle::State_HasFocus))
            return;
        painter->save();
        painter->setPen(QPen(option.palette.text().color(), 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};
const QColor ivory(255, 255, 240);

}

BmiChartGrid::BmiChartGrid(QWidget* parent) : FocusTrueTable(parent), m_model(new BmiChartModel(this))
{
    setObjectName(QStringLiteral("grdMain"));
    setAccessibleName(tr("BMI chart"));
    setModel(m_model);
    setItemDelegate(new FramedFocus(this));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setEditTriggers(NoEditTriggers);
    // The current cell is the keyboard's place, drawn as the style's focus
    // frame: nothing is selected.
    setSelectionMode(NoSelection);
    letTabLeave(*this);
    setWordWrap(false);
    setAlternatingRowColors(true);
    QPalette banded = palette();
    banded.setColor(QPalette::AlternateBase, ivory);
    setPalette(banded);

    QFont bold = font();
    bold.setBold(true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setFont(bold);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setFixedHeight(chartRowHeight);
    verticalHeader()->setFixedWidth(headingColumnWidth);
    verticalHeader()->setDefaultSectionSize(chartRowHeight);

    // The top-left heading sits on the corner button, which would otherwise
    // be blank; with nothing selectable it does nothing.
    if (auto* corner = findChild<QAbstractButton*>()) {
        m_corner = new QLabel(corner);
        m_corner->setFont(bold);
        m_corner->setAlignment(Qt::AlignCenter);
        auto* layout = new QHBoxLayout(corner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_corner);
    }
}

void BmiChartGrid::load(const Bmi::Chart& chart)
{
    clearSpans();
    m_model->setChart(chart);
    m_hasFittedColumns = false;
    if (isVisible())
        fitColumns();
    if (m_corner)
        m_corner->setText(m_model->chartText(0, 0));
    if (m_model->rowCount() == 0)
        return;
    verticalHeader()->resizeSection(0, captionRowHeight);
    if (m_model->columnCount() > 1)
        setSpan(0, 0, 1, m_model->columnCount());
}

// Measuring every text is most of the loading's cost, and most runs never
// show the chart: the columns are fitted when it is first shown.
void BmiChartGrid::showEvent(QShowEvent* event)
{
    if (!m_hasFittedColumns)
        fitColumns();
    QTableView::showEvent(event);
}

// The widest text of each column, its bold heading included, plus a margin.
// (Qt's own fit adds the header's sort-indicator room, and the chart would no
// longer fit the page.)
void BmiChartGrid::fitColumns()
{
    m_hasFittedColumns = true;
    const QFontMetrics plain(font());
    const QFontMetrics heading(horizontalHeader()->font());
    for (int column = 1; column < chartColumnCount(); ++column) {
        int width = heading.horizontalAdvance(text(0, column));
        for (int row = 2; row < chartRowCount(); ++row)
            width = std::max(width, plain.horizontalAdvance(text(row, column)));
        setColumnWidth(column - 1, width + widthBeyondContent);
    }
}

const Bmi::Chart& BmiChartGrid::chart() const
{
    return m_model->chart();
}

int BmiChartGrid::chartRowCount() const
{
    return m_model->chartRowCount();
}

int BmiChartGrid::chartColumnCount() const
{
    return m_model->chartColumnCount();
}

QString BmiChartGrid::text(int row, int column) const
{
    return m_model->chartText(row, column);
}

bool BmiChartGrid::isMarked(int row, int column) const
{
    return m_model->isMarked(row, column);
}

void BmiChartGrid::mark(Bmi::Cell cell)
{
    m_model->mark(cell);
    if (cell.row == 0 || m_model->columnCount() == 0)
        return;
    // A height cell is always in view sideways: keep the chart where it is.
    const int column = cell.column > 0 ? cell.column - 1 : std::max(columnAt(0), 0);
    scrollTo(m_model->index(cell.row - 1, column), PositionAtCenter);
}
