#include "ClickArea.h"

#include "ClickAreaAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Areas sorted by top, then cut into rows: an area whose top lies above the
// bottom of its row's first area belongs to that row.
QList<ClickArea*> inReadingOrder(QWidget& window)
{
    QList<ClickArea*> areas = window.findChildren<ClickArea*>();
    const auto box = [&window](const ClickArea* area) {
        return QRect(area->mapTo(&window, QPoint(0, 0)), area->size());
    };
    std::stable_sort(areas.begin(), areas.end(), [&](auto* a, auto* b) { return box(a).top() < box(b).top(); });
    auto rowStart = areas.begin();
    while (rowStart != areas.end()) {
        const int rowBottom = box(*rowStart).bottom();
        auto rowEnd = std::find_if(rowStart, areas.end(), [&](auto* area) { return box(area).top() > rowBottom; });
        std::stable_sort(rowStart, rowEnd, [&](auto* a, auto* b) { return box(a).left() < box(b).left(); });
        rowStart = rowEnd;
    }
    std::stable_sort(areas.begin(), areas.end(), [](auto* a, auto* b) { return a->readingRank() < b->readingRank(); });
    return areas;
}

// With nothing focused, Tab starts at the head of the window's focus chain,
// which setTabOrder cannot move: when an area would come first, the first
// area in reading order does (Backtab: the last).
class ReadingOrderEntry final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress || window->focusWidget())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        QWidget* natural = key == Qt::Key_Tab ? firstTabStop(*window, true) : firstTabStop(*window, false);
        if (!qobject_cast<ClickArea*>(natural))
            return false;
        const QList<ClickArea*> areas = inReadingOrder(*window);
        ClickArea* entry = key == Qt::Key_Tab ? areas.first() : areas.last();
        entry->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    static QWidget* firstTabStop(QWidget& window, bool forward)
    {
        for (QWidget* w = forward ? window.nextInFocusChain() : window.previousInFocusChain(); w != &window;
             w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
                return w;
        }
        return nullptr;
    }
};

bool isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}

// The roles go in before the widget is made: with a screen reader running,
// Qt makes and keeps a widget's interface at its first event.
ClickArea::ClickArea(const QString& accessibleName, const QRect& geometry, QWidget* parent)
    : QWidget((installClickAreaAccessibility(), parent))
{
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::click()
{
    if (m_available && isEnabled())
        Q_EMIT clicked();
}

void ClickArea::setAvailable(bool available)
{
    m_available = available;
    setFocusPolicy(available ? Qt::TabFocus : Qt::NoFocus);
    if (!available && hasFocus())
        focusNextChild();
    update();
}

void ClickArea::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickArea::orderForReading(QWidget& window)
{
    const QList<ClickArea*> areas = inReadingOrder(window);
    for (qsizetype i = 1; i < areas.size(); ++i)
        QWidget::setTabOrder(areas.at(i - 1), areas.at(i));
    static const char* const entryInstalled = "bqReadingOrderEntry";
    if (!window.property(entryInstalled).toBool()) {
        window.installEventFilter(new ReadingOrderEntry(&window));
        window.setProperty(entryInstalled, true);
    }
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void ClickArea::keyPressEvent(QKeyEvent* event)
{
    if (isActivationKey(event->key()))
        click();
    else
        QWidget::keyPressEvent(event);
}

void ClickArea::focusInEvent(QFocusEvent* event)
{
    // Qt hands an activated window's focus to its first focusable child.
    if (event->reason() == Qt::ActiveWindowFocusReason && !m_isFocusChosen) {
        clearFocus();
        return;
    }
    m_isFocusChosen = true;
    QWidget::focusInEvent(event);
    update();
}

void ClickArea::focusOutEvent(QFocusEvent* event)
{
    // Leaving the window or opening a menu keeps the user's choice for the return.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_isFocusChosen = false;
    QWidget::focusOutEvent(event);
    update();
}

void ClickArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    orderForReading(*window());
    if (m_opensFocused && m_available) {
        m_isFocusChosen = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void ClickArea::hideEvent(QHideEvent* event)
{
    // The window's next opening starts without a focused area.
    if (!event->spontaneous()) {
        m_isFocusChosen = false;
        if (window()->focusWidget() == this)
            clearFocus();
    }
    QWidget::hideEvent(event);
}

void ClickArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_available)
        painter.fillRect(rect(), QColor(128, 128, 128, 160));
    if (!hasFocus())
        return;
    // Light under dark dashes, so the frame shows on any picture.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(0x10, 0x20, 0x50), 1, Qt::DashLine));
    painter.drawRect(frame);
}
