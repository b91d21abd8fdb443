#pragma once

#include "WeightUnits.h"

#include <QString>

class Tdm1;

// The store's records as CSV files a spreadsheet opens as they are: UTF-8
// with a byte-order mark, a header line, fields quoted where RFC 4180 asks
// (commas, quotes, line breaks), lines ended by CR LF, dates as YYYY-MM-DD.
// A text that begins with =, +, -, @, a tab or a carriage return gets a
// leading single quote, so that a spreadsheet never runs it as a formula
//   =1+1  -> '=1+1      -12.5 (a number) -> -12.5
// Rows are written as the store hands them over, so memory stays flat
// whatever the store's size. Functions over the store; they know no window.
// Throws AppError with the file system's or the store's text; a file that
// cannot be completed is not left behind half written, and an older file of
// that name stays as it was.
namespace StoreExport {

// One line per exercise of every workout day, in date order:
//   Date,Goal,Exercise,Weight,Note,Current Reps,Current Time
//   2026-12-20,Body Building,Bench Press,95,"Felt strong, slept well",10,0
// Weight is the day's own, empty below 1 (no load 0, timed -1); in kilograms
// the header is "Weight (kg)" and the cell the kilograms shown. A day stores
// no reps or time, so those are the catalogue's current values. The note is the day's first note. A day
// without exercises still gets one line, with its note.
void writeWorkouts(const Tdm1& store, const QString& path, WeightUnit unit = WeightUnit::pounds);

// One line per food diary entry, by day, then BREAKFAST, LUNCH, DINNER, SNACKS:
//   Date,Meal,Food,Food Code,Calories
//   2026-12-20,LUNCH,"Butter, salted",1001,1075.5
void writeFoodDiary(const Tdm1& store, const QString& path);

// One line per day's body weight, by date, to a tenth of the unit:
//   Date,Weight (lb),Height (in)
//   2026-12-20,182.5,70
// in kilograms "Weight (kg),Height (cm)".
void writeBodyWeight(const Tdm1& store, const QString& path, WeightUnit unit = WeightUnit::pounds);

// The query behind each file, one row per line (for comparing an export
// with the query alone).
extern const QString workoutsQuery;
extern const QString foodDiaryQuery;
extern const QString bodyWeightQuery;

}
