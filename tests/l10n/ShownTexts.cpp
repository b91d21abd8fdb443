/*
 * Collects the texts a user can read in windows, menus and PDF files, each with the place it was
 * met, and notes texts too large for their control. addWindow passes the window and its visible
 * children to addWidget, which picks the texts by control type, files them through addText and
 * ends with checkFits. What does not fit goes to addCut as a ready-made line. distinctLines
 * finally turns the gathered texts into a sorted list without repeats.
 */
#include "ShownTexts.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Grids are walked this far: every kind of row shows in the first ones.
constexpr int rowsRead = 60;

// The place ends in the object name, or in the class name when there is none: an unnamed label in
// "sign-up" is filed under "sign-up/QLabel", together with any other unnamed label there.
QString placeOf(const QString& where, const QObject& object)
{
    const QString name = object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className()) : object.objectName();
    return where + QLatin1Char('/') + name;
}

// In AutoText a QLabel decides by this same test, so the label is read and measured the way it is
// drawn.
bool isRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

QString plainTextOf(const QLabel& label)
{
    if (!isRichText(label))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The size the label's text takes at the label's width, wrapped when the label wraps.
QSize labelTextSize(const QLabel& label, int width)
{
    if (isRichText(label)) {
        // A document starts with a default font and a margin of its own. The label draws in its
        // own font, and checkFits has already taken off the label's margin, so both are replaced
        // before measuring.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(width);
        return QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    }
    const QFontMetrics& metrics = label.fontMetrics();
    if (!label.wordWrap()) {
        const QStringList lines = label.text().split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The last line needs no leading below it: three lines with a spacing of 16 px and a
        // leading of 2 px take 3 * 16 - 2 = 46 px.
        return QSize(widest, int(lines.size()) * metrics.lineSpacing() - metrics.leading());
    }
    // The height is left open so that the wrapped text reports all it needs. A word longer than
    // the width comes back wider than the width given.
    return metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, label.text()).size();
}

QRect buttonTextRoom(const QAbstractButton& button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // The style's contents rectangle still includes the icon, so its width and a gap of 4 px
        // come off: a 16 px icon costs 20 px of room.
        if (!push->icon().isNull())
            room.adjust(push->iconSize().width() + 4, 0, 0, 0);
        return room;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Any button that is neither a push button nor a radio button is measured as a check box.
    const QStyle::SubElement element = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(element, &option, &button);
}

}

void ShownTexts::addText(const QString& where, const QString& text)
{
    // Numbers, dates and times speak no language.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QString shown = text.trimmed();
    // A text needs at least one letter to be kept: "12/20/2026" is dropped, "185 lbs" stays.
    if (!shown.contains(letter))
        return;
    // The folder's path is masked so that the texts do not depend on where it lies. With an empty
    // path, replace() would match at every position, hence the test.
    if (!m_folder.isEmpty())
        shown.replace(m_folder, QStringLiteral("FOLDER"));
    m_texts.append({where, shown});
}

void ShownTexts::addCut(const QString& where, const QString& text, int needed, int available)
{
    const QString shown = m_folder.isEmpty() ? text : QString(text).replace(m_folder, QStringLiteral("FOLDER"));
    const QString line = QStringLiteral("%1: \"%2\" (needs %3 px of %4)").arg(where, shown).arg(needed).arg(available);
    // The same control can be checked many times, as the main window is read once per page, so an
    // identical line is kept only once.
    if (!m_cut.contains(line))
        m_cut << line;
}

void ShownTexts::addWindow(const QString& where, QWidget& window)
{
    addText(where, window.windowTitle());
    addWidget(where, window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show if the window did, so a child on a hidden
        // page is left out. Child dialogs are windows themselves and have to be added by their own
        // call.
        if (child->isVisibleTo(&window) && !child->isWindow())
            addWidget(placeOf(where, *child), *child);
    }
}

void ShownTexts::addWidget(const QString& where, QWidget& widget)
{
    addText(where, widget.toolTip());
    addText(where, widget.accessibleName());
    addText(where, widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        addText(where, plainTextOf(*label));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        addText(where, button->text());
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        addText(where, box->title());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        addText(where, edit->placeholderText());
        addText(where, edit->text());  // a prompt the box holds until it is clicked
    }
    else if (const auto* browser = qobject_cast<const QTextEdit*>(&widget)) {
        addText(where, browser->placeholderText());
        // The content of an editable box is the user's own; only a read-only one shows the
        // program's text.
        if (browser->isReadOnly())
            addText(where, browser->toPlainText());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        addText(where, plain->placeholderText());
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int item = 0; item < combo->count(); ++item)
            addText(where, combo->itemText(item));
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            addText(where, tabs->tabText(tab));
            addText(where, tabs->tabToolTip(tab));
        }
    } else if (const auto* status = qobject_cast<const QStatusBar*>(&widget))
        addText(where, status->currentMessage());
    else if (qobject_cast<const QAbstractItemView*>(&widget) && !qobject_cast<const QHeaderView*>(&widget))
        addItemView(where, widget);  // a header's texts are its table's
    checkFits(where, widget);
}

void ShownTexts::addItemView(const QString& where, const QWidget& widget)
{
    // The cast relies on addWidget, which calls this only after its own test for an item view.
    const auto& view = static_cast<const QAbstractItemView&>(widget);
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    const auto* table = qobject_cast<const QTableView*>(&view);
    const int rows = std::min(model->rowCount(view.rootIndex()), rowsRead);
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)}) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            // Only tables can hide columns here; for other views `table` is null and all columns
            // are read.
            if (table && table->isColumnHidden(column))
                continue;
            addText(where, model->headerData(column, Qt::Horizontal, role).toString());
            const QString place = QStringLiteral("%1/column %2").arg(where).arg(column);
            for (int row = 0; row < rows; ++row)
                addText(place, model->index(row, column, view.rootIndex()).data(role).toString());
        }
    }
}

