// The work done for the main window while the start screen waits changes no
// pixel of any window: each window is drawn in a run that warmed up and in
// one that did not (each its own process, since a process resolves its fonts
// once), and the pictures are compared.
#include "AppWindows.h"
#include "GoalChoice.h"
#include "IniFile.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "StartupWarmUp.h"
#include "TestSupport.h"
#include "fmHCALC.h"
#include "frmAbout.h"
#include "frmDis.h"
#include "frmMain.h"
#include "frmYesterday.h"
#include "FRMgOAL.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

const QDate today(2026, 12, 20);

// The main window's pages drawn, by object name: those that show text and
// controls (the others are pictures or open another window).
const QStringList drawnPages{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10"};

void save(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    QCoreApplication::processEvents();
    if (!window.grab().toImage().save(QDir(folder).filePath(name + QStringLiteral(".png"))))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

// The run drawn by one process: the start screen first, as at start-up, then
// every window in turn and the main window on each drawn page.
int drawWindows(const QString& folder, bool warmUp)
{
    const Seams seams(today);
    const ProgramCopy copy;
    ProgramFolder::setPath(copy.path());
    IniFile(copy.file(QStringLiteral("regkey1.ini"))).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true);
    AppWindows windows(copy.path());
    GoalChoice::startNewDay(*windows.dm1, today, 1);
    std::unique_ptr<StartupWarmUp> warm;
    if (warmUp) {
        warm = std::make_unique<StartupWarmUp>(windows);
        QSignalSpy done(warm.get(), &StartupWarmUp::done);
        windows.AboutBox->showStartScreen();
        if (!done.wait(20000)) {
            std::fprintf(stderr, "the warm-up did not end\n");
            return 1;
        }
    } else {
        windows.AboutBox->showStartScreen();
        QCoreApplication::processEvents();
    }
    save(*windows.AboutBox, folder, QStringLiteral("TAboutBox"));
    windows.AboutBox->hide();
    for (QWidget* window : std::initializer_list<QWidget*>{windows.foGoal, windows.Form2, windows.fmDis, windows.Form4}) {
        save(*window, folder, window->objectName());
        window->hide();
    }
    windows.Form1->showMainWindow();
    for (const QString& page : drawnPages) {
        windows.Form1->tabs().setCurrentPage(windows.Form1->findChild<QWidget*>(page));
        save(*windows.Form1, folder, QStringLiteral("TForm1-") + page);
    }
    return 0;
}

}

class tst_StartupWarmUp final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void warmUpChangesNoPixel()
    {
        QTemporaryDir cold;
        QTemporaryDir warm;
        for (const auto& [folder, mode] : {std::pair{cold.path(), "cold"}, std::pair{warm.path(), "warm"}}) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--draw"), folder, QString::fromLatin1(mode)});
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitCode(), 0);
        }
        const QStringList pictures = QDir(cold.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 5 + drawnPages.size());
        QCOMPARE(QDir(warm.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), pictures);
        for (const QString& picture : pictures) {
            const QImage before(QDir(cold.path()).filePath(picture));
            const QImage after(QDir(warm.path()).filePath(picture));
            QVERIFY2(!before.isNull() && before == after, qPrintable(picture));
        }
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("--draw"))
        return drawWindows(arguments.at(2), arguments.at(3) == QStringLiteral("warm"));
    tst_StartupWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupwarmup.moc"
