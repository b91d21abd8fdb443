#include "frmExercise.h"

#include "AfterFirstPaint.h"
#include "BarbellExercises.h"
#include "Clock.h"
#include "DrawnBox.h"
#include "HandlerGuard.h"
#include "JpegResource.h"
#include "LinkLabel.h"
#include "NumberFormat.h"
#include "PersonalRecords.h"
#include "PlateOptions.h"
#include "Progression.h"
#include "Prompter.h"
#include "ShownNames.h"
#include "SpokenValue.h"
#include "TypedNumberBox.h"
#include "WeightUnits.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int withoutLoad = 0;
constexpr int byTime = -1;
constexpr int fewestReps = 1;
constexpr int mostReps = 100;
QString progressionCaption()
{
    return TfmExercise::tr("Progression");
}

// 1 to 20 as the list shows them, in text order: "1", "10", "11", ... "19", "2", "20", "3", ...
QStringList repsChoices()
{
    QStringList choices;
    for (int reps = 1; reps <= 20; ++reps)
        choices << QString::number(reps);
    std::sort(choices.begin(), choices.end());
    return choices;
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* makeBand(const char* name, QWidget* parent)
{
    auto* band = place(new QLabel(parent), name, QRect(7, 262, 313, 19));
    band->setAlignment(Qt::AlignCenter);
    band->setWordWrap(true);
    band->setFont(QFont(QStringLiteral("Verdana"), 7));
    band->setStyleSheet(QStringLiteral("background: rgba(27, 42, 65, 215); color: white;"));
    return band;
}

QLabel* makeCaption(const QString& text, int left, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, 292, 65, 16);
    return label;
}

}

