#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: its configuration, spool and socket in
// a temporary folder, one raw queue as the default printer, which writes
// each job whole to a file of its own in jobFolder(). Sets CUPS_SERVER to
// its socket, so everything that prints through libcups (Qt's printing
// among it) finds this queue and nothing else. Needs nothing in /etc and no
// root: as root, the scheduler runs its queue as the "lp" user.
class PrivateCups final {
public:
    static constexpr char queueName[] = "BrawnQuestTestQueue";
    enum class Queue { Accepting, Rejecting };

    PrivateCups();
    ~PrivateCups();
    Q_DISABLE_COPY_MOVE(PrivateCups)

    // False (with the reason in error()) when the scheduler did not come up.
    bool isRunning() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // The scheduler stops; a restart brings it back with the queue taking
    // jobs or refusing them (and the jobs so far).
    void stop();
    void restart(Queue queue);
    // The backend fails every job with exit status `status` (CUPS_BACKEND_FAILED
    // aborts it, CUPS_BACKEND_CANCEL cancels it); 0 lets it print again.
    void setBackendExitStatus(int status);
    // The backend waits `seconds` before it prints each job; 0 for no wait.
    void setBackendDelay(int seconds);

    QString jobFolder() const { return m_dir.filePath(QStringLiteral("jobs")); }
    // The files of the finished jobs, oldest first, once `count` jobs are
    // done or after `timeoutMs` (then fewer).
    QStringList waitForJobs(int count, int timeoutMs = 20000) const;
    // "copies=N OPTIONS" as the backend received them for a job file.
    static QString optionsOf(const QString& jobFile);

private:
    void start(Queue queue);
    void writeConfiguration() const;
    void writeQueue(Queue queue) const;
    void writeBackendSetting(const QString& name, int value) const;
    bool waitForSocket(int timeoutMs) const;

    QTemporaryDir m_dir;
    QProcess m_scheduler;
    QString m_error;
};
