#include "MarkingTranslator.h"
#include "TestSupport.h"
#include "frmCustom.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The seams are built with this day and the saved workout is looked up under it, so the result
// does not depend on the real date.
const QDate today(2026, 12, 20);

// "Name" of each entry, with "*" after the selected one.
QStringList shown(const QListWidget& list)
{
    QStringList entries;
    // A list holding Curl and a selected Press comes back as "Curl", "Press*", so one comparison
    // covers text, order and selection.
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text() + (list.item(row)->isSelected() ? QStringLiteral("*") : QString());
    return entries;
}

}

class tst_CustomBuilder final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controls();
    void moves_data();
    void moves();
    void listsLastTheWholeRun();
    void saveStoresAndCloses();
    void namesShowTranslatedAndSaveAsStored();
    void storeErrorKeepsTheWindow();

private:
    // The result is dereferenced straight away, so the window must exist and the number must be 1
    // or 2.
    QListWidget& list(int number) { return *m_window->findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(number)); }
    void click(const QString& button);
    void pick(int listNumber, const QString& name);
    void run(const QStringList& steps);

    // Declared in order of dependence: members are destroyed last to first, so the window goes
    // before the store and the seams even without cleanup().
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<FreshStore> m_fresh;
    std::unique_ptr<TfmCustom> m_window;
};

void tst_CustomBuilder::init()
{
    m_seams = std::make_unique<Seams>(today);
    m_fresh = std::make_unique<FreshStore>();
    // A small catalogue: four names, "Row" under two goal letters.
    Tdm1& store = m_fresh->store();
    // The stock catalogue has to go first, because the expected lists in moves_data() name every
    // entry there is.
    store.execute(QStringLiteral("DELETE FROM Workouts"));
    store.execute(QStringLiteral("INSERT INTO Workouts (ID, Description, Weight, Option) VALUES "
                                 "(1, 'Row', 20, 'B'), (2, 'Press', 30, 'B'), (3, 'Dip', 0, 'B'), (4, 'Curl', 10, 'B'), (5, 'Row', 25, 'W')"));
    m_window = std::make_unique<TfmCustom>();
    m_window->openBuilder(CustomWorkout::ExistingDay::keep);
    // Mouse clicks need a window that is on screen. A failure here in init() makes Qt Test skip
    // the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_CustomBuilder::cleanup()
{
    // The window goes first so that it never outlives the store it reads from.
    m_window.reset();
    m_fresh.reset();
    m_seams.reset();
}

void tst_CustomBuilder::click(const QString& button)
{
    auto* widget = m_window->findChild<QPushButton*>(button);
    // QVERIFY returns from this helper only. The test is marked as failed, but run() still goes on
    // to its next step.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void tst_CustomBuilder::pick(int listNumber, const QString& name)
{
    QListWidget& box = list(listNumber);
    const QList<QListWidgetItem*> found = box.findItems(name, Qt::MatchExactly);
    // The name must occur exactly once in the list, which also guards the first() below against an
    // empty result.
    QCOMPARE(found.size(), 1);
    // Item views take mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(found.first()).center());
}

// Steps: "1:Name" / "2:Name" click an entry, "none" clears both selections,
// otherwise a button's object name.
void tst_CustomBuilder::run(const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step == QLatin1String("none")) {
            list(1).clearSelection();
            list(2).clearSelection();
        } else if (step.at(1) == QLatin1Char(':')) {
            // "1:Dip" gives list 1 and the name "Dip". The test for a colon in second place needs
            // steps of at least two characters.
            pick(step.left(1).toInt(), step.mid(2));
        } else {
            click(step);
        }
    }
}

void tst_CustomBuilder::controls()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Custom Workout"));
    QCOMPARE(m_window->size(), QSize(503, 465));
    const QList<std::tuple<QString, QString, QRect>> controls{
        {"ListBox1", "Exercises to choose from", QRect(8, 32, 200, 353)},
        {"ListBox2", "Custom Workout", QRect(280, 32, 200, 353)},
        {"BitBtn1", "Move to custom workout", QRect(232, 72, 30, 25)},
        {"BitBtn2", "Move back", QRect(232, 112, 30, 25)},
        {"BitBtn3", "Move all back", QRect(232, 272, 30, 25)},
        {"Button1", "SAVE", QRect(343, 392, 75, 25)},
    };
    for (const auto& [name, accessibleName, geometry] : controls) {
        auto* control = m_window->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->accessibleName(), accessibleName);
        QCOMPARE(control->geometry(), geometry);
    }
    // The row height is asked of the first row, so the list must already be filled; for a row that
    // does not exist Qt returns -1.
    QCOMPARE(list(1).sizeHintForRow(0), 12);
}

