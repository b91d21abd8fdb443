/*
 * Exports the chart drawer under an unmangled C name, for lookup at run time.
 */
#include "ChartWidgets.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT ChartDrawing* brawnquestChartDrawing()
{
    return &ChartWidgets::instance();
}
