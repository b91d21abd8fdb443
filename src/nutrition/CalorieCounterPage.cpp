#include "CalorieCounterPage.h"

#include "Announcer.h"
#include "BusyCursor.h"
#include "Clock.h"
#include "FoodGrid.h"
#include "HandlerGuard.h"
#include "JpegResource.h"
#include "NamedButton.h"
#include "NumberFormat.h"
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
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int middleColumnWidth = 250;
constexpr int mealColumnWidth = 220;
const QString totalCaption = QStringLiteral("TOTAL CALORIES");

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

bool isTabbedInto(const QEvent& event)
{
    if (event.type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}

CalorieCounterPage::CalorieCounterPage(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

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
    m_searchBox = new QLineEdit(searchPrompt, column);
    m_searchBox->setObjectName(QStringLiteral("edtFood"));
    m_searchBox->setAccessibleName(QStringLiteral("Food search"));
    m_searchBox->installEventFilter(this);
    QPushButton* find = namedButton(QStringLiteral("btnFind"), QStringLiteral("FIND"), column);
    find->setFixedWidth(60);
    m_grid = new FoodGrid(m_search, column);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &CalorieCounterPage::btnFindClick);
    connect(find, &QPushButton::clicked, this, &CalorieCounterPage::btnFindClick);
    connect(m_grid, &FoodGrid::currentRowChanged, this, &CalorieCounterPage::grdFoodRowChanged);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(find);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);
    return column;
}

// Read-only: the shipped food table is never changed from here. Each value
// is a Tab stop, so that the keyboard reaches it and a screen reader reads it.
QWidget* CalorieCounterPage::createNutrientPanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Info / 100g"), this);
    panel->setObjectName(QStringLiteral("grpInfo"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    for (std::size_t i = 0; i < NutrientPanel::values.size(); ++i) {
        const NutrientPanel::Value& value = NutrientPanel::values[i];
        auto* box = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("dbe") + value.column);
        box->setAccessibleName(value.caption);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        m_panelBoxes[i] = box;
        const int row = static_cast<int>(i / 2) * 2;
        const int column = static_cast<int>(i % 2);
        grid->addWidget(caption(value.caption, box, panel), row, column);
        grid->addWidget(box, row + 1, column);
    }
    return panel;
}

