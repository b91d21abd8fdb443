/*
 * Builds the calorie counter page and runs its day: a search fills the grid, the chosen row
 * becomes the current food, and adding it with a portion puts an entry into the meals held in
 * memory. The widgets never hold the truth about a day; after each change the lists, the total and
 * the goal bars are redrawn from those meals. Saving writes them to the diary under the selected
 * day, and loading a day replaces them. The controls are built late, so whatever can be called
 * from outside first makes sure that they exist. A meal, a nutrient and a goal are plain indexes
 * here, and the arrays they index must keep the same order.
 */
#include "CalorieCounterPage.h"

#include "Announcer.h"
#include "BusyCursor.h"
#include "Clock.h"
#include "FoodGrid.h"
#include "FoodWindow.h"
#include "UserFoods.h"
#include "HandlerGuard.h"
#include "JpegResource.h"
#include "NamedButton.h"
#include "NumberFormat.h"
#include "ProgramOptions.h"
#include "SpokenValue.h"
#include "data1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Only these two columns have a fixed width; the search column is added with a stretch and takes
// all the rest.
constexpr int middleColumnWidth = 250;
constexpr int mealColumnWidth = 220;
// A function and not a constant, so that the text is translated at each use and not once while the
// program starts.
QString totalCaption()
{
    return CalorieCounterPage::tr("TOTAL CALORIES");
}

// These items carry no item data, which is how portionGrams() tells them from household measures.
const QStringList gramChoices{"50", "100", "150", "200", "300", "400", "500"};

// The captions must follow the order of Macros::columns, because createNutritionSummary() pairs
// both by the same index. QT_TRANSLATE_NOOP only marks the texts for translation; the lookup
// happens in translate() at each call. An index out of range throws from at().
QString macroCaption(int nutrient)
{
    const std::array<const char*, Macros::count> captions{QT_TRANSLATE_NOOP("CalorieCounterPage", "Protein (g)"),
                                                          QT_TRANSLATE_NOOP("CalorieCounterPage", "Fat (g)"),
                                                          QT_TRANSLATE_NOOP("CalorieCounterPage", "Carbohydrate (g)"),
                                                          QT_TRANSLATE_NOOP("CalorieCounterPage", "Fibre (g)")};
    return QCoreApplication::translate("CalorieCounterPage", captions.at(nutrient));
}

// Goal 0 is the calories, then come protein, fat and carbohydrate, in the order of the targets and
// totals in showSummary(). Fibre has no goal.
QString goalCaption(int goal)
{
    const std::array<const char*, 4> captions{QT_TRANSLATE_NOOP("CalorieCounterPage", "Calorie goal"),
                                              QT_TRANSLATE_NOOP("CalorieCounterPage", "Protein goal"),
                                              QT_TRANSLATE_NOOP("CalorieCounterPage", "Fat goal"),
                                              QT_TRANSLATE_NOOP("CalorieCounterPage", "Carbohydrate goal")};
    return QCoreApplication::translate("CalorieCounterPage", captions.at(goal));
}

// "Calorie goal: 1500 of 2000 kcal", "Protein goal: 45+ of 120 g": the total
// against its goal, the calories as exact as the total above them.
void showAgainstGoal(QLabel& label, QProgressBar& bar, int goal, const NutrientSum& total, double target)
{
    // Only goal 0 is measured in kcal; the three macros are in grams.
    const QString unit = goal == 0 ? QCoreApplication::translate("CalorieCounterPage", "kcal")
                                   : QCoreApplication::translate("CalorieCounterPage", "g");
    const QString value =
        QCoreApplication::translate("CalorieCounterPage", "%1 of %2 %3")
            .arg(goal == 0 ? NumberFormat::generalDecimal(total.grams) : sumText(total), NumberFormat::generalDecimal(target), unit);
    // The caption is shown too: the goals stand one under the other without captions of their own.
    const QString shown = goalCaption(goal) + QStringLiteral(": ") + value;
    label.setText(shown);
    label.setAccessibleName(shown);
    // Percent of the goal, cut to a whole number: 45 of 120 g is 37.5 and shows as 37. A total of
    // 2500 against 2000 would be 125, and QProgressBar ignores a value above its maximum of 100,
    // so the bar would keep its former length without the cap. The target must be above 0, since
    // it is the divisor.
    bar.setValue(int(std::min(100.0, total.grams * 100.0 / target)));
    bar.setAccessibleName(shown);
}

