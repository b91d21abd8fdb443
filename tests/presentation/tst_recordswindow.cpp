/*
 * Opens the real records window over a fresh store and drives it by keyboard, checking the cells,
 * the focus, the printed file and the accessible names. Each test fills the store and the options
 * first and opens the window afterwards. The expected dates follow from a substituted clock that
 * stands at 20 December 2026.
 */
#include "AccessibleTree.h"
#include "ImportedSetFixture.h"
#include "ProgramFolder.h"
#include "RecordsModel.h"
#include "TestSupport.h"
#include "frmRecords.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace {

// Flat Bench Press (1, 10 reps), Incline Bench Press (2, 10 reps) and Leg
// Raises by weight (62 is done without load: never a record).
struct Records {
    // Members are built in this order and destroyed in reverse, so the seams and the store are
    // there before the window and outlast it.
    Seams seams;
    FreshStore fresh;
    TfmRecords window;

    // Points the program folder at the store's own folder, so the options file the tests write and
    // the PDF the window prints are both found there. The window is already constructed when this
    // runs.
    Records() { ProgramFolder::setPath(fresh.folder()); }

    void addDoneDay(int offset, int exerciseId, int weight)
    {
        // Days are counted from the substituted clock, not the real date: an offset of -3 is 17
        // December 2026.
        const qint64 day = Fixture::addDay(fresh.store(), seams.clock.today().addDays(offset), 1, 1);
        Fixture::addExercise(fresh.store(), day, exerciseId, weight);
        fresh.store().execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = 1 WHERE ID = ?"), {day});
    }
    void open()
    {
        window.showRecords();
        // Keyboard focus belongs to the active window, so the tests wait for activation before
        // they ask for the focused widget or send keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QStringList column(int column) const
    {
        // Reads the cells in the model's current row order, so the same call shows the effect of a
        // sort.
        QStringList cells;
        for (int row = 0; row < window.model().rowCount(); ++row)
            cells << window.model().text(row, column);
        return cells;
    }
    // Asked anew for each key, because Tab moves the focus and the next key must go to the widget
    // that has it then. The result is null when nothing has the focus.
    QWidget* focused() const { return QApplication::focusWidget(); }
};

}

class TestRecordsWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreSaysSo();
    void keysSortTabAndPrint();
    void kilogramsWhenChosen();
    void importedRecordSaysSo();
    void theLongestSourceFitsItsColumn();
};

void TestRecordsWindow::emptyStoreSaysSo()
{
    Records records;
    records.open();
    auto* pages = records.window.findChild<QStackedWidget*>();
    // With no records the stack shows a label in place of the grid, printing is disabled, and the
    // focus starts on the close button.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("lblNoRecords"));
    QVERIFY(static_cast<QLabel*>(pages->currentWidget())->text().startsWith(QStringLiteral("No records yet")));
    QVERIFY(!records.window.findChild<QPushButton*>(QStringLiteral("btnPrint"))->isEnabled());
    QCOMPARE(records.focused()->objectName(), QStringLiteral("btnClose"));
}

void TestRecordsWindow::keysSortTabAndPrint()
{
    Records records;
    records.addDoneDay(-3, 1, 150);
    records.addDoneDay(-2, 2, 120);
    records.addDoneDay(-1, 62, 0);
    records.open();
    QCOMPARE(records.column(RecordsModel::name), (QStringList{"Flat Bench Press", "Incline Bench Press"}));
    // Both exercises have 10 repetitions, so the estimates are 150 x 4/3 = 200 and 120 x 4/3 =
    // 160.
    QCOMPARE(records.column(RecordsModel::oneRepMax), (QStringList{"200", "160"}));
    QCOMPARE(records.focused()->objectName(), QStringLiteral("grdRecords"));

    // F3 sorts by the record, again the other way; F2 by name.
    QTest::keyClick(records.focused(), Qt::Key_F3);
    QCOMPARE(records.column(RecordsModel::weight), (QStringList{"120", "150"}));
    QTest::keyClick(records.focused(), Qt::Key_F3);
    QCOMPARE(records.column(RecordsModel::weight), (QStringList{"150", "120"}));
    QTest::keyClick(records.focused(), Qt::Key_F4);
    // F4 sorts by date, with the oldest first on the first press.
    QCOMPARE(records.column(RecordsModel::day), (QStringList{"17/12/2026", "18/12/2026"}));

    // Collects the widgets that a screen reader could not name, apart from the containers allowed
    // to be silent. The list is printed on failure.
    const QStringList unnamed =
        AccessibleTree::unnamedIn(QAccessible::queryAccessibleInterface(&records.window), AccessibleTree::silentContainers);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    QStringList tabStops;
    // Three presses of Tab visit the grid and the two buttons, and the third brings the focus back
    // to the grid. The key presses further down start from there.
    for (int i = 0; i < 3; ++i) {
        tabStops << records.focused()->objectName();
        QTest::keyClick(records.focused(), Qt::Key_Tab);
    }
    QCOMPARE(tabStops, (QStringList{"grdRecords", "btnPrint", "btnClose"}));
    QCOMPARE(records.focused()->objectName(), QStringLiteral("grdRecords"));

    // One Tab from the grid reaches the print button and Space presses it. The file name carries
    // the date of the substituted clock, which makes it predictable.
    QTest::keyClick(records.focused(), Qt::Key_Tab);
    QTest::keyClick(records.focused(), Qt::Key_Space);
    const QString pdf = ProgramFolder::file(QStringLiteral("records-2026-12-20.pdf"));
    const QString printed = Pdf::text(pdf);
    QVERIFY2(printed.contains(QStringLiteral("Flat Bench Press")) && printed.contains(QStringLiteral("Incline Bench Press")),
             qPrintable(printed));
    QVERIFY(records.window.findChild<QLabel*>(QStringLiteral("lblPrinted"))->text().contains(QStringLiteral("records-2026-12-20.pdf")));

    // Another Tab reaches the close button, and Space must hide the window.
    QTest::keyClick(records.focused(), Qt::Key_Tab);
    QTest::keyClick(records.focused(), Qt::Key_Space);
    QVERIFY(!records.window.isVisible());
}

