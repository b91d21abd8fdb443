#pragma once

#include <QAbstractItemView>

// A grid takes the keyboard as every other control of a window does: Tab and
// Backtab move to the next or previous control, the arrow keys between its
// cells. Qt's grids keep Tab for their cells, so that it never leaves them.
inline void letTabLeave(QAbstractItemView& grid)
{
    grid.setTabKeyNavigation(false);
}
