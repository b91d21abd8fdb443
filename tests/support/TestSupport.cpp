/*
 * Gives tests scripted replacements for the program's dialogs, shell, clock and random numbers,
 * along with throwaway stores and helpers that read results back. Seams installs its own members
 * as the replacements and uninstalls them when it ends, so it must live as long as the code under
 * test uses them. ProgramCopy copies a program folder and FreshStore builds a store from SQL
 * scripts, each in a temporary folder; OpenProgram opens a ProgramCopy and makes it the current
 * folder. The Pdf functions run poppler's tools, and the Fixture functions work on a store passed
 * in.
 */
#include "TestSupport.h"

#include "ProgramFolder.h"
#include "ProgramLanguage.h"

#include "PrintTarget.h"
#include "StoreBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlRecord>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

std::optional<QString> ScriptedPrompter::askText(const QString& caption, const QString& prompt, const QString&)
{
    // Recorded before the answer is looked up, so a cancelled box shows up too. Caption and prompt
    // are joined as "caption|prompt"; the initial text is not kept.
    shown << Shown{QStringLiteral("input"), caption + QLatin1Char('|') + prompt, std::nullopt};
    if (inputAnswers.isEmpty())
        return std::nullopt;
    return inputAnswers.takeFirst();
}

std::optional<QString> ScriptedPrompter::nextFile(const QString& caption, const QString& startPath)
{
    shown << Shown{QStringLiteral("file"), caption, std::nullopt};
    // The start path goes to its own list, as `texts()` reports only the caption.
    filesOffered << startPath;
    if (fileAnswers.isEmpty())
        return std::nullopt;
    return fileAnswers.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList result;
    for (const Shown& box : shown)
        result << box.text;
    return result;
}

int ScriptedRandom::between(int lowest, int highest)
{
    ranges << std::pair{lowest, highest};
    // The value is returned as scripted, not clamped to the range asked for; the range is only
    // recorded. Values 3 and 5 give 3, 5, 5, 5. The list needs at least one value, because the
    // last one is what repeats.
    const int value = m_values.at(std::min(m_next, m_values.size() - 1));
    ++m_next;
    return value;
}

Seams::Seams(QDate today) : clock(today)
{
    Prompter::install(&prompter);
    Shell::install(&shell);
    Clock::install(&clock);
    RandomSource::install(&random);
    PrintTarget::setFilesOnly(true);
    // Whatever the machine's language.
    ProgramLanguage::install(ProgramLanguage::english);
}

Seams::~Seams()
{
    // Uninstalling happens in the destructor body, while the members still exist, so no installed
    // pointer outlives its object.
    Prompter::install(nullptr);
    Shell::install(nullptr);
    Clock::install(nullptr);
    RandomSource::install(nullptr);
    PrintTarget::setFilesOnly(false);
}

namespace {

// Copies a folder with its subfolders, leaving out files named "brawnquest" and PDF files; the
// folder is made first because QFile::copy creates none. Only files are filtered, so a folder with
// such a name is still copied.
void copyTree(const QString& from, const QString& to)
{
    QDir source(from);
    QDir().mkpath(to);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyTree(entry.filePath(), target);
        else if (entry.fileName() != QLatin1String("brawnquest") && entry.suffix() != QLatin1String("pdf"))
            QFile::copy(entry.filePath(), target);
    }
}

}

ProgramCopy::ProgramCopy()
{
    copyTree(QStringLiteral(BQ_PROGRAM_DIR), m_dir.path());
    // QFile::copy carries permissions over, so a read-only source would give a store that tests
    // could not write to.
    QFile::setPermissions(file(Tdm1::fileName), QFile::ReadOwner | QFile::WriteOwner);
    // A copy never inherits the developer's own run state.
    QFile::remove(file(QStringLiteral("settings.ini")));
    QFile::remove(file(QStringLiteral("kelvaprime_impost.gif")));
    // QFile::copy refuses to overwrite, so the copy that came with the tree must go before the one
    // from the data folder can take its place.
    QFile::remove(file(QStringLiteral("regkey1.ini")));
    QFile::copy(QStringLiteral(BQ_DATA_DIR "/regkey1.ini"), file(QStringLiteral("regkey1.ini")));
}

std::unique_ptr<Tdm1> ProgramCopy::openStore() const
{
    return std::make_unique<Tdm1>(path());
}

// `m_program` is declared before `m_store`, so the folder exists when the store opens and is
// removed only after the store is gone.
OpenProgram::OpenProgram() : m_store(m_program.openStore())
{
    ProgramFolder::setPath(m_program.path());
}

