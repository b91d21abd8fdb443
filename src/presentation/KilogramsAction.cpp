/*
 * Mirrors the stored weight unit as a check mark, and tells listeners of a toggle only once the
 * new choice has been stored.
 */
#include "KilogramsAction.h"

#include "HandlerGuard.h"
#include "WeightUnits.h"

#include <QSignalBlocker>

KilogramsAction::KilogramsAction(QObject* parent) : QAction(QStringLiteral("Show Weights in Kilograms"), parent)
{
    setObjectName(QStringLiteral("Kilograms1"));
    setCheckable(true);
    guarded([&] { setChecked(WeightUnits::chosen() == WeightUnit::kilograms); });
    connect(this, &QAction::toggled, this, &KilogramsAction::switchUnit);
}

void KilogramsAction::switchUnit(bool isOn)
{
    if (!guarded([&] { WeightUnits::choose(isOn ? WeightUnit::kilograms : WeightUnit::pounds); })) {
        // Undoing the check mark emits toggled too; unblocked, that would run switchUnit again.
        const QSignalBlocker quiet(this);
        setChecked(!isOn);
        return;
    }
    Q_EMIT unitSwitched();
}
