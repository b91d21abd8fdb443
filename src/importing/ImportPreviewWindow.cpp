/*
 * Builds the preview dialog from a finished ImportPreview and hands back what the user chose. The
 * summary comes first, then the exercise list, which matches the names and sorts them into
 * m_matched and m_unmapped; the mapping step is built from m_unmapped when that is not empty. A
 * choice made there is shown at once in the name's row of the list. unit(), mapping() and
 * decided() read the live boxes, so the caller has to ask before the window is destroyed.
 */
#include "ImportPreviewWindow.h"

#include "FocusTrueTable.h"
#include "GridKeys.h"
#include "NamedButton.h"
#include "SpokenChoice.h"
#include "SpokenValue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// `columns` is the number of columns, so a new one goes before it.
enum Column { sourceColumn, setsColumn, exerciseColumn, howColumn, columns };

// The rows of the file's exercises that stay in sight, however many names the mapping step lists.
constexpr int listRowsKept = 8;

QString howText(ExerciseMatcher::How how)
{
    switch (how) {
    case ExerciseMatcher::How::remembered:
        return ImportPreviewWindow::tr("your earlier choice");
    case ExerciseMatcher::How::exact:
        return ImportPreviewWindow::tr("same name");
    case ExerciseMatcher::How::normalised:
        return ImportPreviewWindow::tr("similar name");
    case ExerciseMatcher::How::synonym:
        return ImportPreviewWindow::tr("another name for it");
    case ExerciseMatcher::How::keptUnmapped:
        return ImportPreviewWindow::tr("kept unmapped before");
    case ExerciseMatcher::How::unknown:
        break;
    }
    return ImportPreviewWindow::tr("not found");
}

QString dayRange(const ImportPreview& preview)
{
    // The first day is invalid when no set was read; the last day is set along with it and needs
    // no check of its own.
    if (!preview.firstDay.isValid())
        return ImportPreviewWindow::tr("none");
    const QLocale locale;
    return ImportPreviewWindow::tr("%1 to %2").arg(locale.toString(preview.firstDay, QLocale::ShortFormat),
                              locale.toString(preview.lastDay, QLocale::ShortFormat));
}

QString skippedText(const SkippedRows& skipped)
{
    if (skipped.total() == 0)
        return ImportPreviewWindow::tr("none");
    // Reasons with 3 and 2 rows read "A: 3; B: 2" in the brackets after the total.
    QStringList reasons;
    for (auto reason = skipped.byReason.cbegin(); reason != skipped.byReason.cend(); ++reason)
        reasons << ImportPreviewWindow::tr("%1: %2").arg(reason.key(), QLocale().toString(reason.value()));
    return ImportPreviewWindow::tr("%1 (%2)").arg(QLocale().toString(skipped.total()), reasons.join(QStringLiteral("; ")));
}

QString unitText(const ImportPreview& preview)
{
    // Meant for files that give a unit in the header or on the rows: with neither, the last line
    // would still say "given on each row". makeSummary checks this before calling.
    if (preview.headerUnit)
        return *preview.headerUnit == WeightUnit::kilograms ? ImportPreviewWindow::tr("kilograms, as the file says") : ImportPreviewWindow::tr("pounds, as the file says");
    return preview.mixedUnits ? ImportPreviewWindow::tr("given on each row, both units occur") : ImportPreviewWindow::tr("given on each row");
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    // Leaving out the editable flag lets a cell be selected but not typed into.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

QLabel* valueLabel(const QString& caption, const QString& value, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Selectable by mouse alone, so that the label does not become a stop for the keyboard.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    showSpokenValue(*label, caption, value);
    return label;
}

}