FreshStore::FreshStore()
{
    // The file must be built before the data module opens it; the schema script is listed ahead of
    // the catalogue.
    StoreBuilder::build(m_dir.filePath(Tdm1::fileName),
                        {QStringLiteral(BQ_DATA_DIR "/schema.sql"), QStringLiteral(BQ_DATA_DIR "/catalogue.sql")});
    m_store = std::make_unique<Tdm1>(m_dir.path());
}

namespace {

QString popplerOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs past 30 seconds or exits with an error gives an empty string,
    // which callers cannot tell from empty output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}

QString Pdf::text(const QString& path)
{
    // The final "-" sends the text to standard output instead of a file beside the PDF.
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString Pdf::pageText(const QString& path, int page)
{
    const QString number = QString::number(page);
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

QString Pdf::info(const QString& path)
{
    return popplerOutput(QStringLiteral("pdfinfo"), {path});
}

int Pdf::pageCount(const QString& path)
{
    // The multiline option lets ^ match at the start of each line, since "Pages:" stands in the
    // middle of the report. A failed pdfinfo run matches nothing and counts as 0 pages.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(info(path));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int Pdf::imagesOnPage(const QString& path, int page)
{
    const QString number = QString::number(page);
    // Five lines mean three pictures. A failed run gives no lines, and the lower bound turns -2
    // into 0.
    const QString list = popplerOutput(QStringLiteral("pdfimages"),
                                       {QStringLiteral("-list"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
    // Two heading lines, then one line a picture.
    return std::max(0, int(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

qint64 Fixture::addDay(Tdm1& store, QDate day, int goalType, int eid, int intensity)
{
    return store.insert(QStringLiteral("INSERT INTO MyWorkOuts (WorkOutDate, Wtype, Complete, Intensity, EID) VALUES (?, ?, 0, ?, ?)"),
                        {day.toString(Qt::ISODate), goalType, intensity, eid});
}

void Fixture::addExercise(Tdm1& store, qint64 workoutId, int exerciseId, int weight)
{
    store.execute(QStringLiteral("INSERT INTO WorkoutHistory (WorkoutID, Weight, ExerciseID) VALUES (?, ?, ?)"),
                  {workoutId, weight, exerciseId});
}

QList<int> Fixture::exercisesOfDay(const Tdm1& store, qint64 workoutId)
{
    QList<int> ids;
    for (const QSqlRecord& row : store.select(QStringLiteral("SELECT ExerciseID FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {workoutId}))
        ids << row.value(0).toInt();
    return ids;
}

QVariant Fixture::value(const Tdm1& store, const QString& sql, const QVariantList& values)
{
    return store.selectValue(sql, values);
}

// Undoes the layouts from the newest down, then stamps the number. Layout 3 takes back steps 5 and
// 4 but keeps BodyWeight; 0 and 1 differ only in the stamp, and 5 or more gets the stamp alone.
// The statements are only returned, to be run in this order.
QStringList Fixture::olderLayout(int layout)
{
    QStringList statements;
    if (layout < 5)
        statements << QStringLiteral("DROP VIEW ImportedWorkingSets") << QStringLiteral("DROP TABLE ImportedSets")
                   << QStringLiteral("DROP TABLE ImportRuns") << QStringLiteral("DROP TABLE ExerciseMappings");
    if (layout < 4)
        statements << QStringLiteral("DROP VIEW FoodList") << QStringLiteral("DROP TABLE UserFoods")
                   << QStringLiteral("DROP INDEX NFDB_Code") << QStringLiteral("ALTER TABLE CalCounter DROP COLUMN Grams");
    if (layout < 3)
        statements << QStringLiteral("DROP TABLE BodyWeight");
    if (layout < 2)
        statements << QStringLiteral("DROP INDEX CalCounter_DayMealCalories")
                   << QStringLiteral("CREATE INDEX CalCounter_Day ON CalCounter (Itemdate, Type)");
    return statements << QStringLiteral("PRAGMA user_version = %1").arg(layout);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool nobodyCanRead(const QString& path)
{
    // Runs `test -r` under the other user's identity. Only exit code 0 counts as readable, so the
    // answer is also false when setpriv is absent or may not switch users.
    return QProcess::execute(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                         QStringLiteral("--clear-groups"), QStringLiteral("test"),
                                                         QStringLiteral("-r"), path})
        == 0;
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The write may only reach QFile's buffer, so the flush is what brings out an error such as a
    // full disk.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
