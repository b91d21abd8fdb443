#pragma once

#include "CsvReader.h"
#include "ImportedSet.h"

#include <QFile>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Rows left out of an import, by why: counted and shown by the preview rather
// than stopping it.
struct SkippedRows {
    QMap<QString, qint64> byReason;  // a translated reason -> rows
    qint64 total() const;
};

// An export opened for reading: its format recognised from the header, then
// its sets one at a time, so memory follows a record, not the file.
class WorkoutFile {
public:
    // Throws AppError naming the file when it cannot be read, is not text, or
    // its header matches no format known (the message lists them).
    explicit WorkoutFile(const QString& path);
    ~WorkoutFile();

    ImportFormat format() const;
    // "Strong", "Hevy", "FitNotes", "BrawnQuest", as the preview names it.
    QString formatName() const;
    // The unit the header gives; none where the file does not say (Strong's
    // comma layout) or says it per row (FitNotes' newer layout). The own
    // CSV's kilograms come back as the pounds they were stored as.
    std::optional<WeightUnit> headerUnit() const;
    // True where each row names its unit (FitNotes' newer layout, Strong's
    // older one); a row may then name either.
    bool unitsPerRow() const;
    // The unit to read weights in where the file does not say; required
    // before next() when headerUnit() and the rows give none.
    void assumeUnit(WeightUnit unit);

    // The next set, nothing at the end. Throws AppError naming the file and
    // the line for what no row can be read past (broken quoting, a file that
    // stops being text, a row whose fields the header's do not match); a row that merely cannot be a set is counted in
    // skipped() instead.
    std::optional<ImportedSet> next();
    const SkippedRows& skipped() const;

    // Asked with bytesRead() before each row, skipped ones too; false stops
    // the reading: next() then gives nothing and cancelled() says why.
    void setKeepGoing(std::function<bool(qint64 bytesRead)> keepGoing);
    bool cancelled() const;

    // For a progress bar: bytes read so far of the file's size.
    qint64 bytesRead() const;
    qint64 size() const;
    QString path() const;

private:
    struct Reading;
    std::unique_ptr<Reading> m_reading;
};

// Every format known, as the refusal of an unknown file lists them.
QString knownFormatNames();
