/*
 * Drives a real TfmExercise window against a fresh database and checks both what it shows and what
 * it stores. Nearly every test builds its own Today, which adds a day with the wanted exercises,
 * tells the view about it and hands out the view's controls by object name. A test then opens an
 * exercise, edits or clicks, and reads the Workouts catalogue and today's WorkoutHistory rows back
 * from the store. The day must be set on the view before an exercise is opened, and a signal spy
 * must be attached before the click it counts.
 */
#include "MarkingTranslator.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "TypedNumberBox.h"
#include "frmExercise.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>
#include <QWindow>

namespace {

// Centres of the two buttons in window coordinates, written as left or top edge plus half the
// size: 176 + 46 = 222 across and 304 + 12 = 316 down. If the form's layout moves, these points
// must move with it, or the clicks land beside the buttons.
const QPoint substituteButton(176 + 46, 304 + 12);
const QPoint okButton(278 + 24, 304 + 12);

// A store with today's day holding `exercises`; the view knows the day.
struct Today {
    // Order matters here: members are built from top to bottom and destroyed in reverse. The seams
    // therefore exist before the store and the view, and the view goes first, while the store and
    // the seams are still there.
    Seams seams;
    FreshStore fresh;
    TfmExercise view;
    qint64 day = 0;
    // IDs of the day's exercises as text, in the order they were added. It goes to openForExercise
    // with every opening and is not updated after a substitution.
    QStringList sheet;

    // Takes catalogue IDs that exist in Workouts. The order given becomes the order of the history
    // rows, which the tests rely on when they compare todaysRows.
    explicit Today(const QList<int>& exercises)
    {
        day = Fixture::addDay(fresh.store(), seams.clock.today(), 2, 3);
        for (int id : exercises) {
            // Today's row starts with the weight the catalogue holds at this moment, such as 1 for
            // exercise 61 or -1 for 60. A test that updates Workouts later leaves this row as it
            // was.
            Fixture::addExercise(fresh.store(), day, id, Fixture::value(fresh.store(), QStringLiteral("SELECT Weight FROM Workouts WHERE ID = ?"), {id}).toInt());
            sheet << QString::number(id);
        }
        view.setTodayWorkoutID(int(day));
    }

    // May be called again while the view is visible, or after it was closed. A failing QVERIFY in
    // here records the failure but returns only from this helper, so the calling test runs on.
    void open(int id)
    {
        view.openForExercise(id, sheet);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // The click goes to the native window at a position, not to a button object. Whatever lies
    // under the point receives it, so a misplaced, hidden or covered button makes the test fail.
    void click(QPoint at) { QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at); }

    QComboBox* reps() const { return view.findChild<QComboBox*>(QStringLiteral("cmbReps")); }
    TypedNumberBox* weight() const { return view.findChild<TypedNumberBox*>(QStringLiteral("spnWeight")); }
    QLabel* weightLabel() const { return view.findChild<QLabel*>(QStringLiteral("lblWeight")); }
    QLabel* name() const { return view.findChild<QLabel*>(QStringLiteral("lblName")); }
    QPushButton* substitute() const { return view.findChild<QPushButton*>(QStringLiteral("BitBtn1")); }

    // Reads the row anew at each call, so a comparison sees what is stored and not what the view
    // holds. The ID must exist, since the result is dereferenced directly.
    QSqlRecord catalogue(int id) { return *fresh.store().selectFirst(QStringLiteral("SELECT * FROM Workouts WHERE ID = ?"), {id}); }
    // Pairs of exercise ID and weight for today's day only. Sorting by HistoryID makes positions
    // comparable: a substitute is expected in the same place as the exercise it replaces.
    QList<std::pair<int, int>> todaysRows()
    {
        QList<std::pair<int, int>> rows;
        for (const QSqlRecord& row : fresh.store().select(
                 QStringLiteral("SELECT ExerciseID, Weight FROM WorkoutHistory WHERE WorkoutID = ? ORDER BY HistoryID"), {day}))
            rows << std::pair{row.value(0).toInt(), row.value(1).toInt()};
        return rows;
    }
};

}

