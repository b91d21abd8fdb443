#pragma once

#include <QDate>
#include <QDialog>

class CalendarMonthModel;
class QLabel;
class QPushButton;
class QTableView;

// A month of workout days (Tools menu): each day's review, the current and
// the longest streak. Arrows move by days and weeks, on into the next or
// previous month; Page Up and Page Down turn the month; Enter, a double
// click or "Show in My Workouts" asks for the day on the history tab.
// Modeless; read again from the store at every opening.
class CalendarWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CalendarWindow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CalendarWindow)

    // Opens on today's month with today current.
    void openOnToday();
    // Shows the month of `date` with the date current.
    void showDate(QDate date);
    QDate currentDate() const;

Q_SIGNALS:
    void dayChosen(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createMonthBar();
    void followCurrentCell();
    void chooseCurrentDay();

    CalendarMonthModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_month = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_longest = nullptr;
    QPushButton* m_show = nullptr;
};
