/*
 * Registers a factory with Qt that picks the accessible interface of a widget: click areas get one
 * that reads role and state from the area at each query, drawn boxes the role they carry, listed
 * window classes the Window role. publishAsWindow installs the factory, then adds its class to the
 * list that the factory consults through isPlainWindow. For any other object the factory returns
 * nullptr, which leaves the choice to Qt.
 */
#include "ClickAreaAccessible.h"

#include "ClickArea.h"
#include "DrawnBox.h"

#include <QAccessibleWidget>

namespace {

class ClickAreaAccessible final : public QAccessibleWidget {
public:
    explicit ClickAreaAccessible(ClickArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

    // Asked each time: an area learns it is a link after it is made.
    QAccessible::Role role() const override
    {
        if (area()->isCheckBox())
            return QAccessible::CheckBox;
        return area()->isLink() ? QAccessible::Link : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Availability is the area's own flag, apart from QWidget's enabled state, so either one
        // can make the area read as disabled.
        state.disabled = state.disabled || !area()->isAvailable();
        state.checkable = area()->isCheckBox();
        state.checked = area()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            area()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ClickArea* area() const { return static_cast<ClickArea*>(widget()); }
};

// The program's own window classes built on a bare QWidget, which Qt would
// publish as a client area ("filler"). Qt's own classes (menus, popups, ...)
// keep the interfaces Qt gives them.
QList<const QMetaObject*>& plainWindowClasses()
{
    static QList<const QMetaObject*> classes;
    return classes;
}

bool isPlainWindow(const QString& className, const QWidget& widget)
{
    // Qt calls the factory with the object's own class name first, then with those of its bases.
    // Only the own name passes here, so a class derived from a listed one is not published as a
    // window unless it is listed itself.
    const QMetaObject* type = widget.metaObject();
    return widget.isWindow() && className == QLatin1String(type->className())
        && plainWindowClasses().contains(type);
}

QAccessibleInterface* clickAreaRoles(const QString& className, QObject* object)
{
    if (auto* area = qobject_cast<ClickArea*>(object))
        return new ClickAreaAccessible(area);
    if (auto* box = qobject_cast<DrawnBox*>(object))
        return new QAccessibleWidget(box, box->accessibleRole());
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && isPlainWindow(className, *widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}

void installClickAreaAccessibility()
{
    // A static's initialiser runs once, so later calls register no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(clickAreaRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

void publishAsWindow(const QMetaObject& windowClass)
{
    installClickAreaAccessibility();
    if (!plainWindowClasses().contains(&windowClass))
        plainWindowClasses().append(&windowClass);
}
