/*
 * Shows the workout days, the exercises of the selected day and an editable note, kept in step by
 * m_selectedDay, m_exerciseRow and m_noteDay. Grid clicks, toolbar buttons and selectDate all end
 * in selectDay, which saves the note before it moves and then refills exercises and note. A
 * refused save keeps the user on the old row with the text intact. The code's own setCurrentIndex
 * calls also fire currentRowChanged, so the row members are set first and the handlers return when
 * the row is already theirs.
 */
#include "HistoryPage.h"

#include "Clock.h"
#include "DaysListPrinting.h"
#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "HandlerGuard.h"
#include "JpegResource.h"
#include "PictureLabel.h"
#include "PrintTarget.h"
#include "ShownNames.h"

#include "data1.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <array>

// The note box tells when the user leaves it.
class NoteBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

Q_SIGNALS:
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        // The base class finishes its own focus handling first, since a listener may save the note
        // and open an error box.
        QPlainTextEdit::focusOutEvent(event);
        Q_EMIT focusLost();
    }
};

namespace {

using WorkoutHistory::Day;
using WorkoutHistory::Exercise;

constexpr int indicatorWidth = 12;

// Makes a column that answers the display role and leaves the others empty, so the view falls back
// on its defaults. Row has to be named in the call, as in textColumn<Day>, because it cannot be
// deduced from a lambda.
template <typename Row>
typename RowTableModel<Row>::Column textColumn(const QString& heading, std::function<QVariant(const Row&)> text)
{
    return {heading, [text](const Row& row, int role) { return role == Qt::DisplayRole ? text(row) : QVariant(); }};
}

QList<RowTableModel<Day>::Column> dayColumns()
{
    return {
        textColumn<Day>(HistoryPage::tr("Workout Date"),
                        [](const Day& day) { return DaysListPrinting::shownDate(day.date); }),
        textColumn<Day>(HistoryPage::tr("Fitness Goal"), [](const Day& day) { return ShownNames::goal(day.goal); }),
        textColumn<Day>(HistoryPage::tr("Intensity Level"),
                        [](const Day& day) { return ShownNames::intensity(day.level); }),
        {HistoryPage::tr("Completed Yesterday's Workout"),
         [](const Day& day, int role) {
             // The box alone says nothing to a screen reader that ignores check states.
             if (role == Qt::AccessibleTextRole && day.isImported())
                 return QVariant(HistoryPage::tr("Imported, read-only"));
             // Reached for days that are not imported, since the check above comes first: an
             // imported day is announced as read-only whether or not it is complete.
             if (role == Qt::AccessibleTextRole)
                 return QVariant(day.isComplete ? HistoryPage::tr("Completed") : HistoryPage::tr("Not completed"));
             // The cell has a check box and no text of its own.
             return role == Qt::CheckStateRole ? QVariant(day.isComplete ? Qt::Checked : Qt::Unchecked) : QVariant();
         }},
    };
}

// Weights are shown as the rows hold them; the unit was already applied when selectedDaysExercises
// read them with m_unit.
QList<RowTableModel<Exercise>::Column> exerciseColumns()
{
    return {
        textColumn<Exercise>(HistoryPage::tr("WorkOut Date"),
                             [](const Exercise& row) { return DaysListPrinting::shownDate(row.date); }),
        textColumn<Exercise>(HistoryPage::tr("Exercise Performed"),
                             [](const Exercise& row) { return ShownNames::exercise(row.description); }),
        textColumn<Exercise>(HistoryPage::tr("Intensity Type"),
                             [](const Exercise& row) { return ShownNames::intensity(row.type); }),
        textColumn<Exercise>(HistoryPage::tr("Reps"), [](const Exercise& row) { return row.reps; }),
        textColumn<Exercise>(HistoryPage::tr("Weight"), [](const Exercise& row) { return row.weight; }),
    };
}

// A grid of whole-row selection without editing, its rows banded in `band`
// and the window colour, every row of the same height.
QTableView* grid(const QString& name, QAbstractItemModel* model, const QList<int>& widths, const QColor& band, QWidget* parent)
{
    auto* view = new FocusTrueTable<QTableView>(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    letTabLeave(*view);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    QPalette colours = view->palette();
    // Qt paints the first row in Base and the second in AlternateBase. Swapping the roles gives
    // the band to the first row; the window colour must be copied out of Base before the next line
    // overwrites it.
    colours.setColor(QPalette::AlternateBase, colours.color(QPalette::Base));
    colours.setColor(QPalette::Base, band);
    view->setPalette(colours);
    view->verticalHeader()->setFixedWidth(indicatorWidth);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(21);
    view->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < widths.size(); ++column)
        view->setColumnWidth(column, widths.at(column));
    return view;
}

// A row change refused by the note goes back to the row shown: the current
// row at once, the highlight once the click is over, since a click selects
// its row after announcing it.
void putBack(QTableView* grid, const std::function<int()>& shownRow)
{
    grid->setCurrentIndex(grid->model()->index(shownRow(), 0));
    // shownRow is asked again when the timer fires, so the highlight goes to the row shown by
    // then. With the grid as context, the call is dropped if the grid is gone.
    QTimer::singleShot(0, grid, [grid, shownRow] { grid->selectRow(shownRow()); });
}

}

