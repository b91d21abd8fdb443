#include "frmMain.h"

#include "AppWindows.h"

TForm1::TForm1(AppWindows& windows, QWidget* parent) : QMainWindow(parent), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("BrawnQuest v2.2"));
}

TForm1::~TForm1() = default;

void TForm1::showMainWindow()
{
    show();
}

void TForm1::showWorkoutTab()
{
    showMainWindow();
}

void TForm1::rebuildSheet()
{
}
