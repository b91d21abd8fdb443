#pragma once

#include <QObject>

class AppWindows;
class QMenu;

// The Tools menu's commands: windows on the user's progress.
class ToolsMenu final : public QObject {
    Q_OBJECT
public:
    ToolsMenu(QMenu& menu, AppWindows& windows);
};
