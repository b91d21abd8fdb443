#include "PictureTabs.h"

#include "AppError.h"
#include "JpegResource.h"

#include <QAbstractButton>
#include <QButtonGroup>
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
        setFocusPolicy(Qt::TabFocus);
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
            const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
            const int labelHeight = picture.height();
            painter.drawImage(QRect(0, at.y(), at.x(), labelHeight), picture, QRect(0, 0, 1, labelHeight));
            const int right = at.x() + picture.width();
            painter.drawImage(QRect(right, at.y(), width() - right, labelHeight), picture, QRect(picture.width() - 1, 0, 1, labelHeight));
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

}

PictureTabs::PictureTabs(QWidget* parent)
    : QWidget(parent), m_tabRows(new QWidget(this)), m_pages(new QStackedWidget(this)), m_tabs(new QButtonGroup(this))
{
    m_tabRows->setFixedHeight(tabRows * tabSize.height());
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
    tab->setChecked(index == m_pages->currentIndex());
    m_tabs->addButton(tab, index);
    if (index == m_pages->currentIndex())
        m_pages->setAccessibleName(accessibleName);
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
    tabOf(page)->setChecked(true);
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
