#pragma once

#include <QAction>

// "Show Weights in Kilograms" in the Intensity menu: off unless the user
// turns it on; the choice is kept in options.ini. Only what is shown and
// typed changes: the store keeps its pounds.
class KilogramsAction final : public QAction {
    Q_OBJECT
public:
    explicit KilogramsAction(QObject* parent);
    Q_DISABLE_COPY_MOVE(KilogramsAction)

Q_SIGNALS:
    void unitSwitched();

private:
    void switchUnit(bool isOn);
};
