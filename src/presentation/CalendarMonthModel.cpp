/*
 * Computes the grid instead of storing it: a cell's date is its distance in days from the first
 * Monday shown, and its text, colour and tooltip come from looking that date up in a hash of
 * workout days. showMonth replaces the month and the days together inside a model reset, so views
 * never see one without the other. A date without an entry in the hash is a plain day, not an
 * error.
 */
#include "CalendarMonthModel.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

namespace {

using WorkoutCalendar::Review;

// An imported day shows its letter alone, whatever its review says; a custom day adds its letter
// after the review sign, as in "✔ C".
QString sign(const WorkoutCalendar::Day& day)
{
    // "I" and "C" as the legend under the grid explains them.
    if (day.isImported)
        return CalendarMonthModel::tr("I");
    const QString review = day.review == Review::done      ? QStringLiteral("\u2714")
                           : day.review == Review::notDone ? QStringLiteral("\u2718")
                                                           : QStringLiteral("?");
    return day.isCustom ? review + QLatin1Char(' ') + CalendarMonthModel::tr("C") : review;
}

QColor tint(const WorkoutCalendar::Day& day)
{
    if (day.isImported)
        return {0xe4, 0xec, 0xf8};
    switch (day.review) {
    case Review::done: return {0xd8, 0xf0, 0xd8};
    case Review::notDone: return {0xf6, 0xd8, 0xd8};
    // Leaves the switch for the neutral colour below it.
    case Review::notReviewed: break;
    }
    return {0xee, 0xee, 0xf6};
}

}

CalendarMonthModel::CalendarMonthModel(QObject* parent) : QAbstractTableModel(parent) {}

QDate CalendarMonthModel::firstShown(QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). A month starting on a Wednesday gives 1 - 3 =
    // -2, so the grid starts two days earlier; one starting on a Monday starts on its own first
    // day.
    return first.addDays(1 - first.dayOfWeek());
}

void CalendarMonthModel::showMonth(QDate month, const QList<WorkoutCalendar::Day>& days)
{
    beginResetModel();
    m_month = QDate(month.year(), month.month(), 1);
    m_days.clear();
    // Of two days with the same date, the later one in the list replaces the earlier.
    for (const WorkoutCalendar::Day& day : days)
        m_days.insert(day.date, day);
    endResetModel();
}

QDate CalendarMonthModel::dateAt(const QModelIndex& index) const
{
    return index.isValid() ? firstShown(m_month).addDays(index.row() * 7 + index.column()) : QDate();
}

QModelIndex CalendarMonthModel::indexOf(QDate date) const
{
    const qint64 offset = firstShown(m_month).daysTo(date);
    // Dates off the grid get an invalid index. On it, an offset of 9 days gives row 9 / 7 = 1 and
    // column 9 % 7 = 2, the second Wednesday, which dateAt turns back into the same date.
    if (offset < 0 || offset >= weekCount * 7)
        return {};
    return index(int(offset / 7), int(offset % 7));
}

QString CalendarMonthModel::stateOf(QDate date) const
{
    const auto found = m_days.constFind(date);
    if (found == m_days.cend())
        return tr("no workout");
    if (found->isImported)
        return tr("imported workout");
    const QString review = found->review == Review::done      ? tr("done")
                           : found->review == Review::notDone ? tr("not done")
                                                              : tr("not reviewed");
    return found->isCustom ? tr("%1, custom workout").arg(review) : review;
}

int CalendarMonthModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : weekCount;
}

int CalendarMonthModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant CalendarMonthModel::data(const QModelIndex& index, int role) const
{
    const QDate date = dateAt(index);
    if (!date.isValid())
        return {};
    const auto found = m_days.constFind(date);
    const bool hasDay = found != m_days.cend();
    switch (role) {
    case Qt::DisplayRole:
        return hasDay ? QStringLiteral("%1\n%2").arg(date.day()).arg(sign(*found)) : QString::number(date.day());
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return QStringLiteral("%1: %2").arg(QLocale().toString(date, QStringLiteral("dddd d MMMM yyyy")), stateOf(date));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return hasDay ? QVariant(QBrush(tint(*found))) : QVariant();
    case Qt::ForegroundRole:
        // Comparing month numbers without the year is enough, since 42 days cannot reach the same
        // month of another year. An empty value leaves the colour to the view.
        return date.month() == m_month.month() ? QVariant() : QVariant(QBrush(Qt::gray));
    default:
        return {};
    }
}

QVariant CalendarMonthModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // QLocale counts days from 1 for Monday, while sections count from 0.
    return QLocale().dayName(section + 1, QLocale::ShortFormat);
}
