#include "AppWindows.h"
#include "CommandLine.h"
#include "FolderLock.h"
#include "ProgramFolder.h"
#include "ProgramLanguage.h"
#include "ProgramRun.h"
#include "Prompter.h"
#include "frmAbout.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <thread>

#include <malloc.h>
#include <sys/stat.h>

namespace {

// --quit-after-show: ends the run once the start screen has first been
// painted, so start-up can be timed from outside.
class QuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

// The folder QApplication::applicationDirPath() gives, known before there
// is an application.
QString executableFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// Said in the terminal too, for a start from a script or a shell.
void tellAtStart(const QString& message)
{
    QCoreApplication::setApplicationName(AppWindows::applicationTitle);
    std::fprintf(stderr, "brawnquest: %s\n", qPrintable(message));
    Prompter::current().showError(message);
}

}

int main(int argc, char* argv[])
{
    // The workouts, the diary and every file made from them are the user's alone.
    ::umask(077);
    // Memory goes back to the system as it is freed: a fixed threshold sends
    // every window-sized picture to a mapping of its own, released when the
    // picture goes (glibc would raise the threshold at the first such release
    // and keep later pictures in the heap), and the few helper threads share
    // the main heap rather than each keeping an arena of its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
    // Before QApplication, which would need a display to answer --help.
    const CommandLine::Parsed options = CommandLine::parse(CommandLine::fromArgv(argc, argv));
    if (options.action != CommandLine::Action::Run)
        return CommandLine::answer(options);

    // The lock syncs its file to disk, which takes milliseconds: it is taken
    // while the application connects to the display, and before anything is
    // read or written in the folder. Taken before the application is renamed:
    // the lock records the name of the process that holds it, which a later
    // start compares with the running one.
    const QString folder = options.dataDir.isEmpty() ? executableFolder() : options.dataDir;
    std::optional<FolderLock> lock;
    std::thread locking([&] { lock.emplace(folder); });
    QApplication app(argc, argv);
    // Qt splits large fills and picture conversions over its global pool,
    // which may start a thread a core, each with its stack, at the first tall
    // scroll bar the style paints; the program itself uses no pool, and one
    // helper is all that work needs.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QGuiApplication::setDesktopFileName(QStringLiteral(BQ_APP_ID));
    // Windows hand over by hiding and showing one another; only the start
    // screen's closing ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(folder);
    locking.join();
    // Read from options.ini once the lock is taken; before the first message.
    ProgramLanguage::install(ProgramLanguage::codeToUse());
    if (lock->state() == FolderLock::State::heldByAnotherRun) {
        tellAtStart(lock->alreadyRunningMessage());
        return 1;
    }
    // Before any window: the run goes on only once the message has been read.
    if (lock->state() == FolderLock::State::notMadeInWritableFolder)
        tellAtStart(lock->notMadeMessage());

    ProgramRun run(ProgramFolder::path());
    QObject::connect(&run, &ProgramRun::programEndWanted, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (options.quitAfterShow)
        run.windows().AboutBox->installEventFilter(new QuitAfterFirstPaint(&app));
    run.start();
    return QApplication::exec();
}
