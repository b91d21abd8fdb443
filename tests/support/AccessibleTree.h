#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>

#include <functional>

// Qt's accessibility interfaces walked as the AT-SPI bridge walks them, so
// as a screen reader moving through a window meets them.
namespace AccessibleTree {

using Roles = QList<QAccessible::Role>;

// Containers a screen reader passes over in silence.
inline const Roles silentContainers{QAccessible::Client, QAccessible::Pane, QAccessible::Grouping};

// Depth first from `root`: every visible node that speaks, those with a role
// in `silent` passed through. The entries of lists and tables are their data
// and speak for themselves: they are not walked.
void walk(QAccessibleInterface* root, const Roles& silent, const std::function<void(QAccessibleInterface*)>& visit);

// The nodes walked that have no name, each as "objectName (role 0x..)".
QStringList unnamedIn(QAccessibleInterface* root, const Roles& silent);

}
