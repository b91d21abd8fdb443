/*
 * Runs the crash steps once to record the state after each, then judges a folder left by a killed
 * child against those records. prepare must come first, since it fills the states that inspect
 * searches. It readies the template with the sign-up service's addresses, copies it to the work
 * folder and runs the steps there. inspect cleans and opens that same work folder, and either
 * finds how many whole steps it holds or describes the damage.
 */
#include "CrashRun.h"

#include "AppErrorOf.h"
#include "CrashSteps.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "Progression.h"
#include "StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The reference sign-up service; regkey1.ini in `folder` is pointed at it.
bool startSignUpService(QProcess& service, const QString& folder)
{
    service.start(QStringLiteral(BQ_SIGNUPSERVER), {QStringLiteral("--port"), QStringLiteral("0")});
    const IniFile regkey(QDir(folder).filePath(QStringLiteral("regkey1.ini")));
    int addresses = 0;
    // Lines already buffered are used up first, because waitForReadyRead waits for new data.
    // Silence for 30 seconds or an exit of the service ends the loop with fewer than two
    // addresses, which counts as failure.
    while (addresses < 2 && (service.canReadLine() || service.waitForReadyRead(30000))) {
        const QString line = QString::fromUtf8(service.readLine()).trimmed();
        for (const QString& key : {QStringLiteral("reg"), QStringLiteral("ir")}) {
            if (line.startsWith(key + QLatin1Char('='))) {
                regkey.writeString(QStringLiteral("URLS"), key, line.mid(key.size() + 1));
                ++addresses;
            }
        }
    }
    return addresses == 2;
}

// What a store the program opens must never show, whatever the moment of the kill.
QString storeDamage(const Tdm1& store)
{
    const QString integrity = store.selectValue(QStringLiteral("PRAGMA integrity_check")).toString();
    if (integrity != QLatin1String("ok"))
        return integrity;
    if (store.selectValue(QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts WHERE ID NOT IN (SELECT WorkoutID FROM WorkoutHistory)")).toInt() > 0)
        return QStringLiteral("a day without its exercises");
    return {};
}

}

CrashRun::~CrashRun()
{
    m_signUpService.kill();
    m_signUpService.waitForFinished();
}

QString CrashRun::prepare(const std::function<bool(const QString& stepName)>& keepsFolderBefore)
{
    // The addresses go into the template before it is copied, so every later copy of the folder
    // carries them.
    if (!startSignUpService(m_signUpService, m_template.path()))
        return QStringLiteral("the sign-up service did not start");
    CrashSteps::prepareTemplate(*m_template.openStore());
    copyFolder(m_template.path(), m_work.path());
    ProgramFolder::setPath(m_work.path());
    Tdm1 store(m_work.path());
    if (!store.isOpen())
        return store.openError();
    // Entry 0 is the state before any step, so the step with index n starts from entry n and ends
    // in entry n + 1.
    m_states << CrashSteps::stateParts(store, m_work.path());
    for (const CrashSteps::Step& step : CrashSteps::steps()) {
        m_stepNames << step.name;
        if (keepsFolderBefore(step.name))
            copyFolder(m_work.path(), folderBefore(int(m_stepNames.size()) - 1));
        step.run(store, m_work.path());
        const QList<QByteArray> state = CrashSteps::stateParts(store, m_work.path());
        // A step without effect would leave two equal neighbouring states, and inspect could not
        // tell whether it had run.
        if (state == m_states.last())
            return step.name + QStringLiteral(" changed nothing");
        m_states << state;
    }
    return {};
}

KillOutcome CrashRun::inspect() const
{
    const QString folder = m_work.path();
    KillOutcome outcome;
    // Read before the store is opened, as opening may roll the journal back and remove it. A
    // missing file has size 0.
    outcome.hotJournal = QFileInfo(QDir(folder).filePath(Tdm1::fileName + QStringLiteral("-journal"))).size() > 0;
    ProgramFolder::setPath(folder);
    ProgramFolder::removeFiles(folder, StoreFiles::leftovers());
    Tdm1 store(folder);
    if (!store.isOpen()) {
        outcome.damage = store.openError();
        return outcome;
    }
    if (const auto error = appErrorOf([&] { Progression::alignMarks(store, CrashSteps::restartDay()); })) {
        outcome.damage = *error;
        return outcome;
    }
    outcome.damage = storeDamage(store);
    const QList<QByteArray> state = CrashSteps::stateParts(store, folder);
    // The first equal state gives the count: a match with entry 3 means three whole steps. No
    // match gives -1.
    outcome.stepsDone = int(m_states.indexOf(state));
    if (outcome.stepsDone < 0 && outcome.damage.isEmpty())
        outcome.damage = describeMismatch(state);
    return outcome;
}

// For each part of a state that is no whole step's: the steps it agrees with.
QString CrashRun::describeMismatch(const QList<QByteArray>& state) const
{
    // If one part agrees with steps 3,4 and another only with 5, the fifth step was cut short
    // between them.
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
    return QStringLiteral("the folder holds half an action: ") + parts.join(QStringLiteral("; "));
}

void copyFolder(const QString& from, const QString& to)
{
    QDir target(to);
    target.mkpath(QStringLiteral("."));
    // QFile::copy doesn't overwrite, so old files must go first; this also clears a stale journal.
    // Subfolders are neither emptied nor copied.
    for (const QString& name : target.entryList(QDir::Files | QDir::Hidden))
        target.remove(name);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(QDir(from).filePath(name), target.filePath(name));
}

QSet<QString> fileNames(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return {names.cbegin(), names.cend()};
}

void startStoreChild(QProcess& child, const QStringList& arguments)
{
    // Only the error output is forwarded; standard output stays readable through `child`. The
    // start is not waited for here.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(BQ_STORECHILD), arguments);
}
