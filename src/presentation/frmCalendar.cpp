/*
 * Lets the user walk through workout days a month at a time and pick one to be shown elsewhere.
 * Buttons, arrow keys and clicks on a neighbouring month's day all end in showDate, which turns
 * the model's month if needed and then moves the grid's current cell. That move calls
 * followCurrentCell, which sets whether the day can be chosen. The current cell is the only record
 * of the chosen date, and the enabled state of the show button decides for button, double click
 * and Enter alike.
 */
#include "frmCalendar.h"

#include "CalendarMonthModel.h"
#include "Clock.h"
#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "SpokenValue.h"
#include "WindowPlacement.h"
#include "WorkoutCalendar.h"
#include "data1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A day's two lines and no more: the window's pixels are most of what it costs.
constexpr QSize cellSize(48, 34);

QPushButton* button(const QString& text, const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    // Push buttons in a dialog are otherwise automatic defaults, and Enter would press one of
    // them.
    button->setAutoDefault(false);
    return button;
}

QString dayCount(int days)
{
    // Only 1 takes the singular, so an empty streak reads "0 days".
    return days == 1 ? CalendarWindow::tr("1 day") : CalendarWindow::tr("%1 days").arg(days);
}

QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}

CalendarWindow::CalendarWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalendarWindow"));
    setWindowTitle(tr("Calendar"));
    setFont(QFont(QStringLiteral("Verdana"), 8));

    m_model = new CalendarMonthModel(this);
    m_grid = new FocusTrueTable<QTableView>(this);
    m_grid->setObjectName(QStringLiteral("grdCalendar"));
    m_grid->setAccessibleName(tr("Workout days"));
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(cellSize.width());
    m_grid->verticalHeader()->setDefaultSectionSize(cellSize.height());
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, every cell has to fit: seven columns of 48 make 336 pixels, plus
    // the frame on both sides. The height adds the weekday header to the week rows in the same
    // way.
    m_grid->setFixedSize(7 * cellSize.width() + 2 * m_grid->frameWidth(),
                         CalendarMonthModel::weekCount * cellSize.height() + m_grid->horizontalHeader()->sizeHint().height() + 2 * m_grid->frameWidth());
    letTabLeave(*m_grid);
    // The filter sees the keys before the grid does, so that an arrow at the edge can turn the
    // month instead of stopping there.
    m_grid->installEventFilter(this);
    // Connected after setModel, which gives the view a new selection model; a connection to an
    // earlier one would hear nothing.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &CalendarWindow::followCurrentCell);
    connect(m_grid, &QTableView::doubleClicked, this, &CalendarWindow::chooseCurrentDay);

    auto* legend = new QLabel(tr("\u2714 done    \u2718 not done    ? not reviewed    C custom    I imported"), this);
    legend->setObjectName(QStringLiteral("lblLegend"));
    m_current = valueLabel(QStringLiteral("lblCurrentStreak"), this);
    m_longest = valueLabel(QStringLiteral("lblLongestStreak"), this);
    m_show = button(tr("Show in My Workouts"), QStringLiteral("btnShowDay"), tr("Show in My Workouts"), this);
    connect(m_show, &QPushButton::clicked, this, &CalendarWindow::chooseCurrentDay);
    auto* close = button(tr("Close"), QStringLiteral("btnClose"), tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* streaks = new QHBoxLayout;
    streaks->addWidget(new QLabel(tr("Current streak:"), this));
    streaks->addWidget(m_current);
    streaks->addStretch(1);
    streaks->addWidget(new QLabel(tr("Longest streak:"), this));
    streaks->addWidget(m_longest);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_show);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The window keeps to its layout's size hint and cannot be resized by the user, which suits
    // the fixed grid.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createMonthBar());
    layout->addWidget(m_grid);
    layout->addWidget(legend);
    layout->addLayout(streaks);
    layout->addLayout(buttons);
    setTabOrder(m_grid, m_show);
    setTabOrder(m_show, close);
}

