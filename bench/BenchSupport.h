#pragma once

#include "data1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The store file the program ships.
inline const QString shippedStoreFile = QStringLiteral(BQ_PROGRAM_DIR "/myworkouts.mdb");

// A writable copy of the shipped store (or of the store file `source`) in a
// folder of its own.
class ShippedStoreCopy final {
public:
    explicit ShippedStoreCopy(const QString& source = shippedStoreFile)
    {
        const QString copy = m_folder.filePath(Tdm1::fileName);
        if (!QFile::copy(source, copy))
            throw std::runtime_error("no store at " + source.toStdString());
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        m_store = std::make_unique<Tdm1>(m_folder.path());
    }

    Tdm1& store() { return *m_store; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Tdm1> m_store;
};

// The middle value (the upper one of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prints "WHAT: median X ms, slowest Y ms" over the timings in milliseconds.
inline void printTimings(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.3f ms, slowest %.3f ms\n", what, times[times.size() / 2], times.back());
}

// Prints one figure as "CASE: WHAT" and beside it "baseline: BASELINE: WHAT".
inline void printBesideBaseline(const char* what, const char* measuredCase, std::vector<double> measured,
                                const char* baselineCase, std::vector<double> baseline)
{
    printTimings(QStringLiteral("%1: %2").arg(QLatin1String(measuredCase), QLatin1String(what)).toUtf8().constData(), std::move(measured));
    printTimings(QStringLiteral("baseline: %1: %2").arg(QLatin1String(baselineCase), QLatin1String(what)).toUtf8().constData(),
                 std::move(baseline));
}

// The time of each of `repeats` runs, in milliseconds.
inline std::vector<double> timedRuns(int repeats, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}