// Weight-loss "B" exercises of muscle-group day 3: 60 treadmill (by time, -1),
// 61 Machine Crunches (weight 1), 62 Leg Raises (without load, 0), 63 Machine
// Calf Raises (weight 1).
class TestExerciseView final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsDescribed();
    void nameShowsTranslatedAndThePictureIsFoundByTheStoredOne();
    void firstDayWeightIsStored();
    void statesFollowTheWeight_data();
    void statesFollowTheWeight();
    void substituteDropsUnsavedChange();
    void substituteGetsItsOwnStates();
    void everyCandidateOnTheSheet();
    void repsThatAreNoNumber();
    void secondDoubleClickShowsTheNewExercise();
    void typedValuesOutOfRange_data();
    void typedValuesOutOfRange();
    void arrowsStepWithinTheRange();
    void closeBoxStoresNothing();
    void weightInKilograms_data();
    void weightInKilograms();
    void keysPressTheRightButton_data();
    void keysPressTheRightButton();
    void recordAndPlatesOfABarbellExercise();
    void noRecordOrPlatesWhereNoneApply_data();
    void noRecordOrPlatesWhereNoneApply();
};

// Pins the fixed parts of the form: title, size, missing close button, list contents and captions.
// The click points at the top depend on this size and layout.
void TestExerciseView::looksAsDescribed()
{
    Today today({61});
    today.open(61);
    QCOMPARE(today.view.windowTitle(), QStringLiteral("Exercise View"));
    QCOMPARE(today.view.size(), QSize(336, 334));
    QVERIFY(!today.view.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QStringList items;
    for (int i = 0; i < today.reps()->count(); ++i)
        items << today.reps()->itemText(i);
    // The list is sorted as text and not by value: "1" is followed by "10" to "19", and only then
    // come "2", "20" and "3". That puts "19" at index 10, where the second comparison starts.
    QCOMPARE(items.mid(0, 5), QStringList({"1", "10", "11", "12", "13"}));
    QCOMPARE(items.mid(10, 5), QStringList({"19", "2", "20", "3", "4"}));
    QCOMPARE(items.size(), 20);
    QVERIFY(today.reps()->isEditable());
    QCOMPARE(today.weight()->maximum(), 250);
    QCOMPARE(today.weightLabel()->text(), QStringLiteral("Weight"));
    QCOMPARE(today.weight()->accessibleName(), QStringLiteral("Weight"));
}

// The translator wraps each stored exercise name in angle brackets. The label must show the
// wrapped form while the picture still loads, which would fail if the picture were looked up by
// the displayed text.
void TestExerciseView::nameShowsTranslatedAndThePictureIsFoundByTheStoredOne()
{
    const MarkingTranslator exerciseNames("Exercise");
    Today today({61});
    today.open(61);
    const QString stored = Fixture::value(today.fresh.store(), QStringLiteral("SELECT Description FROM Workouts WHERE ID = 61")).toString();
    QCOMPARE(today.name()->text(), QStringLiteral("<%1>").arg(stored));
    QVERIFY(!today.view.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
}

// The sheet holds 63 before 61, so storing 61 must change the second row and leave {63, 1} alone.
// The new weight has to reach both the catalogue and today's history row, while the untouched reps
// stay at 15.
void TestExerciseView::firstDayWeightIsStored()
{
    Today today({63, 61});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    today.open(61);
    QCOMPARE(today.name()->text(), QStringLiteral("Machine Crunches"));
    QCOMPARE(today.weight()->typedNumber(), 1.0);

    today.weight()->setValue(95);
    today.click(okButton);

    QCOMPARE(stored.count(), 1);
    QVERIFY(!today.view.isVisible());
    QCOMPARE(today.catalogue(61).value("Weight").toInt(), 95);
    QCOMPARE(today.catalogue(61).value("Reps").toInt(), 15);
    // Compared with the seam's clock and not the system date, so the result does not depend on the
    // day the test runs.
    QCOMPARE(today.catalogue(61).value("LastChanged").toString(), storeDate(today.seams.clock.today()));
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{63, 1}, {61, 95}}));
}

// Each row opens an exercise of another kind first. A control that was disabled or hidden for the
// earlier exercise, or left enabled by it, must be set again for the next one.
void TestExerciseView::statesFollowTheWeight_data()
{
    QTest::addColumn<int>("earlier");  // opened before, with other states
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("weightShown");
    QTest::newRow("weighted") << 62 << 61 << 1 << true << true;
    QTest::newRow("without load") << 61 << 62 << 0 << false << true;
    QTest::newRow("by time") << 61 << 60 << -1 << false << false;
}

