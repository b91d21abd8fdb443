#pragma once

#include "WorkoutCalendar.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>

// Six weeks, Monday first, around one month: each cell a date with its
// workout day's review marked by a sign (done ✔, not done ✘, not reviewed ?,
// custom C), never by colour alone; a screen reader hears the date and its
// state in words. Dates of the months either side are dimmed.
class CalendarMonthModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CalendarMonthModel(QObject* parent = nullptr);

    static constexpr int weekCount = 6;

    // The first and last date the grid of `month` shows.
    static QDate firstShown(QDate month);
    static QDate lastShown(QDate month) { return firstShown(month).addDays(weekCount * 7 - 1); }

    // Shows the month of `month` with `days`, the workout days of its grid.
    void showMonth(QDate month, const QList<WorkoutCalendar::Day>& days);
    QDate month() const { return m_month; }
    QDate dateAt(const QModelIndex& index) const;
    QModelIndex indexOf(QDate date) const;
    bool hasWorkout(QDate date) const { return m_days.contains(date); }
    // The date's state in words: "done", "not done, custom workout", "no workout".
    QString stateOf(QDate date) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QDate m_month;  // its first day
    QHash<QDate, WorkoutCalendar::Day> m_days;
};
