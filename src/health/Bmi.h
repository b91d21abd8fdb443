#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The body-mass index in imperial units and the chart it is looked up in.
// These rules know no window.
namespace Bmi {

// (pounds x 703) / inches², in whole numbers: the remainder is dropped, never
// rounded, and the sign is dropped too. `feet` * 12 + `inches` must be positive.
//   150 lb at 5 ft 10 in -> 21 (21.52)   150 lb at 1 ft 0 in -> 732
qint64 bmi(qint64 pounds, int feet, int inches);
// The same rule for a weight and height converted from kilograms and
// centimetres (1 in = 2.54 cm, 1 lb = WeightUnits::kilogramsPerPound kg): the
// remainder dropped.
//   70 kg at 178 cm -> 154.32 lb at 70.08 in -> 22 (22.09)
qint64 bmiOf(double pounds, double inches);
constexpr double centimetresPerInch = 2.54;

// "Underweight" up to 18, "Desirable" 19-25, "Health Risks" 26-29,
// "Obese" 30-40, "Extremely Obese" from 41.
QString category(qint64 bmi);

// The chart column of a BMI: column c of the chart stands for BMI c + 18.
qint64 chartColumn(qint64 bmi);

// t1.csv, one line per chart row, one field per column:
//
//   BMI,19,20,...,40                          headings (BMI = column + 18)
//   Height (inches),WEIGHT IN POUNDS,,...     caption row
//   70,133,140,147,...                        height, then the weight per BMI
//
// Rows may be ragged; the chart is as wide as its longest line.
struct Chart {
    QList<QStringList> rows;
    int columnCount = 0;
};

// Past these a file is not a chart; reading it would only stall start-up.
constexpr qint64 maxChartBytes = 1024 * 1024;
constexpr int maxChartFields = 200;

// Throws AppError saying the file cannot be opened when it is missing,
// unreadable, over maxChartBytes or has a line of more than maxChartFields.
Chart readChart(const QString& path);

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The cell to mark for `bmi` at `heightInches`: in the first chart row (from
// row 2 on) whose first cell equals the height, the column of the BMI. Nothing
// when no row matches or the column lies outside the chart. A first cell met
// on the way that is not a whole number throws the conversion error.
std::optional<Cell> markedCell(const Chart& chart, int heightInches, qint64 bmi);

}
