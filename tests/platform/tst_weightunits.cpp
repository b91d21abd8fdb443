// Pounds kept, kilograms shown and typed.
#include "ProgramFolder.h"
#include "WeightUnits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Weights are kept as whole pounds, while kilograms are shown and typed in steps of a half. The
// tests hold the two conversions against each other, so a change in the rounding of one has to
// suit the other.
class TestWeightUnits final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storedPoundsShown_data()
    {
        QTest::addColumn<int>("pounds");
        QTest::addColumn<QString>("kilograms");
        // A plain rounding would show 1 lb (0.45 kg) as 0.5; the least weight shown is 1 kg.
        QTest::newRow("no starting weight yet") << 1 << "1";
        QTest::newRow("5 lb") << 5 << "2.5";
        // 16 lb is 7.26 kg, nearer to 7.5 than to 7. Back again, 7.5 kg is 16.53 lb and would
        // become 17, which is why storedPounds() also takes the pounds kept so far.
        QTest::newRow("16 lb") << 16 << "7.5";
        QTest::newRow("104 lb") << 104 << "47";
        QTest::newRow("110 lb") << 110 << "50";
        QTest::newRow("250 lb") << 250 << "113.5";
    }
    void storedPoundsShown()
    {
        QFETCH(int, pounds);
        QFETCH(QString, kilograms);
        QCOMPARE(WeightUnits::shownNumber(pounds, WeightUnit::kilograms), kilograms);
        QCOMPARE(WeightUnits::shownNumber(pounds, WeightUnit::pounds), QString::number(pounds));
        // "Ok" on an editor left as shown keeps the pounds, even where kg -> lb would not give them back.
        const double shown = WeightUnits::shownValue(pounds, WeightUnit::kilograms);
        QCOMPARE(WeightUnits::storedPounds(shown, WeightUnit::kilograms, pounds), pounds);
        QCOMPARE(WeightUnits::storedPounds(pounds, WeightUnit::pounds, pounds), pounds);
    }

    void typedKilogramsShowAgain_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("pounds");
        QTest::newRow("1 kg") << 1.0 << 2;
        QTest::newRow("20 kg") << 20.0 << 44;
        QTest::newRow("22.5 kg") << 22.5 << 50;
        QTest::newRow("50 kg") << 50.0 << 110;
        QTest::newRow("113.5 kg") << 113.5 << 250;
    }
    void typedKilogramsShowAgain()
    {
        QFETCH(double, typed);
        QFETCH(int, pounds);
        // The 25 lb kept before show as 11.5 kg, which no row types, so the typed number is
        // converted each time.
        const int stored = WeightUnits::storedPounds(typed, WeightUnit::kilograms, 25);
        QCOMPARE(stored, pounds);
        QCOMPARE(WeightUnits::shownValue(stored, WeightUnit::kilograms), typed);
    }

    void everyHalfKilogramIsStable()
    {
        // From 1 to 113.5 kg. Rounding to a whole pound shifts a weight by at most half a pound,
        // about 0.23 kg; that is under the quarter kilogram at which the nearest half would
        // change.
        for (int halves = 2; halves <= 227; ++halves) {
            const double typed = halves / 2.0;
            QCOMPARE(WeightUnits::kilogramsOf(WeightUnits::poundsOf(typed)), typed);
        }
    }

    void choiceIsKeptBesideTheOtherOptions()
    {
        QTemporaryDir folder;
        ProgramFolder::setPath(folder.path());
        const QString options = folder.filePath(QStringLiteral("options.ini"));
        // Without options.ini the unit is pounds.
        QCOMPARE(WeightUnits::chosen(), WeightUnit::pounds);
        QFile file(options);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; mine\n[Progression]\nRaiseWithoutRest=1\n");
        // Closed first, so that choose() finds the bytes on disk.
        file.close();
        WeightUnits::choose(WeightUnit::kilograms);
        QCOMPARE(WeightUnits::chosen(), WeightUnit::kilograms);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: the comment and the foreign section stay as they were, and the
        // new section goes to the end.
        QCOMPARE(file.readAll(), QByteArray("; mine\n[Progression]\nRaiseWithoutRest=1\n[Units]\nKilograms=1\n"));
    }
};

QTEST_APPLESS_MAIN(TestWeightUnits)
#include "tst_weightunits.moc"
