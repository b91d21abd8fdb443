/*
 * Answers whether an exercise description is in a list of names by exact, case-sensitive match,
 * against a set that the first call reads and later calls share.
 */
#include "BarbellExercises.h"

#include <QFile>
#include <QSet>

namespace {

QSet<QString> readNames()
{
    QFile file(QStringLiteral(":/data/barbell.txt"));
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QSet<QString> names;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        // Blank lines and lines starting with # carry no name.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
            names.insert(name);
    }
    return names;
}

}

namespace BarbellExercises {

bool isBarbell(const QString& description)
{
    static const QSet<QString> names = readNames();
    return names.contains(description);
}

}
