/*
 * Builds a page that takes weight and height in the chosen unit and works out the body-mass index.
 * Both buttons go through readMeasure, which turns the inputs on show into pounds and inches or
 * shows a refusal, and then through calculate, which writes the result and marks the chart. Saving
 * adds the day, a store transaction, a message and the weightSaved signal. The controls are null
 * until buildControls runs, and the chart handed to the constructor waits in m_chartRead until
 * then.
 */
#include "BmiPage.h"

#include "Bmi.h"
#include "BmiChartGrid.h"
#include "BodyWeight.h"
#include "Clock.h"
#include "HandlerGuard.h"
#include "ProgramFolder.h"
#include "SpokenValue.h"
#include "WeightUnits.h"
#include "data1.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int largestWeight = 99999;
// The lists' heights, 1 ft 0 in to 7 ft 11 in, in whole centimetres.
constexpr int shortestCentimetres = 31;
// 12 in is 30.48 cm, rounded up to 31, and 95 in is 241.3 cm, cut to 241, so neither end leaves
// the lists' range.
constexpr int tallestCentimetres = 241;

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
    return selected.first()->text().toInt();
}

// An emptied box means none, 0, where Qt's spin box would bring back its
// last value as soon as it loses the focus.
template <typename Box>
class EmptiableBox final : public Box {
public:
    using Box::Box;
    using Value = decltype(std::declval<Box>().value());

protected:
    // Acceptable lets the empty text go on to valueFromText instead of being replaced by the old
    // number.
    QValidator::State validate(QString& input, int& position) const override
    {
        return input.trimmed().isEmpty() ? QValidator::Acceptable : Box::validate(input, position);
    }
    // Zero is inside the range of the boxes made here, and readMeasure refuses it: a weight must
    // be above 0 and a height at least 31 cm.
    Value valueFromText(const QString& text) const override
    {
        return text.trimmed().isEmpty() ? 0 : Box::valueFromText(text);
    }
};

template <typename Box>
Box* numberBox(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* box = new Box(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setFixedWidth(70);
    return box;
}

}

BmiPage::BmiPage(Bmi::Chart chart, QWidget* parent) : BuiltAtFirstShowing(parent), m_chartRead(std::move(chart))
{
    setObjectName(QStringLiteral("TabSheet7"));
}

Bmi::Chart BmiPage::readProgramChart()
{
    Bmi::Chart chart;
    // If reading throws, the assignment does not happen and chart stays empty.
    guarded([&] { chart = Bmi::readChart(ProgramFolder::file(QStringLiteral("t1.csv"))); });
    return chart;
}

// The order matters: setTabOrder needs the pointers that createInputs and createResult set, and
// showInChosenUnit needs both unit groups.
void BmiPage::buildControls()
{
    m_chart = new BmiChartGrid(this);
    auto* top = new QHBoxLayout;
    top->addWidget(createInputs());
    top->addWidget(createResult(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_chart, 1);
    // Hidden boxes are passed over, so one order serves both units.
    setTabOrder(m_feet, m_inches);
    setTabOrder(m_inches, m_weight);
    setTabOrder(m_weight, m_centimetres);
    setTabOrder(m_centimetres, m_kilograms);
    setTabOrder(m_kilograms, m_calculate);
    setTabOrder(m_calculate, m_saveWeight);
    // The grid holds the chart from here on, and calculate reads it back from there; the exchange
    // leaves m_chartRead empty.
    m_chart->load(std::exchange(m_chartRead, {}));
    showInChosenUnit();
}

void BmiPage::showInChosenUnit()
{
    // The unit may be switched before the page is built. Nothing is lost by returning, since
    // buildControls ends with this same call.
    if (!m_imperial)
        return;
    const bool isMetric = WeightUnits::chosen() == WeightUnit::kilograms;
    m_imperial->setVisible(!isMetric);
    m_metric->setVisible(isMetric);
}

void BmiPage::showEvent(QShowEvent* event)
{
    showInChosenUnit();
    BuiltAtFirstShowing::showEvent(event);
}

// The lists start without a selection, so a height must be picked before the first calculation,
// while the weight starts at 150. Switching units converts nothing: the metric boxes keep numbers
// of their own.
QWidget* BmiPage::createInputs()
{
    auto* group = new QGroupBox(tr("Personal Info"), this);
    m_feet = numberList(QStringLiteral("ft"), tr("feet"), 1, 7, group);
    m_inches = numberList(QStringLiteral("inch"), tr("inches"), 0, 11, group);
    m_weight = numberBox<EmptiableBox<QSpinBox>>(QStringLiteral("weight"), tr("pounds"), group);
    m_weight->setRange(0, largestWeight);
    m_weight->setValue(150);

    // The lists and the weight box were made as children of the group; the layouts here move them
    // into m_imperial, so that hiding it hides them too.
    m_imperial = new QWidget(group);
    auto* grid = new QGridLayout(m_imperial);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption(tr("Height"), m_imperial), 0, 0, Qt::AlignTop);
    grid->addWidget(m_feet, 0, 1);
    grid->addWidget(caption(tr("feet"), m_imperial), 0, 2, Qt::AlignTop);
    grid->addWidget(m_inches, 0, 3);
    grid->addWidget(caption(tr("inches"), m_imperial), 0, 4, Qt::AlignTop);
    grid->addWidget(caption(tr("Weight"), m_imperial), 1, 0);
    // The unit follows the box, as "feet" and "inches" follow their lists.
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weight);
    weightRow->addWidget(caption(tr("pounds"), m_imperial));
    weightRow->addStretch(1);
    grid->addLayout(weightRow, 1, 1, 1, 4);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_imperial);
    layout->addWidget(createMetricInputs(group));
    return group;
}

