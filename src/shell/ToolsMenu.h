#pragma once

#include <QObject>

class QMenu;

// The Tools menu's commands, each added as one line.
class ToolsMenu final : public QObject {
    Q_OBJECT
public:
    explicit ToolsMenu(QMenu& menu);
    Q_DISABLE_COPY_MOVE(ToolsMenu)

Q_SIGNALS:
    // "Show Macros" or the daily goals changed.
    void nutritionOptionsChanged();
    // A food of the user's own was stored.
    void foodStored();

private:
    void openGoals();
    void openNewFood();

    QMenu& m_menu;
};