// `preview` and `matcher` are needed during construction only: names, matches and the header's
// unit are copied into members. The caller may therefore pass a temporary matcher.
ImportPreviewWindow::ImportPreviewWindow(const QString& path, const ImportPreview& preview, const ExerciseMatcher& matcher, QWidget* parent)
    : QDialog(parent), m_fileUnit(preview.headerUnit)
{
    setObjectName(QStringLiteral("ImportPreviewWindow"));
    setWindowTitle(tr("Import Workouts: %1").arg(QFileInfo(path).fileName()));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(680, 680);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeSummary(path, preview));
    // Has to run before the test below, since it is what fills m_unmapped. The stretch factors
    // share the spare height two to one between this list and the mapping step.
    layout->addWidget(makeExerciseList(preview, matcher), 2);
    if (!m_unmapped.isEmpty())
        layout->addWidget(makeMappingStep(matcher.catalogue()), 1);

    auto* buttons = new QDialogButtonBox(this);
    // With no set in the file this button is disabled, and the keyboard starts on Cancel unless
    // there is a unit to choose.
    QPushButton* import = namedButton(QStringLiteral("btnImport"), tr("Import"), this);
    QPushButton* cancel = namedButton(QStringLiteral("btnCancel"), tr("Cancel"), this);
    buttons->addButton(import, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    import->setDefault(true);
    import->setEnabled(preview.sets > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The unit is the one thing the file cannot tell: the keyboard starts there.
    (m_unit ? static_cast<QWidget*>(m_unit) : import->isEnabled() ? import : cancel)->setFocus();
}

QWidget* ImportPreviewWindow::makeSummary(const QString& path, const ImportPreview& preview)
{
    auto* group = new QGroupBox(tr("In the file"), this);
    group->setObjectName(QStringLiteral("grpSummary"));
    // Its few lines keep their height: the lists below take what is left.
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* form = new QFormLayout(group);
    const QLocale locale;
    QStringList heardOnOpening;
    // Adds a row to the form and collects its spoken text for the window's description. The unit
    // box is not collected, as it takes the keyboard itself.
    const auto addValue = [&](const QString& caption, const QString& value, const QString& name) {
        QLabel* label = valueLabel(caption, value, group);
        label->setObjectName(name);
        form->addRow(tr("%1:").arg(caption), label);
        heardOnOpening << label->accessibleName();
    };
    // Has to stay the first value added: the first collected text is dropped again below.
    addValue(tr("File"), QDir::toNativeSeparators(path), QStringLiteral("lblFile"));
    addValue(tr("Format"), preview.formatName, QStringLiteral("lblFormat"));
    addValue(tr("Dates"), dayRange(preview), QStringLiteral("lblDates"));
    addValue(tr("Sessions"), locale.toString(preview.sessions), QStringLiteral("lblSessions"));
    addValue(tr("Sets"), locale.toString(preview.sets), QStringLiteral("lblSets"));
    // m_unit is made in the other branch alone; being null elsewhere is what tells unit() that the
    // user was not asked.
    if (preview.headerUnit || preview.unitsPerRow) {
        addValue(tr("Weights"), unitText(preview), QStringLiteral("lblUnit"));
    } else {
        m_unit = new QComboBox(group);
        m_unit->setObjectName(QStringLiteral("cboUnit"));
        m_unit->setAccessibleName(tr("Weights in this file are in"));
        m_unit->setAccessibleDescription(tr("The file does not say; the app that wrote it used the unit it was set to."));
        // Pounds are entry 0 and kilograms entry 1, which the preselection below relies on. The
        // unit travels as an int in the item's data, and unit() casts it back.
        m_unit->addItem(tr("Pounds"), QVariant::fromValue(int(WeightUnit::pounds)));
        m_unit->addItem(tr("Kilograms"), QVariant::fromValue(int(WeightUnit::kilograms)));
        m_unit->setCurrentIndex(WeightUnits::chosen() == WeightUnit::kilograms ? 1 : 0);
        auto* unitRow = new QHBoxLayout;
        unitRow->addWidget(m_unit);
        unitRow->addStretch(1);
        auto* caption = new QLabel(tr("Weights in:"), group);
        speakChoice(*m_unit, *caption, m_unit->accessibleName());
        form->addRow(caption, unitRow);
        auto* hint = new QLabel(m_unit->accessibleDescription(), group);
        hint->setWordWrap(true);
        form->addRow(QString(), hint);
    }
    addValue(tr("Skipped rows"), skippedText(preview.skipped), QStringLiteral("lblSkipped"));
    // The summary takes no keyboard: a screen reader tells it as the window
    // opens (the title has the file's name).
    heardOnOpening.removeFirst();
    setAccessibleDescription(heardOnOpening.join(QStringLiteral(". ")));
    return group;
}

QWidget* ImportPreviewWindow::makeExerciseList(const ImportPreview& preview, const ExerciseMatcher& matcher)
{
    m_exercises = new FocusTrueTable<QTableWidget>(int(preview.exercises.size()), columns, this);
    m_exercises->setObjectName(QStringLiteral("grdExercises"));
    m_exercises->setAccessibleName(tr("Exercises in the file"));
    m_exercises->setHorizontalHeaderLabels({tr("In the file"), tr("Sets"), tr("Catalogue exercise"), tr("Found by")});
    m_exercises->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_exercises->setSelectionMode(QAbstractItemView::SingleSelection);
    m_exercises->verticalHeader()->hide();
    m_exercises->verticalHeader()->setDefaultSectionSize(21);
    m_exercises->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the call for all sections, which would otherwise overwrite it.
    m_exercises->horizontalHeader()->setSectionResizeMode(setsColumn, QHeaderView::ResizeToContents);
    letTabLeave(*m_exercises);
    for (int row = 0; row < preview.exercises.size(); ++row) {
        const ImportPreview::Exercise& exercise = preview.exercises.at(row);
        const ExerciseMatcher::Match match = matcher.match(exercise.sourceName);
        m_exercises->setItem(row, sourceColumn, cell(exercise.sourceName));
        m_exercises->setItem(row, setsColumn, cell(QLocale().toString(exercise.sets), Qt::AlignRight | Qt::AlignVCenter));
        m_exercises->setItem(row, exerciseColumn, cell(match.exercise.value_or(QString())));
        m_exercises->setItem(row, howColumn, cell(howText(match.how)));
        // A name goes into exactly one of m_matched and m_unmapped. The row number is kept for
        // showChoice, so the table must not be sorted or have rows moved later; the null box is
        // filled in by makeMappingStep.
        if (match.exercise)
            m_matched.insert(exercise.sourceName, *match.exercise);
        if (!match.exercise)
            m_unmapped.append({exercise.sourceName, row, nullptr});
    }
    if (m_exercises->rowCount() > 0)
        m_exercises->setCurrentCell(0, 0);
    // A long mapping step below must not squeeze the list to a row or two.
    const int rowsKept = std::min(m_exercises->rowCount(), listRowsKept);
    // With 30 names, 8 rows of 21 pixels keep 168 pixels besides the header and the frame; with 3
    // names it is 63.
    m_exercises->setMinimumHeight(m_exercises->horizontalHeader()->sizeHint().height()
                                  + rowsKept * m_exercises->verticalHeader()->defaultSectionSize() + 2 * m_exercises->frameWidth());
    return m_exercises;
}

QWidget* ImportPreviewWindow::makeMappingStep(const QStringList& catalogue)
{
    auto* group = new QGroupBox(tr("Not in the catalogue"), this);
    group->setObjectName(QStringLiteral("grpMapping"));
    auto* layout = new QVBoxLayout(group);
    auto* help = new QLabel(tr("Pick the catalogue exercise each name stands for, or keep it unmapped: its sets are "
                               "kept, but count for no exercise. The choice is remembered for the next import."),
                            group);
    help->setWordWrap(true);
    layout->addWidget(help);

    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto* rows = new QWidget;
    auto* form = new QFormLayout(rows);
    // By index, because the handler below looks its entry up again on a change. m_unmapped must
    // keep its order and length once the boxes exist.
    for (qsizetype index = 0; index < m_unmapped.size(); ++index) {
        Unmapped& name = m_unmapped[index];
        name.choice = new QComboBox(rows);
        name.choice->setObjectName(QStringLiteral("cboMapping%1").arg(name.row));
        name.choice->setAccessibleName(tr("Catalogue exercise for %1").arg(name.sourceName));
        // Entry 0 means unmapped and the catalogue starts at 1, which is what the tests for an
        // index above 0 in showChoice and decided rest on.
        name.choice->addItem(tr("(keep unmapped)"));
        name.choice->addItems(catalogue);
        name.choice->setMaxVisibleItems(20);
        // Connected after the entries are added: filling an empty box moves its index from -1 to
        // 0, and that would already replace "not found" in the list.
        connect(name.choice, &QComboBox::currentIndexChanged, this, [this, index] { showChoice(m_unmapped.at(index)); });
        auto* caption = new QLabel(name.sourceName, rows);
        speakChoice(*name.choice, *caption, name.choice->accessibleName());
        form->addRow(caption, name.choice);
    }
    auto* scroll = new QScrollArea(group);
    scroll->setObjectName(QStringLiteral("scrMapping"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes straight to the boxes, without a stop on the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);
    return group;
}

void ImportPreviewWindow::showChoice(const Unmapped& name)
{
    // Going back to entry 0 clears the exercise again and says "kept unmapped", not the text the
    // row began with.
    const bool isMapped = name.choice->currentIndex() > 0;
    m_exercises->item(name.row, exerciseColumn)->setText(isMapped ? name.choice->currentText() : QString());
    m_exercises->item(name.row, howColumn)->setText(isMapped ? tr("your choice") : tr("kept unmapped"));
}

WeightUnit ImportPreviewWindow::unit() const
{
    // The box exists where the file gave no unit, so its answer comes first. Where the rows name
    // their units there is neither a box nor a header unit, and the user's general choice is
    // returned.
    if (m_unit)
        return WeightUnit(m_unit->currentData().toInt());
    return m_fileUnit.value_or(WeightUnits::chosen());
}

QHash<QString, QString> ImportPreviewWindow::mapping() const
{
    QHash<QString, QString> mapping = m_matched;
    // A name left unmapped is absent from the result, not mapped to an empty text. With "Squat"
    // matched, one name picked by hand and one kept unmapped, the hash has two entries.
    for (const auto& [name, exercise] : decided()) {
        if (exercise)
            mapping.insert(name, *exercise);
    }
    return mapping;
}

QList<std::pair<QString, std::optional<QString>>> ImportPreviewWindow::decided() const
{
    QList<std::pair<QString, std::optional<QString>>> names;
    // Covers boxes nobody touched as well: they stand at entry 0 and come back with no exercise,
    // just like a deliberate "(keep unmapped)". The boxes are set by makeMappingStep, which the
    // constructor calls whenever this list has entries.
    for (const Unmapped& name : m_unmapped) {
        const bool isMapped = name.choice->currentIndex() > 0;
        names.append({name.sourceName, isMapped ? std::optional<QString>(name.choice->currentText()) : std::nullopt});
    }
    return names;
}