TfmExercise::TfmExercise(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmExercise"));
    setWindowTitle(tr("Exercise View"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(336, 334);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void TfmExercise::buildControls()
{
    auto* panel = place(new QWidget(this), "Panel1", QRect(0, 0, 336, 54));
    m_name = place(new QLabel(panel), "lblName", QRect(18, 18, 300, 22));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));

    auto* frame = place(new DrawnBox(QAccessible::Graphic, this), "Bevel1", QRect(6, 60, 315, 229));
    frame->setFrameShape(QFrame::Box);
    frame->setAccessibleName(tr("Exercise picture"));
    m_picture = place(new QLabel(this), "Image1", QRect(0, 80, 329, 201));
    m_picture->setAlignment(Qt::AlignCenter);

    auto* repsLabel = makeCaption(tr("Reps"), 10, this);
    repsLabel->setObjectName(QStringLiteral("lblReps"));
    m_reps = place(new QComboBox(this), "cmbReps", QRect(10, 308, 65, 21));
    m_reps->setEditable(true);
    m_reps->setInsertPolicy(QComboBox::NoInsert);
    m_reps->addItems(repsChoices());
    m_reps->setAccessibleName(tr("Reps"));
    // Screen readers land in the editor itself, which Qt leaves unnamed.
    m_reps->lineEdit()->setAccessibleName(m_reps->accessibleName());
    repsLabel->setBuddy(m_reps);

    m_weightLabel = makeCaption(tr("Weight"), 82, this);
    m_weightLabel->setObjectName(QStringLiteral("lblWeight"));
    m_weightLabel->resize(73, m_weightLabel->height());  // as wide as its box, for "Weight (kg)"
    m_weight = place(new TypedNumberBox(this), "spnWeight", QRect(82, 308, 73, 21));
    m_weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_weight->setAccessibleName(tr("Weight"));
    m_weightLabel->setBuddy(m_weight);

    m_substitute = place(new QPushButton(tr("Substitute"), this), "BitBtn1", QRect(176, 304, 92, 25));
    m_substitute->setAccessibleName(tr("Substitute"));
    m_ok = place(new QPushButton(tr("Ok"), this), "BitBtn2", QRect(278, 304, 48, 25));
    m_ok->setAccessibleName(tr("Ok"));
    // Enter in the boxes stores what was typed; it never swaps the exercise.
    // The editable combo keeps Enter from the dialog, so it presses "Ok" itself.
    m_ok->setDefault(true);
    m_substitute->setAutoDefault(false);
    connect(m_reps->lineEdit(), &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_substitute, &QPushButton::clicked, this, &TfmExercise::BitBtn1Click);
    connect(m_ok, &QPushButton::clicked, this, &TfmExercise::BitBtn2Click);

    buildProgressControls();
    setTabOrder(m_reps, m_weight);
    setTabOrder(m_weight, m_substitute);
    setTabOrder(m_substitute, m_ok);
}

// The lines on the way to the next raise and on the record lie over the foot
// of the picture, the plates and the link to the weight chart in the frame
// above it: the view keeps its size.
void TfmExercise::buildProgressControls()
{
    m_progressLine = makeBand("lblProgress", this);
    m_recordLine = makeBand("lblRecord", this);
    m_platesLine = place(new QLabel(this), "lblPlates", QRect(10, 62, 228, 16));
    m_platesLine->setFont(QFont(QStringLiteral("Verdana"), 7));
    m_platesLine->setStyleSheet(QStringLiteral("color: #1b2a41"));
    // As the weight is typed or stepped.
    connect(m_weight->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, &TfmExercise::showPlates);

    auto* progress = new ClickArea(tr("Progress..."), QRect(240, 62, 78, 16), this);
    progress->setObjectName(QStringLiteral("lblProgressLink"));
    QLabel* label = addLinkLabel(*progress, tr("Progress..."));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1b2a41"));
    connect(progress, &ClickArea::clicked, this, [this] { Q_EMIT progressWanted(m_shown.id, m_shown.description); });
}

void TfmExercise::openForExercise(int exerciseId, const QStringList& rowExerciseIDs)
{
    guarded([&] {
        const auto exercise = ExerciseChanges::readExercise(Tdm1::current(), exerciseId);
        m_rowExerciseIDs = rowExerciseIDs;
        bringUpModeless(*this);
        showExercise(exercise);
    });
}

// Unsaved reps and weight are dropped: the controls show the row as stored.
void TfmExercise::showExercise(const ExerciseChanges::ShownExercise& exercise)
{
    m_shown = exercise;
    m_name->setText(ShownNames::exercise(exercise.description));
    m_reps->setEditText(QString::number(exercise.reps));
    applyWeightStates(exercise.weight);
    showPicture(exercise.description);
    showProgress(exercise.id);
    showPlates();
}

void TfmExercise::showProgress(int exerciseId)
{
    showSpokenValue(*m_progressLine, progressionCaption(), QString());
    showSpokenValue(*m_recordLine, tr("Record"), QString());
    guarded([&] {
        const QString line = Progression::statusLine(Progression::readProgress(Tdm1::current(), exerciseId),
                                                     Clock::current().today(), Progression::ruleInForce(),
                                                     WeightUnits::chosen());
        showSpokenValue(*m_progressLine, progressionCaption(), line);
    });
    showBands();
    // The record reads every day of the exercise: it comes once the view is painted.
    afterFirstPaint(*this, [this, exerciseId] {
        if (m_shown.id == exerciseId && isVisible())
            showRecord(exerciseId);
    });
}

// A day reviewed as done that set a new record says so before the progression.
void TfmExercise::showRecord(int exerciseId)
{
    guarded([&] {
        const WeightUnit unit = WeightUnits::chosen();
        const auto record = PersonalRecords::ofExercise(Tdm1::current(), exerciseId);
        if (!record)
            return;
        // The line names itself ("Record: 135 lbs on ..."): heard as it is shown.
        const QString recordText = PersonalRecords::recordLine(record->record, unit);
        m_recordLine->setText(recordText);
        m_recordLine->setAccessibleName(recordText);
        if (record->isNew) {
            const QString line = m_progressLine->text();
            showSpokenValue(*m_progressLine, progressionCaption(),
                            PersonalRecords::newRecordLine(record->record, unit)
                                + (line.isEmpty() ? QString() : QStringLiteral(". ") + line));
        }
    });
    showBands();
}

// The bands stand on the picture's foot, the progression lowest; a line too
// long for one row (a new record before a raise due) wraps onto two.
void TfmExercise::showBands()
{
    constexpr int pictureFoot = 281;
    constexpr int oneRow = 19;
    int bottom = pictureFoot;
    for (QLabel* band : {m_progressLine, m_recordLine}) {
        band->setVisible(!band->text().isEmpty());
        if (band->isHidden())
            continue;
        const int height = std::max(oneRow, band->heightForWidth(band->width()) + 4);
        band->setGeometry(band->x(), bottom - height, band->width(), height);
        bottom -= height;
        band->raise();
    }
}

// The plates a side for the weight in the box, on exercises done with a
// barbell that have a starting weight.
void TfmExercise::showPlates()
{
    constexpr double noStartingWeight = 1;
    const std::optional<double> shown = m_weight->typedNumber();
    const bool isShown = BarbellExercises::isBarbell(m_shown.description) && m_weight->isEnabled() && shown &&
                         *shown > noStartingWeight && *shown <= m_weight->maximum();
    showSpokenValue(*m_platesLine, tr("Plates"), QString());
    if (isShown) {
        const auto set = PlateOptions::chosenSet(m_unit);
        showSpokenValue(*m_platesLine, tr("Plates"),
                        PlateLoading::loadingLine(*shown, PlateLoading::load(*shown, set), set, m_unit));
    }
    m_platesLine->setVisible(isShown);
    m_platesLine->raise();
}

// An exercise done without load or by time keeps its weight: the editor only
// knows weights from 1 up and would turn it into a weighted one. Reps of such an exercise
// stay too (0 reps is what marks an exercise done by time).
void TfmExercise::applyWeightStates(int weight)
{
    const bool isWeighted = weight != withoutLoad && weight != byTime;
    m_reps->setVisible(true);
    m_weight->setVisible(weight != byTime);
    m_weightLabel->setVisible(weight != byTime);
    m_reps->setEnabled(isWeighted);
    m_weight->setEnabled(isWeighted);
    m_unit = WeightUnits::chosen();
    const bool isKilograms = m_unit == WeightUnit::kilograms;
    m_weightLabel->setText(isKilograms ? tr("Weight (kg)") : tr("Weight"));
    m_weight->setAccessibleName(isKilograms ? tr("Weight in kilograms") : tr("Weight"));
    m_weight->setDecimals(isKilograms ? 1 : 0);
    m_weight->setSingleStep(isKilograms ? 0.5 : 1);
    m_weight->setRange(weight == withoutLoad ? withoutLoad : 1, isKilograms ? 113.5 : 250);
    m_weight->setValue(WeightUnits::shownValue(weight, m_unit));
}

void TfmExercise::showPicture(const QString& description)
{
    m_picture->clear();
    m_picture->setAccessibleName(ShownNames::exercise(description));

    guarded([&] { m_picture->setPixmap(pictureAsPixmap(LoadJpegResource(exercisePictureName(description, QStringLiteral("_BIG"))))); });
}

// A focused button presses itself on Enter as on Space, whether it is the
// default or not.
void TfmExercise::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && button)
        button->click();
    else
        QDialog::keyPressEvent(event);
}