// The same ranges as the lists and the pounds box, in centimetres and kilograms.
QWidget* BmiPage::createMetricInputs(QWidget* parent)
{
    m_metric = new QWidget(parent);
    m_centimetres = numberBox<EmptiableBox<QSpinBox>>(QStringLiteral("cm"), tr("centimetres"), m_metric);
    m_centimetres->setRange(0, tallestCentimetres);
    m_centimetres->setValue(178);
    m_kilograms = numberBox<EmptiableBox<QDoubleSpinBox>>(QStringLiteral("kg"), tr("kilograms"), m_metric);
    m_kilograms->setDecimals(1);
    // The largest weight, about 45358.78 kg, is cut to 45358.7: the box shows one decimal, and
    // rounding up would pass the pounds limit.
    m_kilograms->setRange(0, std::floor(largestWeight * WeightUnits::kilogramsPerPound * 10) / 10);
    m_kilograms->setValue(68);
    auto* grid = new QGridLayout(m_metric);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption(tr("Height"), m_metric), 0, 0);
    grid->addWidget(m_centimetres, 0, 1);
    grid->addWidget(caption(tr("centimetres"), m_metric), 0, 2);
    grid->addWidget(caption(tr("Weight"), m_metric), 1, 0);
    grid->addWidget(m_kilograms, 1, 1);
    grid->addWidget(caption(tr("kilograms"), m_metric), 1, 2);
    grid->setColumnStretch(3, 1);
    m_metric->hide();
    return m_metric;
}

QWidget* BmiPage::createResult()
{
    auto* area = new QWidget(this);
    m_calculate = new QPushButton(tr("Calculate BMI"), area);
    m_calculate->setObjectName(QStringLiteral("btnBMI"));
    m_calculate->setAccessibleName(tr("Calculate BMI"));
    connect(m_calculate, &QPushButton::clicked, this, &BmiPage::btnBMIClick);
    m_saveWeight = new QPushButton(tr("Save as Today's Weight"), area);
    m_saveWeight->setObjectName(QStringLiteral("btnSaveWeight"));
    m_saveWeight->setAccessibleName(tr("Save as Today's Weight"));
    connect(m_saveWeight, &QPushButton::clicked, this, &BmiPage::saveTodaysWeight);

    m_result = new QLabel(area);
    m_result->setObjectName(QStringLiteral("lblRes"));
    QFont large = m_result->font();
    large.setPointSize(14);
    large.setBold(true);
    m_result->setFont(large);
    auto* explanation = caption(tr("According to the Panel on Energy, Obesity, and Body Weight Standards as "
                                   "published in American Journal of Clinical Nutrition, your category is:"),
                                area);

    explanation->setWordWrap(true);
    m_category = new QLabel(area);
    m_category->setObjectName(QStringLiteral("lblOp"));
    m_category->setAlignment(Qt::AlignCenter);
    QFont bold = m_category->font();
    bold.setBold(true);
    m_category->setFont(bold);
    // showResult writes to both labels, so both must exist by now.
    showResult(QStringLiteral("0"), QString());

    auto* result = new QHBoxLayout;
    result->addWidget(m_calculate);
    result->addSpacing(16);
    result->addWidget(caption(tr("Result:"), area));
    result->addWidget(m_result, 1);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 0, 0);
    layout->addLayout(result);
    layout->addWidget(explanation);
    layout->addWidget(m_category);
    layout->addStretch(1);
    layout->addWidget(m_saveWeight, 0, Qt::AlignLeft);
    return area;
}

