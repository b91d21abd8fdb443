#pragma once

#include <QAccessible>
#include <QFrame>

// A box drawn on a window (a bevel, a bar, a square), published to screen
// readers with the role of what it shows: Qt publishes a plain QFrame as a
// border, which reaches screen readers as a window frame.
class DrawnBox final : public QFrame {
    Q_OBJECT
public:
    DrawnBox(QAccessible::Role role, QWidget* parent);

    QAccessible::Role accessibleRole() const { return m_role; }

private:
    QAccessible::Role m_role;
};
