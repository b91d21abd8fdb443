// Gives the store in DIR a workout day for the start-up benchmark: today's
// (the start screen then opens the main window) or yesterday's (it opens the
// goal window and the review, as every first start of a day does).
//   prepare_day DIR today|yesterday
#include "Clock.h"
#include "GoalChoice.h"
#include "data1.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QByteArray day = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    if (day != "today" && day != "yesterday") {
        std::fprintf(stderr, "usage: prepare_day DIR today|yesterday\n");
        return 2;
    }
    QCoreApplication core(argc, argv);
    Tdm1 store(QString::fromLocal8Bit(argv[1]));
    const QDate today = Clock::current().today();
    GoalChoice::startNewDay(store, day == "today" ? today : today.addDays(-1), 1);
    return 0;
}
