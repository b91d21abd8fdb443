#pragma once

// Names every popup menu, as it shows, for screen readers: by its title, or
// a title-less context menu by the control it is for. An item whose text
// carries its shortcut after a tab ("Cu&t\tCtrl+X", as Qt's own context
// menus make them) is named by its text alone, the shortcut given to the
// item as its shortcut. Qt's menu interfaces are kept: they read the
// actions. Idempotent.
void installMenuNames();
