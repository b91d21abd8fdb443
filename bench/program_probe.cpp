// Preloaded into the shipped executable (LD_PRELOAD) to drive it as a user
// would and end it once the step asked for in BQ_PROBE has painted. Clicks are
// mouse presses and releases posted to the control, so they queue behind
// whatever the program is doing, as a user's do.
//
//   start          ends at the start screen's first paint
//   main           clicks "Start today's workout" as soon as the start screen
//                  has painted; ends at the main window's first paint
//   late           the same click one second after that paint; prints
//                  "click_ms N", the click's delivery to the main window painted,
//                  and "click_cpu_ms N", the main thread's processor time in it
//   delay:N        posts that click N ms after the start screen's paint; prints
//                  "delay_ms N", how long it waited to be delivered
//   memory         as main, then clicks the "Today's Workout" tab; prints
//                  "peak_kb N" (VmHWM) once it has painted
//   newday         as memory, through the goal window (Body Building) and the
//                  review ("yes") of a store without today's day
//   tab:NAME       as main; a second after the main window's paint clicks the
//                  tab named NAME; prints "click_ms N" once its page has painted
//   workouts       as main, then clicks the "My Workouts" tab; prints
//                  "peak_kb N" once its page has painted
//   calendar       as workouts, then opens "Calendar..." from the Tools menu
//                  (the title clicked, then the item once the menu has
//                  painted); prints "peak_kb N" once the calendar has painted
#include "BenchPeak.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

QByteArray step() { return qgetenv("BQ_PROBE"); }

void quit()
{
    std::fflush(stdout);
    std::_Exit(0);
}

QWidget* window(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName)
            return widget;
    return nullptr;
}

// Posts a left click at the middle of `target`, or of `place` in it.
void click(QWidget* target, const QRect& place = {})
{
    const QPointF at = QRectF(place.isNull() ? target->rect() : place).center();
    const QPointF global = target->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(target, new QMouseEvent(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier));
    }
}

QWidget* area(const QString& windowName, const QString& areaName)
{
    QWidget* found = window(windowName)->findChild<QWidget*>(areaName);
    if (!found) {
        std::fprintf(stderr, "program_probe: no %s in %s\n", qPrintable(areaName), qPrintable(windowName));
        std::_Exit(3);
    }
    return found;
}

template <typename Found>
Found* found(Found* thing, const QString& name)
{
    if (!thing) {
        std::fprintf(stderr, "program_probe: no %s\n", qPrintable(name));
        std::_Exit(3);
    }
    return thing;
}

QWidget* tab(const QString& accessibleName)
{
    for (QAbstractButton* button : window(QStringLiteral("TForm1"))->findChildren<QAbstractButton*>())
        if (button->accessibleName() == accessibleName)
            return button;
    std::fprintf(stderr, "program_probe: no tab %s\n", qPrintable(accessibleName));
    std::_Exit(3);
}

// Watches every paint and press; runs each waiting step once its widget has
// first been painted (after the paint, as the next event-loop turn).
class Probe final : public QObject {
public:
    using Then = std::function<void()>;

    void afterPaint(std::function<QWidget*()> widget, Then then) { m_waiting.push_back({std::move(widget), std::move(then)}); }
    void afterPress(Then then) { m_onPress = std::move(then); }
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_onPress)
            std::exchange(m_onPress, {})();
        if (event->type() != QEvent::Paint)
            return false;
        for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
            if (it->widget() == watched) {
                Then then = std::move(it->then);
                m_waiting.erase(it);
                QTimer::singleShot(0, qApp, then);
                break;
            }
        }
        return false;
    }

private:
    struct Waiting {
        std::function<QWidget*()> widget;
        Then then;
    };
    std::vector<Waiting> m_waiting;
    Then m_onPress;
};

Probe* probe = nullptr;

std::function<QWidget*()> named(const QString& objectName)
{
    return [objectName] { return window(objectName); };
}

void printPeak()
{
    std::printf("peak_kb %ld\n", peakMemoryKb());
    quit();
}

void printPeakAfterWorkoutTab()
{
    QWidget* workoutTab = tab(QStringLiteral("Today's Workout"));
    probe->afterPaint([] { return window(QStringLiteral("TForm1"))->findChild<QWidget*>(QStringLiteral("dbgrd1")); }, printPeak);
    click(workoutTab);
}

