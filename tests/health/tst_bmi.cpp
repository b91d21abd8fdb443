/*
 * Checks the BMI arithmetic, the category limits, the choice of the chart cell to mark and the
 * reading of chart files. The calculations run on values and on charts built in memory, while the
 * reader gets files written to temporary folders, apart from one test on the program's own chart.
 * Qt Test calls each _data function first and then its test once per row.
 */
#include "AppErrorOf.h"
#include "Bmi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A chart file with `text` in a folder of its own.
struct ChartFile {
    // Must stay ahead of path, whose initializer uses it. The folder and the file in it are
    // deleted with this object.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("t1.csv"));

    explicit ChartFile(const QByteArray& text)
    {
        // Closed at the end of the constructor, so the text is on disk before a test reads it.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
};

QString readError(const QString& path)
{
    // A read that succeeds gives an empty string, which then fails the caller's comparison.
    return appErrorOf([&] { Bmi::readChart(path); }).value_or(QString());
}

}

class tst_Bmi final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bmi_data()
    {
        QTest::addColumn<qint64>("pounds");
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("inches");
        QTest::addColumn<qint64>("expected");
        // pounds * 703 / inches², cut to a whole number: 150 * 703 / 70² = 105450 / 4900 = 21.52,
        // so 21.
        QTest::newRow("21.52 drops its remainder") << qint64(150) << 5 << 10 << qint64(21);
        QTest::newRow("14.35") << qint64(100) << 5 << 10 << qint64(14);
        QTest::newRow("24.97 is not rounded up") << qint64(174) << 5 << 10 << qint64(24);
        QTest::newRow("12 inches") << qint64(150) << 1 << 0 << qint64(732);
        // 99999 * 703 / 12² = 70299297 / 144 = 488189.56; the product needs room beyond small
        // integers before it is divided.
        QTest::newRow("largest weight, smallest height") << qint64(99999) << 1 << 0 << qint64(488189);
        QTest::newRow("no weight") << qint64(0) << 6 << 0 << qint64(0);
        QTest::newRow("sign dropped") << qint64(-150) << 5 << 10 << qint64(21);
    }
    void bmi()
    {
        QFETCH(qint64, pounds);
        QFETCH(int, feet);
        QFETCH(int, inches);
        QFETCH(qint64, expected);
        QCOMPARE(Bmi::bmi(pounds, feet, inches), expected);
    }

    void category_data()
    {
        QTest::addColumn<qint64>("bmi");
        QTest::addColumn<QString>("expected");
        // The rows stand on both sides of each limit: 18 and 19, 25 and 26, 29 and 30, 40 and 41.
        QTest::newRow("0") << qint64(0) << "Underweight";
        QTest::newRow("18") << qint64(18) << "Underweight";
        QTest::newRow("19") << qint64(19) << "Desirable";
        QTest::newRow("25") << qint64(25) << "Desirable";
        QTest::newRow("26") << qint64(26) << "Health Risks";
        QTest::newRow("29") << qint64(29) << "Health Risks";
        QTest::newRow("30") << qint64(30) << "Obese";
        QTest::newRow("40") << qint64(40) << "Obese";
        QTest::newRow("41") << qint64(41) << "Extremely Obese";
        QTest::newRow("732") << qint64(732) << "Extremely Obese";
    }
    void category()
    {
        QFETCH(qint64, bmi);
        QFETCH(QString, expected);
        QCOMPARE(Bmi::category(bmi), expected);
    }

    void shippedChart()
    {
        const Bmi::Chart chart = Bmi::readChart(QStringLiteral(BQ_DATA_DIR "/t1.csv"));
        QCOMPARE(chart.columnCount, 23);
        QCOMPARE(chart.rows.at(0).value(3), QStringLiteral("21"));
        // 21 x 70² / 703 = 146.4
        const auto cell = Bmi::markedCell(chart, 70, 21);
        QVERIFY(cell);
        // The row is found by its height heading, so the test does not depend on where the chart
        // starts.
        QCOMPARE(chart.rows.at(cell->row).at(0), QStringLiteral("70"));
        QCOMPARE(cell->column, 3);
        QCOMPARE(chart.rows.at(cell->row).at(3), QStringLiteral("146"));
    }

    void markedCell_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("bmi");
        QTest::addColumn<int>("row");  // -1: nothing marked
        QTest::addColumn<int>("column");
        // Column 1 is headed 19, so a BMI belongs in column BMI - 18: 21 gives 3, and 18 gives 0,
        // the height cell itself.
        QTest::newRow("BMI 21 at 70") << 70 << qint64(21) << 3 << 3;
        QTest::newRow("first match wins") << 71 << qint64(19) << 4 << 1;
        QTest::newRow("BMI 18 marks the height") << 70 << qint64(18) << 3 << 0;
        QTest::newRow("below 18") << 70 << qint64(14) << -1 << 0;
        // The 69 row has two cells, but the limit is the chart's columnCount of 4, so column 3 is
        // still marked.
        QTest::newRow("short row, within the chart") << 69 << qint64(21) << 2 << 3;
        // 22 - 18 is 4, one past the last column of a chart with columnCount 4.
        QTest::newRow("beyond the last column") << 70 << qint64(22) << -1 << 0;
        QTest::newRow("height not in the chart") << 60 << qint64(21) << -1 << 0;
        QTest::newRow("caption row is not a height") << 0 << qint64(21) << -1 << 0;
    }
    void markedCell()
    {
        QFETCH(int, height);
        QFETCH(qint64, bmi);
        QFETCH(int, row);
        QFETCH(int, column);
        // Ragged: the 71 rows are shorter than the headings.
        const Bmi::Chart chart{{{"BMI", "19", "20", "21"}, {"Height (inches)", "WEIGHT IN POUNDS"},
                                {"69", "129"}, {"70", "133", "140", "147"}, {"71", "137"}, {"71", "1"}},
                               4};
        const auto cell = Bmi::markedCell(chart, height, bmi);
        // A negative row stands for no cell at all; the column is then ignored.
        QCOMPARE(cell, row < 0 ? std::nullopt : std::optional(Bmi::Cell{row, column}));
    }

    void heightCellThatIsNoNumber()
    {
        const Bmi::Chart chart{{{"BMI", "19"}, {"", ""}, {"69", "129"}, {"7O", "133"}, {"71", "137"}}, 2};
        // Row 2 matches before the search comes to the bad cell '7O' (with a letter O), so no
        // error arises. Height 71 lies beyond that cell and runs into it.
        QCOMPARE(Bmi::markedCell(chart, 69, 19), std::optional(Bmi::Cell{2, 1}));
        QCOMPARE(appErrorOf([&] { Bmi::markedCell(chart, 71, 19); }).value_or(QString()), QStringLiteral("'7O' is not a valid integer value"));
    }

    void readsQuotedAndRaggedLines()
    {
        // Mixes CRLF and LF line ends, a comma inside quotes and a blank line, which yields no
        // row.
        const ChartFile file("BMI,\"19\",20\r\n\"Height, in\",WEIGHT\n70,\"133\"\n\n71,137,144,151,\"x\"\n");
        const Bmi::Chart chart = Bmi::readChart(file.path);
        QCOMPARE(chart.rows,
                 (QList<QStringList>{{"BMI", "19", "20"}, {"Height, in", "WEIGHT"}, {"70", "133"}, {"71", "137", "144", "151", "x"}}));
        // The longest row sets the count, here the last one with five fields, not the headings.
        QCOMPARE(chart.columnCount, 5);
    }

    void unreadableCharts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("2 MB") << QByteArray(2 * 1024 * 1024, '1') << "The file is larger than 1 MB.";
        // 200 commas separate 201 fields, one above the limit.
        QTest::newRow("201 fields") << QByteArray("BMI\n") + QByteArray(200, ',') << "Line 2 has more than 200 fields.";
        QTest::newRow("unclosed quote") << QByteArray("BMI,19\r\n\r\n70,\"133\n71,137\n")
                                        << "The record that begins on line 3 has a quote that is never closed.";
    }
    void unreadableCharts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const ChartFile file(text);
        QCOMPARE(readError(file.path), QStringLiteral("Cannot open file \"%1\". %2").arg(file.path, reason));
    }

    void limitsAreInclusive()
    {
        // 199 commas make exactly 200 fields, and the sevens then fill the file to exactly
        // maxChartBytes.
        QByteArray text = QByteArray(199, ',') + '\n';
        text += QByteArray(Bmi::maxChartBytes - text.size(), '7');
        const ChartFile file(text);
        const Bmi::Chart chart = Bmi::readChart(file.path);
        QCOMPARE(chart.columnCount, 200);
        QCOMPARE(chart.rows.size(), 2);
    }

    void missingChart()
    {
        const QTemporaryDir dir;
        // No file is written to the folder. Just the start of the message is compared, as the
        // reason follows it.
        QVERIFY(readError(dir.filePath(QStringLiteral("t1.csv"))).startsWith(QStringLiteral("Cannot open file")));
    }
};

// Nothing here needs a window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_Bmi)
#include "tst_bmi.moc"
