#pragma once

#include "WeightUnits.h"

#include <QList>
#include <QString>

// The plates on each side of a barbell for a total weight, bar included,
// with as many of each plate as it takes. Pure: it knows no store and no window.
namespace PlateLoading {

struct PlateSet {
    double bar = 0;
    QList<double> plates;  // heaviest first
};

// A 45 lb bar with 45, 35, 25, 10, 5 and 2.5 lb plates; a 20 kg bar with 25,
// 20, 15, 10, 5, 2.5 and 1.25 kg.
PlateSet defaultSet(WeightUnit unit);

struct Loading {
    enum class Kind { exact, between, belowBar };
    Kind kind = Kind::exact;
    QList<double> perSide;  // exact: heaviest first, fewest plates; empty for the bar alone
    double below = 0;       // between: the nearest loadable totals
    double above = 0;
};

// Takes time and memory in proportion to `total`: for the weights a box
// allows, never for any number typed.
Loading load(double total, const PlateSet& set);

// "Plates a side: 45, 10", "Bar only", "137 lbs cannot be loaded: 135 or 140",
// "15 kg is below the 20 kg bar".
QString loadingLine(double total, const Loading& loading, const PlateSet& set, WeightUnit unit);

}