QWidget* CalorieCounterPage::createPortionAndTotal()
{
    auto* area = new QWidget(this);
    m_portion = new QComboBox(area);
    m_portion->setObjectName(QStringLiteral("cbxPortion"));
    m_portion->setAccessibleName(QStringLiteral("Portion (g)"));
    m_portion->setEditable(true);
    // Screen readers land in the editor itself, which Qt leaves unnamed.
    m_portion->lineEdit()->setAccessibleName(m_portion->accessibleName());
    m_portion->setInsertPolicy(QComboBox::NoInsert);
    m_portion->addItems({"50", "100", "150", "200", "300", "400", "500"});
    m_portion->setCurrentText(QStringLiteral("100"));
    m_total = new QLabel(area);
    m_total->setObjectName(QStringLiteral("lblCal"));
    showSpokenValue(*m_total, totalCaption, QStringLiteral("0"));
    m_total->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: #1d3a6e;"));
    QPushButton* save = namedButton(QStringLiteral("btnSave"), QStringLiteral("SAVE"), area);
    save->setFixedWidth(100);
    connect(save, &QPushButton::clicked, this, &CalorieCounterPage::btnSaveClick);

    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(9, 0, 9, 0);
    layout->setVerticalSpacing(2);
    layout->addWidget(caption(QStringLiteral("Portion (g)"), m_portion, area), 0, 0);
    layout->addWidget(m_portion, 1, 0);
    layout->addWidget(new QLabel(totalCaption, area), 0, 1);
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
    m_caldate->setAccessibleName(QStringLiteral("Diary day"));
    m_caldate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    m_caldate->setCalendarPopup(true);
    m_day = Clock::current().today();
    m_caldate->setDate(m_day);
    connect(m_caldate, &QDateEdit::dateChanged, this, &CalorieCounterPage::caldateChange);

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(caption(QStringLiteral("Diary day"), m_caldate, column));
    dayRow->addWidget(m_caldate, 1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(dayRow);
    for (int meal = 0; meal < static_cast<int>(Meals::all.size()); ++meal)
        layout->addWidget(createMealList(meal), 1);
    auto* reminder = new QLabel(QStringLiteral("remember to save after modifying an entry..."), column);
    reminder->setObjectName(QStringLiteral("lblReminder"));
    reminder->setWordWrap(true);
    reminder->setStyleSheet(QStringLiteral("color: #b03a2e; font-style: italic;"));
    layout->addWidget(reminder);
    return column;
}

// A meal's caption over its list, its add and remove buttons beside the list.
QWidget* CalorieCounterPage::createMealList(int meal)
{
    const QString& name = Meals::all[meal].caption;
    auto* block = new QWidget(this);
    auto* list = new QListWidget(block);
    list->setObjectName(listNames[meal]);
    list->setAccessibleName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lists[meal] = list;
    const QString shortName = listNames[meal].mid(3);
    QToolButton* add = pictureButton(QStringLiteral("btnAdd") + shortName, QStringLiteral("MEALADD"), QStringLiteral("Add to ") + name, block);
    QToolButton* remove = pictureButton(QStringLiteral("btnRemove") + shortName, QStringLiteral("MEALREMOVE"), QStringLiteral("Remove from ") + name, block);
    connect(add, &QToolButton::clicked, this, [this, meal] { addClick(meal); });
    connect(remove, &QToolButton::clicked, this, [this, meal] { removeClick(meal); });

    auto* layout = new QGridLayout(block);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    layout->addWidget(caption(name, list, block), 0, 1);
    layout->addWidget(add, 1, 0, Qt::AlignTop);
    layout->addWidget(remove, 2, 0, Qt::AlignTop);
    layout->addWidget(list, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
    return block;
}

bool CalorieCounterPage::eventFilter(QObject* watched, QEvent* event)
{
    // Every click into the search box empties it, also after typing; so does
    // reaching it with Tab.
    if (watched == m_searchBox && (event->type() == QEvent::MouseButtonPress || isTabbedInto(*event)))
        m_searchBox->clear();
    return QWidget::eventFilter(watched, event);
}

void CalorieCounterPage::TabSheet8Show()
{
    ensureBuilt();
    selectDay(Clock::current().today());
}

void CalorieCounterPage::btnFindClick()
{
    guarded([&] {
        bool found = false;
        {
            const BusyCursor busy;
            found = m_search.find(Tdm1::current(), m_searchBox->text());
            m_grid->showResult();
        }
        if (!found)
            Prompter::current().showMessage(QStringLiteral("No records were found!"));
    });
}

void CalorieCounterPage::grdFoodRowChanged(int row)
{
    m_currentFood = m_search.food(row);
    for (std::size_t i = 0; i < m_panelBoxes.size(); ++i)
        m_panelBoxes[i]->setText(m_currentFood ? m_currentFood->panelTexts[i] : QString());
}

void CalorieCounterPage::addClick(int meal)
{
    guarded([&] {
        if (!m_currentFood)
            return;
        const QString portion = m_portion->currentText();
        const double calories = portionCalories(portion, m_panelBoxes[NutrientPanel::energy]->text());
        MealEntry entry = MealEntry::make(m_currentFood->description, calories, m_currentFood->code);
        // Refused like a portion too large on its own: with it, a total would be no number.
        if (!m_meals.keepsTotalsFinite(meal, entry))
            throw NumberFormat::invalidFloat(portion);
        m_meals.append(meal, std::move(entry));
        showMeals();
        Announcer::say(*m_total, m_total->accessibleName());
    });
}

void CalorieCounterPage::removeClick(int meal)
{
    guarded([&] {
        QListWidget* list = m_lists[meal];
        if (list->count() == 0) {
            Prompter::current().showMessage(QStringLiteral("You cannot delete an empty list!"));
            return;
        }
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.isEmpty())
            return;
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
        MealDiary::save(Tdm1::current(), m_day, m_meals);
    });
}

void CalorieCounterPage::caldateChange(QDate day)
{
    m_day = day;
    guarded([&] { loadDay(); });
}

void CalorieCounterPage::selectDay(QDate day)
{
    {
        const QSignalBlocker quiet(m_caldate);
        m_caldate->setDate(day);
    }
    caldateChange(day);
}

void CalorieCounterPage::loadDay()
{
    m_meals = DayMeals();
    showMeals();
    m_meals = MealDiary::load(Tdm1::current(), m_day);
    showMeals();
}

void CalorieCounterPage::showMeals()
{
    for (std::size_t meal = 0; meal < m_lists.size(); ++meal) {
        QListWidget* list = m_lists[meal];
        list->clear();
        for (const MealEntry& entry : m_meals.entries(static_cast<int>(meal)))
            list->addItem(entry.line());
    }
    showSpokenValue(*m_total, totalCaption, NumberFormat::generalDecimal(m_meals.total()));
}

void CalorieCounterPage::emptyResult()
{
    m_search.empty();
    m_grid->showResult();
}
