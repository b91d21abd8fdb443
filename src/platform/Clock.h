#pragma once

#include <QDate>

// Today's calendar date. Production reads the system date; tests install a
// clock set to any day, so a month of workouts runs in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;

    QDate yesterday() const { return today().addDays(-1); }

    static const Clock& current();
    // Installs `clock` (not owned) as the program's clock; nullptr restores the system clock.
    static void install(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate day) : m_day(day) {}
    QDate today() const override { return m_day; }
    void setToday(QDate day) { m_day = day; }
    void advanceDays(int days) { m_day = m_day.addDays(days); }

private:
    QDate m_day;
};