// Indexed by meal like Meals::all. The three letters in front are cut off to name the other
// widgets of the same meal, so each name needs a prefix of that length.
const std::array<QString, 4> listNames{QStringLiteral("lbxBreak"), QStringLiteral("lbxLunch"), QStringLiteral("lbxDinner"),
                                       QStringLiteral("lbxSnacks")};

// A picture button without caption; its name says what it does.
QToolButton* pictureButton(const QString& objectName, const QString& picture, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(24, 24));
    guarded([&] { button->setIcon(QIcon(pictureAsPixmap(LoadJpegResource(picture)))); });
    return button;
}

// True only when focus comes by Tab or Shift+Tab. Focus that returns for another reason, such as
// the window becoming active again, must not count, or the search text would be lost on every
// switch between windows. The type is checked first because the cast is valid for focus events
// only.
bool isTabbedInto(const QEvent& event)
{
    if (event.type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// The buddy ties the label to its control, so that assistive tools can connect the two. The parent
// owns the label.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}

// Only the object name is set here. The widget pointers stay null until buildControls() has run.
CalorieCounterPage::CalorieCounterPage(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

// Creates the widgets without reading the diary; TabSheet8Show() loads the day once they all
// exist. The create functions also fill the member pointers that the handlers use.
void CalorieCounterPage::buildControls()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(createSearchColumn(), 1);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(8);
    middle->addWidget(createNutrientPanel());
    middle->addStretch(1);
    middle->addWidget(createPortionAndTotal());
    middle->addWidget(createNutritionSummary());
    auto* middleColumn = new QWidget(this);
    middleColumn->setFixedWidth(middleColumnWidth);
    middleColumn->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(middleColumn);
    layout->addWidget(createMealColumn());
}

QWidget* CalorieCounterPage::createSearchColumn()
{
    auto* column = new QWidget(this);
    // The prompt is real text in the box and not a placeholder, which is why the event filter has
    // to clear it.
    m_searchBox = new QLineEdit(searchPrompt(), column);

    m_searchBox->setObjectName(QStringLiteral("edtFood"));
    m_searchBox->setAccessibleName(tr("Food search"));
    m_searchBox->installEventFilter(this);
    QPushButton* find = namedButton(QStringLiteral("btnFind"), tr("FIND"), column);
    find->setFixedWidth(60);
    QPushButton* recent = namedButton(QStringLiteral("btnRecent"), tr("Recent"), column);
    recent->setToolTip(tr("The foods eaten in the last 14 days, the most frequent first"));
    connect(recent, &QPushButton::clicked, this, &CalorieCounterPage::btnRecentClick);
    // The grid is built on m_search, so each change of the search result must be followed by
    // showResult().
    m_grid = new FoodGrid(m_search, column);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &CalorieCounterPage::btnFindClick);
    connect(find, &QPushButton::clicked, this, &CalorieCounterPage::btnFindClick);
    connect(m_grid, &FoodGrid::currentRowChanged, this, &CalorieCounterPage::grdFoodRowChanged);

    // The box has the column's width to itself, so that its prompt shows whole.
    auto* searchButtons = new QHBoxLayout;
    searchButtons->setSpacing(4);
    searchButtons->addWidget(find);
    searchButtons->addWidget(recent);
    searchButtons->addStretch(1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_searchBox);
    layout->addLayout(searchButtons);
    layout->addWidget(m_grid, 1);

    // Only a food of the user's own can be changed or hidden.
    m_editFood = namedButton(QStringLiteral("btnEditFood"), tr("Edit Food..."), column);
    m_deleteFood = namedButton(QStringLiteral("btnDeleteFood"), tr("Delete Food"), column);
    connect(m_editFood, &QPushButton::clicked, this, &CalorieCounterPage::editFoodClick);
    connect(m_deleteFood, &QPushButton::clicked, this, &CalorieCounterPage::deleteFoodClick);
    auto* ownRow = new QHBoxLayout;
    ownRow->addWidget(m_editFood);
    ownRow->addWidget(m_deleteFood);
    ownRow->addStretch(1);
    layout->addLayout(ownRow);
    // Hidden until grdFoodRowChanged() meets a food of the user's own.
    m_editFood->hide();
    m_deleteFood->hide();
    return column;
}

// Read-only: the shipped food table is never changed from here. Each value
// is a Tab stop, so that the keyboard reaches it and a screen reader reads it.
QWidget* CalorieCounterPage::createNutrientPanel()
{
    auto* panel = new QGroupBox(tr("Info / 100g"), this);
    panel->setObjectName(QStringLiteral("grpInfo"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i) {
        const NutrientPanel::Value& value = NutrientPanel::values[i];
        auto* box = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("dbe") + value.column);
        box->setAccessibleName(value.caption());
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        // The index is shared with the panelTexts of a food and with NutrientPanel::energy, which
        // addClick() uses to find the calories. The array has ten places, so NutrientPanel::values
        // must not grow beyond that without it.
        m_panelBoxes[i] = box;
        // Two values stand side by side, each with its caption in one row and its box in the next.
        // Value 5 gets row 5 / 2 * 2 = 4 and column 1, so its box is in row 5.
        const int row = static_cast<int>(i / 2) * 2;
        const int column = static_cast<int>(i % 2);
        grid->addWidget(caption(value.caption(), box, panel), row, column);
        grid->addWidget(box, row + 1, column);
    }
    return panel;
}

QWidget* CalorieCounterPage::createPortionAndTotal()
{
    auto* area = new QWidget(this);
    m_portion = new QComboBox(area);
    m_portion->setObjectName(QStringLiteral("cbxPortion"));
    m_portion->setAccessibleName(tr("Portion (g)"));
    m_portion->setEditable(true);
    // Screen readers land in the editor itself, which Qt leaves unnamed.
    m_portion->lineEdit()->setAccessibleName(m_portion->accessibleName());
    // Otherwise Enter would add each typed number to the list as a new choice.
    m_portion->setInsertPolicy(QComboBox::NoInsert);
    m_portion->addItems(gramChoices);
    m_portion->setCurrentText(QStringLiteral("100"));
    m_total = new QLabel(area);
    m_total->setObjectName(QStringLiteral("lblCal"));
    showSpokenValue(*m_total, totalCaption(), QStringLiteral("0"));
    m_total->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: #1d3a6e;"));
    QPushButton* save = namedButton(QStringLiteral("btnSave"), tr("SAVE"), area);
    save->setFixedWidth(100);
    connect(save, &QPushButton::clicked, this, &CalorieCounterPage::btnSaveClick);

    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(9, 0, 9, 0);
    layout->setVerticalSpacing(2);
    layout->addWidget(caption(tr("Portion (g)"), m_portion, area), 0, 0);
    layout->addWidget(m_portion, 1, 0);
    layout->addWidget(new QLabel(totalCaption(), area), 0, 1);
    layout->addWidget(m_total, 1, 1);
    layout->addWidget(save, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->setRowMinimumHeight(2, 40);
    return area;
}

QWidget* CalorieCounterPage::createMealColumn()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(mealColumnWidth);
    m_caldate = new QDateEdit(column);
    m_caldate->setObjectName(QStringLiteral("caldate"));
    m_caldate->setAccessibleName(tr("Diary day"));
    m_caldate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    m_caldate->setCalendarPopup(true);
    // The day is set before dateChanged is connected, so building the page does not start a load
    // while the meal lists are still missing.
    m_day = Clock::current().today();
    m_caldate->setDate(m_day);
    connect(m_caldate, &QDateEdit::dateChanged, this, &CalorieCounterPage::caldateChange);

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(caption(tr("Diary day"), m_caldate, column));
    dayRow->addWidget(m_caldate, 1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(dayRow);
    // The position in Meals::all is the meal index used for the lists, the totals and the entries
    // of the day.
    for (int meal = 0; meal < static_cast<int>(Meals::all.size()); ++meal)
        layout->addWidget(createMealList(meal), 1);
    auto* reminder = new QLabel(tr("remember to save after modifying an entry..."), column);
    reminder->setObjectName(QStringLiteral("lblReminder"));
    reminder->setWordWrap(true);
    reminder->setStyleSheet(QStringLiteral("color: #b03a2e; font-style: italic;"));
    layout->addWidget(reminder);
    return column;
}

// A meal's caption over its list, its add and remove buttons beside the list.
QWidget* CalorieCounterPage::createMealList(int meal)
{
    const QString name = Meals::all[meal].shownCaption();
    auto* block = new QWidget(this);
    auto* list = new QListWidget(block);
    list->setObjectName(listNames[meal]);
    list->setAccessibleName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lists[meal] = list;
    // "lbxBreak" becomes "Break", which gives btnAddBreak, btnRemoveBreak and lblTotalBreak.
    const QString shortName = listNames[meal].mid(3);
    QToolButton* add = pictureButton(QStringLiteral("btnAdd") + shortName, QStringLiteral("MEALADD"),
                                     tr("Add to %1").arg(name), block);
    QToolButton* remove = pictureButton(QStringLiteral("btnRemove") + shortName, QStringLiteral("MEALREMOVE"),
                                        tr("Remove from %1").arg(name), block);
    // The meal is captured by value, so one handler serves all the lists and the index outlives
    // this call.
    connect(add, &QToolButton::clicked, this, [this, meal] { addClick(meal); });
    connect(remove, &QToolButton::clicked, this, [this, meal] { removeClick(meal); });

    auto* layout = new QGridLayout(block);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    auto* mealTotal = new QLabel(block);
    mealTotal->setObjectName(QStringLiteral("lblTotal") + shortName);
    mealTotal->setAlignment(Qt::AlignRight);
    mealTotal->hide();
    m_mealTotals[meal] = mealTotal;
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(caption(name, list, block));
    captionRow->addWidget(mealTotal, 1);
    layout->addLayout(captionRow, 0, 1);
    layout->addWidget(add, 1, 0, Qt::AlignTop);
    layout->addWidget(remove, 2, 0, Qt::AlignTop);
    // The list spans rows 1 to 3 beside the two buttons in rows 1 and 2. Row 3 takes the spare
    // height, which keeps the buttons together at the top.
    layout->addWidget(list, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
    return block;
}

// The day's macros and the totals against the goals, under the calorie total.
QWidget* CalorieCounterPage::createNutritionSummary()
{
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(9, 0, 9, 0);
    layout->setVerticalSpacing(1);
    // The macros have a widget of their own, so that showSummary() can show or hide captions and
    // values in one step.
    m_macroArea = new QWidget(area);
    auto* macros = new QGridLayout(m_macroArea);
    macros->setContentsMargins(0, 0, 0, 0);
    macros->setVerticalSpacing(1);
    for (int nutrient = 0; nutrient < Macros::count; ++nutrient) {
        auto* label = new QLabel(m_macroArea);
        label->setObjectName(QStringLiteral("lbl") + Macros::columns[nutrient]);
        label->setAlignment(Qt::AlignRight);
        m_macroLabels[nutrient] = label;
        macros->addWidget(new QLabel(macroCaption(nutrient), m_macroArea), nutrient, 0);
        macros->addWidget(label, nutrient, 1);
    }
    layout->addWidget(m_macroArea, 0, 0, 1, 2);
    m_macroArea->hide();
    for (std::size_t goal = 0; goal < m_goalBars.size(); ++goal) {
        m_goalLabels[goal] = new QLabel(area);
        m_goalLabels[goal]->setObjectName(QStringLiteral("lblGoal%1").arg(goal));
        m_goalBars[goal] = new QProgressBar(area);
        m_goalBars[goal]->setObjectName(QStringLiteral("barGoal%1").arg(goal));
        m_goalBars[goal]->setTextVisible(false);
        m_goalBars[goal]->setFixedHeight(8);
        m_goalLabels[goal]->hide();
        m_goalBars[goal]->hide();
        // Row 0 holds the macros, and each goal takes two rows below: goal 0 has its label in row
        // 1 and its bar in row 2, goal 3 has them in rows 7 and 8.
        layout->addWidget(m_goalLabels[goal], 1 + int(goal) * 2, 0, 1, 2);
        layout->addWidget(m_goalBars[goal], 2 + int(goal) * 2, 0, 1, 2);
    }
    return area;
}

// The event is not consumed: once the box is cleared it still goes on to the box, which takes the
// focus and places the cursor as usual.
bool CalorieCounterPage::eventFilter(QObject* watched, QEvent* event)
{
    // Every click into the search box empties it, also after typing; so does
    // reaching it with Tab.
    if (watched == m_searchBox && (event->type() == QEvent::MouseButtonPress || isTabbedInto(*event)))
        m_searchBox->clear();
    return QWidget::eventFilter(watched, event);
}

// The order matters: selectDay() needs the date box and the lists, and the drawing it causes needs
// the options already read.
void CalorieCounterPage::TabSheet8Show()
{
    ensureBuilt();
    readNutritionOptions();
    selectDay(Clock::current().today());
}

// Each value is assigned only after it was read, so a failure while loading the goals leaves the
// former goals in place.
void CalorieCounterPage::readNutritionOptions()
{
    guarded([&] {
        m_showMacros = ProgramOptions::showMacros();
        m_goals = DailyGoals::load();
    });
}

// Before the page is built there are no labels to fill, and nothing is lost by returning, since
// TabSheet8Show() reads the options itself.
void CalorieCounterPage::showNutritionOptions()
{
    if (!isBuilt())
        return;
    readNutritionOptions();
    showSummary();
}

// Repeats whichever kind of search ran last, as m_showsRecent tells. A search by name takes the
// text that stands in the box now. Without a description column in the search, nothing is
// repeated.
void CalorieCounterPage::findAgain()
{
    if (isBuilt() && m_search.descriptionColumn() >= 0)
        m_showsRecent ? btnRecentClick() : btnFindClick();
}

void CalorieCounterPage::btnFindClick()
{
    guarded([&] {
        // The inner block ends the busy cursor before the message opens, so the user does not
        // answer a dialog under it. The grid is refreshed for an empty result too, or it would go
        // on showing the rows of the search before. m_showsRecent changes only after the search
        // has succeeded.
        bool found = false;
        {
            const BusyCursor busy;
            found = m_search.find(Tdm1::current(), m_searchBox->text());
            m_showsRecent = false;
            m_grid->showResult();
        }
        if (!found)
            Prompter::current().showMessage(tr("No records were found!"));
    });
}

void CalorieCounterPage::btnRecentClick()
{
    guarded([&] {
        // Built like btnFindClick(), with the message outside the busy block; the days are counted
        // back from today and not from the selected diary day.
        bool found = false;
        {
            const BusyCursor busy;
            found = m_search.findRecent(Tdm1::current(), Clock::current().today());
            m_showsRecent = true;
            m_grid->showResult();
        }
        if (!found)
            Prompter::current().showMessage(tr("No food was eaten in the last 14 days."));
    });
}

void CalorieCounterPage::editFoodClick()
{
    if (!m_currentFood || !m_currentFood->isOwn)
        return;
    // open() returns at once, so the result arrives by the foodStored signal, and the window
    // deletes itself when closed.
    auto* window = new FoodWindow(m_currentFood->code.toInt(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &FoodWindow::foodStored, this, &CalorieCounterPage::findAgain);
    window->open();
}

void CalorieCounterPage::deleteFoodClick()
{
    guarded([&] {
        if (!m_currentFood || !m_currentFood->isOwn)
            return;
        if (!Prompter::current().askYesNo(tr("Delete \"%1\" from your foods? The diary keeps what you ate of it.").arg(m_currentFood->description)))
            return;
        // The food is hidden and not removed, in keeping with the promise in the question. The
        // search then runs again, so that the grid matches the store.
        UserFoods::hide(Tdm1::current(), m_currentFood->code.toInt());
        findAgain();
    });
}

void CalorieCounterPage::grdFoodRowChanged(int row)
{
    // A copy is kept, so the food does not depend on the search result staying as it is. It is
    // empty when the row has no food; then the panel is blank, the buttons for own foods are
    // hidden and addClick() does nothing.
    m_currentFood = m_search.food(row);
    for (std::size_t i = 0; i < m_panelBoxes.size(); ++i)
        m_panelBoxes[i]->setText(m_currentFood ? m_currentFood->panelTexts[i] : QString());
    const bool isOwn = m_currentFood && m_currentFood->isOwn;
    m_editFood->setVisible(isOwn);
    m_deleteFood->setVisible(isOwn);
    showPortions();
}

// The gram choices, then the food's household measures; a recent food comes with its last portion.
void CalorieCounterPage::showPortions()
{
    // Refilling the box replaces its text, so the text is saved first and put back at the end,
    // unless the food brings its last portion. A portion typed once thus stays while the user
    // moves through the rows.
    const QString typed = m_portion->currentText();
    m_portion->clear();
    m_portion->addItems(gramChoices);
    if (m_currentFood) {
        for (const Serving& serving : m_currentFood->servings)
            m_portion->addItem(tr("%1 (%2 g)").arg(serving.description, NumberFormat::generalDecimal(serving.grams)), serving.grams);
    }
    const bool hasLast = m_currentFood && m_currentFood->lastGrams;
    m_portion->setCurrentText(hasLast ? NumberFormat::generalDecimal(*m_currentFood->lastGrams) : typed);
}

// Looks up the text and not the current index, because typing does not move the index. A measure
// shown as "1 cup (240 g)" is found with its data and gives "240"; "100" is found without data and
// "130" is not found, so both are returned as they stand.
QString CalorieCounterPage::portionGrams() const
{
    const int chosen = m_portion->findText(m_portion->currentText());
    const QVariant grams = chosen >= 0 ? m_portion->itemData(chosen) : QVariant();
    return grams.isValid() ? NumberFormat::generalDecimal(grams.toDouble()) : m_portion->currentText();
}

void CalorieCounterPage::addClick(int meal)
{
    guarded([&] {
        if (!m_currentFood)
            return;
        const QString portion = portionGrams();
        const double calories = portionCalories(portion, m_panelBoxes[NutrientPanel::energy]->text());
        // The entry takes the food's name, code and values per 100 g with it, so its macros can be
        // summed after the search result is gone.
        MealEntry entry = MealEntry::make(m_currentFood->description, calories, m_currentFood->code);
        entry.grams = NumberFormat::toDouble(portion);
        entry.perHundredGrams = m_currentFood->perHundredGrams;
        // Refused like a portion too large on its own: with it, a total would be no number.
        if (!m_meals.keepsTotalsFinite(meal, entry))
            throw NumberFormat::invalidFloat(portion);
        // Appended only after every check, so a refused portion leaves the meals as they were. The
        // entry is moved from here and must not be used below.
        m_meals.append(meal, std::move(entry));
        showMeals();
        // showMeals() has just set the accessible name to the new total, so the announcement must
        // come after it.
        Announcer::say(*m_total, m_total->accessibleName());
    });
}

void CalorieCounterPage::removeClick(int meal)
{
    guarded([&] {
        QListWidget* list = m_lists[meal];
        if (list->count() == 0) {
            Prompter::current().showMessage(tr("You cannot delete an empty list!"));
            return;
        }
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.isEmpty())
            return;
        // The row in the list is the index of the entry, because showMeals() adds the items in the
        // order of the entries. The first selected item is enough, as the lists allow a single
        // selection.
        m_meals.removeAt(meal, list->row(selected.first()));
        showMeals();
        Announcer::say(*m_total, m_total->accessibleName());
    });
}

void CalorieCounterPage::btnSaveClick()
{
    guarded([&] {
        const BusyCursor busy;
        // The save reuses the search's result set: the result is gone after it.
        emptyResult();
        // The meals stay in memory after the save. If the save fails, they are still there to be
        // saved again, though the search result is already gone.
        MealDiary::save(Tdm1::current(), m_day, m_meals);
    });
}

void CalorieCounterPage::caldateChange(QDate day)
{
    // Set before loading and outside the guard, so that the day for SAVE matches the date box even
    // when the diary cannot be read.
    m_day = day;
    guarded([&] { loadDay(); });
}

void CalorieCounterPage::selectDay(QDate day)
{
    {
        // QDateEdit signals only a date that differs from the one shown. With the signal blocked
        // and caldateChange() called directly, the day is loaded exactly once, also when the date
        // stays the same.
        const QSignalBlocker quiet(m_caldate);
        m_caldate->setDate(day);
    }
    caldateChange(day);
}

void CalorieCounterPage::loadDay()
{
    // The lists are emptied before the diary is read. If reading fails, the meals of the former
    // day would otherwise remain on the page and SAVE would write them under the new day.
    m_meals = DayMeals();
    showMeals();
    m_meals = MealDiary::load(Tdm1::current(), m_day);
    showMeals();
}

// Rebuilds the lists from m_meals, so any selection in them is lost. Call it after each change of
// the meals; the totals and goals follow from here.
void CalorieCounterPage::showMeals()
{
    for (std::size_t meal = 0; meal < m_lists.size(); ++meal) {
        QListWidget* list = m_lists[meal];
        list->clear();
        for (const MealEntry& entry : m_meals.entries(static_cast<int>(meal)))
            list->addItem(entry.line());
    }
    showSpokenValue(*m_total, totalCaption(), NumberFormat::generalDecimal(m_meals.total()));
    showSummary();
}

void CalorieCounterPage::showSummary()
{
    m_macroArea->setVisible(m_showMacros);
    // Summed even when the macros are hidden, because the goals below need them too.
    const MacroSums macros = m_meals.macros();
    for (int meal = 0; meal < int(m_mealTotals.size()); ++meal) {
        m_mealTotals[meal]->setVisible(m_showMacros);
        if (m_showMacros)
            showSpokenValue(*m_mealTotals[meal], tr("%1 calories").arg(Meals::all[meal].shownCaption()),

                            NumberFormat::generalDecimal(m_meals.mealTotal(meal)));
    }
    if (m_showMacros) {
        for (int nutrient = 0; nutrient < Macros::count; ++nutrient)
            showSpokenValue(*m_macroLabels[nutrient], macroCaption(nutrient), sumText(macros[nutrient]));
    }
    // An unset target hides its label and bar. Both arrays must keep the order of goalCaption().
    const std::array<std::optional<double>, 4> targets{m_goals.calories, m_goals.grams[0], m_goals.grams[1], m_goals.grams[2]};
    // The calories are marked as complete, while the macros bring their own mark, which is false
    // when the grams of some entry are not known.
    const std::array<NutrientSum, 4> totals{NutrientSum{m_meals.total(), true}, macros[Macros::protein], macros[Macros::fat],
                                            macros[Macros::carbohydrate]};
    for (std::size_t goal = 0; goal < targets.size(); ++goal) {
        m_goalLabels[goal]->setVisible(bool(targets[goal]));
        m_goalBars[goal]->setVisible(bool(targets[goal]));
        if (targets[goal])
            showAgainstGoal(*m_goalLabels[goal], *m_goalBars[goal], int(goal), totals[goal], *targets[goal]);
    }
}

// Both steps belong together: the grid must be told, or it would go on showing rows that the
// search no longer holds.
void CalorieCounterPage::emptyResult()
{
    m_search.empty();
    m_grid->showResult();
}
