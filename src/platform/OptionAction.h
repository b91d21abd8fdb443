#pragma once

#include <QAction>

#include <functional>

// A checkable menu item for one of the user's choices beyond the classic
// program. It starts ticked as `isOn` says; a toggle runs `apply` inside the
// error guard, and when that fails the tick goes back and nothing is
// signalled.
class OptionAction final : public QAction {
    Q_OBJECT
public:
    OptionAction(const QString& text, const QString& objectName, const std::function<bool()>& isOn,
                 std::function<void(bool)> apply, QObject* parent);
    Q_DISABLE_COPY_MOVE(OptionAction)

Q_SIGNALS:
    void switched();

private:
    void switchTo(bool isOn);

    std::function<void(bool)> m_apply;
};
