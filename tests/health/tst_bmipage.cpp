/*
 * Drives the BMI page as a user would, typing a weight, picking a height and pressing the button,
 * and then compares the messages, the result, the category and the marked chart cells. Each test
 * builds a Page, which writes a chart file into a temporary program folder before the page reads
 * it. The charts range from the program's own to missing, oversized and junk files, which shows
 * how far a bad chart affects the calculation.
 */
#include "BmiChartGrid.h"
#include "BmiPage.h"
#include "CsvReader.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WeightUnits.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QRandomGenerator>
#include <QTest>

namespace {

using Cells = QList<std::pair<int, int>>;  // (row, column) in the chart's own numbering

// Read once when the program starts. If the file cannot be opened the array is null, and Page then
// writes no chart.
const QByteArray shippedChart = [] {
    QFile file(QStringLiteral(BQ_DATA_DIR "/t1.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}();

// 64 KiB of random bytes, the same on every run.
QByteArray binaryJunk()
{
    // The fixed seed makes the bytes repeatable, so a failure can be reproduced.
    QRandomGenerator random(13);
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    for (char& byte : binary)
        byte = char(random.bounded(256));
    return binary;
}

// A BMI page, shown, over a program folder holding `chart` as t1.csv (none when null).
struct Page {
    // Members are destroyed in reverse order, so the page goes first, while the seams and the
    // folder it was built over still exist.
    Seams seams;
    QTemporaryDir folder;
    std::unique_ptr<BmiPage> page;

    explicit Page(const QByteArray& chart = shippedChart)
    {
        // The path has to be set and the file written before readProgramChart() runs below.
        ProgramFolder::setPath(folder.path());
        QFile file(folder.filePath(QStringLiteral("t1.csv")));
        // A null array means no file at all, whereas an empty but non-null one would still create
        // an empty file.
        if (!chart.isNull() && file.open(QIODevice::WriteOnly))
            file.write(chart);
        // Flushes the chart to disk before the page reads it.
        file.close();
        page = std::make_unique<BmiPage>(BmiPage::readProgramChart());
        page->show();  // the controls are made at the first showing
    }

    template <typename T>
    T* find(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
    BmiChartGrid& chart() const { return page->chart(); }
    QString result() const { return find<QLabel>("lblRes")->text(); }
    QString category() const { return find<QLabel>("lblOp")->text(); }

    // Types `weight` over the box's text and picks the height (-1: no pick).
    void calculate(const QString& weight, int feet, int inches)
    {
        // The keys go to the line edit inside the spin box. Deleting first matters for an empty
        // `weight`, where no keys follow and the box has to end up empty.
        auto* edit = find<QSpinBox>("weight")->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, weight);
        pick(find<QListWidget>("ft"), QString::number(feet));
        pick(find<QListWidget>("inch"), QString::number(inches));
        find<QPushButton>("btnBMI")->click();
    }

    static void pick(QListWidget* list, const QString& item)
    {
        // The text -1 matches no item, so the list keeps whatever it had selected, which is
        // nothing on a new page.
        const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    }

    Cells marks() const
    {
        // Collected row by row and then by column, so expected lists must be in that order too.
        Cells cells;
        for (int row = 0; row < chart().chartRowCount(); ++row)
            for (int column = 0; column < chart().chartColumnCount(); ++column)
                if (chart().isMarked(row, column))
                    cells << std::pair{row, column};
        return cells;
    }
};

// The chart row headed `inches` in the shipped chart.
int rowOf(int inches)
{
    // Two heading rows come first and the heights start at 48: 48 is in row 2 and 70 in row 24.
    return inches - 48 + 2;
}

}

class tst_BmiPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsDescribed()
    {
        const Page page;
        QVERIFY(page.seams.prompter.shown.isEmpty());
        QCOMPARE(page.find<QSpinBox>("weight")->value(), 150);
        // Together the lists offer seven values for feet and the inches up to 11, with nothing
        // picked at first.
        QCOMPARE(page.find<QListWidget>("ft")->count(), 7);
        QCOMPARE(page.find<QListWidget>("inch")->item(11)->text(), QStringLiteral("11"));
        QVERIFY(page.find<QListWidget>("ft")->selectedItems().isEmpty());
        QVERIFY(page.find<QListWidget>("inch")->selectedItems().isEmpty());
        QCOMPARE(page.result(), QStringLiteral("0"));
        QCOMPARE(page.category(), QString());
        for (const char* name : {"ft", "inch", "weight", "btnBMI", "btnSaveWeight", "cm", "kg"})
            QVERIFY2(!page.find<QWidget>(name)->accessibleName().isEmpty(), name);
        QCOMPARE(page.find<QSpinBox>("weight")->accessibleName(), QStringLiteral("pounds"));
    }

    void chartHeadingsAndSizes()
    {
        const Page page;
        page.page->show();
        // Sizes are checked further down, so the window must be on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(page.page.get()));
        const BmiChartGrid& chart = page.chart();
        QCOMPARE(chart.chartRowCount(), 39);
        QCOMPARE(chart.chartColumnCount(), 23);
        QCOMPARE(chart.text(0, 0), QStringLiteral("BMI >>"));
        QCOMPARE(chart.text(0, 1), QStringLiteral("19"));
        QCOMPARE(chart.text(1, 0), QStringLiteral("Height (inches)"));
        QCOMPARE(chart.text(1, 1), QStringLiteral("WEIGHT IN POUNDS"));
        // text() counts the headings as row 0 and column 0, while the spans and sizes are the
        // table view's own and leave the headings out. The caption thus spans 22 columns, the
        // chart's 23 less the height column.
        QCOMPARE(chart.columnSpan(0, 0), 22);
        QCOMPARE(chart.text(rowOf(70), 0), QStringLiteral("70"));
        QCOMPARE(chart.verticalHeader()->width(), 55);
        QCOMPARE(chart.horizontalHeader()->height(), 20);
        QCOMPARE(chart.rowHeight(0), 40);
        QCOMPARE(chart.rowHeight(5), 20);
        // Leaves room for a three-digit weight plus 10 pixels, measured in the font in use, as its
        // width varies between systems.
        QVERIFY(chart.columnWidth(3) >= chart.fontMetrics().horizontalAdvance(QStringLiteral("146")) + 10);
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("inches");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("category");
        QTest::addColumn<Cells>("marks");
        const QString weightMessage = QStringLiteral("Please enter a valid weight!");
        const QString heightMessage = QStringLiteral("Please select a valid height!");
        // 150 * 703 / 70² is 21.5, cut to 21, and 21 - 18 gives column 3.
        QTest::newRow("150 lb at 5 ft 10") << "150" << 5 << 10 << QStringList() << "21" << "Desirable"
                                          << Cells{{rowOf(70), 3}};
        // 14 lies below 18, the lowest BMI that marks a cell, yet the result and category still
        // appear.
        QTest::newRow("100 lb marks nothing") << "100" << 5 << 10 << QStringList() << "14" << "Underweight"
                                              << Cells{};
        QTest::newRow("12 inches, not in the chart") << "150" << 1 << 0 << QStringList() << "732" << "Extremely Obese"
                                                     << Cells{};
        // 126 * 703 / 4900 is 18.08. 18 has no column of its own, so the height cell in column 0
        // is marked.
        QTest::newRow("BMI 18 marks the height") << "126" << 5 << 10 << QStringList() << "18" << "Underweight"
                                                 << Cells{{rowOf(70), 0}};
        // 279 * 703 / 4900 is 40.03, and 40 - 18 is 22, the last of the columns 0 to 22.
        QTest::newRow("BMI 40 marks the last column") << "279" << 5 << 10 << QStringList() << "40" << "Obese"
                                                      << Cells{{rowOf(70), 22}};
        // Refused input leaves the result at its initial 0 and the category empty.
        QTest::newRow("weight 0") << "0" << 5 << 10 << QStringList{weightMessage} << "0" << ""
                                  << Cells{};
        QTest::newRow("emptied weight") << "" << 5 << 10 << QStringList{weightMessage} << "0" << ""
                                        << Cells{};
        QTest::newRow("no inches") << "150" << 5 << -1 << QStringList{heightMessage} << "0" << ""
                                   << Cells{};
        // With both inputs missing just the weight is reported, so the weight is checked before
        // the height.
        QTest::newRow("no height, no weight") << "0" << -1 << -1 << QStringList{weightMessage} << "0" << ""
                                              << Cells{};
    }
    void calculate()
    {
        QFETCH(QString, weight);
        QFETCH(int, feet);
        QFETCH(int, inches);
        QFETCH(QStringList, messages);
        QFETCH(QString, result);
        QFETCH(QString, category);
        QFETCH(Cells, marks);
        Page page;
        page.calculate(weight, feet, inches);
        QCOMPARE(page.seams.prompter.texts(), messages);
        for (const ScriptedPrompter::Shown& box : page.seams.prompter.shown)
            QCOMPARE(box.icon, std::optional(Prompter::Icon::Error));
        QCOMPARE(page.result(), result);
        QCOMPARE(page.category(), category);
        // The accessible names must follow the visible texts, or a screen reader would announce an
        // old result.
        QCOMPARE(page.find<QLabel>("lblRes")->accessibleName(), QStringLiteral("Result: ") + result);
        QCOMPARE(page.find<QLabel>("lblOp")->accessibleName(), QStringLiteral("Category: ") + category);
        QCOMPARE(page.marks(), marks);
    }

    // Leaving the box for the button must not bring back the last weight.
    void emptiedWeightStaysEmptyWhenTheButtonIsClicked()
    {
        Page page;
        page.page->show();
        // Focus works reliably only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(page.page.get()));
        auto* weight = page.find<QSpinBox>("weight");
        weight->setFocus();
        weight->findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(weight->findChild<QLineEdit*>(), Qt::Key_Delete);
        // A real mouse click can take the focus from the box, unlike the click() used in
        // Page::calculate, and losing focus is what makes a spin box tidy up its text.
        QTest::mouseClick(page.find<QPushButton>("btnBMI"), Qt::LeftButton);
        QCOMPARE(page.seams.prompter.texts(), QStringList{QStringLiteral("Please enter a valid weight!")});
    }

    void marksAccumulateAndMessagesChangeNothing()
    {
        Page page;
        page.calculate(QStringLiteral("150"), 5, 10);
        page.calculate(QStringLiteral("200"), 6, 0);
        // The weight of 0 brings up a message, and what the second calculation showed has to stay.
        page.calculate(QStringLiteral("0"), 5, 10);
        QCOMPARE(page.result(), QStringLiteral("27"));
        QCOMPARE(page.category(), QStringLiteral("Health Risks"));
        // 200 * 703 / 72² is 27.1, so column 27 - 18 = 9. The mark from the first calculation is
        // still there beside it.
        QCOMPARE(page.marks(), (Cells{{rowOf(70), 3}, {rowOf(72), 9}}));
        QCOMPARE(page.chart().text(rowOf(72), 9), QStringLiteral("199"));
    }

    void heightCellThatIsNoNumber()
    {
        // The quoted '7 0' stands ahead of the proper 70 row, so a search for 70 meets it first.
        Page page("BMI,19,20,21\nHeight (inches),WEIGHT IN POUNDS\n69,129,136,143\n\"7 0\",133,140,147\n70,133,140,147\n");
        // Row 69 is found before the bad cell, so this one completes. Its BMI of 14 marks nothing,
        // which leaves the marks empty for the check at the end.
        page.calculate(QStringLiteral("100"), 5, 9);
        QCOMPARE(page.category(), QStringLiteral("Underweight"));
        page.calculate(QStringLiteral("150"), 5, 10);
        QCOMPARE(page.seams.prompter.texts(), QStringList{QStringLiteral("'7 0' is not a valid integer value")});
        // The conversion error ends the calculation halfway: the result is blank, while the
        // category is still the one from the calculation before.
        QCOMPARE(page.result(), QString());
        QCOMPARE(page.category(), QStringLiteral("Underweight"));
        QVERIFY(page.marks().isEmpty());
    }

    void unreadableChartStillComputes_data()
    {
        QTest::addColumn<QByteArray>("chart");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("2 MB") << QByteArray(2 * 1024 * 1024, '7');
        // 300 commas make 301 fields, above the reader's limit of 200.
        QTest::newRow("300 fields") << "BMI" + QByteArray(300, ',') + "\n70,1\n";
        QTest::newRow("binary") << binaryJunk();
        QTest::newRow("unclosed quote") << QByteArray("<html><body>\"unterminated, quote\n\n,,,\r\n70,1\n");
    }

    // A chart of junk that quotes soundly still reads as a chart, so nothing is said at opening;
    // its first junk height cell ends each calculation with the conversion
    // error, as for any chart with a bad height, and nothing is marked.
    void junkChartEndsTheCalculation_data()
    {
        QTest::addColumn<QByteArray>("chart");
        QTest::addColumn<QString>("cell");
        // With its quotes replaced the junk has no quote left open and so reads as a chart; as it
        // stands, it is one of the unreadable charts above.
        const QByteArray binary = binaryJunk().replace('"', 'q');
        // Decoding can replace invalid bytes, so the expected cell is taken from the parsed text
        // and not from the raw bytes.
        const QList<QStringList> rows = Csv::parse(QString::fromUtf8(binary));
        // Rows 0 and 1 hold the headings, so row 2 has the first cell that is read as a height.
        QTest::newRow("binary") << binary << rows.value(2).value(0);
        // The blank line yields no row: the tag line is row 0, the commas are row 1 and the last
        // line is row 2, whose first cell the message must quote unchanged.
        QTest::newRow("text") << QByteArray("<html><body>\n\n,,,\r\n\xe2\x80\xae'; DROP TABLE x; --\n")
                              << QStringLiteral("\u202e'; DROP TABLE x; --");
    }
    void junkChartEndsTheCalculation()
    {
        QFETCH(QByteArray, chart);
        QFETCH(QString, cell);
        Page page(chart);
        // The junk is accepted when the page opens, and the error comes with the first
        // calculation.
        QCOMPARE(page.seams.prompter.shown.size(), 0);
        page.calculate(QStringLiteral("150"), 5, 10);
        QCOMPARE(page.seams.prompter.texts(), QStringList{QStringLiteral("'%1' is not a valid integer value").arg(cell)});
        QCOMPARE(page.result(), QString());
        QVERIFY(page.marks().isEmpty());
    }
    void unreadableChartStillComputes()
    {
        QFETCH(QByteArray, chart);
        Page page(chart);
        // The page reports the unreadable chart once, when it opens.
        QCOMPARE(page.seams.prompter.shown.size(), 1);
        QCOMPARE(page.seams.prompter.shown.first().kind, QStringLiteral("error"));
        QVERIFY(page.seams.prompter.shown.first().text.startsWith(QStringLiteral("Cannot open file")));
        QCOMPARE(page.chart().chartRowCount(), 0);
        page.calculate(QStringLiteral("150"), 5, 10);
        // Still a single message: with no chart there is nothing to mark, and the calculation does
        // not complain again.
        QCOMPARE(page.seams.prompter.shown.size(), 1);
        QCOMPARE(page.result(), QStringLiteral("21"));
        QCOMPARE(page.category(), QStringLiteral("Desirable"));
    }

    // With kilograms chosen the page takes centimetres and kilograms into
    // its own rule, and refuses what it refuses in pounds and inches.
    void metricMeasures_data()
    {
        QTest::addColumn<QString>("kilograms");
        QTest::addColumn<QString>("centimetres");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Cells>("marks");
        // 70 kg is 154.3 lb and 178 cm is 70.1 in, which gives a BMI of 22 and column 22 - 18 = 4.
        QTest::newRow("70 kg at 178 cm, marked at 70 in") << "70" << "178" << QStringList() << "22" << Cells{{rowOf(70), 4}};
        // 68 kg is 149.9 lb, so the outcome matches the 150 lb row of calculate_data.
        QTest::newRow("68 kg at 178 cm, about 150 lb at 5 ft 10") << "68" << "178" << QStringList() << "21" << Cells{{rowOf(70), 3}};
        QTest::newRow("no weight") << "" << "178" << QStringList{"Please enter a valid weight!"} << "0" << Cells{};
        // 30 cm is 11.8 in, just under the 12 in of 1 ft 0.
        QTest::newRow("below the lists' heights") << "70" << "30" << QStringList{"Please select a valid height!"} << "0" << Cells{};
    }
    void metricMeasures()
    {
        QFETCH(QString, kilograms);
        QFETCH(QString, centimetres);
        QFETCH(QStringList, messages);
        QFETCH(QString, result);
        QFETCH(Cells, marks);
        Page page;
        WeightUnits::choose(WeightUnit::kilograms);
        // The page was built before the unit was chosen, so it has to be told to switch its boxes.
        page.page->showInChosenUnit();
        // isVisibleTo asks about the box itself, whether or not the window is on screen.
        QVERIFY(!page.find<QWidget>("weight")->isVisibleTo(page.page.get()));
        const auto typeInto = [&](const char* box, const QString& text) {
            // Looked up by the base class, so the helper does not depend on which kind of spin box
            // each one is.
            auto* edit = page.find<QAbstractSpinBox>(box)->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        };
        typeInto("kg", kilograms);
        typeInto("cm", centimetres);
        page.find<QPushButton>("btnBMI")->click();
        QCOMPARE(page.seams.prompter.texts(), messages);
        QCOMPARE(page.result(), result);
        QCOMPARE(page.marks(), marks);
    }
};

// The page is made of widgets, so these tests need a full GUI application.
QTEST_MAIN(tst_BmiPage)
#include "tst_bmipage.moc"
