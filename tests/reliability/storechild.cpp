// A second process on a program folder, for the tests that need one:
//   bq_storechild steps FOLDER      runs the crash steps, saying "ready" once
//                                   the store is open, so the test can kill it
//                                   at a moment of its choosing
//   bq_storechild hold-lock FOLDER  takes the store's write lock, says "ready"
//                                   and keeps it until killed
#include "AppError.h"
#include "CrashSteps.h"
#include "data1.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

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
    return 0;
}

int holdLock(Tdm1& store)
{
    store.execute(QStringLiteral("BEGIN IMMEDIATE"));
    sayReady();
    for (;;)
        QThread::sleep(1);
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString folder = arguments.at(2);
    try {
        Tdm1 store(folder);
        if (!store.isOpen())
            throw AppError(store.openError());
        return arguments.at(1) == QLatin1String("hold-lock") ? holdLock(store) : runSteps(store, folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