// Ok stores an exercise without load or by time with its own weight and reps.
void TestExerciseView::statesFollowTheWeight()
{
    QFETCH(int, earlier);
    QFETCH(int, exercise);
    QFETCH(int, weight);
    QFETCH(bool, canEdit);
    QFETCH(bool, weightShown);
    Today today({earlier, exercise});
    // Read before any click, because "Ok" is expected to write the same number back even though
    // the reps box is disabled.
    const int reps = today.catalogue(exercise).value("Reps").toInt();
    today.open(earlier);
    today.click(okButton);
    today.open(exercise);

    QCOMPARE(today.reps()->isEnabled(), canEdit);
    QVERIFY(today.reps()->isVisible());
    QCOMPARE(today.weight()->isEnabled(), canEdit);
    QCOMPARE(today.weight()->isVisible(), weightShown);
    QCOMPARE(today.weightLabel()->isVisible(), weightShown);
    today.click(okButton);

    QCOMPARE(today.catalogue(exercise).value("Weight").toInt(), weight);
    QCOMPARE(today.catalogue(exercise).value("Reps").toInt(), reps);
    // The exercise under test was added second, so its history row is the last one. Its weight
    // must still be 0 or -1 and not a value clamped to the weight box's minimum of 1.
    QCOMPARE(today.todaysRows().last(), std::pair(exercise, weight));
}

// With 60, 61 and 62 on the sheet, 63 is the one exercise of the group left to take. The "12"
// typed for 61 must vanish: the box shows 63's own 15 reps, and 61's catalogue row keeps its 15.
void TestExerciseView::substituteDropsUnsavedChange()
{
    Today today({61, 60, 62});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    today.open(61);
    today.reps()->setEditText(QStringLiteral("12"));

    today.click(substituteButton);

    QCOMPARE(today.name()->text(), QStringLiteral("Machine Calf Raises"));
    QCOMPARE(today.reps()->currentText(), QStringLiteral("15"));
    QVERIFY(!today.substitute()->isEnabled());
    // The substitution is already in the history rows here, yet the signal is still held back. It
    // comes once, with "Ok" or with the closing of the view, and not a second time for the same
    // visit.
    QCOMPARE(stored.count(), 0);
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{63, 1}, {60, -1}, {62, 0}}));

    today.reps()->setEditText(QStringLiteral("20"));
    today.weight()->setValue(40);
    today.click(okButton);

    QCOMPARE(stored.count(), 1);
    // Closing the view makes "Substitute" available again for the next exercise that is opened.
    QVERIFY(today.substitute()->isEnabled());
    QCOMPARE(today.catalogue(61).value("Reps").toInt(), 15);
    QCOMPARE(today.catalogue(63).value("Reps").toInt(), 20);
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{63, 40}, {60, -1}, {62, 0}}));
}

// The treadmill that replaces a weighted exercise must not be stored with the
// editor's weight.
void TestExerciseView::substituteGetsItsOwnStates()
{
    // Only 61 is on the sheet, so the first candidate, 60, is taken. The weight box was visible
    // and enabled for 61 and has to be hidden for the treadmill.
    Today today({61});
    today.open(61);

    today.click(substituteButton);

    QCOMPARE(today.name()->text(), QStringLiteral("20 Minute Treadmill"));
    QVERIFY(!today.weight()->isVisible());
    today.click(okButton);
    // The -1 marks the exercise as done by time. Had "Ok" stored the number left in the weight
    // box, the treadmill would have become a weighted exercise in the catalogue.
    QCOMPARE(today.catalogue(60).value("Weight").toInt(), -1);
    QCOMPARE(today.catalogue(60).value("Reps").toInt(), 0);
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{60, -1}}));
}

// With all four exercises of the group on the sheet there is nothing to swap in. The click only
// disables the button: the name stays and no history row changes.
void TestExerciseView::everyCandidateOnTheSheet()
{
    Today today({60, 61, 62, 63});
    today.open(61);

    today.click(substituteButton);

    QCOMPARE(today.name()->text(), QStringLiteral("Machine Crunches"));
    QVERIFY(!today.substitute()->isEnabled());
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{60, -1}, {61, 1}, {62, 0}, {63, 1}}));
}