// One substitution per opening: the button comes back with "Ok".
void TfmExercise::BitBtn1Click()
{
    guarded([&] {
        const auto substitute = ExerciseChanges::substituteExercise(Tdm1::current(), m_shown, m_rowExerciseIDs, m_todayWorkoutID);
        if (substitute) {
            showExercise(*substitute);
            m_isSubstituted = true;
        }
        m_substitute->setEnabled(false);
    });
}

// Reps beyond the list are allowed, but 0 would turn the exercise into a
// timed one and a negative count reads as nonsense on the sheet.
std::optional<std::pair<int, int>> TfmExercise::typedValues() const
{
    int reps = m_shown.reps;
    if (m_reps->isEnabled()) {
        reps = NumberFormat::toInteger(m_reps->currentText());
        if (reps < fewestReps || reps > mostReps) {
            Prompter::current().showMessage(tr("Reps must be a whole number from 1 to 100"));
            return std::nullopt;
        }
    }
    int weight = m_shown.weight;
    if (m_weight->isEnabled() && !m_weight->isHidden()) {
        if (m_weight->text().trimmed().isEmpty()) {
            Prompter::current().showMessage(tr("Please enter a weight"));
            return std::nullopt;
        }
        const std::optional<double> typed = m_weight->typedNumber();
        if (!typed || !isWeightInRange(*typed)) {
            Prompter::current().showMessage(weightRangeMessage());
            return std::nullopt;
        }
        weight = WeightUnits::storedPounds(*typed, m_unit, m_shown.weight);
    }
    return std::pair{reps, weight};
}

// Pounds are stored whole, so a fraction of a pound would be stored as another number.
bool TfmExercise::isWeightInRange(double typed) const
{
    const bool isWhole = m_unit == WeightUnit::kilograms || typed == std::round(typed);
    return isWhole && typed >= m_weight->minimum() && typed <= m_weight->maximum();
}

QString TfmExercise::weightRangeMessage() const
{
    const QLocale locale;
    const QString minimum = locale.toString(m_weight->minimum());
    const QString maximum = locale.toString(m_weight->maximum());
    if (m_unit == WeightUnit::kilograms)
        return tr("Weight must be a number of kilograms from %1 to %2").arg(minimum, maximum);
    return tr("Weight must be a whole number of pounds from %1 to %2").arg(minimum, maximum);
}

void TfmExercise::BitBtn2Click()
{
    guarded([&] {
        const auto values = typedValues();
        if (!values)
            return;
        ExerciseChanges::storeExercise(Tdm1::current(), m_shown.id, values->first, values->second, m_todayWorkoutID,
                                       Clock::current().today());
        m_isSubstituted = false;
        m_substitute->setEnabled(true);
        hide();
        Q_EMIT stored();
    });
}

// The close box some window managers draw anyway: the view closes without
// storing reps or weight. A substitution already made is in today's rows, so
// the sheet is rebuilt for it.
void TfmExercise::closeEvent(QCloseEvent* event)
{
    event->accept();
    hide();
    m_substitute->setEnabled(true);
    if (std::exchange(m_isSubstituted, false))
        Q_EMIT stored();
}
