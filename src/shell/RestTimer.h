#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;
class QPushButton;

// The rest between sets on the workout tab: off until the user starts it,
// then a visible countdown of one minute (the quick tips' advice), a beep,
// a flash and a desktop notification when it is over. Runs on timers: the
// window keeps working.
class RestTimer final : public QWidget {
    Q_OBJECT
public:
    explicit RestTimer(QWidget* parent = nullptr, std::chrono::milliseconds length = std::chrono::minutes(1));
    Q_DISABLE_COPY_MOVE(RestTimer)

    bool isRunning() const { return m_tick.isActive(); }
    QString shownText() const;

    // "m:ss" for a rest with `left` still to go, rounded up to the second:
    // 60000 ms -> "1:00", 59001 ms -> "1:00", 59000 ms -> "0:59", 0 -> "0:00".
    static QString countdownText(std::chrono::milliseconds left);

Q_SIGNALS:
    void restOver();

private:
    void toggle();
    void start();
    void stop();
    void showLeft();
    void finish();
    void flashStep();
    void showCountdown(const QString& text);

    std::chrono::milliseconds m_length;
    QDeadlineTimer m_deadline;
    QTimer m_tick;
    QTimer m_flash;
    int m_flashesLeft = 0;
    QLabel* m_countdown = nullptr;
    QPushButton* m_button = nullptr;
};
