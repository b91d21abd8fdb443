#include "ClickArea.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickArea::ClickArea(const QString& accessibleName, const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_available && isEnabled())
        Q_EMIT clicked();
}

void ClickArea::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (activates && m_available && isEnabled())
        Q_EMIT clicked();
    else
        QWidget::keyPressEvent(event);
}
