/*
 * A checkable menu action that starts from the stored option and hands each toggle to
 * Progression::switchOption, going back to the old state when that fails.
 */
#include "RaiseWithoutRestAction.h"

#include "Clock.h"
#include "HandlerGuard.h"
#include "ProgramOptions.h"
#include "Progression.h"
#include "data1.h"

#include <QSignalBlocker>

RaiseWithoutRestAction::RaiseWithoutRestAction(QObject* parent)
    : QAction(QStringLiteral("Raise Weights Without a Rest"), parent)
{
    setObjectName(QStringLiteral("RaiseWithoutRest1"));
    setCheckable(true);
    // Set before toggled is connected, so loading the option does not switch the rule.
    guarded([&] { setChecked(ProgramOptions::raiseWithoutRest()); });
    connect(this, &QAction::toggled, this, &RaiseWithoutRestAction::switchRule);
}

void RaiseWithoutRestAction::switchRule(bool isOn)
{
    const bool switched = guarded([&] { Progression::switchOption(Tdm1::current(), Clock::current().today(), isOn); });
    if (!switched) {
        // Keeps the reversal from emitting toggled, which would start another switch.
        const QSignalBlocker quiet(this);
        setChecked(!isOn);
        return;
    }
    Q_EMIT ruleSwitched();
}