void tst_CustomBuilder::moves_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("custom");

    QTest::newRow("first filling: distinct names, ascending") << QStringList{}
        << QStringList{"Curl", "Dip", "Press", "Row"} << QStringList{};
    // Dip leaves position 1 and Press moves up into it, so the selection stays at the same
    // position. The moved entry is selected in the other list.
    QTest::newRow("the next entry takes the selection") << QStringList{"1:Dip", "BitBtn1"}
        << QStringList{"Curl", "Press*", "Row"} << QStringList{"Dip*"};
    // Row was last, so Press becomes the last entry and is selected. The second click therefore
    // moves Press without another pick, and Dip ends up selected.
    QTest::newRow("moving the last entry selects the new last") << QStringList{"1:Row", "BitBtn1", "BitBtn1"}
        << QStringList{"Curl", "Dip*"} << QStringList{"Row", "Press*"};
    // Dip loses its star through "none", and the two button clicks after it must leave both lists
    // alone.
    QTest::newRow("nothing selected: nothing moves") << QStringList{"1:Dip", "BitBtn1", "none", "BitBtn1", "BitBtn2"}
        << QStringList{"Curl", "Press", "Row"} << QStringList{"Dip"};
    // Dip returns to the end of the list, not to its alphabetical place, and takes the selection
    // from Press.
    QTest::newRow("the only entry back: the list is empty, nothing selected") << QStringList{"1:Dip", "BitBtn1", "BitBtn2"}
        << QStringList{"Curl", "Press", "Row", "Dip*"} << QStringList{};
    // Three clicks carry Curl, Dip and Press across. Taking Dip back selects Press, which moved up
    // into its position.
    QTest::newRow("one back from the middle") << QStringList{"1:Curl", "BitBtn1", "BitBtn1", "BitBtn1", "2:Dip", "BitBtn2"}
        << QStringList{"Row", "Dip*"} << QStringList{"Curl", "Press*"};
    // Entries come back in the order of the custom list, Press before Curl, behind the ones that
    // stayed, and the last one is selected.
    QTest::newRow("all back, in order") << QStringList{"1:Press", "BitBtn1", "1:Curl", "BitBtn1", "BitBtn3"}
        << QStringList{"Dip", "Row", "Press", "Curl*"} << QStringList{};
    QTest::newRow("every entry across and back") << QStringList{"1:Curl", "BitBtn1", "BitBtn1", "BitBtn1", "BitBtn1", "BitBtn3"}
        << QStringList{"Curl", "Dip", "Press", "Row*"} << QStringList{};
}

void tst_CustomBuilder::moves()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, custom);

    run(steps);

    QCOMPARE(shown(list(1)), choice);
    QCOMPARE(shown(list(2)), custom);
}

void tst_CustomBuilder::listsLastTheWholeRun()
{
    run({"1:Row", "BitBtn1"});
    m_window->close();
    m_fresh->store().execute(QStringLiteral("INSERT INTO Workouts (Description) VALUES ('Squat')"));

    // The same window object is opened a second time, so its lists still hold the state from
    // before close().
    m_window->openBuilder(CustomWorkout::ExistingDay::keep);

    // Filled once: the new name does not appear and nothing was emptied.
    QCOMPARE(shown(list(1)), (QStringList{"Curl", "Dip", "Press*"}));
    QCOMPARE(shown(list(2)), QStringList{"Row*"});
}

void tst_CustomBuilder::saveStoresAndCloses()
{
    QSignalSpy saved(m_window.get(), &TfmCustom::saved);
    run({"1:Row", "BitBtn1", "1:Curl", "BitBtn1"});

    click(QStringLiteral("Button1"));

    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toBool(), true);
    QVERIFY(!m_window->isVisible());
    const Tdm1& store = m_fresh->store();
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT Wtype FROM MyWorkOuts WHERE WorkOutDate = ?"), {storeDate(today)}).toInt(), 4);
    // "Row" is stored as exercise 1, the lower of its two IDs 1 and 5, and the rows follow the
    // order of the custom list.
    QCOMPARE(Fixture::exercisesOfDay(store, 1), (QList<int>{1, 4}));
    // Saving leaves the lists as they were.
    QCOMPARE(shown(list(2)), (QStringList{"Row", "Curl*"}));
    QVERIFY(m_seams->prompter.shown.isEmpty());
}

void tst_CustomBuilder::namesShowTranslatedAndSaveAsStored()
{
    const MarkingTranslator exercises("Exercise");
    m_window = std::make_unique<TfmCustom>();
    m_window->openBuilder(CustomWorkout::ExistingDay::keep);
    QCOMPARE(shown(list(1)), (QStringList{"<Curl>", "<Dip>", "<Press>", "<Row>"}));

    run({"1:<Press>", "BitBtn1", "Button1"});

    QCOMPARE(Fixture::exercisesOfDay(m_fresh->store(), 1), (QList<int>{2}));
}

void tst_CustomBuilder::storeErrorKeepsTheWindow()
{
    // The trigger aborts the insert of the day itself, with a text the prompt can be checked for.
    m_fresh->store().execute(QStringLiteral("CREATE TRIGGER refuse AFTER INSERT ON MyWorkOuts BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    QSignalSpy saved(m_window.get(), &TfmCustom::saved);

    // The custom list is still empty. Saving it makes a day all the same, so the trigger fires
    // without any exercise being moved.
    click(QStringLiteral("Button1"));

    QCOMPARE(saved.count(), 0);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_seams->prompter.shown.size(), 1);
    QVERIFY(m_seams->prompter.texts().first().startsWith(QStringLiteral("disk is full")));
    QCOMPARE(Fixture::value(m_fresh->store(), QStringLiteral("SELECT COUNT(*) FROM MyWorkOuts")).toInt(), 0);
}

// Widgets need a QApplication, which this macro creates; the tests without windows use the guiless
// variant.
QTEST_MAIN(tst_CustomBuilder)
#include "tst_custombuilder.moc"
