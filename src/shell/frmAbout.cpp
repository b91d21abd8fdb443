#include "frmAbout.h"

#include "AppWindows.h"

TAboutBox::TAboutBox(AppWindows& windows, QWidget* parent) : QWidget(parent), m_windows(windows)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("BrawnQuest V3.0"));
    setFixedSize(699, 389);
}

void TAboutBox::showStartScreen()
{
    show();
}
