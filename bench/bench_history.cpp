// Time to show the history tab on a store of ten years ($BQ_TENYEAR_STORE, or
// STORE): every day read into the days grid, the first day's exercises and
// its note, beside the floor of reading the same days in a bare query.
// Usage: QT_QPA_PLATFORM=offscreen bench_history [STORE] [shows]   (medians in ms)
#include "BenchSupport.h"
#include "HistoryPage.h"
#include "data1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("BQ_TENYEAR_STORE");
    const int shows = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 30;
    ShippedStoreCopy copy = source.isEmpty() ? ShippedStoreCopy() : ShippedStoreCopy(source);
    Tdm1& store = copy.store();
    const qint64 days = store.selectValue(QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toLongLong();

    HistoryPage page;
    page.resize(792, 478);
    page.show();
    std::vector<double> pageTimes, queryTimes;
    for (int i = 0; i < shows; ++i) {
        QElapsedTimer timer;
        timer.start();
        page.TabSheet2Show();
        QCoreApplication::processEvents();
        pageTimes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        QSqlQuery query(store.dbConn());
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT * FROM vwWorkOuts"));
        const int columns = query.record().count();
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                query.value(column);
        }
        queryTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const std::string over = " of " + std::to_string(days) + " days over " + std::to_string(shows) + " showings";
    printTimings(("history tab" + over + " (goal: under 50 ms)").c_str(), pageTimes);
    printTimings(("bare query of vwWorkOuts (baseline)" + over).c_str(), queryTimes);
    return 0;
}
