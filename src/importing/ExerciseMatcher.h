#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class Tdm1;

// Finds the catalogue exercise a name from another tracker stands for: the
// user's remembered choice, then the exact name, the name normalised (case,
// punctuation, an equipment suffix such as "(Barbell)", plurals, the
// catalogue's own spellings such as "Dumbell"), then the shipped synonyms.
class ExerciseMatcher {
public:
    enum class How { remembered, exact, normalised, synonym, keptUnmapped, unknown };
    struct Match {
        How how = How::unknown;
        std::optional<QString> exercise;  // a catalogue Description
    };

    explicit ExerciseMatcher(const Tdm1& store);
    Match match(const QString& sourceName) const;
    // Every catalogue Description, sorted, for the user to pick from.
    QStringList catalogue() const;

    // Remembers the user's choice for the next import: `exercise` none keeps
    // the name unmapped.
    static void remember(Tdm1& store, const QString& sourceName, const std::optional<QString>& exercise);

private:
    QHash<QString, std::optional<QString>> m_remembered;
    QStringList m_catalogue;
    QHash<QString, QString> m_byNormalised;
    QHash<QString, QString> m_synonyms;
};