// Just names the page; the grids, note box and buttons are made later by buildControls.
HistoryPage::HistoryPage(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
}

void HistoryPage::buildControls()
{
    // The three parts must exist before the tab order is set, which links them in pairs; the print
    // button is then found by its object name.
    buildGrids();
    buildNoteBox();
    buildToolbar();
    // Tab follows the screen: the days, the note beside them, PRINT below, then the exercises.
    auto* print = findChild<QPushButton*>(QStringLiteral("btnPrint"));
    setTabOrder(m_daysGrid, m_noteBox);
    setTabOrder(m_noteBox, print);
    setTabOrder(print, m_exerciseGrid);
}

void HistoryPage::buildGrids()
{
    m_days = new RowTableModel<Day>(dayColumns(), this);
    m_daysGrid = grid(QStringLiteral("DBAdvStringGrid1"), m_days, {105, 137, 98, 236}, palette().color(QPalette::ToolTipBase), this);
    m_daysGrid->setGeometry(0, 0, 593, 178);
    m_daysGrid->setAccessibleName(tr("Workout days"));
    m_daysGrid->horizontalHeader()->setStretchLastSection(true);
    // Starts from the grid's present palette, so the banding set up in grid stays.
    QPalette selection = m_daysGrid->palette();
    selection.setColor(QPalette::Highlight, QColor(255, 255, 170));
    selection.setColor(QPalette::HighlightedText, Qt::black);
    m_daysGrid->setPalette(selection);

    m_exercises = new RowTableModel<Exercise>(exerciseColumns(), this);
    m_exerciseGrid = grid(QStringLiteral("DBAdvStringGrid2"), m_exercises, {105, 220, 150, 124, 168}, QColor(232, 232, 255), this);
    m_exerciseGrid->setGeometry(0, 216, 784, 243);
    m_exerciseGrid->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_exerciseGrid->setAccessibleName(tr("Exercises of the selected workout"));

    // The selection model comes with the model that grid has set. Setting another model later
    // would replace it and leave these connections behind on the old one.
    connect(m_daysGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectDay(current.row()); });
    connect(m_exerciseGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followExerciseRow(current.row()); });
}

void HistoryPage::buildNoteBox()
{
    addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("NOTESBANNER"), QRect(596, 0, 187, 20))
        ->setAccessibleName(tr("My Daily Notes"));
    m_noteBox = new NoteBox(this);
    m_noteBox->setObjectName(QStringLiteral("DBMemo1"));
    m_noteBox->setGeometry(595, 20, 189, 158);
    // A note is prose: Tab moves on to the next control, as in the grids.
    m_noteBox->setTabChangesFocus(true);
    m_noteBox->setToolTip(tr("Add Notes for the selected workout"));
    m_noteBox->setAccessibleName(tr("Add Notes for the selected workout"));
    // Stays disabled until TabSheet2Show has loaded the days.
    m_noteBox->setEnabled(false);
    // Leaving the box saves the note. The result is not needed here: after a refusal the text
    // stays marked as modified, and the next row change tries again.
    connect(m_noteBox, &NoteBox::focusLost, this, [this] { saveNote(); });
}

