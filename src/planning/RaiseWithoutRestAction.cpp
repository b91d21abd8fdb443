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
    guarded([&] { setChecked(ProgramOptions::raiseWithoutRest()); });
    connect(this, &QAction::toggled, this, &RaiseWithoutRestAction::switchRule);
}

// The store and the file change together: a failure leaves both as they were.
void RaiseWithoutRestAction::switchRule(bool isOn)
{
    const bool switched = guarded([&] {
        Tdm1& store = Tdm1::current();
        StoreTransaction transaction(store);
        Progression::switchRule(store, Clock::current().today(), isOn ? RaiseRule::withoutRest : RaiseRule::classic);
        ProgramOptions::setRaiseWithoutRest(isOn);
        try {
            transaction.commit();
        } catch (const AppError&) {
            ProgramOptions::setRaiseWithoutRest(!isOn);
            throw;
        }
    });
    if (!switched) {
        const QSignalBlocker quiet(this);
        setChecked(!isOn);
        return;
    }
    Q_EMIT ruleSwitched();
}
