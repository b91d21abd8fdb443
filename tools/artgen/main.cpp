// Draws every picture of the manifest compiled into this program and writes
// them into the folder given on the command line, at 1x and 2x, and then the
// pictures with words once more for each language given with the compiled
// translation of its words, into a folder named after the language:
// artgen OUTDIR [LANGUAGE=WORDS.qm[,WORDS.qm...]...].

#include "ExerciseArt.h"
#include "LabelArt.h"
#include "Manifest.h"
#include "WindowArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using SimpleDrawer = QImage (*)(const QSize&, qreal, const QStringList&);

// Ties a manifest kind to its drawer. Only drawers with this common signature fit the table.
struct KindDrawer {
    const char* kind;
    SimpleDrawer draw;
};

const KindDrawer kinds[] {
    {"promo", drawPromotion},      {"banner", drawLevelBanner}, {"tab", drawTabLabel},
    {"icon", drawButtonIcon},      {"window", drawWindowPicture}, {"appicon", drawAppIcon},
};

QImage drawFile(const PictureRow& row, const PictureFile& file)
{
    // Exercises are handled apart from the table because their drawer also needs the row's name
    // and the file's big flag.
    if (row.kind == QLatin1String("exercise"))
        return drawExercise(row.name, file.size, file.scale, file.big, row.arguments);
    for (const KindDrawer& entry : kinds)
        if (row.kind == QLatin1String(entry.kind))
            return entry.draw(file.size, file.scale, row.arguments);
    throw std::runtime_error("unknown kind " + row.kind.toStdString());
}

QString readManifest()
{
    QFile file(QStringLiteral(":/artgen/pictures.manifest"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("manifest is not compiled in");
    return QString::fromUtf8(file.readAll());
}

// Creating "." makes the folder itself along with any missing parents, and it succeeds when the
// folder already exists, so a repeated run can write into the same place.
QDir madeFolder(const QString& path)
{
    const QDir folder(path);
    if (!folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + path.toStdString());
    return folder;
}

void writeFile(const QDir& folder, const PictureRow& row, const PictureFile& file)
{
    const QImage image = drawFile(row, file);
    // Compares real pixels: a file of 700 by 400 at scale 2 must come out as 1400 by 800. Checking
    // before saving keeps a wrongly sized picture off the disk.
    if (image.size() != file.size * file.scale)
        throw std::runtime_error(file.fileName.toStdString() + " was drawn at the wrong size");
    const bool jpeg = file.fileName.endsWith(QLatin1String(".jpg"));
    // JPEG is saved at quality 90; -1 leaves the PNG writer at its default.
    if (!image.save(folder.filePath(file.fileName), jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1))
        throw std::runtime_error("cannot write " + folder.filePath(file.fileName).toStdString());
}

// With onlyWithWords set, files without words are skipped, so a language folder holds only the
// pictures that translation can change.
void writeRows(const QDir& folder, const QList<PictureRow>& rows, bool onlyWithWords = false)
{
    for (const PictureRow& row : rows)
        for (const PictureFile& file : filesOf(row))
            if (file.withWords || !onlyWithWords)
                writeFile(folder, row, file);
}

// "de=/build/pictures_de.qm,/build/brawnquest_de.qm": the pictures with words
// in German, into OUTDIR/de, with the words of every translation given (the
// exercises' names are the program's own).
void writeLanguage(const QDir& folder, const QString& argument, const QList<PictureRow>& rows)
{
    const QString language = argument.section(QLatin1Char('='), 0, 0);
    // Installing a translator doesn't hand over ownership, so this vector must keep them alive
    // until the rows are drawn.
    std::vector<std::unique_ptr<QTranslator>> translators;
    // Everything after the first equals sign counts as the file list, so a path may itself contain
    // one, but a comma would split it.
    for (const QString& wordsFile : argument.section(QLatin1Char('='), 1).split(QLatin1Char(','))) {
        translators.push_back(std::make_unique<QTranslator>());
        // An empty language is refused because its folder would be OUTDIR itself, and the
        // translated pictures would replace the English ones.
        if (language.isEmpty() || !translators.back()->load(wordsFile))
            throw std::runtime_error("cannot load the words of \"" + argument.toStdString() + "\"");
        // Qt asks the most recently installed translator first, so where two files translate the
        // same text, the later one on the command line wins.
        QCoreApplication::installTranslator(translators.back().get());
    }
    writeRows(madeFolder(folder.filePath(language)), rows, true);
    // Without this removal, the next language could pick up these words wherever its own files
    // have a gap.
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
}

}

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin when the application object is built, so the default must be
    // set before that. Offscreen lets the program run without a display, and a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR [LANGUAGE=WORDS.qm[,WORDS.qm...]...]\n");
        return 2;
    }
    try {
        const QDir folder = madeFolder(arguments[1]);
        const QList<PictureRow> rows = parseManifest(readManifest());
        // The plain pictures are drawn before any language is handled, while no translator from
        // the command line is installed, so their words stay English.
        writeRows(folder, rows);
        for (const QString& language : arguments.mid(2))
            writeLanguage(folder, language, rows);
    } catch (const std::exception& error) {
        // The first failure ends the whole run with exit code 1, and files written up to then stay
        // in place. Wrong usage returns 2 instead.
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
