/*
 * Shows the stored daily goals in four boxes and writes them back on OK. The constructor fills the
 * boxes from DailyGoals::load(), and okClick() turns their texts into a new DailyGoals, reading
 * the macros as grams or as shares by the radio button chosen. Listeners hear goalsChanged only
 * after the save has succeeded.
 */
#include "GoalsWindow.h"

#include "DailyGoals.h"
#include "HandlerGuard.h"
#include "OkCancelRow.h"
#include "NumberFormat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Only creates the box; the caller adds the form row, unlike FoodWindow::addBox().
QLineEdit* goalBox(const QString& objectName, const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(name);
    return box;
}

// A missing goal becomes an empty text, distinct from a goal of 0.
QString goalText(std::optional<double> goal)
{
    return goal ? NumberFormat::generalDecimal(*goal) : QString();
}

}

GoalsWindow::GoalsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoals"));
    setWindowTitle(tr("Daily Goals"));
    setAccessibleName(windowTitle());
    auto* form = new QFormLayout(this);
    m_calories = goalBox(QStringLiteral("edtCalorieGoal"), tr("Calorie goal (kcal)"), this);
    form->addRow(m_calories->accessibleName(), m_calories);

    m_inGrams = new QRadioButton(tr("Macros in grams"), this);
    m_inGrams->setObjectName(QStringLiteral("rbGrams"));
    m_inGrams->setAccessibleName(m_inGrams->text());
    // The macro boxes are filled from goals.grams below, so the window has to start in grams.
    // Radio buttons with the same parent exclude each other, so okClick() needs to ask only one of
    // them.
    m_inGrams->setChecked(true);
    m_asShares = new QRadioButton(tr("Macros as % of the calorie goal"), this);
    m_asShares->setObjectName(QStringLiteral("rbShares"));
    m_asShares->setAccessibleName(m_asShares->text());
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_inGrams);
    kinds->addWidget(m_asShares);
    form->addRow(kinds);

    // Protein, fat, carbohydrate: names, objectNames, goals.grams and m_macros are all walked with
    // the same index.
    const std::array<QString, 3> names{tr("Protein goal"), tr("Fat goal"), tr("Carbohydrate goal")};
    const std::array<QString, 3> objectNames{QStringLiteral("edtProteinGoal"), QStringLiteral("edtFatGoal"),
                                             QStringLiteral("edtCarbohydrateGoal")};
    const DailyGoals goals = DailyGoals::load();
    m_calories->setText(goalText(goals.calories));
    for (std::size_t i = 0; i < m_macros.size(); ++i) {
        m_macros[i] = goalBox(objectNames[i], names[i], this);
        m_macros[i]->setText(goalText(goals.grams[i]));
        form->addRow(names[i], m_macros[i]);
    }

    addOkCancelRow(*this, *form, &GoalsWindow::okClick);
}

void GoalsWindow::okClick()
{
    guarded([&] {
        const std::array<QString, 3> macros{m_macros[0]->text(), m_macros[1]->text(), m_macros[2]->text()};
        // The unit matters only here; switching the buttons leaves the typed texts as they are.
        const DailyGoals goals = m_asShares->isChecked() ? DailyGoals::fromShares(m_calories->text(), macros)
                                                         : DailyGoals::fromGrams(m_calories->text(), macros);
        goals.save();
        accept();
        Q_EMIT goalsChanged();
    });
}
