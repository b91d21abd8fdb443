// Substring searches of the food table through the data module, as the
// calorie counter runs them: bench_foodsearch PROGRAMDIR TEXT REPEATS
#include "AppError.h"
#include "data1.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: bench_foodsearch PROGRAMDIR TEXT REPEATS\n");
        return 2;
    }
    try {
        Tdm1 store(args.at(1));
        if (!store.isOpen())
            throw AppError(store.openError());
        const int repeats = args.at(3).toInt();
        std::vector<double> times;
        qsizetype rows = 0;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer timer;
            timer.start();
            rows = store.select(QStringLiteral("SELECT * FROM NFDB WHERE Shrt_Desc LIKE '%' || ? || '%'"), {args.at(2)}).size();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("%lld rows, median %.3f ms per search over %d searches\n", static_cast<long long>(rows), times[times.size() / 2], repeats);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
