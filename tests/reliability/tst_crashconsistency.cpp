// Kills the store work of the user actions with SIGKILL at random moments and
// checks that every kill leaves a sound store holding the state after a whole
// number of actions. The kill moments come from a seeded generator; the seed
// is printed, and BQ_CRASH_SEED replays a run (BQ_CRASH_KILLS sets its length).
// A kill mid-download must leave the pass picture whole or absent.
#include "CrashSteps.h"
#include "IniFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

const QStringList folderFiles = {Tdm1::fileName, QStringLiteral("regkey1.ini")};

// `to` holds nothing but fresh copies of the store and settings of `from`.
void copyFolder(const QString& from, const QString& to)
{
    QDir target(to);
    for (const QString& name : target.entryList(QDir::Files | QDir::Hidden))
        target.remove(name);
    for (const QString& name : folderFiles)
        QFile::copy(QDir(from).filePath(name), target.filePath(name));
}

// The reference sign-up service in a process of its own, so it answers while
// this one waits on its child; regkey1.ini in `folder` is pointed at it.
bool startSignUpService(QProcess& service, const QString& folder)
{
    service.start(QStringLiteral(BQ_SIGNUPSERVER), {QStringLiteral("--port"), QStringLiteral("0")});
    const IniFile regkey(QDir(folder).filePath(QStringLiteral("regkey1.ini")));
    int addresses = 0;
    while (addresses < 2 && (service.canReadLine() || service.waitForReadyRead(30000))) {
        const QString line = QString::fromUtf8(service.readLine()).trimmed();
        for (const QString key : {QStringLiteral("reg"), QStringLiteral("ir")}) {
            if (line.startsWith(key + QLatin1Char('='))) {
                regkey.writeString(QStringLiteral("URLS"), key, line.mid(key.size() + 1));
                ++addresses;
            }
        }
    }
    return addresses == 2;
}

quint32 environmentNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

struct KillOutcome {
    int stepsDone = -1;  // -1: the store matches no state after whole steps
    bool hotJournal = false;
    QString damage;      // what the store checks found, empty when sound
};

}

class tst_CrashConsistency final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void childRunsTheSameSteps();
    void killedAtAnyMomentLeavesAWholeState();
    void cleanupTestCase();

private:
    bool startChild(QProcess& child, const QString& folder);
    KillOutcome inspect(const QString& folder) const;
    QString describeMismatch(const QList<QByteArray>& state) const;

    ProgramCopy m_template;
    QProcess m_signUpService;
    QTemporaryDir m_work;
    QList<QList<QByteArray>> m_states;  // [n]: the state after n whole steps
    int m_stepCount = 0;
    qint64 m_workMicroseconds = 0;
};

void tst_CrashConsistency::initTestCase()
{
    QVERIFY(startSignUpService(m_signUpService, m_template.path()));
    copyFolder(m_template.path(), m_work.path());
    Tdm1 store(m_work.path());
    QVERIFY2(store.isOpen(), qPrintable(store.openError()));
    const auto steps = CrashSteps::steps();
    m_stepCount = int(steps.size());
    m_states << CrashSteps::stateParts(store, m_work.path());
    for (int i = 0; i < steps.size(); ++i) {
        steps.at(i).run(store, m_work.path());
        const QList<QByteArray> state = CrashSteps::stateParts(store, m_work.path());
        QVERIFY2(state != m_states.last(), qPrintable(steps.at(i).name + QStringLiteral(" changed nothing")));
        m_states << state;
    }
}

bool tst_CrashConsistency::startChild(QProcess& child, const QString& folder)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(BQ_STORECHILD), {QStringLiteral("steps"), folder});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            return false;
    }
    return child.readLine() == "ready\n";
}

// The whole run of the child ends in the state the steps reach in-process.
void tst_CrashConsistency::childRunsTheSameSteps()
{
    copyFolder(m_template.path(), m_work.path());
    QProcess child;
    QVERIFY(startChild(child, m_work.path()));
    QElapsedTimer work;
    work.start();
    QVERIFY(child.waitForFinished(60000));
    m_workMicroseconds = work.nsecsElapsed() / 1000;
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(inspect(m_work.path()).stepsDone, m_stepCount);
}

KillOutcome tst_CrashConsistency::inspect(const QString& folder) const
{
    KillOutcome outcome;
    outcome.hotJournal = QFileInfo(QDir(folder).filePath(Tdm1::fileName + QStringLiteral("-journal"))).size() > 0;
    Tdm1 store(folder);
    if (!store.isOpen()) {
        outcome.damage = store.openError();
        return outcome;
    }
    const QString integrity = store.selectValue(QStringLiteral("PRAGMA integrity_check")).toString();
    if (integrity != QLatin1String("ok"))
        outcome.damage = integrity;
    else if (store.selectValue(QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE ID NOT IN (SELECT WorkoutID FROM WorkoutHistory)")).toInt() > 0)
        outcome.damage = QStringLiteral("a day without its exercises");
    const QList<QByteArray> state = CrashSteps::stateParts(store, folder);
    outcome.stepsDone = int(m_states.indexOf(state));
    if (outcome.stepsDone < 0 && outcome.damage.isEmpty())
        outcome.damage = describeMismatch(state);
    return outcome;
}

// For each part of a state that is no whole step's: the steps it agrees with.
QString tst_CrashConsistency::describeMismatch(const QList<QByteArray>& state) const
{
    QStringList parts;
    const QStringList names = CrashSteps::partNames();
    for (qsizetype part = 0; part < state.size(); ++part) {
        QStringList steps;
        for (qsizetype n = 0; n < m_states.size(); ++n) {
            if (m_states.at(n).at(part) == state.at(part))
                steps << QString::number(n);
        }
        parts << names.at(part) + QStringLiteral(" as after steps ") + (steps.isEmpty() ? QStringLiteral("none") : steps.join(QLatin1Char(',')));
    }
    return QStringLiteral("the store holds half an action: ") + parts.join(QStringLiteral("; "));
}

void tst_CrashConsistency::killedAtAnyMomentLeavesAWholeState()
{
    QVERIFY(m_workMicroseconds > 0);
    const quint32 seed = environmentNumber("BQ_CRASH_SEED", QRandomGenerator::system()->generate());
    const quint32 kills = environmentNumber("BQ_CRASH_KILLS", BQ_CRASH_KILLS);
    qInfo("crash seed %u, %u kills over %d steps of %lld us", seed, kills, m_stepCount, m_workMicroseconds);
    QRandomGenerator moments(seed);
    QSet<int> stepsSeen;
    int hotJournals = 0;
    for (quint32 kill = 1; kill <= kills; ++kill) {
        copyFolder(m_template.path(), m_work.path());
        QProcess child;
        QVERIFY(startChild(child, m_work.path()));
        QThread::usleep(moments.bounded(quint32(m_workMicroseconds)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));

        const KillOutcome outcome = inspect(m_work.path());
        const QString where = QStringLiteral("kill %1 of seed %2: ").arg(kill).arg(seed);
        QVERIFY2(outcome.damage.isEmpty(), qPrintable(where + outcome.damage));
        stepsSeen << outcome.stepsDone;
        hotJournals += outcome.hotJournal;
    }
    qInfo("%u kills: 0 half-written actions, %d left a hot journal (each rolled back), %lld of %d step boundaries reached",
          kills, hotJournals, qint64(stepsSeen.size()), m_stepCount + 1);
}

void tst_CrashConsistency::cleanupTestCase()
{
    m_signUpService.kill();
    m_signUpService.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_CrashConsistency)
#include "tst_crashconsistency.moc"
