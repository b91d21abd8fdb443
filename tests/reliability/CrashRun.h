#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// What the next start finds in a folder a killed child left.
struct KillOutcome {
    int stepsDone = -1;  // -1: the folder matches no state after whole steps
    bool hotJournal = false;
    QString damage;  // what the checks found, empty when sound
};

// The crash steps run once in this process over a copy of the shipped
// folder, keeping the state after each whole step, and the checks of what a
// killed child leaves. The pass picture comes from the reference sign-up
// service in a process of its own, so it answers while a child runs.
class CrashRun final {
public:
    CrashRun() = default;
    ~CrashRun();
    Q_DISABLE_COPY_MOVE(CrashRun)

    // Runs every step in the work folder, keeping the folder as it is before
    // each step `keepsFolderBefore` names. Returns what went wrong, or an
    // empty text.
    QString prepare(const std::function<bool(const QString& stepName)>& keepsFolderBefore);

    int stepCount() const { return int(m_stepNames.size()); }
    const QStringList& stepNames() const { return m_stepNames; }
    QString templateFolder() const { return m_template.path(); }
    QString workFolder() const { return m_work.path(); }
    QString folderBefore(int step) const { return m_kept.filePath(QString::number(step)); }

    // The work folder as the next start sees it: the actions' leftovers
    // removed, the store opened (a hot journal rolled back) and its marks
    // brought in line with options.ini.
    KillOutcome inspect() const;

private:
    QString describeMismatch(const QList<QByteArray>& state) const;

    ProgramCopy m_template;
    QProcess m_signUpService;
    QTemporaryDir m_work;
    QTemporaryDir m_kept;
    QList<QList<QByteArray>> m_states;  // [n]: the state after n whole steps
    QStringList m_stepNames;
};

// `to` holds nothing but fresh copies of the files of `from`.
void copyFolder(const QString& from, const QString& to);
QSet<QString> fileNames(const QString& folder);

// The store child, bq_storechild COMMAND FOLDER [ARGUMENT], with its errors
// on this process's.
void startStoreChild(QProcess& child, const QStringList& arguments);
