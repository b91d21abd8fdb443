#pragma once

#include <QObject>

#include <functional>

class QMenu;

// The "Tools" menu's commands, which open the progress and nutrition windows.
// Each command is one line where the main window makes the menu.
class ToolsMenu final : public QObject {
    Q_OBJECT
public:
    explicit ToolsMenu(QMenu& menu);
    Q_DISABLE_COPY_MOVE(ToolsMenu)

    void addCommand(const QString& caption, const QString& objectName, const std::function<void()>& handler);

private:
    QMenu& m_menu;
};
