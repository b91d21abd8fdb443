/*
 * Keeps the box's role and installs the factory that publishes it.
 */
#include "DrawnBox.h"

#include "ClickAreaAccessible.h"

DrawnBox::DrawnBox(QAccessible::Role role, QWidget* parent) : QFrame(parent), m_role(role)
{
    installClickAreaAccessibility();
}