void HistoryPage::buildToolbar()
{
    struct Move {
        const char* name;
        const char* icon;
        QString hint;
        // A function, because the row to go to depends on the selection and the row count at the
        // time of the click.
        std::function<int()> target;
    };
    // The targets may run past either end: Previous on the first day gives -1, and so does Last on
    // an empty list. selectDay ignores rows out of range.
    const std::array<Move, 4> moves{{
        {"btnFirst", "NAVFIRST", tr("First workout"), [] { return 0; }},
        {"btnPrevious", "NAVPREV", tr("Previous Workout"), [this] { return m_selectedDay - 1; }},
        {"btnNext", "NAVNEXT", tr("Next Workout"), [this] { return m_selectedDay + 1; }},
        {"btnLast", "NAVLAST", tr("Last Workout"), [this] { return m_days->rowCount() - 1; }},
    }};
    for (int i = 0; i < int(moves.size()); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(moves[i].name));
        button->setGeometry(1 + 148 * i, 179, 148, 36);
        button->setAutoRaise(true);
        // Without focus on click, the cursor stays in the note box while the user pages through
        // the days, and selectDay does the saving.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(moves[i].hint);
        button->setAccessibleName(moves[i].hint);
        // A picture that fails to load costs the button its icon, not the toolbar its remaining
        // buttons.
        guarded([&] { button->setIcon(pictureAsPixmap(LoadJpegResource(QLatin1String(moves[i].icon)))); });
        button->setIconSize(QSize(32, 32));
        // The target is copied into the handler, since the array ends with this function.
        connect(button, &QToolButton::clicked, this, [this, target = moves[i].target] { selectDay(target()); });
    }
    auto* print = new QPushButton(tr("PRINT"), this);
    print->setObjectName(QStringLiteral("btnPrint"));
    print->setGeometry(1 + 148 * 4, 179, 123, 36);
    connect(print, &QPushButton::clicked, this, &HistoryPage::printDays);
}

void HistoryPage::TabSheet2Show()
{
    // Must come before the reload, which replaces the note box's text. If saving is refused, the
    // page stays as it was, unsaved text included.
    if (!saveNote())
        return;
    const Tdm1& store = Tdm1::current();
    m_unit = WeightUnits::chosen();
    m_exercises->setRows({});
    m_days->setRows(WorkoutHistory::readDays(store));
    // Forgets the old selection; otherwise selectDay(0) would take row 0 for the day already shown
    // and skip filling the exercises.
    m_selectedDay = -1;
    m_noteBox->setEnabled(true);
    if (m_days->rowCount() > 0)
        selectDay(0);
    else
        showExercises();
}

// Searches the days loaded by the last TabSheet2Show; a date without a workout leaves the
// selection alone.
void HistoryPage::selectDate(QDate date)
{
    // The date's last-made day, as the calendar counts it.
    const QList<WorkoutHistory::Day>& days = m_days->rows();
    for (qsizetype row = days.size() - 1; row >= 0; --row) {
        if (days.at(row).date == date) {
            selectDay(int(row));
            return;
        }
    }
}

HistoryPage::~HistoryPage()
{
    // Taking the widgets down moves the focus out of the note box once more,
    // when this page is no longer whole: keep the note now, then stop listening.
    // A page never shown has no note box.
    if (!m_noteBox)
        return;
    saveNote();
    disconnect(m_noteBox, nullptr, this, nullptr);
}

void HistoryPage::hideEvent(QHideEvent* event)
{
    // Hiding cannot be refused, so the result is ignored.
    saveNote();
    QWidget::hideEvent(event);
}

void HistoryPage::selectDay(int row)
{
    // The test for the same row also ends the round trip when setCurrentIndex below reports its
    // change back to this method.
    if (row < 0 || row >= m_days->rowCount() || row == m_selectedDay)
        return;
    // On a refusal the grid has already moved to the new row if the user clicked there, so it is
    // sent back to the day still shown.
    if (!saveNote()) {
        putBack(m_daysGrid, [this] { return m_selectedDay; });
        return;
    }
    // Set before setCurrentIndex, whose signal would otherwise start a second selection of the
    // same day.
    m_selectedDay = row;
    m_days->setIndicatorRow(row);
    m_daysGrid->setCurrentIndex(m_days->index(row, 0));
    m_daysGrid->scrollTo(m_days->index(row, 0));
    showExercises();
}

// Needs a selected day: m_selectedDay must be a valid row of m_days.
QList<Exercise> HistoryPage::selectedDaysExercises() const
{
    return WorkoutHistory::exercisesOf(Tdm1::current(), m_days->rows().at(m_selectedDay), m_unit);
}

void HistoryPage::showExercises()
{
    const bool hasDay = m_selectedDay >= 0;
    // No exercise is current until the new rows are in; a day without exercises keeps -1, and
    // noteDayOfRow then uses the day's own id.
    m_exerciseRow = -1;
    m_exercises->setRows(hasDay ? selectedDaysExercises() : QList<Exercise>{});
    if (m_exercises->rowCount() > 0) {
        m_exerciseRow = 0;
        m_exercises->setIndicatorRow(0);
        m_exerciseGrid->setCurrentIndex(m_exercises->index(0, 0));
    }
    // 0 stands for no workout and gives an empty, read-only note box.
    showNoteOf(hasDay ? noteDayOfRow(m_exerciseRow) : 0);
}

