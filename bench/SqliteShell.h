#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <ctime>
#include <functional>
#include <optional>

// The sqlite3 shell run on a store file as a benchmark's baseline, under GNU
// time for the peak memory of its process.

// Wall and CPU time of one run, in milliseconds.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

inline Timing timed(const std::function<void()>& work)
{
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    work();
    return {wall.nsecsElapsed() / 1e6, double(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC};
}

struct ShellRun {
    std::optional<Timing> last;  // the shell's timer on the script's last statement, with ".timer on"
    long peakKb = 0;
};

// `script` fed to `sqlite3 [OPTIONS] FILE`; nothing when the shell or GNU
// time is missing or the shell fails.
inline std::optional<ShellRun> runSqliteShell(const QString& file, const QString& script, const QStringList& options = {})
{
    QProcess shell;
    shell.start(QStringLiteral("/usr/bin/time"), QStringList{QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("sqlite3")} + options
                                                     + QStringList{file});
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(300000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return std::nullopt;
    ShellRun run{std::nullopt, shell.readAllStandardError().trimmed().split('\n').last().toLong()};
    // Run Time: real 0.042 user 0.036000 sys 0.004000
    const QStringList times = QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n')).filter(QStringLiteral("Run Time: real "));
    if (!times.isEmpty()) {
        const QStringList fields = times.last().split(QLatin1Char(' '));
        run.last = Timing{fields.value(3).toDouble() * 1000, (fields.value(5).toDouble() + fields.value(7).toDouble()) * 1000};
    }
    return run;
}