void TestExerciseView::repsThatAreNoNumber()
{
    Today today({61});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    today.open(61);
    // Drops whatever was recorded up to now, so that the comparison below sees just the message
    // caused by this click.
    today.seams.prompter.clear();
    today.reps()->setEditText(QStringLiteral("abc"));
    today.weight()->setValue(95);

    today.click(okButton);

    QCOMPARE(today.seams.prompter.texts(), QStringList{QStringLiteral("'abc' is not a valid integer value")});
    QCOMPARE(stored.count(), 0);
    QVERIFY(today.view.isVisible());
    // The weight of 95 was valid on its own. Reps and weight are stored together or not at all, so
    // the bad reps keep it out, and the empty LastChanged shows that the row was not touched.
    QCOMPARE(today.catalogue(61).value("Weight").toInt(), 1);
    QVERIFY(today.catalogue(61).value("LastChanged").isNull());
}

// Opens a second exercise without closing the first. The view must take over name and states from
// 61, and a later "Ok" may write to 61 only; 62 stays as it was, with no LastChanged.
void TestExerciseView::secondDoubleClickShowsTheNewExercise()
{
    Today today({61, 62});
    today.open(62);
    QVERIFY(!today.weight()->isEnabled());

    today.open(61);

    QCOMPARE(today.name()->text(), QStringLiteral("Machine Crunches"));
    QVERIFY(today.weight()->isEnabled());
    today.weight()->setValue(30);
    today.click(okButton);
    QCOMPARE(today.catalogue(61).value("Weight").toInt(), 30);
    QCOMPARE(today.catalogue(62).value("Weight").toInt(), 0);
    QVERIFY(today.catalogue(62).value("LastChanged").isNull());
}

// Limits are tested from both sides: 100 reps pass and 101 do not, 250 lb pass and 300 do not. 25
// reps pass although the drop-down list ends at 20, because the list only offers values and does
// not limit them.
void TestExerciseView::typedValuesOutOfRange_data()
{
    QTest::addColumn<QString>("reps");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("inKilograms");
    QTest::addColumn<QString>("message");  // empty: stored
    const QString repsMessage = QStringLiteral("Reps must be a whole number from 1 to 100");
    const QString poundsMessage = QStringLiteral("Weight must be a whole number of pounds from 1 to 250");
    const QString kilogramsMessage = QStringLiteral("Weight must be a number of kilograms from 1 to 113.5");
    QTest::newRow("0 reps") << "0" << "95" << false << repsMessage;
    QTest::newRow("-3 reps") << "-3" << "95" << false << repsMessage;
    // This is the largest 32-bit signed integer. It still parses as a number, so the range message
    // is expected and not the one for text that is no integer.
    QTest::newRow("largest integer") << "2147483647" << "95" << false << repsMessage;
    QTest::newRow("101 reps") << "101" << "95" << false << repsMessage;
    QTest::newRow("25 reps, beyond the list") << "25" << "95" << false << "";
    QTest::newRow("100 reps") << "100" << "95" << false << "";
    QTest::newRow("emptied weight") << "12" << "" << false << "Please enter a weight";
    QTest::newRow("250 lb") << "12" << "250" << false << "";
    QTest::newRow("300 lb") << "12" << "300" << false << poundsMessage;
    QTest::newRow("0 lb") << "12" << "0" << false << poundsMessage;
    QTest::newRow("-5 lb") << "12" << "-5" << false << poundsMessage;
    QTest::newRow("12.5 lb") << "12" << "12.5" << false << poundsMessage;
    QTest::newRow("no number") << "12" << "9x5" << false << poundsMessage;
    QTest::newRow("114 kg") << "12" << "114" << true << kilogramsMessage;
    // The range is checked in the unit that was typed. 113.6 kg is about 250.4 lb and would round
    // to an allowed 250, and 0.5 kg is about 1.1 lb and would round to 1, yet both are refused.
    QTest::newRow("113.6 kg") << "12" << "113.6" << true << kilogramsMessage;
    QTest::newRow("0.5 kg") << "12" << "0.5" << true << kilogramsMessage;
}
void TestExerciseView::typedValuesOutOfRange()
{
    QFETCH(QString, reps);
    QFETCH(QString, weight);
    QFETCH(bool, inKilograms);
    QFETCH(QString, message);
    Today today({61});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    if (inKilograms) {
        ProgramFolder::setPath(today.fresh.folder());
        // Switches the unit to kilograms. The file is written before the view opens the exercise,
        // so the box starts out with the kilogram range.
        QVERIFY(writeFileBytes(today.fresh.folder() + QStringLiteral("/options.ini"), "[Units]\nKilograms=1\n"));
    }
    today.open(61);
    today.seams.prompter.clear();
    const QSqlRecord before = today.catalogue(61);
    today.reps()->setEditText(reps);
    auto* weightText = today.weight()->findChild<QLineEdit*>();
    weightText->selectAll();
    // Emptying the box by keyboard first matters for the row with no weight: keyClicks with an
    // empty text sends nothing, so without this key the old weight would remain.
    QTest::keyClick(weightText, Qt::Key_Backspace);
    QTest::keyClicks(weightText, weight);
    // Every keystroke stays, whatever the range.
    QCOMPARE(today.weight()->text(), weight);

    today.click(okButton);

    // Accepted rows are all in pounds and whole numbers, so the typed text can be compared with
    // the stored integers without conversion.
    if (message.isEmpty()) {
        QCOMPARE(today.seams.prompter.texts(), QStringList());
        QCOMPARE(today.catalogue(61).value("Reps").toInt(), reps.toInt());
        QCOMPARE(today.catalogue(61).value("Weight").toInt(), weight.toInt());
        QCOMPARE(stored.count(), 1);
        return;
    }
    QCOMPARE(today.seams.prompter.texts(), QStringList{message});
    QCOMPARE(stored.count(), 0);
    QVERIFY(today.view.isVisible());
    // Comparing the whole record shows that a refused "Ok" changed no column at all, LastChanged
    // included.
    QCOMPARE(today.catalogue(61), before);
    QCOMPARE(today.todaysRows(), (QList<std::pair<int, int>>{{61, 1}}));
}

