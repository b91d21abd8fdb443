#pragma once

#include <QDate>
#include <QList>

class Tdm1;

// One exercise's weight over the workout days that held it, for the weight
// chart. Functions over the store; they know no window.
namespace WeightHistory {

struct Point {
    QDate day;
    int weight = 0;
    bool operator==(const Point&) const = default;
};

// The day's weight of every workout day that held the exercise and was
// reviewed as done, oldest day first, one point a day (its first row when it
// held the exercise twice). Today's day, not reviewed yet, and days answered
// "not done" are left out. Imported working sets of the row's name count too
// (warm-ups and assisted sets not), the heaviest of a date to the nearest
// pound, on dates without a workout day that held the exercise.
QList<Point> ofExercise(const Tdm1& store, int exerciseId);

// Whether the catalogue exercise is done by time (its Weight is -1), so has
// no weight to chart.
bool isTimed(const Tdm1& store, int exerciseId);

// The line that draws a weight as holding until the day it changed, so each
// raise is a step: 60, 60, 63 on days 1, 2, 3 gives (1, 60) (2, 60) (3, 60) (3, 63).
QList<Point> steps(const QList<Point>& points);

}
