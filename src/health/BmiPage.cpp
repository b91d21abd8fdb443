/*
 * Builds the BMI tab and answers its button. The chart given to the constructor waits in
 * m_chartRead until buildControls loads it into the grid. A click checks the weight, then the
 * height, computes the BMI, marks its cell if the chart has one, and shows the number with its
 * category. Reading the chart and handling a click both run inside guarded, so that an exception
 * there is dealt with in one way.
 */
#include "BmiPage.h"

#include "Bmi.h"
#include "BmiChartGrid.h"
#include "HandlerGuard.h"
#include "ProgramFolder.h"
#include "SpokenValue.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// At the smallest height, 12 inches, this weight gives 99999 * 703 / 144 = 488189, which still has
// a category but no column in the chart.
constexpr int largestWeight = 99999;

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QListWidget* numberList(const QString& objectName, const QString& accessibleName, int first, int last, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    for (int number = first; number <= last; ++number)
        list->addItem(QString::number(number));
    list->setFixedSize(44, 100);
    return list;
}

// Focus makes an item current without selecting it: only a selection counts.
std::optional<int> selectedNumber(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // A QListWidget lets one item be selected at a time by default, so the first is the whole
    // selection. Its text was made from a number by numberList.
    return selected.first()->text().toInt();
}

// An emptied box means no weight, 0, where Qt's spin box would bring back its
// last value as soon as it loses the focus.
class WeightBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& position) const override
    {
        // Both overrides are needed: this one lets an empty box stand, and valueFromText turns it
        // into the 0 that btnBMIClick refuses.
        return input.trimmed().isEmpty() ? QValidator::Acceptable : QSpinBox::validate(input, position);
    }
    int valueFromText(const QString& text) const override
    {
        return text.trimmed().isEmpty() ? 0 : QSpinBox::valueFromText(text);
    }
};

}

BmiPage::BmiPage(Bmi::Chart chart, QWidget* parent) : BuiltAtFirstShowing(parent), m_chartRead(std::move(chart))
{
    setObjectName(QStringLiteral("TabSheet7"));
}

Bmi::Chart BmiPage::readProgramChart()
{
    Bmi::Chart chart;
    // When readChart throws, the assignment does not happen and the chart keeps its initial state
    // without rows.
    guarded([&] { chart = Bmi::readChart(ProgramFolder::file(QStringLiteral("t1.csv"))); });
    return chart;
}

void BmiPage::buildControls()
{
    m_chart = new BmiChartGrid(this);
    auto* top = new QHBoxLayout;
    // createInputs and createResult set the member pointers that the tab order below uses, so both
    // must run before it.
    top->addWidget(createInputs());
    top->addWidget(createResult(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_chart, 1);
    setTabOrder(m_feet, m_inches);
    setTabOrder(m_inches, m_weight);
    setTabOrder(m_weight, m_calculate);
    // The exchange leaves m_chartRead empty; from here on the chart is read from the grid.
    m_chart->load(std::exchange(m_chartRead, {}));
}

QWidget* BmiPage::createInputs()
{
    auto* group = new QGroupBox(QStringLiteral("Personal Info"), this);
    m_feet = numberList(QStringLiteral("ft"), QStringLiteral("feet"), 1, 7, group);
    m_inches = numberList(QStringLiteral("inch"), QStringLiteral("inches"), 0, 11, group);
    m_weight = new WeightBox(group);
    m_weight->setObjectName(QStringLiteral("weight"));
    m_weight->setAccessibleName(QStringLiteral("pounds"));
    // 0 has to lie within the range, because it is the value of an emptied box.
    m_weight->setRange(0, largestWeight);
    m_weight->setValue(150);
    m_weight->setFixedWidth(70);

    auto* grid = new QGridLayout(group);
    grid->addWidget(caption(QStringLiteral("Height"), group), 0, 0, Qt::AlignTop);
    grid->addWidget(m_feet, 0, 1);
    grid->addWidget(caption(QStringLiteral("feet"), group), 0, 2, Qt::AlignTop);
    grid->addWidget(m_inches, 0, 3);
    grid->addWidget(caption(QStringLiteral("inches"), group), 0, 4, Qt::AlignTop);
    grid->addWidget(caption(QStringLiteral("Weight"), group), 1, 0);
    // The unit follows the box, as "feet" and "inches" follow their lists.
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weight);
    weightRow->addWidget(caption(QStringLiteral("pounds"), group));
    weightRow->addStretch(1);
    // The row spans columns 1 to 4, so the weight box, wider than the lists, does not push the
    // feet and inches apart.
    grid->addLayout(weightRow, 1, 1, 1, 4);
    return group;
}

