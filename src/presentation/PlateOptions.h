#pragma once

#include "PlateLoading.h"

// The bar and plates in options.ini, one set per unit (weights in that unit,
// plates separated by commas):
//
//   [Plates]
//   Bar=45
//   Plates=45,35,25,10,5,2.5
//   BarKg=20
//   PlatesKg=25,20,15,10,5,2.5,1.25
//
// A missing key is its default. A set with a plate that is no number, zero,
// negative or heavier than 100 lb (45.4 kg), or a bar that is negative or
// heavier than 1,000 lb (453.6 kg), is refused whole for the defaults.
namespace PlateOptions {

PlateLoading::PlateSet chosenSet(WeightUnit unit);

// Why a set in options.ini is refused, for the message at start; empty when
// both are sound.
QString problem();

}
