// The program's start-up as a user meets it, to be timed from outside
// (startup_vs_bare.sh) against bench_barewindow. The same windows and order as
// the program; the process ends once the step asked for has painted.
//
//   startup_probe DIR prepare   adds today's workout day to DIR's store
//   startup_probe DIR start     ends at the start screen's first paint
//   startup_probe DIR main      clicks "start today's workout" on a day that
//                               exists; ends at the main window's first paint
//   startup_probe DIR memory    as main, then shows the workout tab and prints
//                               "peak_kb N", the process's VmHWM
#include "AppWindows.h"
#include "BenchPeak.h"
#include "ClickArea.h"
#include "Clock.h"
#include "GoalChoice.h"
#include "ProgramFolder.h"
#include "ProgramRun.h"
#include "data1.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Runs `then` once, after `watched` has first been painted.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* watched, std::function<void()> then) : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// The figure ends at the paint: the process ends there, without tearing the
// windows down (the bare window does the same).
void quit()
{
    std::fflush(stdout);
    std::_Exit(0);
}

}

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_probe DIR prepare|start|main|memory\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray step = argv[2];
    if (step == "prepare") {
        QCoreApplication core(argc, argv);
        Tdm1 store(folder);
        GoalChoice::startNewDay(store, Clock::current().today(), 1);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(folder);
    ProgramRun run(ProgramFolder::path());
    AppWindows& windows = run.windows();
    const auto startToday = [&windows] { windows.AboutBox->findChild<ClickArea*>(QStringLiteral("imgStart"))->clicked(); };
    const auto workoutTab = [&windows] {
        windows.Form1->showWorkoutTab();
        windows.Form1->repaint();  // the sheet drawn, its pictures decoded
        std::printf("peak_kb %ld\n", peakMemoryKb());
        quit();
    };
    if (step == "start")
        new AfterFirstPaint(windows.AboutBox, quit);
    else if (step == "main" || step == "memory")
        new AfterFirstPaint(windows.AboutBox, startToday);
    if (step == "main")
        new AfterFirstPaint(windows.Form1, quit);
    else if (step == "memory")
        new AfterFirstPaint(windows.Form1, workoutTab);
    run.start();
    return QApplication::exec();
}
