// Two copies of the program on one data folder: the second start is refused
// while the first runs, however old its lock, and goes through once the first
// has ended or been killed. The first copy is the real program.
#include "FolderLock.h"
#include "IniFile.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString alreadyRunning = QStringLiteral("BrawnQuest is already running with this data folder.");
const QString boxShown = QStringLiteral("window shown: QMessageBox");

// A copy that starts straight on the start screen: no splash, no sign-up offer.
void skipFirstRunWindows(const ProgramCopy& copy)
{
    IniFile(copy.file(QStringLiteral("settings.ini"))).writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1"));
    IniFile(copy.file(QStringLiteral("regkey1.ini"))).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true);
}

QStringList programArguments(const ProgramCopy& copy, const QStringList& arguments = {})
{
    return QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--data-dir"), copy.path()}
        + arguments;
}

void startProgram(QProcess& program, const ProgramCopy& copy, const QStringList& arguments = {})
{
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(BQ_PROGRAM), programArguments(copy, arguments));
}

// The program says in the terminal which windows it shows.
// The library is preloaded from the program's copy, which a program run as
// nobody can read whatever folder the build lies in.
void tellShownWindows(QProcess& program, const ProgramCopy& copy)
{
    const QString library = copy.file(QFileInfo(QStringLiteral(BQ_SHOWNWINDOWS)).fileName());
    QFile::copy(QStringLiteral(BQ_SHOWNWINDOWS), library);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    // Under the sanitizers their runtime no longer comes first in the process.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    program.setProcessEnvironment(environment);
}

// What the program says in the terminal until it has said `awaited` or has
// ended, 30 seconds at most.
QString saidUntil(QProcess& program, const QString& awaited)
{
    program.setReadChannel(QProcess::StandardError);
    QString said;
    for (int wait = 0; wait < 300 && !said.contains(awaited); ++wait) {
        program.waitForReadyRead(100);
        said += QString::fromLocal8Bit(program.readAllStandardError());
        if (program.state() == QProcess::NotRunning)
            break;
    }
    return said;
}

// Root writes into read-only folders regardless: the program then runs as nobody.
void startUnprivileged(QProcess& program, const ProgramCopy& copy)
{
    if (::geteuid() != 0) {
        startProgram(program, copy);
        return;
    }
    program.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                         QStringLiteral("--clear-groups"), QStringLiteral(BQ_PROGRAM)}
                                                 + programArguments(copy));
}

