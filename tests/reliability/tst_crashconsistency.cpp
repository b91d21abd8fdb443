// Kills the store work of the user actions with SIGKILL at random moments and
// checks that every kill leaves a sound store holding the state after a whole
// number of actions, as the next start sees it. The kill moments come from a
// seeded generator; the seed is printed, and BQ_CRASH_SEED replays a run
// (BQ_CRASH_KILLS sets its length). A kill mid-download must leave the pass
// picture whole or absent.
#include "CrashRun.h"

#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

quint32 environmentNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The child runs all steps from the start, saying "ready" once its store is open.
bool startChild(QProcess& child, const QString& folder)
{
    startStoreChild(child, {QStringLiteral("steps"), folder});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            return false;
    }
    return child.readLine() == "ready\n";
}

}

class tst_CrashConsistency final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void childRunsTheSameSteps();
    void killedAtAnyMomentLeavesAWholeState();

private:
    CrashRun m_run;
    qint64 m_workMicroseconds = 0;
};

void tst_CrashConsistency::initTestCase()
{
    const QString failure = m_run.prepare([](const QString&) { return false; });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The whole run of the child ends in the state the steps reach in-process.
void tst_CrashConsistency::childRunsTheSameSteps()
{
    copyFolder(m_run.templateFolder(), m_run.workFolder());
    QProcess child;
    QVERIFY(startChild(child, m_run.workFolder()));
    QElapsedTimer work;
    work.start();
    while (!child.canReadLine())
        QVERIFY(child.waitForReadyRead(60000));
    m_workMicroseconds = work.nsecsElapsed() / 1000;
    QCOMPARE(child.readLine(), QByteArray("done\n"));
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(m_run.inspect().stepsDone, m_run.stepCount());
}

void tst_CrashConsistency::killedAtAnyMomentLeavesAWholeState()
{
    QVERIFY(m_workMicroseconds > 0);
    const quint32 seed = environmentNumber("BQ_CRASH_SEED", QRandomGenerator::system()->generate());
    const quint32 kills = environmentNumber("BQ_CRASH_KILLS", BQ_CRASH_KILLS);
    qInfo("crash seed %u, %u kills over %d steps of %lld us", seed, kills, m_run.stepCount(), m_workMicroseconds);
    QRandomGenerator moments(seed);
    QMap<int, int> killsByStepsDone;
    int hotJournals = 0;
    for (quint32 kill = 1; kill <= kills; ++kill) {
        copyFolder(m_run.templateFolder(), m_run.workFolder());
        QProcess child;
        QVERIFY(startChild(child, m_run.workFolder()));
        QThread::usleep(moments.bounded(quint32(m_workMicroseconds)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));

        const KillOutcome outcome = m_run.inspect();
        const QString where = QStringLiteral("kill %1 of seed %2: ").arg(kill).arg(seed);
        QVERIFY2(outcome.damage.isEmpty(), qPrintable(where + outcome.damage));
        ++killsByStepsDone[outcome.stepsDone];
        hotJournals += outcome.hotJournal;
    }
    qInfo("%u kills: 0 half-written actions, %d left a hot journal (each rolled back), %lld of %d step boundaries reached",
          kills, hotJournals, qint64(killsByStepsDone.size()), m_run.stepCount() + 1);
    for (auto done = killsByStepsDone.cbegin(); done != killsByStepsDone.cend(); ++done) {
        qInfo("random kills leaving the state after %s: %d",
              done.key() == 0 ? "no step" : qPrintable(m_run.stepNames().at(done.key() - 1)), done.value());
    }
}

QTEST_GUILESS_MAIN(tst_CrashConsistency)
#include "tst_crashconsistency.moc"
