/*
 * Checks the arithmetic behind the heart rate zones without any window. A resting rate is read
 * from text into a fixed-point number of four decimals, the bounds are computed from it and the
 * maximum for the age, and whole numbers come out only at the end. Both the product and the shown
 * number round halves to the even neighbour, so many expected values sit exactly on a tie. The
 * remaining tests cover the table of ages, the row for an age and the beats per minute.
 */
#include "AppError.h"
#include "HeartRateZones.h"

#include <QTest>

using namespace HeartRateZones;

class tst_HeartRateZones final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoneRow_data()
    {
        QTest::addColumn<QString>("resting");
        QTest::addColumn<int>("age");
        QTest::addColumn<QStringList>("expected");
        // Bounds 127.5, 140, 152.5, 165, 177.5, 190: the halves go to the even neighbour.
        QTest::newRow("65 at 30") << "65" << 30 << QStringList{"30", "190", "128-140", "140-152", "152-165", "165-178", "178-190"};
        QTest::newRow("not a number counts as 60") << "abc" << 30 << QStringList{"30", "190", "125-138", "138-151", "151-164", "164-177", "177-190"};
        QTest::newRow("empty counts as 60") << "" << 30 << QStringList{"30", "190", "125-138", "138-151", "151-164", "164-177", "177-190"};
        QTest::newRow("first age") << "60" << 15 << QStringList{"15", "202", "131-145", "145-159", "159-174", "174-188", "188-202"};
        QTest::newRow("last age") << "60" << 100 << QStringList{"100", "134", "97-104", "104-112", "112-119", "119-127", "127-134"};
        // Parts from the row for 65 in one bound: 124.75 * 0.7 + 65.25 = 152.575 shows as 153,
        // where 152.5 went down to 152.
        QTest::newRow("decimal resting rate") << "65.25" << 30 << QStringList{"30", "190", "128-140", "140-153", "153-165", "165-178", "178-190"};
        QTest::newRow("above the maximum falls") << "250" << 30 << QStringList{"30", "190", "220-214", "214-208", "208-202", "202-196", "196-190"};
        QTest::newRow("negative") << "-10" << 30 << QStringList{"30", "190", "90-110", "110-130", "130-150", "150-170", "170-190"};
    }
    void zoneRow()
    {
        QFETCH(QString, resting);
        QFETCH(int, age);
        QFETCH(QStringList, expected);
        // The namespace has to be named: inside the class, the test of the same name hides the
        // function. The same goes for shown, ageRow and beatsPerMinute.
        QCOMPARE(HeartRateZones::zoneRow(age, restingRate(resting)), expected);
    }

    void tableCoversEveryFifthAge()
    {
        const QList<QStringList> table = zoneTable(restingRate(QStringLiteral("65")));
        QCOMPARE(table.size(), 18);
        for (int row = 0; row < table.size(); ++row) {
            QCOMPARE(table.at(row).at(0), QString::number(15 + 5 * row));
            // The maximum falls by 4 for each five years, from 202 at 15 to 202 - 4 * 17 = 134 at
            // 100.
            QCOMPARE(table.at(row).at(1), QString::number(202 - 4 * row));
        }
        QCOMPARE(table.at(3), HeartRateZones::zoneRow(30, restingRate(QStringLiteral("65"))));
    }

    void shown_data()
    {
        // One unit is 0.0001, so 127.5 is written 1275000.
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("127.5 up to even") << qint64(1275000) << qint64(128);
        QTest::newRow("152.5 down to even") << qint64(1525000) << qint64(152);
        // A single unit above the tie is enough to round up, so no digits may be lost before the
        // rounding.
        QTest::newRow("152.5001 up") << qint64(1525001) << qint64(153);
        QTest::newRow("whole") << qint64(1900000) << qint64(190);
        QTest::newRow("-2.5 to even") << qint64(-25000) << qint64(-2);
        QTest::newRow("-3.5 to even") << qint64(-35000) << qint64(-4);
        QTest::newRow("-3.4") << qint64(-34000) << qint64(-3);
    }
    void shown()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, expected);
        QCOMPARE(HeartRateZones::shown(Fixed4::fromUnits(units)), expected);
    }

    void boundRoundsTheProductToFourDecimals()
    {
        // reserve 0.0001 x 0.5 = 0.00005: a tie, to the even 0.0000; 0.0003 x 0.5 to 0.0002.
        QCOMPARE(bound(Fixed4::fromUnits(1), Fixed4::fromUnits(0), 5).units(), 0);
        QCOMPARE(bound(Fixed4::fromUnits(3), Fixed4::fromUnits(0), 5).units(), 2);
        // The last argument counts tenths: (190 - 65) * 0.7 + 65 = 152.5. The tie is kept here and
        // settled only when the number is shown.
        QCOMPARE(bound(Fixed4::fromUnits(1900000), Fixed4::fromUnits(650000), 7).units(), 1525000);
    }

    void restingRateTooLarge()
    {
        // A number too large for the fixed-point type is an error; it does not fall back to 60 as
        // text that is no number does.
        QVERIFY_THROWS_EXCEPTION(AppError, restingRate(QStringLiteral("1e300")));
        // Blanks around the number are allowed.
        QCOMPARE(restingRate(QStringLiteral(" 72 ")).units(), 720000);
    }

    void ageRow_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("expected");
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("33") << 33 << 4;
        QTest::newRow("100") << 100 << 18;
        QTest::newRow("104") << 104 << 18;
        // Row 19 is one past the 18 ages. The function does not cap it, so the caller has to tell
        // it from a real row.
        QTest::newRow("105 is past the ages") << 105 << 19;
    }
    void ageRow()
    {
        QFETCH(int, age);
        QFETCH(int, expected);
        QCOMPARE(HeartRateZones::ageRow(age), expected);
    }

    void beatsPerMinute()
    {
        // A count over 15 seconds, times four.
        QCOMPARE(HeartRateZones::beatsPerMinute(18), 72);
        QCOMPARE(HeartRateZones::beatsPerMinute(10), 40);
    }
};

// Runs without a GUI application, which is enough as long as no test here creates a widget.
QTEST_GUILESS_MAIN(tst_HeartRateZones)
#include "tst_heartratezones.moc"
