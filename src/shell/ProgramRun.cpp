#include "ProgramRun.h"

#include "AppWindows.h"
#include "PassOffer.h"
#include "PrintTarget.h"
#include "ProgramFolder.h"
#include "StoreFiles.h"
#include "StartupWarmUp.h"
#include "WholeFile.h"
#include "frmAbout.h"
#include "frmMain.h"

ProgramRun::ProgramRun(QString programFolder) : m_programFolder(std::move(programFolder))
{
    // What actions killed in an earlier run left behind, in one look at the
    // folder; the folder lock taken before this says no other run is still
    // writing them.
    StoreFiles::removeKilledBackup(m_programFolder);
    ProgramFolder::removeFiles(m_programFolder,
                               StoreFiles::leftovers() + PrintTarget::leftovers()
                                   + WholeFile::leftovers({QStringLiteral("regkey1.ini"), QStringLiteral("options.ini"),
                                                           QStringLiteral("settings.ini"), PassOffer::passPictureFile,
                                                           StoreFiles::backupUnderWayFile}));
    createWindows();
}

ProgramRun::~ProgramRun() = default;

void ProgramRun::createWindows()
{
    m_windows = std::make_unique<AppWindows>(m_programFolder);
    m_warmUp = std::make_unique<StartupWarmUp>(*m_windows);
    connect(m_windows->AboutBox, &TAboutBox::programEndWanted, this, &ProgramRun::programEndWanted);
    // Queued: the windows go only once the menu command that restored has returned.
    connect(m_windows->Form1, &TForm1::storeRestored, this, &ProgramRun::startOver, Qt::QueuedConnection);
}

void ProgramRun::start()
{
    m_windows->start();
}

void ProgramRun::startOver()
{
    // The old data module closes before the new one opens the same file.
    m_warmUp.reset();
    m_windows.reset();
    createWindows();
    start();
    Q_EMIT restarted();
}
