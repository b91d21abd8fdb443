#include "AppWindows.h"
#include "CommandLine.h"
#include "ProgramFolder.h"
#include "ProgramRun.h"
#include "frmAbout.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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

}

int main(int argc, char* argv[])
{
    // Before QApplication, which would need a display to answer --help.
    const CommandLine::Parsed options = CommandLine::parse(CommandLine::fromArgv(argc, argv));
    if (options.action != CommandLine::Action::Run)
        return CommandLine::answer(options);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(BQ_APP_ID));
    // Windows hand over by hiding and showing one another; only the start
    // screen's closing ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(options.dataDir.isEmpty() ? QApplication::applicationDirPath() : options.dataDir);

    ProgramRun run(ProgramFolder::path());
    QObject::connect(&run, &ProgramRun::programEndWanted, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (options.quitAfterShow)
        run.windows().AboutBox->installEventFilter(new QuitAfterFirstPaint(&app));
    run.start();
    return QApplication::exec();
}
