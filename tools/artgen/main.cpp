// Draws every picture of the manifest compiled into this program and writes
// them into the folder given on the command line: artgen OUTDIR.

#include "ExerciseArt.h"
#include "LabelArt.h"
#include "Manifest.h"
#include "WindowArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using SimpleDrawer = QImage (*)(const QSize&, const QStringList&);

struct KindDrawer {
    const char* kind;
    SimpleDrawer draw;
};

// These drawers need only a size and the row's arguments. The exercise kind also takes the row's
// name and the file's big flag, so drawFile handles it before searching this table.
const KindDrawer kinds[] {
    {"promo", drawPromotion},      {"banner", drawLevelBanner}, {"tab", drawTabLabel},
    {"icon", drawButtonIcon},      {"window", drawWindowPicture}, {"appicon", drawAppIcon},
};

QImage drawFile(const PictureRow& row, const PictureFile& file)
{
    if (row.kind == QLatin1String("exercise"))
        return drawExercise(row.name, file.size, file.big, row.arguments);
    for (const KindDrawer& entry : kinds)
        if (row.kind == QLatin1String(entry.kind))
            return entry.draw(file.size, row.arguments);
    throw std::runtime_error("unknown kind " + row.kind.toStdString());
}

QString readManifest()
{
    QFile file(QStringLiteral(":/artgen/pictures.manifest"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("manifest is not compiled in");
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QDir& folder, const PictureRow& row, const PictureFile& file)
{
    const QImage image = drawFile(row, file);
    // A drawer creates its own image, so its size is compared with the requested one before
    // anything is saved.
    if (image.size() != file.size)
        throw std::runtime_error(file.fileName.toStdString() + " was drawn at the wrong size");
    // Only a name ending in lower-case .jpg is written as JPEG, at quality 90; any other name is
    // written as PNG, where -1 selects the default setting.
    const bool jpeg = file.fileName.endsWith(QLatin1String(".jpg"));
    if (!image.save(folder.filePath(file.fileName), jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1))
        throw std::runtime_error("cannot write " + folder.filePath(file.fileName).toStdString());
}

}

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin when the application object is built, so this must come
    // first. The offscreen plugin lets the program run without a display, and a value already set
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Qt removes the options it handles itself, such as -platform, so two entries mean the program
    // name and the folder.
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    try {
        const QDir folder(arguments[1]);
        // Creates the folder and any missing parents, and also succeeds when it already exists.
        if (!folder.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + arguments[1].toStdString());
        // The first failure ends the run with exit code 1; pictures written before it stay in the
        // folder.
        for (const PictureRow& row : parseManifest(readManifest()))
            for (const PictureFile& file : filesOf(row))
                writeFile(folder, row, file);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
