#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;

// The "Tools" menu's commands, which open the progress and nutrition windows.
// Each command is one line where the main window makes the menu.
class ToolsMenu final : public QObject {
    Q_OBJECT
public:
    explicit ToolsMenu(QMenu& menu);
    Q_DISABLE_COPY_MOVE(ToolsMenu)

    void addCommand(const QString& caption, const QString& objectName, const std::function<void()>& handler);
    // A command made elsewhere, such as a checkable option.
    void addAction(QAction* action);
    // A menu of its own inside this one.
    QMenu& addSubmenu(const QString& title, const QString& objectName);
    // Between the progress windows and the nutrition ones.
    void addSeparator();

private:
    QMenu& m_menu;
};