// Unlike typed text, which may leave the range until "Ok", the arrow keys stop at the limits: Down
// at 1 stays at 1 and Up at 250 stays at 250.
void TestExerciseView::arrowsStepWithinTheRange()
{
    Today today({61});
    today.open(61);
    today.weight()->setFocus();
    QTest::keyClick(today.weight(), Qt::Key_Down);
    QCOMPARE(today.weight()->text(), QStringLiteral("1"));
    QTest::keyClick(today.weight(), Qt::Key_Up);
    QCOMPARE(today.weight()->text(), QStringLiteral("2"));
    today.weight()->setValue(250);
    QTest::keyClick(today.weight(), Qt::Key_Up);
    QCOMPARE(today.weight()->text(), QStringLiteral("250"));
}

// A close box drawn by the window manager closes the view; typed values are
// dropped, and the sheet is rebuilt only for a substitution already made.
void TestExerciseView::closeBoxStoresNothing()
{
    Today today({61});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    today.open(61);
    const QSqlRecord before = today.catalogue(61);
    today.reps()->setEditText(QStringLiteral("15"));
    today.weight()->setValue(95);

    QVERIFY(today.view.close());

    QVERIFY(!today.view.isVisible());
    QCOMPARE(stored.count(), 0);
    QCOMPARE(today.catalogue(61), before);

    today.open(61);
    today.click(substituteButton);
    QVERIFY(today.view.close());
    // The substitution was written when the button was clicked, so the sheet has to be told even
    // though the view is closed without "Ok". The first close, with typed values only, must send
    // nothing.
    QCOMPARE(stored.count(), 1);
    QVERIFY(today.substitute()->isEnabled());
}

// Shown values are rounded to half kilograms: 16 lb is 7.26 kg and shows as 7.5. Typed ones are
// rounded to whole pounds: 22.5 kg is 49.6 lb and is stored as 50. 1 lb would be about 0.5 kg but
// shows as 1.0, the lowest weight the box takes.
void TestExerciseView::weightInKilograms_data()
{
    QTest::addColumn<int>("pounds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");  // empty: "Ok" on the box as shown
    QTest::addColumn<int>("stored");
    QTest::newRow("no starting weight yet") << 1 << "1.0" << "" << 1;
    // An untouched box must not be converted back. The 2.5 shown for 5 lb is 5.5 lb and would be
    // stored as 6, so each opening followed by "Ok" could shift the weight.
    QTest::newRow("5 lb as shown") << 5 << "2.5" << "" << 5;
    QTest::newRow("16 lb as shown") << 16 << "7.5" << "" << 16;
    QTest::newRow("110 lb as shown") << 110 << "50.0" << "" << 110;
    QTest::newRow("250 lb as shown") << 250 << "113.5" << "" << 250;
    QTest::newRow("1 kg typed") << 25 << "11.5" << "1" << 2;
    QTest::newRow("20 kg typed") << 25 << "11.5" << "20" << 44;
    QTest::newRow("22.5 kg typed") << 25 << "11.5" << "22.5" << 50;
    QTest::newRow("113.5 kg typed") << 25 << "11.5" << "113.5" << 250;
}

