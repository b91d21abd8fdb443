/*
 * Checks how a barbell total is split into plates, how the bar and plates are read from the
 * options file, and that the table of barbell exercises matches the catalogue. The loading tests
 * pass a total and a plate set to load, then check the result itself or the sentence loadingLine
 * makes from it. The options test points the program folder at a temporary directory while it
 * reads.
 */
#include "PlateLoading.h"
#include "PlateOptions.h"
#include "BarbellExercises.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using PlateLoading::Loading;

class TestPlateLoading final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultSets_data();
    void defaultSets();
    void fewestPlatesWhereGreedyFails();
    void optionsFile_data();
    void optionsFile();
    void barbellTableNamesCatalogueExercises();
};

void TestPlateLoading::defaultSets_data()
{
    QTest::addColumn<bool>("isKilograms");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("line");
    QTest::newRow("135 lb") << false << 135.0 << "Plates a side: 45";
    // Without the 45 lb bar, 137 leaves 46 a side. The nearest sums are 45 and 47.5, which give
    // totals of 135 and 140.
    QTest::newRow("137 lb") << false << 137.0 << "137 lbs cannot be loaded: 135 or 140";
    // Each side needs (230 - 45) / 2 = 92.5, which is 45 + 45 + 2.5.
    QTest::newRow("230 lb") << false << 230.0 << "Plates a side: 45, 45, 2.5";
    QTest::newRow("the bar alone") << false << 45.0 << "Bar only";
    // The total below may be the bare bar. The next one up adds the smallest plate to each side:
    // 45 + 2 x 2.5 = 50.
    QTest::newRow("46 lb") << false << 46.0 << "46 lbs cannot be loaded: 45 or 50";
    QTest::newRow("40 lb") << false << 40.0 << "40 lbs is below the 45 lbs bar";
    QTest::newRow("60 kg") << true << 60.0 << "Plates a side: 20";
    QTest::newRow("21 kg") << true << 21.0 << "21 kg cannot be loaded: 20 or 22.5";
    // Each side needs (62.5 - 20) / 2 = 21.25, so the smallest kilogram plate, 1.25, is used.
    QTest::newRow("62.5 kg") << true << 62.5 << "Plates a side: 20, 1.25";
    QTest::newRow("15 kg") << true << 15.0 << "15 kg is below the 20 kg bar";
}

void TestPlateLoading::defaultSets()
{
    QFETCH(bool, isKilograms);
    QFETCH(double, total);
    QFETCH(QString, line);
    const WeightUnit unit = isKilograms ? WeightUnit::kilograms : WeightUnit::pounds;
    const auto set = PlateLoading::defaultSet(unit);
    // The same set goes to load and to loadingLine, since the sentence also names the bar's weight
    // when the total is below it.
    QCOMPARE(PlateLoading::loadingLine(total, PlateLoading::load(total, set), set, unit), line);
}

// 40 a side from 25 and 20 plates is two 20s, not 25 and what is left over.
void TestPlateLoading::fewestPlatesWhereGreedyFails()
{
    // With a 20 bar, 100 leaves 40 a side. Taking the largest plate first would use 25 and leave
    // 15, which no plate here fills.
    const PlateLoading::PlateSet set{20, {25, 20}};
    const Loading exact = PlateLoading::load(100, set);
    QCOMPARE(exact.kind, Loading::Kind::exact);
    QCOMPARE(exact.perSide, (QList<double>{20, 20}));
    // 90 needs 35 a side. The nearest sums are 25 below and 20 + 20 above, so the totals are 70
    // and 100.
    const Loading between = PlateLoading::load(90, set);
    QCOMPARE(between.kind, Loading::Kind::between);
    QCOMPARE(between.below, 70.0);
    QCOMPARE(between.above, 100.0);
}

void TestPlateLoading::optionsFile_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<double>("bar");
    QTest::addColumn<QList<double>>("plates");
    QTest::addColumn<bool>("isRefused");
    const QList<double> defaults{45, 35, 25, 10, 5, 2.5};
    QTest::newRow("none") << QByteArray() << 45.0 << defaults << false;
    // The plates may be listed in any order and with spaces; they come back sorted from heaviest
    // to lightest.
    QTest::newRow("own set") << QByteArray("[Plates]\nBar=35\nPlates=2.5, 25,45\n") << 35.0 << QList<double>{45, 25, 2.5} << false;
    // One bad entry refuses the whole list: the valid 45 is not kept alone, and the default plates
    // are used instead.
    QTest::newRow("zero plate") << QByteArray("[Plates]\nPlates=45,0\n") << 45.0 << defaults << true;
    QTest::newRow("negative plate") << QByteArray("[Plates]\nPlates=-5\n") << 45.0 << defaults << true;
    QTest::newRow("absurd plate") << QByteArray("[Plates]\nPlates=45,5000\n") << 45.0 << defaults << true;
    QTest::newRow("no number") << QByteArray("[Plates]\nPlates=45,x\n") << 45.0 << defaults << true;
    QTest::newRow("bar over 1000 lb") << QByteArray("[Plates]\nBar=1001\n") << 45.0 << defaults << true;
    // 460 kg is about 1014 lb, over the same limit. The problem is reported even though the test
    // asks for the pound set, which keeps its defaults.
    QTest::newRow("kilogram bar over 1000 lb") << QByteArray("[Plates]\nBarKg=460\n") << 45.0 << defaults << true;
}

void TestPlateLoading::optionsFile()
{
    QFETCH(QByteArray, options);
    QFETCH(double, bar);
    QFETCH(QList<double>, plates);
    QFETCH(bool, isRefused);
    QTemporaryDir folder;
    // The program folder is shared by the whole process, so the old path is kept and put back. The
    // set and the problem are read while the temporary folder is in force, and the path is
    // restored ahead of the comparisons because a failing QCOMPARE leaves the slot at once.
    const QString before = ProgramFolder::path();
    ProgramFolder::setPath(folder.path());
    if (!options.isEmpty())
        QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("options.ini")), options));
    const auto set = PlateOptions::chosenSet(WeightUnit::pounds);
    const bool refused = !PlateOptions::problem().isEmpty();
    ProgramFolder::setPath(before);
    QCOMPARE(set.bar, bar);
    QCOMPARE(set.plates, plates);
    QCOMPARE(refused, isRefused);
}

void TestPlateLoading::barbellTableNamesCatalogueExercises()
{
    FreshStore fresh;
    QFile table(QStringLiteral(":/data/barbell.txt"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int names = 0;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        ++names;
        // A listed name must match a catalogue description exactly, on at least one row whose
        // Weight is not -1. A misspelt name fails here and is printed.
        QVERIFY2(Fixture::value(fresh.store(), QStringLiteral("SELECT COUNT(*) FROM Workouts WHERE Description = ? AND Weight <> -1"), {name}).toInt() > 0,
                 qPrintable(name));
        QVERIFY(BarbellExercises::isBarbell(name));
    }
    // An empty table would pass the loop without checking anything, so at least one name is
    // required.
    QVERIFY(names > 0);
    QVERIFY(!BarbellExercises::isBarbell(QStringLiteral("Dumbell Flat Bench Press")));
}

QTEST_GUILESS_MAIN(TestPlateLoading)
#include "tst_plateloading.moc"
