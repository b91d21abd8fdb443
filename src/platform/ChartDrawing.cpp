#include "ChartDrawing.h"

#include "ProgramModule.h"

namespace {

ChartDrawing* provided = nullptr;

ChartDrawing& loadModule()
{
    const auto entry = reinterpret_cast<ChartDrawingEntry>(loadProgramModule(
        QStringLiteral("brawnquest-charts.so"), chartDrawingEntryName, QStringLiteral("The charts cannot be drawn")));
    return *entry();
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