// The note box and the current exercise row stay as they are.
void HistoryPage::showWeightsInChosenUnit()
{
    m_unit = WeightUnits::chosen();
    if (m_selectedDay < 0)
        return;
    // If reading fails, the rows shown before stay in place.
    guarded([this] { m_exercises->setRows(selectedDaysExercises()); });
    // The marker and the current index are set again on the fresh rows, unless the row no longer
    // exists. m_exerciseRow has not changed, so followExerciseRow returns at once and an unsaved
    // note is left alone.
    if (m_exerciseRow >= 0 && m_exerciseRow < m_exercises->rowCount()) {
        m_exercises->setIndicatorRow(m_exerciseRow);
        m_exerciseGrid->setCurrentIndex(m_exercises->index(m_exerciseRow, 0));
    }
}

void HistoryPage::followExerciseRow(int row)
{
    // An invalid current index reports row -1, which is no move of the user's.
    if (row < 0 || row == m_exerciseRow)
        return;
    if (!saveNote()) {
        putBack(m_exerciseGrid, [this] { return m_exerciseRow; });
        return;
    }
    m_exerciseRow = row;
    m_exercises->setIndicatorRow(row);
    // The note is loaded again only when the new row belongs to another workout; moving within one
    // workout keeps the text and the cursor in the box.
    if (noteDayOfRow(row) != m_noteDay)
        showNoteOf(noteDayOfRow(row));
}

// An exercise row names its own workout; without one, the selected day's id is used, so a day must
// be selected.
qint64 HistoryPage::noteDayOfRow(int exerciseRow) const
{
    return exerciseRow >= 0 ? m_exercises->rows().at(exerciseRow).workoutId : m_days->rows().at(m_selectedDay).id;
}

// Replaces the box's content without saving it, so callers settle the old note through saveNote
// first.
void HistoryPage::showNoteOf(qint64 workoutId)
{
    m_noteDay = workoutId;
    m_note = workoutId ? WorkoutHistory::readNote(Tdm1::current(), workoutId) : WorkoutHistory::Note{};
    m_noteBox->setReadOnly(workoutId == 0);
    m_noteBox->setPlainText(m_note.text);
    // Loading a note is not an edit: saveNote goes by this flag to tell whether the user has
    // typed.
    m_noteBox->document()->setModified(false);
    // An imported session is kept as the file had it: the box says so where a note would be.
    const bool isImported = m_selectedDay >= 0 && m_days->rows().at(m_selectedDay).isImported();
    const QString readOnly = isImported ? tr("Imported workouts are read-only: they take no notes.") : QString();
    // For other days the text is empty, which clears what an imported day left behind.
    m_noteBox->setPlaceholderText(readOnly);
    m_noteBox->setAccessibleDescription(readOnly);
}

// True means the caller may move on, because the note is stored or there was nothing to store;
// false means it was refused and the text must stay in the box.
bool HistoryPage::saveNote()
{
    if (m_isSavingNote || m_noteDay == 0 || !m_noteBox->document()->isModified())
        return true;
    // One click both leaves the note box and picks another row: the user hears
    // of the refusal once for it.
    if (m_isRefusalShown)
        return false;
    const QString text = m_noteBox->toPlainText();
    // An empty text makes no new note. With an existing note it goes on to be saved, so that the
    // user can clear one.
    if (!m_note.noteId && text.isEmpty())
        return true;
    // The error box takes the focus from the note box: no second attempt then.
    m_isSavingNote = true;
    const bool saved = guarded([&] {
        // The returned note replaces m_note, so after a first save later ones carry its id and
        // change that note.
        m_note = WorkoutHistory::saveNote(Tdm1::current(), m_noteDay, {m_note.noteId, text});
        // Reached only when saving did not throw; a refused text stays modified and is tried again
        // later.
        m_noteBox->document()->setModified(false);
    });
    m_isSavingNote = false;
    if (!saved) {
        m_isRefusalShown = true;
        // The zero timer fires after the current click has been handled, so the second attempt
        // within that click still finds the flag set, while a later click may report again.
        QTimer::singleShot(0, this, [this] { m_isRefusalShown = false; });
    }
    return saved;
}

void HistoryPage::printDays()
{
    // Prints the days as loaded, without reading the store again. An error on the way skips
    // announce, which runs after print has returned and its painter has closed the print job.
    guarded([this] {
        PrintTarget target(QStringLiteral("history"), Clock::current().today());
        DaysListPrinting::print(target.pages(), m_days->rows(), QDateTime::currentDateTime(), m_daysGrid->font());
        target.announce(this);
    });
}

#include "HistoryPage.moc"
