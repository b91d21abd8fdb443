/*
 * Computes the BMI and its category, loads the chart from a CSV file and finds the cell that
 * belongs to a height and a BMI. Opening, size and CSV errors leave readChart as one kind of
 * AppError that names the path. The chart is plain data: the lookup turns its height cells into
 * numbers only as it reaches them.
 */
#include "Bmi.h"

#include "AppError.h"
#include "CsvReader.h"
#include "NumberFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace {

// The caption's first cell is text, which the number conversion in markedCell would reject.
constexpr int firstChartRow = 2;

[[noreturn]] void cannotOpen(const QString& path, const QString& reason)
{
    throw AppError(QCoreApplication::translate("Bmi", "Cannot open file \"%1\". %2").arg(path, reason));
}

QByteArray readAtMost(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(path, file.errorString());
    // Read one byte past the limit rather than trust size(): a pipe or a
    // growing file has none.
    QByteArray bytes = file.read(limit + 1);
    // A file of exactly the limit passes; the extra byte only shows that there is more.
    if (bytes.size() > limit)
        cannotOpen(path, QCoreApplication::translate("Bmi", "The file is larger than 1 MB."));
    return bytes;
}

std::optional<QStringList> nextRecord(Csv::Reader& reader, const QString& path)
{
    // The reader's own error does not carry the path, so it is rethrown through cannotOpen, which
    // never returns.
    try {
        return reader.next();
    } catch (const AppError& error) {
        cannotOpen(path, error.message());
    }
}

}

qint64 Bmi::bmi(qint64 pounds, int feet, int inches)
{
    const qint64 height = qint64(feet) * 12 + inches;
    // Integer division drops the remainder before the sign goes: -150 lb at 70 in gives -105450 /
    // 4900 = -21, then 21.
    return std::llabs(pounds * 703 / (height * height));
}

qint64 Bmi::bmiOf(double pounds, double inches)
{
    // The cast cuts off the fraction, so 25.9 becomes 25 and still counts as "Desirable".
    return std::llabs(qint64(pounds * 703 / (inches * inches)));
}

QString Bmi::category(qint64 bmi)
{
    if (bmi <= 18)
        return QCoreApplication::translate("Bmi", "Underweight");
    if (bmi <= 25)
        return QCoreApplication::translate("Bmi", "Desirable");
    if (bmi <= 29)
        return QCoreApplication::translate("Bmi", "Health Risks");
    if (bmi <= 40)
        return QCoreApplication::translate("Bmi", "Obese");
    return QCoreApplication::translate("Bmi", "Extremely Obese");
}

qint64 Bmi::chartColumn(qint64 bmi)
{
    return bmi - 18;
}

Bmi::Chart Bmi::readChart(const QString& path)
{
    QByteArray bytes = readAtMost(path, maxChartBytes);
    // The buffer reads from bytes without owning it, so bytes must outlive the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Csv::Reader reader(buffer);
    Chart chart;
    while (std::optional<QStringList> record = nextRecord(reader, path)) {
        const qsizetype fields = record->size();
        if (fields > maxChartFields)
            cannotOpen(path,
                       QCoreApplication::translate("Bmi", "Line %1 has more than %2 fields.")
                           .arg(reader.recordLine())
                           .arg(maxChartFields));
        // The field count was taken before the record is moved away on the next line.
        chart.columnCount = std::max(chart.columnCount, int(fields));
        chart.rows << std::move(*record);
    }
    return chart;
}

std::optional<Bmi::Cell> Bmi::markedCell(const Chart& chart, int heightInches, qint64 bmi)
{
    const qint64 column = chartColumn(bmi);
    for (int row = firstChartRow; row < chart.rows.size(); ++row) {
        if (NumberFormat::toInteger(chart.rows.at(row).value(0)) != heightInches)
            continue;
        // BMI 17 gives column -1 and no cell, while BMI 18 gives column 0, the height cell itself.
        // The upper bound is the widest line, so in a shorter row the cell may lie past that row's
        // last field.
        if (column < 0 || column >= chart.columnCount)
            return std::nullopt;
        return Cell{row, int(column)};
    }
    return std::nullopt;
}
