#pragma once

#include <QTableView>

#include <numeric>
#include <span>

// Gives the view's columns their designed widths scaled to the view's
// width, keeping their proportions; the last column takes what rounding
// leaves. Call it from the view's resizeEvent.
inline void stretchColumns(QTableView& view, std::span<const int> designedWidths)
{
    const int designed = std::accumulate(designedWidths.begin(), designedWidths.end(), 0);
    const int available = view.viewport()->width();
    int used = 0;
    for (int column = 0; column + 1 < int(designedWidths.size()); ++column) {
        const int width = designedWidths[column] * available / designed;
        view.setColumnWidth(column, width);
        used += width;
    }
    view.setColumnWidth(int(designedWidths.size()) - 1, available - used);
}
