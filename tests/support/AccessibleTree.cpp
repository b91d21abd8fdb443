/*
 * Walks a tree of accessibility interfaces recursively and, on top of that walk, lists the visited
 * nodes whose name is blank.
 */
#include "AccessibleTree.h"

namespace AccessibleTree {

void walk(QAccessibleInterface* root, const Roles& silent, const std::function<void(QAccessibleInterface*)>& visit)
{
    // A null child or an invisible node ends its whole branch.
    if (!root || root->state().invisible)
        return;
    const QAccessible::Role role = root->role();
    if (!silent.contains(role))
        visit(root);
    // Tested after the visit, so an unnamed list or table is itself still reported.
    if (role == QAccessible::List || role == QAccessible::Table)
        return;
    for (int child = 0; child < root->childCount(); ++child)
        walk(root->child(child), silent, visit);
}

QStringList unnamedIn(QAccessibleInterface* root, const Roles& silent)
{
    QStringList unnamed;
    walk(root, silent, [&](QAccessibleInterface* node) {
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (role 0x%2)")
                           .arg(node->object() ? node->object()->objectName() : QString())
                           .arg(int(node->role()), 0, 16);
    });
    return unnamed;
}

}
