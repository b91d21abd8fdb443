#pragma once

#include <QDate>

class Tdm1;

// Fills a store with workouts imported from another tracker, as a long-time
// user of it brings them: sessions of 20 sets (five exercises of four sets,
// the first a warm-up; one exercise in five unmapped; kilograms in every
// other session) every few days back from `lastDay`, `sets` sets in all, in
// one run of one format. The same arguments always give the same rows.
namespace ImportedYears {

struct Counts {
    int sessions = 0;
    int sets = 0;
};

// One transaction; sessions spread over `days` days ending with `lastDay`.
Counts fill(Tdm1& store, QDate lastDay, int days, int sets);

}