QWidget* BmiPage::createResult()
{
    auto* area = new QWidget(this);
    m_calculate = new QPushButton(QStringLiteral("Calculate BMI"), area);
    m_calculate->setObjectName(QStringLiteral("btnBMI"));
    m_calculate->setAccessibleName(QStringLiteral("Calculate BMI"));
    connect(m_calculate, &QPushButton::clicked, this, &BmiPage::btnBMIClick);

    m_result = new QLabel(area);
    m_result->setObjectName(QStringLiteral("lblRes"));
    QFont large = m_result->font();
    large.setPointSize(14);
    large.setBold(true);
    m_result->setFont(large);
    auto* explanation = caption(QStringLiteral("According to the Panel on Energy, Obesity, and Body Weight Standards as "
                                               "published in American Journal of Clinical Nutrition, your category is:"),
                                area);
    explanation->setWordWrap(true);
    m_category = new QLabel(area);
    m_category->setObjectName(QStringLiteral("lblOp"));
    m_category->setAlignment(Qt::AlignCenter);
    QFont bold = m_category->font();
    bold.setBold(true);
    m_category->setFont(bold);
    // showResult writes to both labels, so it can only run once both exist. The page starts with 0
    // and no category.
    showResult(QStringLiteral("0"), QString());

    auto* result = new QHBoxLayout;
    result->addWidget(m_calculate);
    result->addSpacing(16);
    result->addWidget(caption(QStringLiteral("Result:"), area));
    result->addWidget(m_result, 1);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 0, 0);
    layout->addLayout(result);
    layout->addWidget(explanation);
    layout->addWidget(m_category);
    layout->addStretch(1);
    return area;
}

void BmiPage::btnBMIClick()
{
    guarded([&] {
        const qint64 pounds = m_weight->value();
        // The weight is checked first, so with both inputs missing only the weight is reported.
        if (pounds == 0) {
            Prompter::current().showTyped(QStringLiteral("Please enter a valid weight!"), Prompter::Icon::Error);
            return;
        }
        const std::optional<int> feet = selectedNumber(*m_feet);
        const std::optional<int> inches = selectedNumber(*m_inches);
        // The lists start without a selection, so a click before both are chosen ends here.
        if (!feet || !inches) {
            Prompter::current().showTyped(QStringLiteral("Please select a valid height!"), Prompter::Icon::Error);
            return;
        }
        // Empties the number but keeps the category. If markedCell throws on a height that is not
        // a whole number, the last lines are skipped and the page stays like this.
        showResult(QString(), m_category->text());
        // The feet list starts at 1, so the height is at least 12 inches and the division in
        // Bmi::bmi is never by zero.
        const qint64 bmi = Bmi::bmi(pounds, *feet, *inches);
        // A height or BMI outside the chart has no cell, and the result is shown all the same. 150
        // lb at 5 ft 10 in looks for height 70 and BMI 21, which is column 3.
        if (const auto cell = Bmi::markedCell(m_chart->chart(), *feet * 12 + *inches, bmi))
            m_chart->mark(*cell);
        showResult(QString::number(bmi), Bmi::category(bmi));
    });
}

void BmiPage::showResult(const QString& bmi, const QString& category)
{
    showSpokenValue(*m_result, QStringLiteral("Result"), bmi);
    showSpokenValue(*m_category, QStringLiteral("Category"), category);
}
