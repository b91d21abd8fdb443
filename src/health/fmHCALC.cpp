/*
 * Runs a fifteen-second pulse count in a modal window and turns the beats the user enters into a
 * rate sent out by heartRateCounted. A confirmed click starts the one-second timer; each tick goes
 * through tmrHRTimer, which raises the count or, once it stands at fifteen, passes to finishCount.
 * showCount keeps m_count and the label in step, and whether the timer is active is the one sign
 * that a count is running.
 */
#include "fmHCALC.h"

#include "ClickArea.h"
#include "HandlerGuard.h"
#include "HeartRateZones.h"
#include "PictureLabel.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int countedSeconds = 15;
constexpr int wholeNumberIfNone = 10;

int typedTotal(const std::optional<QString>& answer)
{
    bool ok = false;
    // An absent answer leaves ok false just as unreadable text does, so both end in the fallback:
    // " 20 " gives 20, while "20.5" and "" give 10.
    const int total = answer ? answer->trimmed().toInt(&ok) : 0;
    return ok ? total : wholeNumberIfNone;
}

}

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(tr("Calculate Your BPM"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(502, 402);
    QLabel* picture = addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("PULSE"), rect());
    picture->setAccessibleName(tr("Calculate Your BPM"));
    picture->setAccessibleDescription(
        tr("Find your pulse at the wrist or at the neck. Click CALCULATE, then count every beat for 15 seconds."));

    auto* startArea = new ClickArea(tr("Calculate"), QRect(176, 300, 150, 36), this);
    startArea->setObjectName(QStringLiteral("startArea"));
    startArea->setOpensFocused(true);
    connect(startArea, &ClickArea::clicked, this, &TForm4::startAreaClick);

    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("lblTM"));
    m_counter->setGeometry(176, 345, 150, 40);
    m_counter->setAlignment(Qt::AlignCenter);
    QFont digits(QStringLiteral("Verdana"), 20);
    digits.setBold(true);
    m_counter->setFont(digits);
    showCount(0);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrHR"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm4::tmrHRTimer);
}

void TForm4::openCounter()
{
    exec();
}

void TForm4::startAreaClick()
{
    // Asked before the timer starts, so the time spent reading the question is not counted.
    const bool starts = Prompter::current().askYesNo(
        tr("Find a strong source of your pulse and start counting once you have clicked the button."));
    // A second Yes during a count leaves the count running as it is.
    if (starts && !m_timer->isActive())
        m_timer->start();
}

void TForm4::tmrHRTimer()
{
    guarded([&] {
        // Ticks one to fifteen show 1 to 15; the sixteenth finds the count at 15 and ends it.
        if (m_count < countedSeconds)
            showCount(m_count + 1);
        else
            finishCount();
    });
}

void TForm4::finishCount()
{
    // Stopped before asking: a tick arriving while the question is open would find the count still
    // at 15 and ask again.
    m_timer->stop();
    const std::optional<QString> answer =
        Prompter::current().askText(tr("HR CALC"), tr("Please enter the total now!"), QString());
    Q_EMIT heartRateCounted(HeartRateZones::beatsPerMinute(typedTotal(answer)));
    // Back to 0 for the next run, as closing the window does not reset the count.
    showCount(0);
    close();
}

void TForm4::showCount(int count)
{
    m_count = count;
    m_counter->setText(QString::number(count));
    m_counter->setAccessibleName(tr("Seconds counted: %1").arg(count));
}
