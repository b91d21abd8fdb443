#pragma once

#include <QLockFile>
#include <QString>

// The program folder's lock, brawnquest.lock beside the store, held for the
// whole run: two copies of the program on one store would each plan the
// same day and count it twice. A lock left by a copy that has died (a crash,
// a kill) is taken over; one held by a copy that runs never is, however old.
class FolderLock final {
public:
    static inline const QString fileName = QStringLiteral("brawnquest.lock");

    enum class State {
        held,
        heldByAnotherRun,
        // The folder cannot be written (read-only, no permission, missing):
        // no copy can change the store there, so the run goes on without it.
        cannotBeMade,
        // The folder can be written but the lock file cannot be made (a full
        // disk): the run goes on unguarded once the user has been told.
        notMadeInWritableFolder,
    };

    explicit FolderLock(const QString& folder);
    Q_DISABLE_COPY_MOVE(FolderLock)

    State state() const { return m_state; }
    // What a second start on the folder is told.
    QString alreadyRunningMessage() const;
    // What the user is told at start when the lock is notMadeInWritableFolder.
    QString notMadeMessage() const;

private:
    QString m_folder;
    QLockFile m_lock;
    State m_state = State::cannotBeMade;
    QString m_whyNotMade;
};
