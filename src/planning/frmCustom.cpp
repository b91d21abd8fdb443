/*
 * Lets the user compose a workout by moving entries between a choice list and a custom list, then
 * stores the custom one. openBuilder makes the controls if needed, fills the choice list from the
 * catalogue once and shows the window. The move buttons pass the list items themselves across, so
 * an entry is in one list at a time and its stored name travels with its translated text. Saving
 * reads the stored names in row order, hides the window and emits saved.
 */
#include "frmCustom.h"

#include "BusyCursor.h"
#include "Clock.h"
#include "CustomWorkout.h"
#include "HandlerGuard.h"
#include "ShownNames.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int rowHeight = 12;

enum class Arrow { Right, Left, DoubleLeft };

// The move buttons' arrows: green for one entry, blue for all of them.
QIcon arrowIcon(Arrow arrow)
{
    // Drawn at the screen's ratio, so that it is sharp on a high-density one.
    const qreal ratio = qApp->devicePixelRatio();
    // At a ratio of 2 this is 32 by 32 device pixels; setting the ratio on the pixmap lets the
    // drawing below keep to 16 by 16 coordinates.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow == Arrow::DoubleLeft ? QColor(40, 90, 200) : QColor(30, 150, 60));
    // The base lies 7 units from the tip, on the side direction gives. A tip at 15 with -1 puts
    // the base at 8, so the right arrow's shaft, which ends at 9, overlaps it and leaves no gap.
    const auto head = [&](qreal tipX, qreal direction) {
        QPainterPath path;
        path.moveTo(tipX, 8);
        path.lineTo(tipX + 7 * direction, 2);
        path.lineTo(tipX + 7 * direction, 14);
        path.closeSubpath();
        painter.drawPath(path);
    };
    if (arrow == Arrow::Right) {
        painter.drawRect(QRectF(2, 6, 7, 4));
        head(15, -1);
    } else if (arrow == Arrow::Left) {
        painter.drawRect(QRectF(7, 6, 7, 4));
        head(1, 1);
    } else {
        head(1, 1);
        head(8, 1);
    }
    return QIcon(pixmap);
}

void appendEntry(QListWidget& list, QListWidgetItem* item)
{
    item->setSizeHint(QSize(0, rowHeight));
    list.addItem(item);
}

// Moves one entry to the end of `to` and selects it there; the source list
// selects the entry that took its place, or its new last entry.
void moveEntry(QListWidget& from, QListWidget& to, int row)
{
    // takeItem gives up the item without deleting it, and appendEntry hands it to the other list.
    // The row must exist: a row out of range yields null, which appendEntry dereferences.
    QListWidgetItem* item = from.takeItem(row);
    appendEntry(to, item);
    to.setCurrentItem(item);
    if (from.count() == 0)
        return;
    // Taking row 4 of 5 leaves four entries, so min(4, 3) selects row 3; taking row 1 selects row
    // 1 again, now the following entry.
    from.setCurrentRow(std::min(row, from.count() - 1));
}

// A move button with nothing selected does nothing.
void moveSelected(QListWidget& from, QListWidget& to)
{
    const QList<QListWidgetItem*> selected = from.selectedItems();
    if (!selected.isEmpty())
        moveEntry(from, to, from.row(selected.first()));
}

// An entry shows the exercise's name translated and keeps the stored one.
constexpr int storedNameRole = Qt::UserRole;

QStringList entries(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->data(storedNameRole).toString();
    return names;
}

}

TfmCustom::TfmCustom(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmCustom"));
    setWindowTitle(tr("Custom Workout"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(503, 465);
}

// Runs once, through ensureBuilt; both list pointers are null until then. Qt's default tab order
// follows creation, so the order here is also the keyboard's path through the window.
void TfmCustom::buildControls()
{
    m_listBox1 =
        addList(QStringLiteral("ListBox1"), tr("Exercises to choose from..."), tr("Exercises to choose from"), 8);
    addMoveButton(QStringLiteral("BitBtn1"), tr("Move to custom workout"), arrowIcon(Arrow::Right), 72,
                  &TfmCustom::BitBtn1Click);
    addMoveButton(QStringLiteral("BitBtn2"), tr("Move back"), arrowIcon(Arrow::Left), 112, &TfmCustom::BitBtn2Click);
    addMoveButton(QStringLiteral("BitBtn3"), tr("Move all back"), arrowIcon(Arrow::DoubleLeft), 272,
                  &TfmCustom::BitBtn3Click);
    m_listBox2 = addList(QStringLiteral("ListBox2"), tr("Custom Workout"), tr("Custom Workout"), 280);
    auto* save = new QPushButton(tr("SAVE"), this);
    save->setObjectName(QStringLiteral("Button1"));
    save->setAccessibleName(tr("SAVE"));
    save->setGeometry(343, 392, 75, 25);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return could then
    // trigger a save.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TfmCustom::Button1Click);
}

QListWidget* TfmCustom::addList(const QString& objectName, const QString& heading, const QString& accessibleName, int left)
{
    auto* caption = new QLabel(heading, this);
    caption->setGeometry(left, 12, 200, 16);
    auto* list = new QListWidget(this);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    list->setGeometry(left, 32, 200, 353);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QFont font(QStringLiteral("Verdana"));
    // In pixels, like rowHeight: a point size would grow with the screen's resolution while the
    // rows stayed 12 high.
    font.setPixelSize(9);
    list->setFont(font);
    caption->setBuddy(list);
    return list;
}

void TfmCustom::addMoveButton(const QString& objectName, const QString& accessibleName, const QIcon& icon, int top,
                              void (TfmCustom::*move)())
{
    auto* button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setIcon(icon);
    button->setGeometry(232, top, 30, 25);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, move);
}

void TfmCustom::openBuilder(CustomWorkout::ExistingDay existingDay)
{
    m_existingDay = existingDay;
    // Must come before the filling, which writes to m_listBox1.
    ensureBuilt();
    if (!m_isFilled)
        guarded([this] { fillChoiceList(); });
    bringUpCentred(*this);
}

void TfmCustom::fillChoiceList()
{
    const QStringList names = CustomWorkout::exerciseNames(Tdm1::current());
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(ShownNames::exercise(name));
        item->setData(storedNameRole, name);
        appendEntry(*m_listBox1, item);
    }

    // Set last, so that when reading the names throws, the list is still empty and the next
    // opening tries again.
    m_isFilled = true;
}

void TfmCustom::BitBtn1Click()
{
    moveSelected(*m_listBox1, *m_listBox2);
}

void TfmCustom::BitBtn2Click()
{
    moveSelected(*m_listBox2, *m_listBox1);
}

void TfmCustom::BitBtn3Click()
{
    // Taking row 0 each time keeps the entries in their custom order as they join the end of the
    // choice list.
    while (m_listBox2->count() > 0)
        moveEntry(*m_listBox2, *m_listBox1, 0);
}

void TfmCustom::Button1Click()
{
    CustomWorkout::SavedDay day;
    const bool stored = guarded([&] {
        // Lives inside the guarded step, so an exception restores the cursor before the guard
        // handles it.
        const BusyCursor busy;
        day = CustomWorkout::save(Tdm1::current(), Clock::current().today(), entries(*m_listBox2), m_existingDay);
    });
    if (!stored)
        return;
    hide();
    Q_EMIT saved(day.reviewWanted);
}
