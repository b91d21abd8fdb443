// A second process on a program folder, for the tests that need one:
//   bq_storechild steps FOLDER      runs the crash steps, saying "ready" once
//                                   the store is open, so the test can kill it
//                                   at a moment of its choosing, and "done"
//                                   after the last
//   bq_storechild hold-lock FOLDER  takes the store's write lock, says "ready"
//                                   and keeps it until killed
//   bq_storechild new-day FOLDER DATE  says "ready" once the store is open,
//                                   then starts the day DATE (YYYY-MM-DD) for
//                                   body building, as the goal window does
//   bq_storechild step FOLDER N     runs crash step N alone, its file
//                                   operations counted (and one of them
//                                   killed) by the preloaded FileOperationKill,
//                                   and prints "operations " and their letters
//   bq_storechild restore FOLDER FILE  restores FILE over the store
#include "AppError.h"
#include "CrashSteps.h"
#include "FileOperationKill.h"
#include "GoalChoice.h"
#include "ProgramFolder.h"
#include "StoreFiles.h"
#include "data1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>

#include <dlfcn.h>

namespace {

void sayReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

int runSteps(Tdm1& store, const QString& folder)
{
    sayReady();
    for (const CrashSteps::Step& step : CrashSteps::steps())
        step.run(store, folder);
    std::puts("done");
    std::fflush(stdout);
    return 0;
}

int runOneStep(Tdm1& store, const QString& folder, int index)
{
    // Found only when FileOperationKill is preloaded.
    const auto count = reinterpret_cast<decltype(&bq_count_file_operations)>(dlsym(RTLD_DEFAULT, "bq_count_file_operations"));
    const auto counted = reinterpret_cast<decltype(&bq_file_operations_counted)>(dlsym(RTLD_DEFAULT, "bq_file_operations_counted"));
    const auto steps = CrashSteps::steps();
    if (!count || !counted || index < 0 || index >= steps.size())
        return 2;
    count();
    steps.at(index).run(store, folder);
    const QByteArray operations = counted();
    std::printf("operations %s\n", operations.constData());
    return 0;
}

int holdLock(Tdm1& store)
{
    store.execute(QStringLiteral("BEGIN IMMEDIATE"));
    sayReady();
    for (;;)
        QThread::sleep(1);
}

int startDay(Tdm1& store, const QString& day)
{
    sayReady();
    GoalChoice::startNewDay(store, QDate::fromString(day, Qt::ISODate), 1);
    return 0;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString& command = arguments.at(1);
    const QString folder = arguments.at(2);
    ProgramFolder::setPath(folder);
    try {
        Tdm1 store(folder);
        if (!store.isOpen())
            throw AppError(store.openError());
        // What the program tells the user at start about a store it cannot write.
        if (const QString problem = store.writeProblem(); !problem.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        if (command == QLatin1String("new-day") && arguments.size() == 4)
            return startDay(store, arguments.at(3));
        if (command == QLatin1String("restore") && arguments.size() == 4) {
            StoreFiles::restore(store, arguments.at(3), QDateTime::currentDateTime());
            return 0;
        }
        if (command == QLatin1String("step"))
            return runOneStep(store, folder, arguments.value(3).toInt());
        return command == QLatin1String("hold-lock") ? holdLock(store) : runSteps(store, folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
