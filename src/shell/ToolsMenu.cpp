#include "ToolsMenu.h"

#include "AppWindows.h"
#include "frmRecords.h"

#include <QMenu>

ToolsMenu::ToolsMenu(QMenu& menu, AppWindows& windows) : QObject(&menu)
{
    menu.addAction(tr("Records..."), this, [&windows] { windows.records().showRecords(); })->setObjectName(QStringLiteral("Records1"));
}
