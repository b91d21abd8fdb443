#pragma once

#include <QAction>

// "Raise Weights Without a Rest" in the Intensity menu: off unless the user
// turns it on; the choice is kept in options.ini. Switching puts the rule
// into force on the store at once (Progression::switchRule).
class RaiseWithoutRestAction final : public QAction {
    Q_OBJECT
public:
    explicit RaiseWithoutRestAction(QObject* parent);
    Q_DISABLE_COPY_MOVE(RaiseWithoutRestAction)

Q_SIGNALS:
    // The catalogue's marks and reps follow the new rule.
    void ruleSwitched();

private:
    void switchRule(bool isOn);
};
