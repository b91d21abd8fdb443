#include "AppWindows.h"
#include "ProgramFolder.h"
#include "frmAbout.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrawnQuest"));
    QApplication::setApplicationDisplayName(QStringLiteral("BrawnQuest V3.0"));
    ProgramFolder::initFromArguments(QApplication::arguments(), QApplication::applicationDirPath());

    AppWindows windows(ProgramFolder::path());
    windows.AboutBox->showStartScreen();
    return QApplication::exec();
}