void TestExerciseView::weightInKilograms()
{
    QFETCH(int, pounds);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    Today today({61});
    ProgramFolder::setPath(today.fresh.folder());
    QVERIFY(writeFileBytes(today.fresh.folder() + QStringLiteral("/options.ini"), "[Units]\nKilograms=1\n"));
    // Today's history row was made earlier with the old weight, so the value shown below can only
    // come from the catalogue.
    today.fresh.store().execute(QStringLiteral("UPDATE Workouts SET Weight = ? WHERE ID = 61"), {pounds});
    today.open(61);
    QCOMPARE(today.weight()->text(), shown);
    // The box takes kilograms: its caption and its name say so.
    QCOMPARE(today.weightLabel()->text(), QStringLiteral("Weight (kg)"));
    // The caption is longer in kilograms, so its text width is measured against the label to make
    // sure it is not cut off.
    QVERIFY(today.weightLabel()->fontMetrics().horizontalAdvance(today.weightLabel()->text())
            <= today.weightLabel()->contentsRect().width());
    QCOMPARE(today.weight()->accessibleName(), QStringLiteral("Weight in kilograms"));
    // Assistive tools read the number through this interface. It must give the kilograms shown,
    // not the pounds stored.
    QCOMPARE(QAccessible::queryAccessibleInterface(today.weight())->valueInterface()->currentValue().toDouble(),
             shown.toDouble());
    QCOMPARE(today.weight()->maximum(), 113.5);
    QCOMPARE(today.weight()->singleStep(), 0.5);
    if (!typed.isEmpty()) {
        auto* weightText = today.weight()->findChild<QLineEdit*>();
        weightText->selectAll();
        QTest::keyClicks(weightText, typed);
    }
    today.click(okButton);
    QCOMPARE(today.catalogue(61).value("Weight").toInt(), stored);
    today.open(61);
    // Opened again, the box must show the same number as before. 20 kg is stored as 44 lb, which
    // is 19.96 kg and rounds back to 20.0.
    QCOMPARE(today.weight()->typedNumber(), typed.isEmpty() ? shown.toDouble() : typed.toDouble());
}

// Return and the keypad's Enter are different key codes in Qt, so both are covered. A focused
// button takes Enter for itself, while in the two input boxes Enter means "Ok".
void TestExerciseView::keysPressTheRightButton_data()
{
    QTest::addColumn<QString>("control");  // focused, 95 typed into the weight before
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");  // "Ok", "Substitute" or "Progress..."
    QTest::newRow("Enter in the weight") << "spnWeight" << int(Qt::Key_Return) << "Ok";
    QTest::newRow("keypad Enter in the reps") << "cmbReps" << int(Qt::Key_Enter) << "Ok";
    QTest::newRow("Enter on Ok") << "BitBtn2" << int(Qt::Key_Return) << "Ok";
    QTest::newRow("Enter on Substitute") << "BitBtn1" << int(Qt::Key_Return) << "Substitute";
    QTest::newRow("Space on Substitute") << "BitBtn1" << int(Qt::Key_Space) << "Substitute";
    QTest::newRow("Enter on Progress...") << "lblProgressLink" << int(Qt::Key_Return) << "Progress...";
}

void TestExerciseView::keysPressTheRightButton()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    Today today({61});
    QSignalSpy stored(&today.view, &TfmExercise::stored);
    QSignalSpy progress(&today.view, &TfmExercise::progressWanted);
    today.open(61);
    // Keyboard focus exists only in an active window. Without this wait, focusWidget could be null
    // and the check before the key press would fail.
    QVERIFY(QTest::qWaitForWindowActive(&today.view));
    today.weight()->setFocus();
    QTest::keyClick(today.weight(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(today.weight(), QStringLiteral("95"));
    auto* focused = today.view.findChild<QWidget*>(control);
    // The typed 95 is left unsaved in the weight box while the focus moves on. Leaving the box
    // must not store it; only "Ok" may.
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key));

    QCOMPARE(stored.count(), pressed == QStringLiteral("Ok") ? 1 : 0);
    QCOMPARE(progress.count(), pressed == QStringLiteral("Progress...") ? 1 : 0);
    QCOMPARE(today.name()->text(), pressed == QStringLiteral("Substitute") ? QStringLiteral("20 Minute Treadmill") : QStringLiteral("Machine Crunches"));
    // Today's row tells the three outcomes apart: 95 after "Ok", -1 for the treadmill swapped in,
    // and the original 1 when only the progress was asked for.
    const int todaysWeight = pressed == QStringLiteral("Ok") ? 95 : pressed == QStringLiteral("Substitute") ? -1 : 1;
    QCOMPARE(today.todaysRows().constFirst().second, todaysWeight);
}


