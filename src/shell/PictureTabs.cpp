#include "PictureTabs.h"

#include "AppError.h"
#include "JpegResource.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize tabSize(120, 28);
constexpr int tabsPerRow = 6;
constexpr int tabRows = 2;

// One picture tab: the label picture centred, the current tab outlined.
class PictureTab final : public QAbstractButton {
public:
    explicit PictureTab(QWidget* parent) : QAbstractButton(parent)
    {
        setCheckable(true);
        setFixedSize(tabSize);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // Screen readers hear which tab is the current one.
        connect(this, &QAbstractButton::toggled, this, [this] {
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    // The picture is decoded at the tab's first paint with it (or when
    // asked), and kept.
    void decodeLabel() { label(); }
    void setLabel(const QString& name)
    {
        requireJpegResource(name);
        m_labelName = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The label carries its own face; its edge columns are stretched over
        // the tab's margins so that label and tab read as one.
        QPainter painter(this);
        const QImage picture = label();
        if (picture.isNull()) {
            painter.fillRect(rect(), palette().button());
        } else {
            // In the program's pixels: a 2x label takes the 1x one's room.
            const QSize shown = picture.deviceIndependentSize().toSize();
            const QPoint at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
            painter.drawImage(QRect(0, at.y(), at.x(), shown.height()), picture, QRect(0, 0, 1, picture.height()));
            const int right = at.x() + shown.width();
            painter.drawImage(QRect(right, at.y(), width() - right, shown.height()), picture,
                              QRect(picture.width() - 1, 0, 1, picture.height()));
            painter.drawImage(at, picture);
        }
        const bool isCurrent = isChecked();
        painter.setPen(QPen(isCurrent ? QColor(0xf0, 0x7c, 0x22) : QColor(0xc4, 0xc9, 0xd2), isCurrent ? 2 : 1));
        painter.drawRect(isCurrent ? rect().adjusted(1, 1, -1, -1) : rect().adjusted(0, 0, -1, -1));
        if (hasFocus()) {
            painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }

private:
    // A damaged picture leaves the tab plain: a paint cannot report it.
    QImage label()
    {
        if (m_labelName.isEmpty())
            return {};
        auto found = m_decoded.constFind(m_labelName);
        if (found == m_decoded.cend()) {
            QImage decoded;
            try {
                decoded = LoadJpegResource(m_labelName);
            } catch (const AppError&) {
            }
            found = m_decoded.insert(m_labelName, decoded);
        }
        return found.value();
    }

    QString m_labelName;
    QHash<QString, QImage> m_decoded;
};

// The rows of tabs, a tab list to screen readers.
class TabRows final : public QWidget {
public:
    using QWidget::QWidget;
};

// A tab is a page tab, selected when its page is the current one, and
// pressed as with the mouse.
class PictureTabAccessible final : public QAccessibleWidget {
public:
    explicit PictureTabAccessible(PictureTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            tab()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton* tab() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* pictureTabRoles(const QString&, QObject* object)
{
    if (auto* tab = dynamic_cast<PictureTab*>(object))
        return new PictureTabAccessible(tab);
    if (auto* rows = dynamic_cast<TabRows*>(object))
        return new QAccessibleWidget(rows, QAccessible::PageTabList);
    return nullptr;
}

// Qt orders only widgets that take the focus: lend it to both for the move.
void placeAfter(QWidget* first, QWidget* second)
{
    const Qt::FocusPolicy firstPolicy = first->focusPolicy();
    const Qt::FocusPolicy secondPolicy = second->focusPolicy();
    first->setFocusPolicy(Qt::TabFocus);
    second->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(first, second);
    first->setFocusPolicy(firstPolicy);
    second->setFocusPolicy(secondPolicy);
}

// Before the first tab is made: Qt keeps a widget's interface once made.
QWidget* installPictureTabRoles(QWidget* parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureTabRoles);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

}

PictureTabs::PictureTabs(QWidget* parent)
    : QWidget(installPictureTabRoles(parent)), m_tabRows(new TabRows(this)), m_pages(new QStackedWidget(this)), m_tabs(new QButtonGroup(this))
{
    m_tabRows->setFixedHeight(tabRows * tabSize.height());
    m_tabRows->setAccessibleName(tr("Pages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabRows);
    layout->addWidget(m_pages, 1);
    m_tabs->setExclusive(true);
    connect(m_tabs, &QButtonGroup::idClicked, this, [this](int index) { setCurrentPage(m_pages->widget(index)); });
}

void PictureTabs::addPage(QWidget* page, const QString& accessibleName)
{
    const int index = m_pages->addWidget(page);
    auto* tab = new PictureTab(m_tabRows);
    tab->setAccessibleName(accessibleName);
    tab->setToolTip(accessibleName);
    tab->move((index % tabsPerRow) * tabSize.width(), (index / tabsPerRow) * tabSize.height());
    const bool isCurrent = index == m_pages->currentIndex();
    tab->setChecked(isCurrent);
    tab->setFocusPolicy(isCurrent ? Qt::TabFocus : Qt::NoFocus);
    tab->installEventFilter(this);
    // The page was made before its tab: the tabs go first in the tab chain.
    placeAfter(index == 0 ? m_tabRows : m_tabs->button(index - 1), tab);
    m_tabs->addButton(tab, index);
    if (isCurrent)
        m_pages->setAccessibleName(accessibleName);
}

bool PictureTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int index = m_tabs->id(static_cast<QAbstractButton*>(watched));
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusTab(index - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusTab(index + 1);
        return true;
    case Qt::Key_Home:
        focusTab(0);
        return true;
    case Qt::Key_End:
        focusTab(m_pages->count() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_tabs->button(index)->click();
        return true;
    default:
        return false;
    }
}

void PictureTabs::focusTab(int index)
{
    if (QAbstractButton* tab = m_tabs->button(index))
        tab->setFocus(Qt::TabFocusReason);
}

void PictureTabs::setLabel(QWidget* page, const QString& name)
{
    static_cast<PictureTab*>(tabOf(page))->setLabel(name);
    m_labelNames.insert(page, name);
}

QString PictureTabs::labelName(QWidget* page) const
{
    return m_labelNames.value(page);
}

void PictureTabs::decodeLabels()
{
    for (QAbstractButton* tab : m_tabs->buttons())
        static_cast<PictureTab*>(tab)->decodeLabel();
}

QWidget* PictureTabs::currentPage() const
{
    return m_pages->currentWidget();
}

void PictureTabs::setCurrentPage(QWidget* page)
{
    // The focus on the tabs stays on the current one.
    const bool hadFocus = m_tabRows->isAncestorOf(QApplication::focusWidget());
    tabOf(m_pages->currentWidget())->setFocusPolicy(Qt::NoFocus);
    tabOf(page)->setFocusPolicy(Qt::TabFocus);
    tabOf(page)->setChecked(true);
    if (hadFocus)
        tabOf(page)->setFocus(Qt::OtherFocusReason);
    if (page == m_pages->currentWidget())
        return;
    m_pages->setCurrentWidget(page);
    // Screen readers announce the page stack by the page it shows.
    m_pages->setAccessibleName(tabOf(page)->accessibleName());
    Q_EMIT pageShown(page);
}

QAbstractButton* PictureTabs::tabOf(QWidget* page) const
{
    return m_tabs->button(m_pages->indexOf(page));
}
