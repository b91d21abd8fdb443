#pragma once

#include <QDialog>

class ClickArea;
class QLabel;
class QTimer;

// The pulse counter "Calculate Your BPM": counts fifteen seconds while the
// user counts heartbeats, then asks for the beats and hands on the beats per
// minute. The count belongs to the run, not to the window: closing the window
// does not stop it, and reopening shows it running.
class TForm4 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm4)

    // Shows the window modally.
    void openCounter();

    int count() const { return m_count; }
    // tmrHR, one second; tests shorten it or tick it themselves.
    QTimer& timer() const { return *m_timer; }
    // One tick of tmrHR: the next second, or the end of the count after the fifteenth.
    void tmrHRTimer();

Q_SIGNALS:
    void heartRateCounted(qint64 beatsPerMinute);

private:
    void startAreaClick();
    void finishCount();
    void showCount(int count);

    QLabel* m_counter = nullptr;
    QTimer* m_timer = nullptr;
    int m_count = 0;
};
