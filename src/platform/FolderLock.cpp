/*
 * Tries the lock once, on construction, and keeps the outcome as a state; destroying the QLockFile
 * member releases it.
 */
#include "FolderLock.h"

#include <QDir>

FolderLock::FolderLock(const QString& folder) : m_folder(folder), m_lock(QDir(folder).filePath(fileName))
{
    // No stale time: only a lock whose process is gone counts as stale.
    m_lock.setStaleLockTime(0);
    // Returns at once instead of waiting for the holder. Other errors leave the state at its
    // initial cannotBeMade.
    if (m_lock.tryLock())
        m_state = State::held;
    else if (m_lock.error() == QLockFile::LockFailedError)
        m_state = State::heldByAnotherRun;
}

QString FolderLock::alreadyRunningMessage() const
{
    return QStringLiteral("BrawnQuest is already running with this data folder.\n\n"
                          "Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.\n\n"
                          "Data folder: %1")
        .arg(QDir::toNativeSeparators(m_folder));
}
