/*
 * Reads the manifest text into rows and works out which image files a row stands for. Parsing
 * checks a row's form, meaning the number of fields, the name and the size, while kind and
 * arguments pass through unchecked. For the files, a row is first expanded into its drawings and
 * each drawing then into a plain and an @2x file.
 */
#include "Manifest.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// Lines count from 1, so callers holding an index add one.
[[noreturn]] void fail(int line, const QString& why)
{
    throw std::runtime_error(QStringLiteral("manifest line %1: %2").arg(line).arg(why).toStdString());
}

QSize parseSize(const QString& text, int line)
{
    // The whole field has to match: "120x90" is accepted, "120 x 90" and "120X90" are not.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        fail(line, QStringLiteral("size \"%1\" is not WIDTHxHEIGHT").arg(text));
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

}

QList<PictureRow> parseManifest(const QString& text)
{
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    QList<PictureRow> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        // Trimming also removes the carriage return of files with Windows line ends. Skipped lines
        // still count, so the reported numbers match the file.
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept, so later arguments hold their positions: "| | text" after the
        // size gives an empty first argument and "text" as the second.
        QStringList fields = line.split(QLatin1Char('|'));
        for (QString& field : fields)
            field = field.trimmed();
        if (fields.size() < 3)
            fail(index + 1, QStringLiteral("needs kind, name and size"));
        // The name becomes part of a file name, so dots, spaces and path separators are refused.
        if (!namePattern.match(fields[1]).hasMatch())
            fail(index + 1, QStringLiteral("bad name \"%1\"").arg(fields[1]));
        rows.append({fields[0], fields[1], parseSize(fields[2], index + 1), fields.mid(3)});
    }
    return rows;
}

namespace {

struct Drawing {
    QString baseName;
    QString suffix;
    QSize size;
    bool big = false;
    bool withWords = false;
};

// Tabs, banners, advertisements and window backgrounds carry words; an
// exercise's big picture its name, and its small one the badge it may have.
QList<Drawing> drawingsOf(const PictureRow& row)
{
    static const QStringList wordKinds {QStringLiteral("tab"), QStringLiteral("banner"), QStringLiteral("promo"),
                                        QStringLiteral("window")};
    if (row.kind == QLatin1String("exercise")) {
        // value gives an empty string when the row has no third argument, so a short row counts as
        // having no badge.
        const bool badged = !row.arguments.value(2).isEmpty();
        // The big picture doubles the layout size itself, which is separate from the scale: a row
        // of 100x80 gives a _BIG of 200x160, whose @2x file has 400x320 pixels.
        return {{row.name + QStringLiteral("_SMALL"), QStringLiteral(".jpg"), row.size, false, badged},
                {row.name + QStringLiteral("_BIG"), QStringLiteral(".jpg"), row.size * 2, true, true}};
    }
    // The size is part of the file name, so rows for several sizes of one icon do not overwrite
    // each other.
    if (row.kind == QLatin1String("appicon"))
        return {{QStringLiteral("%1_%2x%3").arg(row.name).arg(row.size.width()).arg(row.size.height()),
                 QStringLiteral(".png"), row.size}};
    return {{row.name, QStringLiteral(".jpg"), row.size, false, wordKinds.contains(row.kind)}};
}

}

QList<PictureFile> filesOf(const PictureRow& row)
{
    QList<PictureFile> files;
    for (const Drawing& drawing : drawingsOf(row)) {
        files.append({drawing.baseName + drawing.suffix, drawing.size, 1, drawing.big, drawing.withWords});
        // The size stays that of the plain file and only the scale differs, so both share one
        // layout.
        files.append({drawing.baseName + QStringLiteral("@2x") + drawing.suffix, drawing.size, 2, drawing.big,
                      drawing.withWords});
    }
    return files;
}
