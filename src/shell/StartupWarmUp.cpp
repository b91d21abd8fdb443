#include "StartupWarmUp.h"

#include "AppWindows.h"
#include "FontWarmUp.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QEvent>
#include <QTimer>


namespace {

// The fonts the main window measures its text with: the windows', the
// sheet's and the history's.
QList<QFont> windowFonts()
{
    return {QFont(QStringLiteral("Verdana"), 8), QFont(QStringLiteral("Tahoma"), 8), QFont(QStringLiteral("Tahoma"), 9),
            QFont(QStringLiteral("Tahoma"), 10)};
}

}

StartupWarmUp::StartupWarmUp(AppWindows& windows) : m_windows(windows)
{
    m_windows.AboutBox->installEventFilter(this);
}

StartupWarmUp::~StartupWarmUp() = default;

bool StartupWarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_startScreenPainted) {
        watched->removeEventFilter(this);
        m_startScreenPainted = true;
        // Once the paint has reached the screen, not before: the thread's
        // allocations would slow the start screen's.
        QTimer::singleShot(0, this, [this] {
            m_fonts = std::make_unique<FontWarmUp>(windowFonts(), [this] {
                QMetaObject::invokeMethod(this, &StartupWarmUp::startStepsWhenReady, Qt::QueuedConnection);
            });
        });
    }
    return false;
}

void StartupWarmUp::startStepsWhenReady()
{
    if (m_stepsStarted || !m_fonts || !m_fonts->isDone())
        return;
    m_stepsStarted = true;
    runNextStep();
}

void StartupWarmUp::runNextStep()
{
    if (!m_windows.Form1->prepareNextPart()) {
        m_isDone = true;
        Q_EMIT done();
        return;
    }
    QTimer::singleShot(0, this, &StartupWarmUp::runNextStep);
}