// Builds the row with the month's name between its two buttons and fills in m_month, which
// showDate writes to. The grid must exist already, as the tab order is tied to it here.
QWidget* CalendarWindow::createMonthBar()
{
    auto* bar = new QWidget(this);
    auto* previous = button(QStringLiteral("<"), QStringLiteral("btnPreviousMonth"), tr("Previous month"), bar);
    auto* next = button(QStringLiteral(">"), QStringLiteral("btnNextMonth"), tr("Next month"), bar);
    // addMonths keeps the day where it can and otherwise takes the month's last: one month back
    // from 31 May is 30 April.
    connect(previous, &QPushButton::clicked, this, [this] { showDate(currentDate().addMonths(-1)); });
    connect(next, &QPushButton::clicked, this, [this] { showDate(currentDate().addMonths(1)); });
    m_month = valueLabel(QStringLiteral("lblMonth"), bar);
    m_month->setAlignment(Qt::AlignCenter);
    QFont bold = m_month->font();
    bold.setBold(true);
    m_month->setFont(bold);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(previous);
    layout->addWidget(m_month, 1);
    layout->addWidget(next);
    setTabOrder(previous, next);
    // The grid was created before these buttons and would come ahead of them; the constructor
    // carries the chain on from the grid to the last two buttons.
    setTabOrder(next, m_grid);
    return bar;
}

void CalendarWindow::openOnToday()
{
    guarded([&] {
        const WorkoutCalendar::Streaks streaks = WorkoutCalendar::streaks(Tdm1::current());
        showSpokenValue(*m_current, tr("Current streak"), dayCount(streaks.current));
        showSpokenValue(*m_longest, tr("Longest streak"), dayCount(streaks.longest));
        showDate(Clock::current().today());
        bringUpModeless(*this);
        // Focus goes to the grid, so the arrow keys work at once.
        m_grid->setFocus();
    });
}

void CalendarWindow::showDate(QDate date)
{
    guarded([&] {
        // Year and month are both compared, as May of another year is another page. A move inside
        // the month shown needs only the new current cell.
        if (date.year() != m_model->month().year() || date.month() != m_model->month().month()) {
            // The range runs over all the cells shown, so the days of the months either side carry
            // their marks too.
            m_model->showMonth(date, WorkoutCalendar::days(Tdm1::current(), CalendarMonthModel::firstShown(date),
                                                           CalendarMonthModel::lastShown(date)));
            showSpokenValue(*m_month, tr("Month"), QLocale().toString(date, QStringLiteral("MMMM yyyy")));
        }
        // Has to follow showMonth: the same date lies in another cell once the month has turned.
        m_grid->setCurrentIndex(m_model->indexOf(date));
    });
}

QDate CalendarWindow::currentDate() const
{
    return m_model->dateAt(m_grid->currentIndex());
}

// A day of the month either side, clicked, turns the month.
void CalendarWindow::followCurrentCell()
{
    const QDate date = currentDate();
    // Clicking 1 June on May's page turns to June and makes 1 June current there. That change can
    // call this method again, but the month then matches, so it goes no deeper.
    if (date.isValid() && date.month() != m_model->month().month())
        showDate(date);
    m_show->setEnabled(m_model->hasWorkout(date));
}

void CalendarWindow::chooseCurrentDay()
{
    // Double click and Enter arrive here without passing through the button, so its state is
    // checked: a day without a workout emits nothing.
    if (m_show->isEnabled())
        Q_EMIT dayChosen(currentDate());
}

bool CalendarWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the grid, which would otherwise move its own current cell
    // as well.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // The arrows move by days and weeks, on over a week's and a month's end.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            // Left on 1 May goes to 30 April and so turns the page back.
            showDate(currentDate().addDays(-1));
            return true;
        case Qt::Key_Right:
            showDate(currentDate().addDays(1));
            return true;
        case Qt::Key_Up:
            // The same weekday a week earlier: from 3 May to 26 April.
            showDate(currentDate().addDays(-7));
            return true;
        case Qt::Key_Down:
            showDate(currentDate().addDays(7));
            return true;
        case Qt::Key_PageUp:
            showDate(currentDate().addMonths(-1));
            return true;
        case Qt::Key_PageDown:
            showDate(currentDate().addMonths(1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is used up even when the day cannot be chosen, so it does not reach the
            // dialog.
            chooseCurrentDay();
            return true;
        default:
            break;
        }
    }
    // Keys not handled above, Tab among them, go on to the grid as usual.
    return QDialog::eventFilter(watched, event);
}
