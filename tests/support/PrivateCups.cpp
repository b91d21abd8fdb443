/*
 * Runs a throwaway cupsd and collects what is printed to it as files. The constructor lays out the
 * folders, writes the configuration, points libcups at the private socket and starts the
 * scheduler. The scheduler hands each job to a shell script backend, and the test and that script
 * communicate only through files in the jobs folder: settings go in, finished jobs and their
 * options come out. A restart rewrites the queue definition and leaves the rest of the
 * configuration in place.
 */
#include "PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each job arrives as a file name in argv[6] (raw queue: no filters run),
// its copies and options in argv[4] and argv[5]. A number in the folder's
// "exit-status" is the exit status of a failing backend instead; one in
// "delay" the seconds it takes before it prints.
const char backend[] = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Test capture"'; exit 0; fi
folder=${DEVICE_URI#capture:}
if [ -f "$folder/exit-status" ]; then exit "$(cat "$folder/exit-status")"; fi
if [ -f "$folder/delay" ]; then sleep "$(cat "$folder/delay")"; fi
echo "copies=$4 $5" > "$folder/job-$1.options"
cat ${6:+"$6"} > "$folder/job-$1.part" && mv "$folder/job-$1.part" "$folder/job-$1.prn"
)sh";

// "job-12.prn" is cut to "12.prn", then to "12". Sorting by this number puts job 9 before job 10,
// which text order would not.
int jobNumber(const QString& fileName)
{
    return fileName.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
}

// Permissions are set after the text is written, so a file can be given a mode that denies its
// owner further writing.
void writeFile(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    file.setPermissions(permissions);
}

}

PrivateCups::PrivateCups()
{
    const QString root = m_dir.path();
    for (const char* folder : {"conf", "spool", "cache", "state", "tmp", "log", "bin/backend", "bin/daemon", "jobs"})
        QDir(root).mkpath(QLatin1String(folder));
    // The queue runs as "lp" when the scheduler runs as root: it must reach the jobs folder.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    ::chmod(QFile::encodeName(jobFolder()).constData(), 01777);
    writeConfiguration();
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("cups.sock"))));
    start(Queue::Accepting);
}

// The scheduler is stopped here, before the members are destroyed and the temporary folder it
// works in is removed.
PrivateCups::~PrivateCups()
{
    stop();
    qunsetenv("CUPS_SERVER");
}

void PrivateCups::start(Queue queue)
{
    // isRunning() looks at this text alone, so an error from an earlier start must not survive
    // into this one.
    m_error.clear();
    writeQueue(queue);
    m_scheduler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -f cupsd stays in the foreground. Otherwise it would detach, and stop() would no longer
    // hold the process that serves the queue.
    m_scheduler.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("conf/cupsd.conf")),
                       QStringLiteral("-s"), m_dir.filePath(QStringLiteral("conf/cups-files.conf"))});
    // A started process is not yet listening, so success also needs a connection to the socket,
    // awaited for up to 10 seconds.
    if (!m_scheduler.waitForStarted())
        m_error = QStringLiteral("cupsd did not start: ") + m_scheduler.errorString();
    else if (!waitForSocket(10000))
        m_error = QStringLiteral("cupsd did not open its socket");
}

void PrivateCups::stop()
{
    // Makes a second stop harmless, as when the destructor follows an explicit one.
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(5000))
        m_scheduler.kill();
    // Waits out a kill as well, so the old scheduler is gone before a restart launches the next.
    m_scheduler.waitForFinished();
    QFile::remove(m_dir.filePath(QStringLiteral("cups.sock")));
}

void PrivateCups::restart(Queue queue)
{
    stop();
    start(queue);
}

void PrivateCups::setBackendExitStatus(int status)
{
    writeBackendSetting(QStringLiteral("exit-status"), status);
}

void PrivateCups::setBackendDelay(int seconds)
{
    writeBackendSetting(QStringLiteral("delay"), seconds);
}

void PrivateCups::writeBackendSetting(const QString& name, int value) const
{
    const QString path = QDir(jobFolder()).filePath(name);
    // The old file goes first because it was written read-only, and an ordinary user could not
    // open it for writing again. For 0 the removal is all that is needed, as the script only acts
    // on a file that exists.
    QFile::remove(path);
    if (value != 0)
        writeFile(path, QByteArray::number(value), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QString PrivateCups::optionsOf(const QString& jobFile)
{
    // "job-7.prn" leads to "job-7.options". The script writes the options before the finished job
    // gets its name, so they are there for each file waitForJobs() returns.
    QFile file(jobFile.chopped(int(qstrlen(".prn"))) + QStringLiteral(".options"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void PrivateCups::writeConfiguration() const
{
    const QString root = m_dir.path();
    writeFile(m_dir.filePath(QStringLiteral("conf/cupsd.conf")),
              QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                  .arg(root).toUtf8(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString files = QStringLiteral("FileDevice Yes\nServerRoot %1/conf\nServerBin %1/bin\nRequestRoot %1/spool\n"
                                   "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                                   "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n")
                        .arg(root);
    if (::geteuid() != 0)  // as root the default "lp" is right; elsewhere the queue runs as the user
        files += QStringLiteral("User %1\n").arg(QString::fromLocal8Bit(qgetenv("USER")));
    writeFile(m_dir.filePath(QStringLiteral("conf/cups-files.conf")), files.toUtf8(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Others may read and run the script too, since under a root scheduler it runs as "lp".
    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther;
    writeFile(m_dir.filePath(QStringLiteral("bin/backend/capture")), backend, executable);
    // ServerBin points into the temporary folder, where cupsd looks for this helper as well, so
    // the system's copy is linked in.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"), m_dir.filePath(QStringLiteral("bin/daemon/cups-exec")));
}

// A failing job is aborted, never left to stop the queue for the next ones.
void PrivateCups::writeQueue(Queue queue) const
{
    // The scheme of the device URI selects the backend of the same name, and the script strips
    // "capture:" from it to get the jobs folder.
    writeFile(m_dir.filePath(QStringLiteral("conf/printers.conf")),
              QStringLiteral("<DefaultPrinter %1>\nInfo BrawnQuest test queue\nDeviceURI capture:%2\n"
                             "State Idle\nAccepting %3\nShared No\nErrorPolicy abort-job\n</DefaultPrinter>\n")
                  .arg(QLatin1String(queueName), jobFolder(), QLatin1String(queue == Queue::Accepting ? "Yes" : "No"))
                  .toUtf8(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool PrivateCups::waitForSocket(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Each attempt uses a fresh socket and waits at most 200 ms, so the deadline is checked
        // again soon.
        QLocalSocket socket;
        socket.connectToServer(m_dir.filePath(QStringLiteral("cups.sock")));
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QStringList PrivateCups::waitForJobs(int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QStringList jobs;
    do {
        // The script writes to a ".part" file and renames it when complete, so this pattern does
        // not match a job still being written. The loop looks once even with a timeout of 0.
        jobs = QDir(jobFolder()).entryList({QStringLiteral("job-*.prn")}, QDir::Files);
        std::sort(jobs.begin(), jobs.end(), [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
        if (jobs.size() >= count)
            break;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    // Paths are added only after sorting: jobNumber() cuts at the first dash, which in a full path
    // could belong to a folder.
    for (QString& job : jobs)
        job = QDir(jobFolder()).filePath(job);
    return jobs;
}
