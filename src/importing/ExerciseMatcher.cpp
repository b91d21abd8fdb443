/*
 * Finds the catalogue Description that an exercise name from another tracker stands for. The
 * constructor loads the user's saved choices, the catalogue and the shipped synonyms into memory,
 * and match then tries them from the most certain to the least. Catalogue names, synonyms and
 * looked-up names all pass through wordsOf, so a change there shifts both sides of the comparison
 * together. remember writes to the store alone: a matcher already built does not see the new
 * choice.
 */
#include "ExerciseMatcher.h"

#include "AppError.h"
#include "CsvReader.h"
#include "data1.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// Suffixes that name the equipment rather than the exercise: "Leg Press
// (Machine)" is the catalogue's "Machine Leg Press".
const QStringList equipment = {
    QStringLiteral("barbell"), QStringLiteral("dumbbell"), QStringLiteral("machine"), QStringLiteral("cable"),
    QStringLiteral("smith machine"), QStringLiteral("ez bar"), QStringLiteral("kettlebell"), QStringLiteral("band"),
    QStringLiteral("plate loaded"), QStringLiteral("bodyweight"),
};

// The catalogue's own spellings, each with the usual one.
QString usualSpelling(const QString& word)
{
    // Looked up before the plural is taken off, so a misspelt plural needs an entry of its own.
    // Words not listed come back unchanged.
    static const QHash<QString, QString> spellings = {
        {QStringLiteral("dumbell"), QStringLiteral("dumbbell")},
        {QStringLiteral("dumbells"), QStringLiteral("dumbbells")},
        {QStringLiteral("eliptical"), QStringLiteral("elliptical")},
    };
    return spellings.value(word, word);
}

// "presses" -> "press", "flies" -> "fly", "raises" -> "raise", "triceps" -> "tricep".
QString singular(const QString& word)
{
    if (word.size() < 3 || word.endsWith(QLatin1String("ss")) || !word.endsWith(QLatin1Char('s')))
        return word;
    if (word.endsWith(QLatin1String("ies")))
        return word.chopped(3) + QLatin1Char('y');
    // "crunches" and "boxes" lose "es", while "raises" matches none of these endings and loses
    // only its "s". The result need not be a real word, as long as both sides of a comparison get
    // the same one.
    for (const char* ending : {"sses", "shes", "ches", "xes"})
        if (word.endsWith(QLatin1String(ending)))
            return word.chopped(2);
    return word.chopped(1);
}

// A name as words compared: lower case, punctuation gone, the usual
// spellings, each word singular, "pull down" as "pulldown".
QString wordsOf(const QString& name)
{
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList words = name.toLower().split(notWord, Qt::SkipEmptyParts);
    for (QString& word : words)
        word = singular(usualSpelling(word));
    // Joined only after each word is singular: "Pull-Downs" splits into "pull" and "downs",
    // becomes "pull down" and ends as "pulldown", the same as "Pulldowns".
    return words.join(QLatin1Char(' '))
        .replace(QLatin1String("pull down"), QLatin1String("pulldown"))
        .replace(QLatin1String("push down"), QLatin1String("pushdown"));
}

// The ways a name may be spelt in the catalogue, most telling first: as it
// is, with an equipment suffix in front ("Machine Leg Press"), without it.
QStringList catalogueKeysOf(const QString& name)
{
    // Takes only the last pair of brackets: "Press (Incline) (Barbell)" gives "Press (Incline)"
    // and "Barbell".
    static const QRegularExpression suffixed(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)\\s*$"));
    QStringList keys{wordsOf(name)};
    const QRegularExpressionMatch match = suffixed.match(name);
    // The suffix is normalised before the lookup, so "(Dumbbells)" counts as equipment too. A
    // suffix not in the list, such as "(Wide Grip)", leaves the whole name as the only key.
    if (match.hasMatch() && equipment.contains(wordsOf(match.captured(2)))) {
        // "Leg Press (Machine)" yields "leg press machine", "machine leg press" and "leg press",
        // tried in that order.
        keys << wordsOf(match.captured(2) + QLatin1Char(' ') + match.captured(1)) << wordsOf(match.captured(1));
    }
    return keys;
}

// data/exercise_synonyms.csv: other trackers' names, each with the catalogue
// Description it stands for.
QHash<QString, QString> shippedSynonyms(const QStringList& catalogue)
{
    QFile file(QStringLiteral(":/data/exercise_synonyms.csv"));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("ExerciseMatcher", "The list of exercise names could not be read."));
    Csv::Reader reader(file);
    reader.next();  // the header
    QHash<QString, QString> synonyms;
    while (const auto record = reader.next()) {
        // A synonym whose target is not in the catalogue is dropped, so match cannot return an
        // exercise the store lacks by this way. When two names normalise alike, the later row
        // wins.
        if (record->size() == 2 && catalogue.contains(record->at(1)))
            synonyms.insert(wordsOf(record->at(0)), record->at(1));
    }
    return synonyms;
}

}

ExerciseMatcher::ExerciseMatcher(const Tdm1& store)
{
    store.forEachRow(QStringLiteral("SELECT SourceName, Exercise FROM ExerciseMappings"), {}, [&](const QSqlQuery& row) {
        // NULL means the user chose to leave the name unmapped. It is kept as a key without a
        // value, which is not the same as a name never decided on.
        const QVariant exercise = row.value(1);
        m_remembered.insert(row.value(0).toString(),
                            exercise.isNull() ? std::nullopt : std::optional<QString>(exercise.toString()));
    });
    store.forEachRow(QStringLiteral("SELECT DISTINCT Description FROM Workouts ORDER BY Description"), {},
                     [&](const QSqlQuery& row) { m_catalogue << row.value(0).toString(); });
    // If two Descriptions normalise alike, the later one in sort order takes the key; the other is
    // still found by its exact name.
    for (const QString& description : std::as_const(m_catalogue))
        m_byNormalised.insert(wordsOf(description), description);
    // Needs m_catalogue filled first, as the synonyms are checked against it.
    m_synonyms = shippedSynonyms(m_catalogue);
}

ExerciseMatcher::Match ExerciseMatcher::match(const QString& sourceName) const
{
    // The key is the source name exactly as written, case included. A name kept unmapped ends the
    // search here, so no later step guesses over the user's decision.
    if (const auto remembered = m_remembered.constFind(sourceName); remembered != m_remembered.cend())
        return {remembered->has_value() ? How::remembered : How::keptUnmapped, *remembered};
    if (m_catalogue.contains(sourceName))
        return {How::exact, sourceName};
    for (const QString& key : catalogueKeysOf(sourceName)) {
        if (const auto found = m_byNormalised.constFind(key); found != m_byNormalised.cend())
            return {How::normalised, *found};
    }
    if (const auto synonym = m_synonyms.constFind(wordsOf(sourceName)); synonym != m_synonyms.cend())
        return {How::synonym, *synonym};
    return {};
}

QStringList ExerciseMatcher::catalogue() const
{
    return m_catalogue;
}

void ExerciseMatcher::remember(Tdm1& store, const QString& sourceName, const std::optional<QString>& exercise)
{
    // The empty choice is bound as a null string, stored as NULL, which the constructor reads back
    // as kept unmapped.
    store.execute(QStringLiteral("INSERT OR REPLACE INTO ExerciseMappings (SourceName, Exercise) VALUES (?, ?)"),
                  {sourceName, exercise ? QVariant(*exercise) : QVariant(QMetaType(QMetaType::QString))});
}
