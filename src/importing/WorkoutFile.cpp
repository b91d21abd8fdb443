/*
 * Reads a workout export row by row and turns each row into an ImportedSet. The constructor opens
 * the file, checks its start, guesses the separator and matches the header to a known layout;
 * next() then reads records until one gives a set. A row that cannot be used is counted by reason
 * and passed over, while a damaged file stops the reading with an AppError. If neither the header
 * nor the rows name a weight unit, assumeUnit() must be called before next(). All state sits in
 * Reading, shared by the public methods.
 */
#include "WorkoutFile.h"

#include "AppError.h"
#include "ChosenFile.h"
#include "ExportLayouts.h"
#include "ExportValues.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <numeric>
#include <stdexcept>

using ExportLayouts::Columns;
using ExportLayouts::DistanceIn;
using ExportLayouts::Role;

namespace {

// How much of the file's start is looked at for the text check and the separator.
constexpr qint64 headerPeek = 64 * 1024;
// Far more than any set's row, notes included.
constexpr qsizetype longestRow = 1024 * 1024;
constexpr double metersPerMile = 1609.344;

// The header's separator: the one it holds more of.
Csv::Separator separatorOf(const QByteArray& start)
{
    const QByteArray header = start.left(start.indexOf('\n'));
    // A tie goes to the comma. A header such as "Date;Weight (kg, lb);Reps" has two semicolons
    // against one comma, so it is read with semicolons.
    return header.count(';') > header.count(',') ? Csv::Separator::semicolon : Csv::Separator::comma;
}

// The line (from 1) of the first line in `start` that is no text (a NUL byte,
// a sequence that is not UTF-8); none when all is text, a sequence cut off
// at the end of `start` included.
std::optional<qint64> lineNotText(const QByteArray& start)
{
    const QList<QByteArray> lines = start.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A new decoder for each line, so that an unfinished sequence in one line cannot count
        // against the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The decoding happens only on conversion to QString, so this variable is needed before
        // hasError() can be asked.
        const QString decoded = decoder(lines.at(i));
        if (lines.at(i).contains('\0') || decoder.hasError())
            return i + 1;
    }
    return std::nullopt;
}

// The reader turns invalid UTF-8 into U+FFFD, and keeps NUL.
bool isText(const QStringList& record)
{
    return std::none_of(record.cbegin(), record.cend(), [](const QString& field) {
        return field.contains(QChar(0)) || field.contains(QChar::ReplacementCharacter);
    });
}

