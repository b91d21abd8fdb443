// The body weight kept per day: the rules, the layout step that brings the
// table, and the backup, restore and export that carry it.
#include "AppErrorOf.h"
#include "Bmi.h"
#include "BodyWeight.h"
#include "StoreExport.h"
#include "StoreFiles.h"
#include "StoreVersion.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

using Entries = QList<BodyWeight::Entry>;

// A fixed date keeps the expected lists and CSV text the same whatever day the tests run; other
// days are counted from it.
const QDate monday(2026, 12, 21);

}

// Tests that need a store build their own, so no entry passes from one to the next and the slots
// can run in any order.
class tst_BodyWeight final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One value a day, the latest kept; listed by date whatever the order saved.
    void oneEntryADayLatestKept()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        // The later day is saved first, so the list below comes out right only if it is sorted by
        // date. Monday is saved twice, and 184 at 70.5 has to replace both the weight and the
        // height of the first entry.
        BodyWeight::save(store, {monday.addDays(2), 181, 70});
        BodyWeight::save(store, {monday, 185.5, 70});
        BodyWeight::save(store, {monday, 184, 70.5});
        QCOMPARE(BodyWeight::entries(store), (Entries{{monday, 184, 70.5}, {monday.addDays(2), 181, 70}}));
        BodyWeight::remove(store, monday);
        // No entry exists for this day: removing it must neither fail nor touch the entry two days
        // after Monday.
        BodyWeight::remove(store, monday.addDays(1));
        QCOMPARE(BodyWeight::entries(store), (Entries{{monday.addDays(2), 181, 70}}));
    }

    void weightsOutsideTheRangeAreRefused_data()
    {
        QTest::addColumn<double>("pounds");
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("error");
        const QString weightRange = QStringLiteral("A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg).");
        // Both limits belong to the range, so 50 and 1,000 pass while a hundredth of a pound
        // beyond either is refused.
        QTest::newRow("50 lb") << 50.0 << 70.0 << QString();
        QTest::newRow("1,000 lb") << 1000.0 << 70.0 << QString();
        QTest::newRow("just under 50 lb") << 49.99 << 70.0 << weightRange;
        QTest::newRow("just over 1,000 lb") << 1000.01 << 70.0 << weightRange;
        // Every ordered comparison with NaN is false, so a check asking only "too low or too high"
        // would let it in.
        QTest::newRow("no number") << qQNaN() << 70.0 << weightRange;
        QTest::newRow("no height") << 150.0 << 0.0 << QStringLiteral("Please select a valid height!");
    }
    void weightsOutsideTheRangeAreRefused()
    {
        QFETCH(double, pounds);
        QFETCH(double, inches);
        QFETCH(QString, error);
        FreshStore fresh;
        const std::optional<QString> refusal = appErrorOf([&] { BodyWeight::save(fresh.store(), {monday, pounds, inches}); });
        QCOMPARE(refusal.value_or(QString()), error);
        // A refused save must leave no row behind, so the count is checked as well as the message.
        QCOMPARE(BodyWeight::entries(fresh.store()).size(), error.isEmpty() ? 1 : 0);
    }

    // Kilograms and centimetres go into the page's own rule, which gives
    // the same numbers for whole pounds and inches as it always did.
    void bmiOfConvertedMeasures()
    {
        QCOMPARE(Bmi::bmiOf(70 / WeightUnits::kilogramsPerPound, 178 / Bmi::centimetresPerInch), 22);
        // By the usual formula, 703 × 150 / 70², this is about 21.5; the expected 21 shows the
        // fraction dropped, not rounded.
        QCOMPARE(BodyWeight::bmiOf({monday, 150, 70}), 21);
        // Heights run from 1 ft 0 in to 7 ft 11 in, split for the older signature: 70 inches goes
        // in as 5 and 10.
        for (const int pounds : {1, 50, 150, 279, 99999})
            for (int inches = 12; inches <= 95; ++inches)
                QCOMPARE(Bmi::bmiOf(pounds, inches), Bmi::bmi(pounds, inches / 12, inches % 12));
    }

    // A store of the layout before the table gets it, keeping its rows.
    void olderStoreGetsTheTable()
    {
        ProgramCopy program;
        {
            // The inner block ends the first handle's life, so the second openStore() finds a
            // closed file marked as layout 2 and has to upgrade it.
            const auto store = program.openStore();
            Fixture::addDay(*store, monday, 1, 3);
            store->execute(QStringLiteral("DROP TABLE BodyWeight"));
            store->execute(QStringLiteral("PRAGMA user_version = 2"));
        }
        const auto store = program.openStore();
        QVERIFY2(store->isOpen(), qPrintable(store->openError()));
        QCOMPARE(Fixture::value(*store, QStringLiteral("PRAGMA user_version")).toInt(), StoreVersion::programLayout());
        QCOMPARE(Fixture::value(*store, QStringLiteral("SELECT EID FROM MyWorkOuts")).toInt(), 3);
        BodyWeight::save(*store, {monday, 182, 70});
        QCOMPARE(BodyWeight::entries(*store).size(), 1);
        // Upgrading leaves a copy of the file as it was, with the old layout number in its name.
        QVERIFY(QFile::exists(program.file(QStringLiteral("myworkouts.mdb.layout2.bak"))));
    }

    // The backup holds the weights; a restore brings them back, and a
    // backup from before the table is accepted and upgraded.
    void backupAndRestoreCarryTheWeights()
    {
        FreshStore fresh;
        Tdm1& store = fresh.store();
        QTemporaryDir elsewhere;
        BodyWeight::save(store, {monday, 182, 70});
        const QString backup = elsewhere.filePath(QStringLiteral("backup.mdb"));
        StoreFiles::backUp(store, backup);
        BodyWeight::remove(store, monday);
        StoreFiles::restore(store, backup, QDateTime(monday, QTime(20, 0)));
        QCOMPARE(BodyWeight::entries(store), (Entries{{monday, 182, 70}}));

        const QString older = elsewhere.filePath(QStringLiteral("older.mdb"));
        // This copy is taken while the weight is present. Once the table is dropped from it, an
        // empty list after the restore can only come from the restored file, not from the store's
        // earlier content.
        StoreFiles::backUp(store, older);
        {
            // The connection object must be gone before removeDatabase() is called, or Qt warns
            // that the connection is still in use; hence the block.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(older);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE BodyWeight")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 2")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        QCOMPARE(StoreFiles::storeProblem(older), QString());
        StoreFiles::restore(store, older, QDateTime(monday, QTime(21, 0)));
        QCOMPARE(BodyWeight::entries(store), Entries());
        BodyWeight::save(store, {monday, 180, 70});
    }

    void exportInEitherUnit_data()
    {
        QTest::addColumn<WeightUnit>("unit");
        QTest::addColumn<QByteArray>("csv");
        // The literal is split after the byte order mark because "Da" are hex digits, and the \xBF
        // escape would swallow them. 70 kg is 154.32 lb and is written as 154.3, while whole
        // numbers get no decimal.
        QTest::newRow("pounds") << WeightUnit::pounds
                                << QByteArray("\xEF\xBB\xBF" "Date,Weight (lb),Height (in)\r\n"
                                              "2026-12-21,154.3,70.1\r\n2026-12-22,182,70\r\n");
        QTest::newRow("kilograms") << WeightUnit::kilograms
                                   << QByteArray("\xEF\xBB\xBF" "Date,Weight (kg),Height (cm)\r\n"
                                                 "2026-12-21,70,178\r\n2026-12-22,82.6,177.8\r\n");
    }
    void exportInEitherUnit()
    {
        QFETCH(WeightUnit, unit);
        QFETCH(QByteArray, csv);
        FreshStore fresh;
        BodyWeight::save(fresh.store(), {monday.addDays(1), 182, 70});
        // The converted values are kept unrounded. Had 178 cm been stored as 70.1 in, the
        // centimetre export would give 178.1.
        BodyWeight::save(fresh.store(), {monday, 70 / WeightUnits::kilogramsPerPound, 178 / Bmi::centimetresPerInch});
        const QString path = QDir(fresh.folder()).filePath(QStringLiteral("weights.csv"));
        StoreExport::writeBodyWeight(fresh.store(), path, unit);
        QCOMPARE(fileBytes(path), csv);
    }
};

QTEST_GUILESS_MAIN(tst_BodyWeight)
#include "tst_bodyweight.moc"