QStackedWidget* mainPages()
{
    return window(QStringLiteral("TForm1"))
        ->findChild<QWidget*>(QStringLiteral("PageControl1"))
        ->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The main window's page shown once it is another than the one shown now:
// the page shown before a tab's click paints nothing that counts.
std::function<QWidget*()> nextPage()
{
    return [pages = mainPages(), before = mainPages()->currentWidget()] {
        QWidget* current = pages->currentWidget();
        return current == before ? nullptr : current;
    };
}

void showTab(const QString& name, Probe::Then then)
{
    QWidget* target = tab(name);
    probe->afterPaint(nextPage(), std::move(then));
    click(target);
}

// Clicks the Tools menu's title, then its item `objectName` once the menu has painted.
void chooseTool(const QString& objectName)
{
    QMenuBar* bar = window(QStringLiteral("TForm1"))->findChild<QMenuBar*>();
    QAction* title = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == QStringLiteral("&Tools"))
            title = action;
    QMenu* tools = found(title, QStringLiteral("Tools menu"))->menu();
    QAction* item = found(tools->findChild<QAction*>(objectName), objectName);
    probe->afterPaint([tools] { return tools; }, [tools, item] { click(tools, tools->actionGeometry(item)); });
    click(bar, bar->actionGeometry(title));
}

// The main thread's processor time in ms: beside the wall time, it shows
// what the program itself spent, whatever else the machine was doing.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void clickAndTime(QWidget* target, std::function<QWidget*()> painted)
{
    const double cpuAtClick = threadCpuMs();
    probe->afterPaint(std::move(painted), [cpuAtClick] {
        std::printf("click_ms %.2f\nclick_cpu_ms %.2f\n", probe->clock.nsecsElapsed() / 1e6, threadCpuMs() - cpuAtClick);
        quit();
    });
    probe->clock.start();
    click(target);
}

void clickStart() { click(area(QStringLiteral("TAboutBox"), QStringLiteral("imgStart"))); }

void plan()
{
    const QByteArray asked = step();
    const auto mainWindow = named(QStringLiteral("TForm1"));
    const auto aboutBox = named(QStringLiteral("TAboutBox"));
    if (asked == "start") {
        probe->afterPaint(aboutBox, quit);
    } else if (asked == "main") {
        probe->afterPaint(aboutBox, clickStart);
        probe->afterPaint(mainWindow, quit);
    } else if (asked == "late") {
        probe->afterPaint(aboutBox, [mainWindow] {
            QTimer::singleShot(1000, qApp, [mainWindow] { clickAndTime(area(QStringLiteral("TAboutBox"), QStringLiteral("imgStart")), mainWindow); });
        });
    } else if (asked.startsWith("delay:")) {
        const int after = asked.mid(6).toInt();
        probe->afterPaint(aboutBox, [after] {
            QTimer::singleShot(after, Qt::PreciseTimer, qApp, [] {
                probe->afterPress([] {
                    std::printf("delay_ms %.2f\n", probe->clock.nsecsElapsed() / 1e6);
                    quit();
                });
                probe->clock.start();
                clickStart();
            });
        });
    } else if (asked == "memory" || asked == "newday") {
        probe->afterPaint(aboutBox, clickStart);
        probe->afterPaint(named(QStringLiteral("TfoGoal")), [] { click(area(QStringLiteral("TfoGoal"), QStringLiteral("imgBodyBuilding"))); });
        probe->afterPaint(named(QStringLiteral("TForm2")), [] { click(area(QStringLiteral("TForm2"), QStringLiteral("YesArea"))); });
        probe->afterPaint(mainWindow, printPeakAfterWorkoutTab);
    } else if (asked.startsWith("tab:")) {
        const QString name = QString::fromUtf8(asked.mid(4));
        probe->afterPaint(aboutBox, clickStart);
        probe->afterPaint(mainWindow, [name] {
            QTimer::singleShot(1000, qApp, [name] { clickAndTime(tab(name), nextPage()); });
        });
    } else if (asked == "workouts" || asked == "calendar") {
        const bool toCalendar = asked == "calendar";
        probe->afterPaint(aboutBox, clickStart);
        probe->afterPaint(mainWindow, [toCalendar] {
            showTab(QStringLiteral("My Workouts"), [toCalendar] {
                if (!toCalendar)
                    return printPeak();
                probe->afterPaint(named(QStringLiteral("CalendarWindow")), printPeak);
                chooseTool(QStringLiteral("Calendar1"));
            });
        });
    } else {
        std::fprintf(stderr, "program_probe: unknown BQ_PROBE '%s'\n", asked.constData());
        std::_Exit(2);
    }
}

void install()
{
    if (step().isEmpty())
        return;
    probe = new Probe;
    qApp->installEventFilter(probe);
    // The windows are looked up by name at each paint, once they exist.
    plan();
}

}

Q_COREAPP_STARTUP_FUNCTION(install)
