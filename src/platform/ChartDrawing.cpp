/*
 * Keeps one module slot: current() hands out the drawing it holds, provide() puts one in.
 */
#include "ChartDrawing.h"

#include "ProgramModule.h"

namespace {

constinit ProgramModuleSlot<ChartDrawing> module("brawnquest-charts.so", chartDrawingEntryName, "The charts cannot be drawn");

}

ChartDrawing& ChartDrawing::current()
{
    return module.get();
}

void ChartDrawing::provide(ChartDrawing* drawing)
{
    module.provide(drawing);
}