void BmiPage::btnBMIClick()
{
    guarded([&] {
        if (const std::optional<BodyWeight::Entry> measure = readMeasure())
            calculate(*measure);
    });
}

// Calculates first, so the BMI appears even when the store then refuses the weight. 40 lb, for
// example, gets its BMI, then BodyWeight::save throws, and commit, the message and weightSaved are
// skipped.
void BmiPage::saveTodaysWeight()
{
    guarded([&] {
        std::optional<BodyWeight::Entry> measure = readMeasure();
        if (!measure)
            return;
        calculate(*measure);
        measure->day = Clock::current().today();
        {
            // The block destroys the transaction object before the message is shown, so it does
            // not live on while the user reads.
            StoreTransaction transaction(Tdm1::current());
            BodyWeight::save(Tdm1::current(), *measure);
            transaction.commit();
        }
        const WeightUnit unit = WeightUnits::chosen();
        Prompter::current().showTyped(tr("Today's weight, %1 %2, was saved.")
                                          .arg(BodyWeight::shownWeight(measure->pounds, unit), WeightUnits::unitName(unit)),
                                      Prompter::Icon::Information);
        // Sent after the commit, so that a listener reading the store finds the new weight.
        Q_EMIT weightSaved();
    });
}

// The weight and height as the page's rule takes them, in pounds and inches
// (kilograms and centimetres converted exactly), or nothing once the refusal
// is shown.
std::optional<BodyWeight::Entry> BmiPage::readMeasure() const
{
    // isVisibleTo asks whether the metric group would show if the page did, so the answer holds
    // even while the page itself is hidden. It follows the inputs on show, not the setting.
    const bool isMetric = m_metric->isVisibleTo(this);
    const double pounds = isMetric ? m_kilograms->value() / WeightUnits::kilogramsPerPound : m_weight->value();
    if (pounds <= 0) {
        Prompter::current().showTyped(tr("Please enter a valid weight!"), Prompter::Icon::Error);
        return std::nullopt;
    }
    // Stays empty when the height is missing: centimetres below 31, or a list without a selection.
    // 5 ft 10 in gives 5 * 12 + 10 = 70, and 178 cm gives about 70.08. Zero inches has to be
    // selected as well; feet alone are refused.
    std::optional<double> inches;
    if (isMetric) {
        if (m_centimetres->value() >= shortestCentimetres)
            inches = m_centimetres->value() / Bmi::centimetresPerInch;
    } else if (const std::optional<int> feet = selectedNumber(*m_feet)) {
        if (const std::optional<int> rest = selectedNumber(*m_inches))
            inches = *feet * 12 + *rest;
    }
    if (!inches) {
        Prompter::current().showTyped(tr("Please select a valid height!"), Prompter::Icon::Error);
        return std::nullopt;
    }
    return BodyWeight::Entry{{}, pounds, *inches};
}

void BmiPage::calculate(const BodyWeight::Entry& measure)
{
    // Blanks the old number first, so that it does not stay beside new inputs if a step below
    // throws. The category is passed back unchanged.
    showResult(QString(), m_category->text());
    const qint64 bmi = BodyWeight::bmiOf(measure);
    // The chart's rows are whole inches.
    if (const auto cell = Bmi::markedCell(m_chart->chart(), int(std::lround(measure.inches)), bmi))
        m_chart->mark(*cell);
    showResult(QString::number(bmi), Bmi::category(bmi));
}

void BmiPage::showResult(const QString& bmi, const QString& category)
{
    showSpokenValue(*m_result, tr("Result"), bmi);
    showSpokenValue(*m_category, tr("Category"), category);
}