// Flat Bench Press (1) done at 95 and then 135 lb on days reviewed as done,
// and heavier on a day not done: the latest beats the record.
void TestExerciseView::recordAndPlatesOfABarbellExercise()
{
    Today today({1});
    Tdm1& store = today.fresh.store();
    // Offset in days from today, weight, and whether the day is marked complete. The 185 lb in the
    // middle is the heaviest but belongs to a day not done, so it must not count.
    const QList<std::tuple<int, int, bool>> days{{-3, 95, true}, {-2, 185, false}, {-1, 135, true}};
    for (const auto& [offset, weight, isDone] : days) {
        const qint64 day = Fixture::addDay(store, today.seams.clock.today().addDays(offset), 1, 1);
        Fixture::addExercise(store, day, 1, weight);
        store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = ? WHERE ID = ?"), {isDone, day});
    }
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 135 WHERE ID = 1"));
    today.open(1);
    auto* record = today.view.findChild<QLabel*>(QStringLiteral("lblRecord"));
    auto* progress = today.view.findChild<QLabel*>(QStringLiteral("lblProgress"));
    auto* plates = today.view.findChild<QLabel*>(QStringLiteral("lblPlates"));
    // The text is polled for and not compared once, since it may arrive after the window is
    // exposed. The one-rep max follows Epley's formula, weight x (1 + reps / 30): 135 x (1 + 10 /
    // 30) = 180.
    QTRY_COMPARE(record->text(), QStringLiteral("Record: 135 lbs on 19/12/2026, one-rep max 180 lbs (Epley)"));
    QCOMPARE(record->accessibleName(), record->text());
    QVERIFY(record->isVisible());
    QVERIFY(progress->text().startsWith(QStringLiteral("New record: 135 lbs. ")));
    // 135 lb splits into a 45 lb bar and one 45 lb plate on either side.
    QCOMPARE(plates->accessibleName(), QStringLiteral("Plates: Plates a side: 45"));
    QVERIFY(plates->isVisible());

    auto* weightText = today.weight()->findChild<QLineEdit*>();
    weightText->selectAll();
    QTest::keyClicks(weightText, QStringLiteral("137"));
    // Loads go in steps of 5 lb, one 2.5 lb plate on each side, so 137 lies between 135 and 140.
    // The hint follows the typing and does not wait for "Ok".
    QCOMPARE(plates->text(), QStringLiteral("137 lbs cannot be loaded: 135 or 140"));
    // A number beyond the box's range is refused at "Ok": no plates for it.
    weightText->selectAll();
    QTest::keyClicks(weightText, QStringLiteral("99999999"));
    QVERIFY(!plates->isVisible());
}

// Record and plates are independent. A machine exercise has a record but no bar to load, a timed
// one has neither, and a barbell exercise done at the starting weight of 1 does not count as a
// record.
void TestExerciseView::noRecordOrPlatesWhereNoneApply_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("hasRecord");
    QTest::newRow("timed") << 60 << 30 << false;
    QTest::newRow("no barbell") << 61 << 100 << true;
    QTest::newRow("barbell, first day's weight") << 1 << 1 << false;
}

void TestExerciseView::noRecordOrPlatesWhereNoneApply()
{
    QFETCH(int, exercise);
    QFETCH(int, weight);
    QFETCH(bool, hasRecord);
    Today today({exercise});
    Tdm1& store = today.fresh.store();
    const qint64 day = Fixture::addDay(store, today.seams.clock.today().addDays(-1), 2, 3);
    Fixture::addExercise(store, day, exercise, weight);
    store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1 WHERE ID = ?"), {day});
    today.open(exercise);
    QTRY_COMPARE(today.view.findChild<QLabel*>(QStringLiteral("lblRecord"))->isVisible(), hasRecord);
    QVERIFY(!today.view.findChild<QLabel*>(QStringLiteral("lblPlates"))->isVisible());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExerciseView)
#include "tst_exerciseview.moc"
