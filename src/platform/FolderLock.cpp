/*
 * Takes the folder's lock in the constructor and sorts a failure into the states that the caller
 * acts on. The lock lives as long as the object. Only when the folder looks writable is a probe
 * file made to learn the system's reason, which notMadeMessage then shows.
 */
#include "FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

bool canWrite(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// QLockFile does not say why it failed: a file of the lock's size made
// beside it gets the system's own text ("No space left on device").
QString whyNoFileCanBeMade(const QString& folder)
{
    // The probe removes its file when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(FolderLock::fileName + QStringLiteral(".XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    // Small writes can succeed in a buffer even on a full disk; flush and fsync bring the error
    // out here.
    if (probe.write(QByteArray(256, '\n')) < 0 || !probe.flush() || ::fsync(probe.handle()) != 0)
        return probe.errorString();
    return QCoreApplication::translate("FolderLock", "the system gave no reason");
}

}

FolderLock::FolderLock(const QString& folder) : m_folder(folder), m_lock(QDir(folder).filePath(fileName))
{
    // No stale time: only a lock whose process is gone counts as stale.
    m_lock.setStaleLockTime(0);
    // Called without a timeout, tryLock does not wait for another holder. If no branch below
    // matches, m_state keeps its default, cannotBeMade.
    if (m_lock.tryLock()) {
        m_state = State::held;
    } else if (m_lock.error() == QLockFile::LockFailedError) {
        m_state = State::heldByAnotherRun;
    } else if (canWrite(folder)) {
        m_state = State::notMadeInWritableFolder;
        m_whyNotMade = whyNoFileCanBeMade(folder);
    }
}

QString FolderLock::alreadyRunningMessage() const
{
    return QCoreApplication::translate("FolderLock",
                                       "BrawnQuest is already running with this data folder.\n\n"
                                       "Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.\n\n"
                                       "Data folder: %1")
        .arg(QDir::toNativeSeparators(m_folder));
}

QString FolderLock::notMadeMessage() const
{
    // One arg call fills all three places in a single pass, so a "%1" within the folder's name is
    // left as it is.
    return QCoreApplication::translate("FolderLock",
                                       "BrawnQuest cannot make its lock file %1 in the data folder (%2), so it cannot keep a "
                                       "second copy of BrawnQuest from using the same workouts.\n\n"
                                       "BrawnQuest starts anyway: until the lock file can be made, run only one copy of "
                                       "BrawnQuest with this folder.\n\n"
                                       "Data folder: %3")
        .arg(fileName, m_whyNotMade, QDir::toNativeSeparators(m_folder));
}