// A small file system of its own, filled to the last byte: a full disk.
// Mounting needs root; without it the folder is not mounted.
class FullDisk final {
public:
    FullDisk()
    {
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=64k,mode=0700"), QStringLiteral("tmpfs"), m_dir.path()})
            != 0)
            return;
        m_isMounted = true;
        QFile filler(QDir(m_dir.path()).filePath(QStringLiteral("filler")));
        if (filler.open(QIODevice::WriteOnly)) {
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
        }
    }
    ~FullDisk()
    {
        if (m_isMounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

    bool isMounted() const { return m_isMounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_isMounted = false;
};

// A second start shows its refusal in a box, which nobody answers here: what
// it says in the terminal is read, then it is ended.
QString refusalOfASecondStart(const ProgramCopy& copy)
{
    QProcess second;
    startProgram(second, copy);
    const QString said = saidUntil(second, alreadyRunning);
    second.kill();
    second.waitForFinished(10000);
    return said;
}

}

class tst_SecondRun final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runningCopyIsNeverTakenOver()
    {
        ProgramCopy copy;
        QProcess first;
        startProgram(first, copy);
        const QString lockFile = copy.file(FolderLock::fileName);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 20000);
        QTest::qWait(200);  // the lock's contents are written just after it is made
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(lockFile).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 0777, 0600u);  // the program's files are the user's alone
        // However old: only a copy that has died gives up its lock.
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
        lock.close();

        {
            const FolderLock second(copy.path());
            QCOMPARE(second.state(), FolderLock::State::heldByAnotherRun);
            QVERIFY(second.alreadyRunningMessage().startsWith(alreadyRunning));
            QVERIFY(second.alreadyRunningMessage().contains(copy.path()));
        }
        const QString said = refusalOfASecondStart(copy);
        QVERIFY2(said.contains(QStringLiteral("brawnquest: ") + alreadyRunning), qPrintable(said));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFile::exists(lockFile));  // left by the killed copy, and taken over
        const FolderLock afterKill(copy.path());
        QCOMPARE(afterKill.state(), FolderLock::State::held);
    }

    void endedCopyLeavesTheFolderFree()
    {
        ProgramCopy copy;
        skipFirstRunWindows(copy);
        {
            const FolderLock first(copy.path());
            QCOMPARE(first.state(), FolderLock::State::held);
            QVERIFY(refusalOfASecondStart(copy).contains(alreadyRunning));
        }
        QProcess next;
        startProgram(next, copy, {QStringLiteral("--quit-after-show")});
        QVERIFY(next.waitForFinished(30000));
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QVERIFY2(next.exitCode() == 0, next.readAllStandardError().constData());
        QVERIFY(!QFile::exists(copy.file(FolderLock::fileName)));
    }

    // The start says so, naming the folder and why, and only then goes on:
    // the message's box, which nobody answers here, holds the run.
    void fullDiskIsToldAtStart()
    {
        const FullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system cannot be mounted here (needs root)");
        const FolderLock lock(disk.path());
        QCOMPARE(lock.state(), FolderLock::State::notMadeInWritableFolder);
        QVERIFY2(lock.notMadeMessage().contains(QStringLiteral("No space left on device")), qPrintable(lock.notMadeMessage()));
        QVERIFY(lock.notMadeMessage().contains(disk.path()));

        QProcess program;
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(BQ_PROGRAM),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--data-dir"), disk.path()});
        QString said;
        for (int wait = 0; wait < 100 && !said.contains(disk.path()); ++wait) {
            program.waitForReadyRead(100);
            said += QString::fromLocal8Bit(program.readAllStandardError());
        }
        QTest::qWait(500);
        said += QString::fromLocal8Bit(program.readAllStandardError());
        const bool isWaiting = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished(10000);
        QVERIFY2(said.contains(QStringLiteral("brawnquest: ") + lock.notMadeMessage()), qPrintable(said));
        QVERIFY(isWaiting);
    }

    // Not "already running": the run goes on, and the store's own warning
    // (a box nobody answers here) tells what is wrong with the folder.
    void folderWithoutALockRunsOn()
    {
        const FolderLock missing(QStringLiteral("/nonexistent/brawnquest"));
        QCOMPARE(missing.state(), FolderLock::State::cannotBeMade);

#ifdef __SANITIZE_THREAD__
        if (!nobodyCanRead(QStringLiteral(BQ_PROGRAM)))
            QSKIP("a program run as nobody cannot write the thread check's reports into a build only its owner may enter");
#endif
        ProgramCopy copy;
        skipFirstRunWindows(copy);
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(copy.file(QStringLiteral("myworkouts.mdb")), readable | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(copy.path(), readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        QProcess program;
        tellShownWindows(program, copy);
        startUnprivileged(program, copy);
        QString said = saidUntil(program, boxShown);
        const bool ended = program.state() == QProcess::NotRunning;
        program.kill();
        program.waitForFinished(10000);
        said += QString::fromLocal8Bit(program.readAllStandardError());
        QFile::setPermissions(copy.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(said.contains(boxShown), qPrintable(said));
        QVERIFY2(!ended, qPrintable(said));
        QVERIFY2(!said.contains(alreadyRunning), qPrintable(said));
        QVERIFY(!QFile::exists(copy.file(FolderLock::fileName)));
    }
};

QTEST_GUILESS_MAIN(tst_SecondRun)
#include "tst_secondrun.moc"