void TestRecordsWindow::kilogramsWhenChosen()
{
    Records records;
    // The options file is written before the window is opened, so that the header and the values
    // come up in kilograms.
    QVERIFY(writeFileBytes(records.fresh.folder() + QStringLiteral("/options.ini"), "[Units]\nKilograms=1\n"));
    records.addDoneDay(-1, 1, 150);
    records.open();
    QCOMPARE(records.window.model().headerData(RecordsModel::weight, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Record (kg)"));
    // 150 lb is about 68.04 kg and the 200 lb estimate about 90.7 kg, shown as whole numbers.
    QCOMPARE(records.column(RecordsModel::weight), QStringList{"68"});
    QCOMPARE(records.column(RecordsModel::oneRepMax), QStringList{"91"});
}

// An imported set's record names its source beside its date, and its own reps; the
// dates still sort by value.
void TestRecordsWindow::importedRecordSaysSo()
{
    Records records;
    QVERIFY(writeFileBytes(records.fresh.folder() + QStringLiteral("/options.ini"), "[Units]\nKilograms=1\n"));
    records.addDoneDay(-1, 2, 150);
    Fixture::addImportedSet(records.fresh.store(), {.sessionStart = QStringLiteral("2025-06-01 18:30:00"),
                                                    .exercise = QStringLiteral("Flat Bench Press"), .weight = 102.5, .reps = 5,
                                                    .unit = QStringLiteral("kg")});
    records.open();
    QCOMPARE(records.column(RecordsModel::day), (QStringList{"01/06/2025 (imported from Strong)", "19/12/2026"}));
    // The imported weight was recorded in kilograms and keeps its half; the workout day's 150 lb
    // is converted and rounded to 68.
    QCOMPARE(records.column(RecordsModel::weight), (QStringList{"102.5", "68"}));
    QCOMPARE(records.column(RecordsModel::reps), (QStringList{"5", "10"}));
    QTest::keyClick(records.focused(), Qt::Key_F4);
    // The first F4 puts 2025 before 2026, which is the same order as by name. The second reverses
    // it, so the change of order can be seen.
    QTest::keyClick(records.focused(), Qt::Key_F4);
    QCOMPARE(records.column(RecordsModel::name), (QStringList{"Incline Bench Press", "Flat Bench Press"}));
}

// The program's own export is the longest source name beside a date: it is read whole.
void TestRecordsWindow::theLongestSourceFitsItsColumn()
{
    Records records;
    Fixture::addImportedSet(records.fresh.store(), {.sessionStart = QStringLiteral("2025-06-01 18:30:00"),
                                                    .exercise = QStringLiteral("Flat Bench Press"), .weight = 100, .reps = 5,
                                                    .unit = QStringLiteral("kg"), .format = QStringLiteral("own")});
    records.open();
    QCOMPARE(records.column(RecordsModel::day), QStringList{"01/06/2025 (imported from BrawnQuest)"});
    const auto& grid = *records.window.findChild<QTableView*>(QStringLiteral("grdRecords"));
    // The column must be at least as wide as its contents ask for, or the text would be cut short.
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, hence the
    // cast; the call is virtual, so the table's own version still runs.
    QCOMPARE_GE(grid.columnWidth(RecordsModel::day), static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(RecordsModel::day));
}

// The widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestRecordsWindow)
#include "tst_recordswindow.moc"
