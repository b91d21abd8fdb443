#include "ChartDrawing.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

ChartDrawing* provided = nullptr;

ChartDrawing& loadModule()
{
    // Only the program's own folder is searched: no library path decides what runs here.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brawnquest-charts.so")));
    const auto entry = reinterpret_cast<ChartDrawingEntry>(module.resolve(chartDrawingEntryName));
    if (!entry)
        throw AppError(QStringLiteral("The charts cannot be drawn: %1").arg(module.errorString()));
    return *entry();  // the module stays loaded for the rest of the run
}

}

ChartDrawing& ChartDrawing::current()
{
    if (!provided)
        provided = &loadModule();
    return *provided;
}

void ChartDrawing::provide(ChartDrawing* drawing)
{
    provided = drawing;
}
