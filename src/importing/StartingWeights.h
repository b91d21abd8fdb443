#pragma once

#include "WeightUnits.h"

#include <QDate>
#include <QList>
#include <QString>

class Tdm1;

// After an import, a first-day weight for each mapped exercise still at its
// first-day 1: the best working set of its most recent imported session,
// brought to the catalogue's reps by Epley's formula, rounded down to 5 lb
// (2.5 kg when kilograms are shown) and kept within 1-250 lb.
namespace StartingWeights {

struct Proposal {
    QString exercise;          // the catalogue Description
    QDate sessionDay;          // of the set it comes from
    double setPounds = 0;
    int setReps = 0;
    int catalogueReps = 0;
    int proposedPounds = 0;
};

QList<Proposal> proposals(const Tdm1& store, WeightUnit unit);
// Epley: pounds x (1 + reps / 30) as a one-rep max, brought back to `targetReps`.
int proposedPounds(double setPounds, int setReps, int targetReps, WeightUnit unit);
// Writes `pounds` to every catalogue row of `exercise` still at 1, as the
// first-day entry does; one transaction.
void accept(Tdm1& store, const QString& exercise, int pounds);

}