void ShownTexts::addMenu(const QString& where, const QMenu& menu)
{
    addText(where, menu.title());
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        addText(where, action->text());
        // A QAction without a tooltip of its own makes one from its text, without the ampersand.
        // Leaving that one out avoids listing the same words twice.
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            addText(where, action->toolTip());
        addText(where, action->statusTip());
        if (action->menu())
            addMenu(where + QLatin1Char('/') + action->text(), *action->menu());
    }
}

void ShownTexts::addPdf(const QString& where, const QString& path)
{
    // Two or more blanks, or a form feed, part the columns, while single spaces stay inside a
    // text: "Date   Bench Press" gives "Date" and "Bench Press".
    static const QRegularExpression columnGap(QStringLiteral("\\s{2,}|\\f"));
    const QString text = Pdf::text(path);
    if (text.isEmpty())
        addText(where, QStringLiteral("(no PDF at %1)").arg(path));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        for (const QString& column : line.split(columnGap, Qt::SkipEmptyParts))
            addText(where, column);
    }
}

// Labels, buttons, check boxes, tabs, group boxes and grid headers: the
// text against the room the control gives it (menus size themselves).
void ShownTexts::checkFits(const QString& where, QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QSize needed = labelTextSize(*label, room.width());
        // Width is tested first, and height only when the width fits, so a label gives at most one
        // line. Wrapping does not rule out the first case, since a single long word can still be
        // wider than the room.
        if (needed.width() > room.width())
            addCut(where, plainTextOf(*label), needed.width(), room.width());
        else if (needed.height() > room.height())
            addCut(where + QStringLiteral(" (height)"), plainTextOf(*label), needed.height(), room.height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            return;
        // TextShowMnemonic keeps the ampersand that marks the shortcut key out of the measured
        // width.
        const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        const int room = buttonTextRoom(*button).width();
        if (needed > room)
            addCut(where, button->text(), needed, room);
    } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        const int needed = box->fontMetrics().horizontalAdvance(box->title());
        if (!box->title().isEmpty() && needed > box->contentsRect().width())
            addCut(where, box->title(), needed, box->contentsRect().width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // The tab's rectangle includes the style's padding, so the text has to as well: 60 px
            // of text and 24 px of padding do not fit an 80 px tab.
            const int needed = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(tab)).width() + padding;
            if (needed > tabs->tabRect(tab).width())
                addCut(where, tabs->tabText(tab), needed, tabs->tabRect(tab).width());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Qt's line edit keeps 2 px on either side of its text.
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        // The frame comes off on both sides, then the 2 px on either side of the text: 120 px with
        // a 1 px frame leave 114.
        const int room = edit->contentsRect().width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 4;
        const int needed = edit->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && needed > room)
            addCut(where, text, needed, room);
    } else if (auto* table = qobject_cast<QTableView*>(&widget)) {
        checkCellWords(where, *table);
    } else if (auto* header = qobject_cast<QHeaderView*>(&widget)) {
        const QAbstractItemModel* model = header->model();
        // Vertical headers are not measured. The horizontal one gets here as a child widget of its
        // table, not through checkCellWords.
        if (!model || header->orientation() != Qt::Horizontal)
            return;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = model->headerData(section, Qt::Horizontal).toString();
            const int needed = header->fontMetrics().size(0, text).width() + margin;
            if (!text.isEmpty() && needed > header->sectionSize(section))
                addCut(where + QLatin1Char('/') + QString::number(section), text, needed, header->sectionSize(section));
        }
    }
}

// A wrapped cell breaks its text between words: a word wider than its
// column is cut (a cell on one line ends in "…", as the grids always have).
void ShownTexts::checkCellWords(const QString& where, const QTableView& table)
{
    const QAbstractItemModel* model = table.model();
    if (!model || !table.wordWrap())
        return;
    // Both sides of the cell count: a style margin of 2 px gives 2 * (2 + 1) = 6.
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    const int rows = std::min(model->rowCount(table.rootIndex()), rowsRead);
    for (int column = 0; column < model->columnCount(table.rootIndex()); ++column) {
        if (table.isColumnHidden(column))
            continue;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex cell = model->index(row, column, table.rootIndex());
            const QVariant font = cell.data(Qt::FontRole);
            // A cell may bring its own font, such as a bold one with wider letters; otherwise the
            // table's applies.
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table.font());
            const QString text = cell.data().toString();
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                const int needed = metrics.horizontalAdvance(word) + margin;
                // The line quotes the whole cell, but the width needed is that of the one word.
                // Two words too wide for the column give two lines if their widths differ.
                if (needed > table.columnWidth(column))
                    addCut(QStringLiteral("%1/%2,%3").arg(where).arg(row).arg(column), text, needed, table.columnWidth(column));
            }
        }
    }
}

QStringList ShownTexts::distinctLines(const QStringList& leftOut) const
{
    QStringList lines;
    for (const Text& text : m_texts) {
        // The place must equal an entry of `leftOut` in full. A text met both there and elsewhere
        // still stays in the list through its other place. Line breaks are written as \n, so each
        // text takes one line.
        if (!leftOut.contains(text.where))
            lines << QString(text.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    lines.sort();
    lines.removeDuplicates();
    return lines;
}
