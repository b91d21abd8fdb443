#pragma once

#include <QDate>

class Tdm1;

// Fills a store with years of use, as a long-time user's file looks: one
// workout day per calendar day (goal types 1 to 3 in turn, every tenth day a
// custom one), five or six exercises a day from the catalogue of the day's
// goal and muscle group (about 20,000 rows over ten years), a note every
// seventh day, and two diary entries for each of the four meals a day in
// CalCounter (about 29,000 rows). The same arguments always give the same
// rows. Diary entries name real foods when the store holds NFDB.
namespace TenYearStore {

constexpr int tenYears = 3650;

struct Counts {
    int days = 0;
    int exercises = 0;
    int notes = 0;
    int diaryEntries = 0;
};

// Adds `days` days ending with `lastDay`; one transaction.
Counts fill(Tdm1& store, QDate lastDay, int days = tenYears);

}
