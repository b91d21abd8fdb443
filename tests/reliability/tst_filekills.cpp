// Kills one user action before each of its file operations in turn (the
// preloaded FileOperationKill counts open, write, rename, unlink and fsync
// calls and ends the child with SIGKILL at the chosen one). Every kill must
// leave the folder, as the next start sees it, as it was before the action
// or as the whole action leaves it. A few steps by default; with
// BQ_CRASH_FILE_STEPS=all every step, before every one of its operations.
#include "CrashRun.h"

#include <QTest>

namespace {

// The steps killed here by default: the windows between two files.
const QStringList defaultSteps = {QStringLiteral("day 2: workouts imported"), QStringLiteral("day 3: backup over the older one"),
                                  QStringLiteral("day 4: raise switch on"),
                                  QStringLiteral("day 4: workouts export over the older one"), QStringLiteral("day 4: restore")};

bool isEveryStepKilled()
{
    return qEnvironmentVariable("BQ_CRASH_FILE_STEPS") == QLatin1String("all");
}

// The child running step `step` alone, its file operations counted, and
// killed before the `killAt`-th of them (0: none).
void startStep(QProcess& child, const QString& folder, int step, int killAt)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BQ_FILEOPERATIONKILL));
    environment.insert(QStringLiteral("BQ_KILL_AT_FILE_OPERATION"), QString::number(killAt));
    // Under the sanitizers their runtime no longer comes first in the process.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    child.setProcessEnvironment(environment);
    startStoreChild(child, {QStringLiteral("step"), folder, QString::number(step)});
}

// The operations to kill before, from 1: all of them, or with `everyOne`
// false all but the middle of a long run of writes (a copy page by page),
// whose first and last stay.
QList<int> killPoints(const QByteArray& operations, bool everyOne)
{
    constexpr qsizetype longRun = 8;
    QList<int> points;
    for (qsizetype at = 0; at < operations.size();) {
        qsizetype end = at + 1;
        while (operations.at(at) == 'W' && end < operations.size() && operations.at(end) == 'W')
            ++end;
        const bool isLongRun = end - at > longRun;
        for (qsizetype point = at; point < end; ++point) {
            if (everyOne || !isLongRun || point == at || point == end - 1)
                points << int(point + 1);
        }
        at = end;
    }
    return points;
}

}

class tst_FileKills final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedBeforeEachFileOperationLeavesTheStepUndoneOrDone_data();
    void killedBeforeEachFileOperationLeavesTheStepUndoneOrDone();

private:
    // The operations of `step` run whole, by their letters; the folder it leaves.
    QByteArray operationsOf(int step, QSet<QString>& files);

    CrashRun m_run;
};

void tst_FileKills::initTestCase()
{
    const QString failure = m_run.prepare([](const QString& name) { return isEveryStepKilled() || defaultSteps.contains(name); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_FileKills::killedBeforeEachFileOperationLeavesTheStepUndoneOrDone_data()
{
    QTest::addColumn<int>("step");
    for (int step = 0; step < m_run.stepCount(); ++step) {
        if (isEveryStepKilled() || defaultSteps.contains(m_run.stepNames().at(step)))
            QTest::newRow(qPrintable(m_run.stepNames().at(step))) << step;
    }
}

QByteArray tst_FileKills::operationsOf(int step, QSet<QString>& files)
{
    copyFolder(m_run.folderBefore(step), m_run.workFolder());
    QProcess child;
    startStep(child, m_run.workFolder(), step, 0);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    files = fileNames(m_run.workFolder());
    if (m_run.inspect().stepsDone != step + 1)
        return {};
    const QByteArray line = child.readAllStandardOutput().trimmed();
    return line.startsWith("operations ") ? line.mid(11) : QByteArray();
}

void tst_FileKills::killedBeforeEachFileOperationLeavesTheStepUndoneOrDone()
{
    QFETCH(int, step);
    QSet<QString> wholeFolder;
    const QByteArray operations = operationsOf(step, wholeFolder);
    QVERIFY2(!operations.isEmpty(), "the step alone, its operations counted, does not reach the state after it");

    const QList<int> points = killPoints(operations, isEveryStepKilled());
    int undone = 0;
    int unreached = 0;
    QSet<QString> leftovers;
    for (const int killAt : points) {
        copyFolder(m_run.folderBefore(step), m_run.workFolder());
        QProcess child;
        startStep(child, m_run.workFolder(), step, killAt);
        QVERIFY(child.waitForFinished(60000));
        // A download takes as many writes as its data comes in pieces, so
        // a late kill point may lie past the end of another run.
        unreached += child.exitStatus() == QProcess::NormalExit;
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 0);
        const KillOutcome outcome = m_run.inspect();
        // An empty journal is no hot one: SQLite's own, reused by its next write.
        leftovers += fileNames(m_run.workFolder()) - wholeFolder - QSet<QString>{Tdm1::fileName + QStringLiteral("-journal")};
        const QString where = QStringLiteral("killed before file operation %1 of %2 (%3): ").arg(killAt).arg(operations.size())
                                  .arg(QLatin1String(operations));
        QVERIFY2(outcome.damage.isEmpty(), qPrintable(where + outcome.damage));
        QVERIFY2(outcome.stepsDone == step || outcome.stepsDone == step + 1,
                 qPrintable(where + QStringLiteral("the state after %1 steps").arg(outcome.stepsDone)));
        undone += outcome.stepsDone == step;
    }
    QStringList leftoverNames(leftovers.cbegin(), leftovers.cend());
    leftoverNames.sort();
    const qint64 kills = points.size() - unreached;
    qInfo("%lld file operations (%s), %lld kills: %d left the step undone, %lld done%s; left after the next start: %s", qint64(operations.size()),
          operations.constData(), kills, undone, kills - undone,
          unreached ? qPrintable(QStringLiteral(" (%1 runs ended before their kill)").arg(unreached)) : "",
          leftoverNames.isEmpty() ? "nothing" : qPrintable(leftoverNames.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(tst_FileKills)
#include "tst_filekills.moc"