// The marker may stand in either cell. The whole cell must match, in any case of letters, so an
// exercise whose name merely contains "note" is still read.
bool isRestTimerOrNote(const QString& exercise, const QString& setOrder)
{
    for (const QString& cell : {exercise, setOrder}) {
        if (cell.compare(u"Rest Timer", Qt::CaseInsensitive) == 0 || cell.compare(u"Note", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Strong writes a line break in a note as the two characters \n.
QString strongText(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// The export's formula guard: a quote before a text that starts like a formula.
QString ownText(QString text)
{
    static constexpr QStringView formulaStarts(u"=+-@\t\r");
    // Example: '=5x5 becomes =5x5, while '90s style keeps its quote because 9 starts no formula. A
    // lone quote is kept too.
    if (text.size() > 1 && text.front() == u'\'' && formulaStarts.contains(text.at(1)))
        text.remove(0, 1);
    return text;
}

// The reason is also the key it is counted under, so both checks in readKind() take it from here
// to share one count.
QString unknownSetKind()
{
    return QCoreApplication::translate("WorkoutFile", "unknown set kind");
}

}

// The qint64 start value makes the sum run in 64 bits; a plain 0 would add up in int.
qint64 SkippedRows::total() const
{
    return std::accumulate(byReason.cbegin(), byReason.cend(), qint64(0));
}

// Everything known about one open file: how its columns lie, where reading stands, and what was
// skipped so far. `fail` is the common way out for errors that end the import, and it puts the
// path into the message.
struct WorkoutFile::Reading {
    QString path;
    QFile file;
    // Given `file` to read from, so it is declared after it and thereby destroyed first.
    std::unique_ptr<Csv::Reader> reader;
    Columns columns;
    std::optional<WeightUnit> assumedUnit;
    ExportValues::DateReader dates;
    ExportValues::DateReader endDates;  // its own, so that each keeps its last cell
    SkippedRows skipped;
    // Start of the session last seen and the number of sets kept from it so far; setOf() numbers
    // the sets with these.
    QDateTime session;
    int position = 0;
    std::function<bool(qint64)> keepGoing;
    bool cancelled = false;

    [[noreturn]] void fail(const QString& problem) const
    {
        throw AppError(QCoreApplication::translate("WorkoutFile", "Cannot import \"%1\". %2").arg(path, problem));
    }
    [[noreturn]] void failNotText(qint64 line) const
    {
        fail(QCoreApplication::translate("WorkoutFile", "Line %1 is not text (a NUL byte or invalid UTF-8).").arg(line));
    }

    std::optional<QStringList> nextRecord();
    std::optional<ImportedSet> setOf(const QStringList& row);
    QString text(const QString& cell) const;
    void readKind(ImportedSet& set, const QStringList& row) const;
    void readWeight(ImportedSet& set, const QStringList& row) const;
    std::optional<double> meters(const QStringList& row) const;
    WeightUnit fileUnit() const;
};

WorkoutFile::WorkoutFile(const QString& path) : m_reading(std::make_unique<Reading>())
{
    Reading& r = *m_reading;
    // Set first, because fail() names the path.
    r.path = path;
    if (const QString problem = ChosenFile::openForReading(path, r.file); !problem.isEmpty())
        r.fail(problem);
    // peek() leaves the file position at the start, so the reader below still gets the header as
    // its first record.
    const QByteArray start = r.file.peek(headerPeek);
    // Checked before the header is, so a binary file is reported as not text instead of as an
    // unknown format.
    if (const std::optional<qint64> line = lineNotText(start))
        r.failNotText(*line);
    r.reader = std::make_unique<Csv::Reader>(r.file, separatorOf(start));
    r.reader->setLongestRecord(longestRow);
    const std::optional<QStringList> header = r.nextRecord();
    // An empty file has no header record and ends in the same error as an unknown header.
    std::optional<Columns> columns = header ? ExportLayouts::recognise(*header) : std::nullopt;
    if (!columns)
        r.fail(QCoreApplication::translate("WorkoutFile", "Its first line matches none of the formats known: %1.").arg(knownFormatNames()));
    r.columns = *columns;
}

// Defined here because destroying the pointer needs the full definition of Reading.
WorkoutFile::~WorkoutFile() = default;

ImportFormat WorkoutFile::format() const
{
    return m_reading->columns.layout->format;
}

QString WorkoutFile::formatName() const
{
    return ExportLayouts::formatName(format());
}

// The weight unit fixed by the layout of the header; none when the rows name it or the file does
// not say.
std::optional<WeightUnit> WorkoutFile::headerUnit() const
{
    return m_reading->columns.layout->headerUnit;
}

bool WorkoutFile::unitsPerRow() const
{
    return m_reading->columns.has(Role::weightUnit);
}

// Used only where the layout has no unit of its own: fileUnit() prefers the header's.
void WorkoutFile::assumeUnit(WeightUnit unit)
{
    m_reading->assumedUnit = unit;
}

// Gives the next usable set, or none at the end of the file or once cancelled; cancelled() tells
// the two apart. Records that are no set, or are skipped, are consumed within the same call.
std::optional<ImportedSet> WorkoutFile::next()
{
    Reading& r = *m_reading;
    while (!r.cancelled) {
        // Asked before every record, including those that give no set, so a long stretch of
        // skipped rows can still be cancelled. After a false answer the flag stays set, and later
        // calls return none without reading.
        if (r.keepGoing && !r.keepGoing(bytesRead())) {
            r.cancelled = true;
            break;
        }
        const std::optional<QStringList> row = r.nextRecord();
        if (!row)
            break;
        // With a field too many or too few the cells no longer match their columns, so this ends
        // the import instead of skipping the row.
        if (row->size() != r.columns.count)
            r.fail(QCoreApplication::translate("WorkoutFile", "Line %1 has %2 fields where the header has %3.")
                       .arg(r.reader->recordLine())
                       .arg(row->size())
                       .arg(r.columns.count));
        try {
            // An empty result is a row that was never meant as a set and is not counted; only a
            // RowSkipped adds to the skipped rows. An AppError passes through to the caller.
            if (std::optional<ImportedSet> set = r.setOf(*row))
                return set;
        } catch (const RowSkipped& skip) {
            ++r.skipped.byReason[skip.reason];
        }
    }
    return std::nullopt;
}

const SkippedRows& WorkoutFile::skipped() const
{
    return m_reading->skipped;
}

void WorkoutFile::setKeepGoing(std::function<bool(qint64 bytesRead)> keepGoing)
{
    m_reading->keepGoing = std::move(keepGoing);
}

bool WorkoutFile::cancelled() const
{
    return m_reading->cancelled;
}

// Taken from the position in the file, so rows that give no set move it as well. It is on the same
// scale as size().
qint64 WorkoutFile::bytesRead() const
{
    return m_reading->file.pos();
}

qint64 WorkoutFile::size() const
{
    return m_reading->file.size();
}

QString WorkoutFile::path() const
{
    return m_reading->path;
}

QString knownFormatNames()
{
    return ExportLayouts::knownFormats();
}

// Reads one record and turns the reader's errors into ones that name the file. The constructor's
// text check covers only the start of the file, so each record is checked again here.
std::optional<QStringList> WorkoutFile::Reading::nextRecord()
{
    std::optional<QStringList> record;
    try {
        record = reader->next();
    } catch (const AppError& error) {
        fail(error.message());
    }
    if (record && !isText(*record))
        failNotText(reader->recordLine());
    return record;
}

// None for a row that is no set: Strong's rest timers and notes, and a day of
// this program's export that has no exercises.
std::optional<ImportedSet> WorkoutFile::Reading::setOf(const QStringList& row)
{
    // The name is looked at first: rest timers, notes and empty days leave before their other
    // cells are parsed, so nothing odd in those can count as a skipped row.
    const ImportFormat format = columns.layout->format;
    ImportedSet set;
    set.sourceName = text(columns.cell(row, Role::exercise)).trimmed();
    if (isRestTimerOrNote(set.sourceName, columns.cell(row, Role::setOrder)) || (set.sourceName.isEmpty() && format == ImportFormat::own))
        return std::nullopt;
    if (set.sourceName.isEmpty())
        throw RowSkipped{QCoreApplication::translate("WorkoutFile", "no exercise named")};
    set.line = reader->recordLine();
    set.sessionStart = dates.dateTime(columns.cell(row, Role::date));
    set.sessionName = text(columns.cell(row, Role::sessionName));
    set.sessionNotes = text(columns.cell(row, Role::sessionNotes));
    set.sessionSeconds = ExportValues::seconds(columns.cell(row, Role::sessionDuration));
    // An end time overrides the duration column: 18:00 to 19:05 gives 3900 seconds. An end at or
    // before the start is ignored, and whatever the duration column gave stays.
    if (const QString end = columns.cell(row, Role::endTime); !end.trimmed().isEmpty()) {
        const qint64 lasted = set.sessionStart.secsTo(endDates.dateTime(end));
        if (lasted > 0)
            set.sessionSeconds = int(lasted);
    }
    readKind(set, row);
    // Looked for only in Hevy's files, where the exercise name is what shows that the weight is
    // help.
    set.assisted = format == ImportFormat::hevy && set.sourceName.contains(u"Assisted", Qt::CaseInsensitive);
    readWeight(set, row);
    set.reps = ExportValues::wholeNumber(columns.cell(row, Role::reps));
    set.rpe = ExportValues::number(columns.cell(row, Role::rpe));
    set.meters = meters(row);
    set.seconds = ExportValues::seconds(columns.cell(row, Role::seconds));
    set.notes = text(columns.cell(row, Role::notes));
    // A missing value and a zero count the same. Weight 0 with 10 reps is kept for its reps; a row
    // with zeros or blanks in all four is skipped.
    const auto some = [](const auto& value) { return value.value_or(0) > 0; };
    if (!some(set.weight) && !some(set.reps) && !some(set.meters) && !some(set.seconds))
        throw RowSkipped{QCoreApplication::translate("WorkoutFile", "empty set (no weight, reps, distance or time)")};

    // Numbered only after every check has passed, so skipped rows leave no gap: if the second of
    // three rows is empty, the others get 1 and 2. A new start time begins again at 1, which
    // relies on a session's rows standing together.
    if (set.sessionStart != session) {
        session = set.sessionStart;
        position = 0;
    }
    set.position = ++position;
    return set;
}

// Undoes what a format does to free text when it writes it; used for names and notes, not for
// numbers or dates.
QString WorkoutFile::Reading::text(const QString& cell) const
{
    switch (columns.layout->format) {
    case ImportFormat::strong:
        return strongText(cell);
    case ImportFormat::own:
        return ownText(cell);
    default:
        return cell;
    }
}

// Strong's set order is the set's number, or W, D, F for a warm-up, drop or
// failure set; Hevy's set type names the kind and its index counts from 0.
void WorkoutFile::Reading::readKind(ImportedSet& set, const QStringList& row) const
{
    static const QHash<QString, SetKind> strongKinds{
        {QStringLiteral("w"), SetKind::warmup}, {QStringLiteral("d"), SetKind::drop}, {QStringLiteral("f"), SetKind::failure}};
    static const QHash<QString, SetKind> hevyKinds{
        {QStringLiteral("normal"), SetKind::normal}, {QStringLiteral("warmup"), SetKind::warmup},
        {QStringLiteral("failure"), SetKind::failure}, {QStringLiteral("dropset"), SetKind::drop}};
    if (columns.has(Role::setOrder)) {
        const QString order = columns.cell(row, Role::setOrder).trimmed();
        // A letter gives the kind but no number, so setNumber stays unset for these sets.
        if (strongKinds.contains(order.toLower())) {
            set.kind = strongKinds.value(order.toLower());
            return;
        }
        // Anything else must be a number. A failure to read it is reported as an unknown kind,
        // since the cell may hold a letter not listed above.
        try {
            set.setNumber = ExportValues::wholeNumber(order);
        } catch (const RowSkipped&) {
            throw RowSkipped{unknownSetKind()};
        }
    }
    if (columns.has(Role::setType)) {
        const QString type = columns.cell(row, Role::setType).trimmed().toLower();
        // An empty type is accepted and becomes a normal set through the default below; an unknown
        // one skips the row.
        if (!type.isEmpty() && !hevyKinds.contains(type))
            throw RowSkipped{unknownSetKind()};
        set.kind = hevyKinds.value(type, SetKind::normal);
    }
    if (columns.has(Role::setIndex)) {
        // Moved to count from 1, so index 0 becomes set 1.
        if (const std::optional<int> index = ExportValues::wholeNumber(columns.cell(row, Role::setIndex)))
            set.setNumber = *index + 1;
    }
}

void WorkoutFile::Reading::readWeight(ImportedSet& set, const QStringList& row) const
{
    set.weight = ExportValues::number(columns.cell(row, Role::weight));
    if (columns.layout->format == ImportFormat::own) {
        // Weights the export wrote in kilograms go back to pounds as a typed
        // kilogram weight is stored; a 1 is the stored 1 (no weight yet), the
        // far likelier of the two weights the export shows as 1.
        if (set.weight && columns.layout->headerUnit == WeightUnit::kilograms && *set.weight != 1)
            set.weight = WeightUnits::poundsOf(*set.weight);
        set.unit = WeightUnit::pounds;
        return;
    }
    if (!columns.has(Role::weightUnit)) {
        set.unit = fileUnit();
        return;
    }
    // A row without a weight needs no unit.
    const QString unitCell = columns.cell(row, Role::weightUnit).trimmed();
    // Without a weight the unit has no effect and pounds merely fills the field. A weight with an
    // empty unit cell still goes to weightUnit(), as does a unit that stands alone.
    set.unit = unitCell.isEmpty() && !set.weight ? WeightUnit::pounds : ExportValues::weightUnit(unitCell);
}

// Brings the distance to meters by the unit the layout states, so 3 miles become 4828.032. An
// empty result means that the row gave no distance.
std::optional<double> WorkoutFile::Reading::meters(const QStringList& row) const
{
    const std::optional<double> distance = ExportValues::number(columns.cell(row, Role::distance));
    if (!distance)
        return std::nullopt;
    switch (columns.layout->distance) {
    case DistanceIn::meters:
        return distance;
    case DistanceIn::kilometers:
        return *distance * 1000;
    case DistanceIn::miles:
        return *distance * metersPerMile;
    case DistanceIn::rowUnit:
        // Here each row names its own distance unit, so the factor is looked up anew for every
        // set.
        return *distance * ExportValues::metersPer(columns.cell(row, Role::distanceUnit));
    case DistanceIn::weightUnit:
        // The phone's unit setting: kilometres with kilograms, miles with pounds.
        return *distance * (fileUnit() == WeightUnit::kilograms ? 1000 : metersPerMile);
    }
    return distance;
}

// The header's unit comes before the assumed one. readWeight() asks here only when the rows have
// no unit column.
WeightUnit WorkoutFile::Reading::fileUnit() const
{
    if (columns.layout->headerUnit)
        return *columns.layout->headerUnit;
    // Having neither is a mistake in the calling code, not in the file, hence a logic_error:
    // next() does not catch it, and it is not counted as a skipped row. headerUnit() and
    // unitsPerRow() tell a caller beforehand whether assumeUnit() is needed.
    if (!assumedUnit)
        throw std::logic_error("WorkoutFile: the file names no unit and none was assumed");
    return *assumedUnit;
}
