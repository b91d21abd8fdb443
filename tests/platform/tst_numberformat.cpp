/*
 * Pins down how numbers become text and are read back, how amounts are held in units of a
 * ten-thousandth, and how CSV lines are split and rebuilt. The groups are independent of one
 * another; the one piece of shared state is Qt's default locale, which the separator test changes
 * and then restores. Errors are compared by their full wording.
 */
#include "AppErrorOf.h"
#include "CsvReader.h"
#include "NumberFormat.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class tst_NumberFormat final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void generalDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half") << 1075.5 << "1075.5";
        QTest::newRow("whole") << 717.0 << "717";
        QTest::newRow("three decimals") << 16.665 << "16.665";
        // The double sum is 0.30000000000000004; kept to 15 significant digits it loses the tail
        // and prints as 0.3.
        QTest::newRow("binary noise below 15 digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("portion sum") << 150.0 / 100.0 * 717.0 << "1075.5";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("no thousands separator") << 1234567.25 << "1234567.25";
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
        // A number with more whole digits than the 15 kept switches to an exponent, with a capital
        // E and no plus sign.
        QTest::newRow("large") << 1e20 << "1E20";
    }
    void generalDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(NumberFormat::generalDecimal(value), expected);
    }

    void generalDecimalUsesUserSeparator()
    {
        // A default-constructed QLocale is a copy of the current default, so this keeps what the
        // last line puts back.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(NumberFormat::generalDecimal(1075.5), QStringLiteral("1075,5"));
        QCOMPARE(NumberFormat::toDouble(QStringLiteral("16,665")), 16.665);
        QLocale::setDefault(saved);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("integerError");
        QTest::addColumn<QString>("doubleError");
        QTest::newRow("word") << "abc" << "'abc' is not a valid integer value" << "'abc' is not a valid floating point value";
        QTest::newRow("empty") << "" << "'' is not a valid integer value" << "'' is not a valid floating point value";
        // An empty expected error means that the conversion must succeed: 1.5 is refused as an
        // integer but accepted as a floating point number.
        QTest::newRow("decimal as integer") << "1.5" << "'1.5' is not a valid integer value" << "";
        // Blanks around the number are accepted by both conversions.
        QTest::newRow("numbers") << " 42 " << "" << "";
    }
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(QString, integerError);
        QFETCH(QString, doubleError);
        // No error becomes an empty string here, so one column can state both success and the
        // exact message.
        QCOMPARE(appErrorOf([&] { NumberFormat::toInteger(text); }).value_or(QString()), integerError);
        QCOMPARE(appErrorOf([&] { NumberFormat::toDouble(text); }).value_or(QString()), doubleError);
    }

    void fixed4RoundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("units");
        // In units this is 12344.5, which goes to the even 12344, while the next row's 12345.5
        // goes to 12346. Neither double lies exactly on its tie, so the rounding has to judge the
        // decimal value and not the binary one.
        QTest::newRow("tie down to even") << 1.23445 << qint64(12344);
        QTest::newRow("tie up to even") << 1.23455 << qint64(12346);
        QTest::newRow("above tie") << 1.234451 << qint64(12345);
        QTest::newRow("below tie") << 1.234449 << qint64(12344);
        QTest::newRow("exact") << 2.5 << qint64(25000);
        // -1.5 units go to the even -2, and the -0.5 units of the next row go to 0.
        QTest::newRow("negative tie") << -0.00015 << qint64(-2);
        QTest::newRow("tiny negative tie") << -0.00005 << qint64(0);
        QTest::newRow("large") << 123456789.12345 << qint64(1234567891234);
    }
    void fixed4RoundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, units);
        QCOMPARE(Fixed4::fromDouble(value).units(), units);
    }

    void fixed4RefusesWhatItCannotHold_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << std::nan("") << QStringLiteral("'nan' is not a valid amount");
        QTest::newRow("infinite") << -HUGE_VAL << QStringLiteral("'-inf' is not a valid amount");
        // 1e15 would need 1e19 units, more than the 9.22e18 or so that a signed 64-bit integer
        // holds.
        QTest::newRow("beyond the range") << 1e15 << QStringLiteral("'1E15' is not a valid amount");
    }
    void fixed4RefusesWhatItCannotHold()
    {
        QFETCH(double, value);
        QFETCH(QString, message);
        const std::optional<QString> error = appErrorOf([&] { Fixed4::fromDouble(value); });
        QVERIFY2(error, "expected an error");
        QCOMPARE(*error, message);
        // The largest whole amount is still accepted: 922337203685477 times 10000 stays 5807 below
        // the 64-bit limit.
        QCOMPARE(Fixed4::fromDouble(Fixed4::maxWhole).units(), qint64(9223372036854770000));
    }

    void fixed4Sums()
    {
        // Added as doubles, ten tenths give 0.9999999999999999; as units they are 10 x 1000,
        // exactly 10000.
        Fixed4 total;
        for (int i = 0; i < 10; ++i)
            total += Fixed4::fromDouble(0.1);
        QCOMPARE(total, Fixed4::fromUnits(10000));
        QCOMPARE(total.toString(), QStringLiteral("1"));
    }

    void csvLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "58,91,96" << QStringList{"58", "91", "96"};
        QTest::newRow("quoted") << "\"58\",91" << QStringList{"58", "91"};
        QTest::newRow("comma in quotes") << "\"Butter, salted\",717" << QStringList{"Butter, salted", "717"};
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
        // A comma at the end opens one more field, so this line has four fields and not three.
        QTest::newRow("empty fields") << "a,,b," << QStringList{"a", "", "b", ""};
    }
    void csvLines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(Csv::parseLine(line), fields);
        // The round trip compares fields and not the line, since formatting may quote differently
        // from the original: "58" needs no quotes.
        QCOMPARE(Csv::parseLine(Csv::formatLine(fields)), fields);
    }
};

QTEST_GUILESS_MAIN(tst_NumberFormat)
#include "tst_numberformat.moc"
