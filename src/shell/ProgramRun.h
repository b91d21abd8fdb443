#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppWindows;
class StartupWarmUp;

// One run of the program: its windows and data module, created in the
// start-up order. After a restore of the store they are all closed and
// created anew on the restored file, as at start-up.
class ProgramRun final : public QObject {
    Q_OBJECT
public:
    explicit ProgramRun(QString programFolder);
    ~ProgramRun() override;
    Q_DISABLE_COPY_MOVE(ProgramRun)

    // Creates the windows and shows the first of them.
    void start();
    AppWindows& windows() const { return *m_windows; }

Q_SIGNALS:
    void programEndWanted(int exitCode);
    // The windows were created anew on a restored store.
    void restarted();

private:
    void createWindows();
    void startOver();

    QString m_programFolder;
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<StartupWarmUp> m_warmUp;
};
