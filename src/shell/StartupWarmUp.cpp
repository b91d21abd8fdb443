#include "StartupWarmUp.h"

#include "AppWindows.h"
#include "FontWarmUp.h"
#include "PictureLabel.h"
#include "PictureTabs.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QEvent>
#include <QTimer>

#include <array>

namespace {

// The fonts the main window measures its text with: the windows', the
// sheet's and the history's.
QList<QFont> windowFonts()
{
    return {QFont(QStringLiteral("Verdana"), 8), QFont(QStringLiteral("Tahoma"), 8), QFont(QStringLiteral("Tahoma"), 9),
            QFont(QStringLiteral("Tahoma"), 10)};
}

// The style's look of every control, asked for at the first showing.
void polish(TForm1& form)
{
    form.ensurePolished();
}

// What the first showing paints: the tabs' labels and the current page's pictures.
void decodeFirstPictures(TForm1& form)
{
    form.tabs().decodeLabels();
    for (PictureLabel* picture : form.tabs().currentPage()->findChildren<PictureLabel*>())
        picture->decodeAhead();
}

// Once the controls are made, a part per step.
const std::array<void (*)(TForm1&), 2> stepsAfterTheControls{&polish, &decodeFirstPictures};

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

bool StartupWarmUp::prepareNextPart()
{
    TForm1& form = *m_windows.Form1;
    if (form.buildNextPart())
        return true;
    if (m_stepsAfterTheControls == stepsAfterTheControls.size())
        return false;
    stepsAfterTheControls[m_stepsAfterTheControls++](form);
    return true;
}

void StartupWarmUp::runNextStep()
{
    if (!prepareNextPart()) {
        m_isDone = true;
        Q_EMIT done();
        return;
    }
    QTimer::singleShot(0, this, &StartupWarmUp::runNextStep);
}
