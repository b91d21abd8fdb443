/*
 * Runs the rest countdown from a single button. toggle starts or stops it; while it runs, m_tick
 * calls showLeft, which reads the time left from m_deadline and at zero hands over to finish,
 * which lets m_flash step through the flashing and emits restOver. An active m_tick is what counts
 * as running, so both stop and finish halt it first.
 */
#include "RestTimer.h"

#include "Announcer.h"
#include "DesktopNotifications.h"
#include "SpokenValue.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

using namespace std::chrono_literals;

QString startCaption()
{
    return QCoreApplication::translate("RestTimer", "START REST");
}

QString stopCaption()
{
    return QCoreApplication::translate("RestTimer", "STOP REST");
}

const QString idleStyle = QStringLiteral("color: #1b2a41; padding: 0 6px;");
const QString runningStyle = QStringLiteral("color: #1b2a41; font-weight: bold; padding: 0 6px;");
const QString flashStyle = QStringLiteral("color: white; background: #fc7c1f; font-weight: bold; padding: 0 6px;");
constexpr int flashes = 6;  // on and off, three times
// The times left a screen reader is told; every second would drown the day.
const QStringList spokenMarks{QStringLiteral("0:30"), QStringLiteral("0:10")};

}

RestTimer::RestTimer(QWidget* parent, std::chrono::milliseconds length) : QWidget(parent), m_length(length)
{
    setObjectName(QStringLiteral("restTimer"));
    m_countdown = new QLabel(this);
    m_countdown->setObjectName(QStringLiteral("lblRest"));
    m_countdown->setAlignment(Qt::AlignCenter);
    m_countdown->setMinimumWidth(96);
    m_button = new QPushButton(startCaption(), this);
    m_button->setObjectName(QStringLiteral("btnRest"));
    // Named by its caption, which tells whether a rest runs.
    m_button->setAccessibleDescription(tr("Start or stop the rest between sets"));
    m_button->setFixedSize(112, 25);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(0);
    layout->addWidget(m_countdown);
    layout->addWidget(m_button);

    m_tick.setInterval(200);
    m_flash.setInterval(250);
    connect(m_button, &QPushButton::clicked, this, &RestTimer::toggle);
    connect(&m_tick, &QTimer::timeout, this, &RestTimer::showLeft);
    connect(&m_flash, &QTimer::timeout, this, &RestTimer::flashStep);
    stop();
}

QString RestTimer::countdownText(std::chrono::milliseconds left)
{
    // Adding 999 before the whole-number division rounds up, so 0:00 never shows while time is
    // left: 1 ms gives 1000 / 1000 = 1. A negative time is shown as 0:00.
    const auto seconds = std::max<qint64>(0, (left.count() + 999) / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void RestTimer::showCountdown(const QString& text)
{
    showSpokenValue(*m_countdown, tr("Rest timer"), text);
}

QString RestTimer::shownText() const
{
    return m_countdown->text();
}

void RestTimer::toggle()
{
    if (!isRunning()) {
        start();
        return;
    }
    stop();
    Announcer::say(*this, tr("Rest stopped"));
}

void RestTimer::start()
{
    // A flash left over from the last rest would go on overwriting the running style.
    m_flash.stop();
    m_deadline.setRemainingTime(m_length);
    m_tick.start();
    m_button->setText(stopCaption());
    m_countdown->setStyleSheet(runningStyle);
    showLeft();
    Announcer::say(*this, tr("Rest started: %1").arg(shownText()));
}

void RestTimer::stop()
{
    m_tick.stop();
    m_button->setText(startCaption());
    m_countdown->setStyleSheet(idleStyle);
    showCountdown(tr("Rest %1").arg(countdownText(m_length)));
}

void RestTimer::showLeft()
{
    // Asking the deadline, rather than counting ticks, keeps late ticks from stretching the rest.
    const auto left = std::chrono::milliseconds(m_deadline.remainingTime());
    if (left <= 0ms) {
        finish();
        return;
    }
    const QString text = countdownText(left);
    // Several 200 ms ticks fall within the same second, so a mark is spoken only when the text
    // changes; the check must come before showCountdown replaces the old text.
    if (text != shownText() && spokenMarks.contains(text))
        Announcer::say(*this, tr("Rest: %1 left").arg(text));
    showCountdown(text);
}

void RestTimer::finish()
{
    // From here on isRunning is false, so whoever receives restOver sees the rest as ended.
    m_tick.stop();
    m_button->setText(startCaption());
    showCountdown(tr("Rest over!"));
    Announcer::say(*this, shownText());
    QApplication::beep();
    DesktopNotifications::send(tr("Rest over"), tr("Time for your next set"));
    m_flashesLeft = flashes;
    flashStep();
    m_flash.start();
    Q_EMIT restOver();
}

void RestTimer::flashStep()
{
    if (m_flashesLeft <= 0) {
        m_flash.stop();
        m_countdown->setStyleSheet(idleStyle);
        return;
    }
    // Counts from 6 down to 1: even steps show the flash style, odd ones the running style. The
    // call that finds 0 goes back to idle, about 1.5 s after the first step at 250 ms each.
    m_countdown->setStyleSheet(m_flashesLeft % 2 == 0 ? flashStyle : runningStyle);
    --m_flashesLeft;
}
