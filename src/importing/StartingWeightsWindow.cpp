/*
 * Shows the proposed starting weights as rows of a checkbox and a number box, and collects the
 * ones the user keeps. The constructor copies the proposals into m_rows, and makeRows() then
 * creates the controls and stores their pointers there. On OK, accept() checks each ticked row and
 * fills m_accepted with catalogue names and pounds. The window writes nothing to the store itself;
 * its caller reads accepted().
 */
#include "StartingWeightsWindow.h"

#include "NamedButton.h"
#include "Prompter.h"
#include "ShownNames.h"
#include "TypedNumberBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// These limits match the ones StartingWeights::accept() enforces; a wider range here would let
// through weights that it refuses with an error.
constexpr int lightestPounds = 1;
constexpr int heaviestPounds = 250;

// "135 lbs × 8 on 23/07/2025": the set the proposal comes from.
QString sourceText(const StartingWeights::Proposal& proposal, WeightUnit unit)
{
    // The set's weight may have a fraction after an import in kilograms; it is shown from whole
    // pounds, so 132.28 counts as 132.
    const int pounds = int(std::lround(proposal.setPounds));
    return StartingWeightsWindow::tr("from %1 %2 × %3 on %4")
        .arg(WeightUnits::shownNumber(pounds, unit), WeightUnits::unitName(unit), QString::number(proposal.setReps),
             QLocale().toString(proposal.sessionDay, QLocale::ShortFormat));
}

}

StartingWeightsWindow::StartingWeightsWindow(const QList<StartingWeights::Proposal>& proposals, WeightUnit unit, QWidget* parent)
    : QDialog(parent), m_unit(unit)
{
    setObjectName(QStringLiteral("StartingWeightsWindow"));
    setWindowTitle(tr("Starting Weights"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    resize(620, 360);
    // The control pointers stay null until makeRows() fills them in.
    for (const StartingWeights::Proposal& proposal : proposals)
        m_rows.append({proposal, nullptr, nullptr});

    auto* intro = new QLabel(tr("These exercises still start at 1. Each proposal is the best working set of its latest "
                                "imported session, brought to the exercise's reps. Keep the ones you want, change a "
                                "weight if you like, and press OK."),
                             this);
    intro->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = namedButton(QStringLiteral("btnOK"), tr("OK"), this);
    QPushButton* cancel = namedButton(QStringLiteral("btnCancel"), tr("Cancel"), this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // Enter presses OK.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &StartingWeightsWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(makeRows(), 1);
    layout->addWidget(buttons);
    // This has to come after makeRows(), which creates the checkbox; with no proposals there is no
    // row to focus.
    if (!m_rows.isEmpty())
        m_rows.constFirst().take->setFocus();
}

QWidget* StartingWeightsWindow::makeRows()
{
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    // The last column, with the source of the proposal, takes the spare width, so the boxes and
    // units stay close to the names.
    grid->setColumnStretch(3, 1);
    const QString unitName = WeightUnits::unitName(m_unit);
    for (int index = 0; index < m_rows.size(); ++index) {
        // A reference, not a copy: the pointers set below must land in m_rows, where accept()
        // reads them.
        Row& row = m_rows[index];
        const QString exercise = ShownNames::exercise(row.proposal.exercise);
        row.take = new QCheckBox(exercise, rows);
        // The index makes each object name unique, as in chkTake0 and numWeight0 for the first
        // row.
        row.take->setObjectName(QStringLiteral("chkTake%1").arg(index));
        row.take->setAccessibleName(tr("Start %1 at the weight proposed").arg(exercise));
        row.take->setChecked(true);
        row.weight = new TypedNumberBox(rows);
        row.weight->setObjectName(QStringLiteral("numWeight%1").arg(index));
        row.weight->setAccessibleName(tr("Starting weight of %1 in %2").arg(exercise, unitName));
        if (m_unit == WeightUnit::kilograms) {
            row.weight->setDecimals(1);
            row.weight->setSingleStep(2.5);
            // The limits are converted so that the box holds the same 1 to 250 lb range in the
            // unit shown.
            row.weight->setRange(WeightUnits::kilogramsOf(lightestPounds), WeightUnits::kilogramsOf(heaviestPounds));
        } else {
            row.weight->setSingleStep(5);
            row.weight->setRange(lightestPounds, heaviestPounds);
        }
        // The range and decimals are set before the value, because a spin box fits a value to
        // those in force at that moment.
        row.weight->setValue(WeightUnits::shownValue(row.proposal.proposedPounds, m_unit));
        const QString source = sourceText(row.proposal, m_unit);
        row.weight->setAccessibleDescription(source);
        // Room for the widest usual number, plus 40 pixels for the frame and arrows.
        row.weight->setMinimumWidth(row.weight->fontMetrics().horizontalAdvance(QStringLiteral("888.8")) + 40);
        // Unticking a row greys out its weight but keeps the number, so ticking it again brings it
        // back. The box starts enabled, which agrees with the tick set above.
        connect(row.take, &QCheckBox::toggled, row.weight, &QWidget::setEnabled);
        grid->addWidget(row.take, index, 0);
        grid->addWidget(row.weight, index, 1);
        grid->addWidget(new QLabel(unitName, rows), index, 2);
        grid->addWidget(new QLabel(source, rows), index, 3);
    }
    // An empty row below the last takes the spare height, which keeps a few rows together at the
    // top.
    grid->setRowStretch(int(m_rows.size()), 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrStartingWeights"));
    scroll->setWidgetResizable(true);
    // Tab then goes through the checkboxes and number boxes without stopping at the scroll area.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(rows);
    return scroll;
}

// Checks every ticked row before anything is kept. The first weight out of range shows an error,
// puts the keyboard in its box and leaves the window open with m_accepted unchanged. Rows not
// ticked are not checked at all.
void StartingWeightsWindow::accept()
{
    QList<std::pair<QString, int>> taken;
    for (const Row& row : m_rows) {
        if (!row.take->isChecked())
            continue;
        const std::optional<double> typed = row.weight->typedNumber();
        // A box without a usable number counts as 0, which fails the range check below and so gets
        // the same message. The proposed pounds go along with the typed number for the conversion
        // back from the unit shown.
        const int pounds = typed ? WeightUnits::storedPounds(*typed, m_unit, row.proposal.proposedPounds) : 0;
        if (pounds < lightestPounds || pounds > heaviestPounds) {
            Prompter::current().showError(tr("The starting weight of %1 must lie between %2 and %3 %4.")
                                              .arg(ShownNames::exercise(row.proposal.exercise),
                                                   WeightUnits::shownNumber(lightestPounds, m_unit),
                                                   WeightUnits::shownNumber(heaviestPounds, m_unit), WeightUnits::unitName(m_unit)));
            row.weight->setFocus();
            return;
        }
        // The catalogue's own name is kept here, not the shown one, since
        // StartingWeights::accept() looks the rows up by it.
        taken.append({row.proposal.exercise, pounds});
    }
    // Filled before QDialog::accept(), so whoever reacts to the dialog's accepted signal already
    // finds the list.
    m_accepted = taken;
    QDialog::accept();
}
