// The store's writers on a disk SQLite's journal finds full: each failure
// names the store, and the store stays as it was.
#include "AppErrorOf.h"
#include "GoalChoice.h"
#include "MealDiary.h"
#include "SmallDisk.h"
#include "StoreBuilder.h"
#include "TestSupport.h"
#include "WorkoutHistory.h"

#include <QTest>

#include <functional>

namespace {

// A fixed date, so the rows never depend on the clock.
const QDate today(2026, 12, 20);

using Writer = std::function<void(Tdm1& store, qint64 day)>;

}

// QTest keeps row values by meta type, so the function type has to be declared before a column can
// hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(Writer)

class tst_FullStore final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFullDiskIsNamedInTheStoresWords_data()
    {
        QTest::addColumn<Writer>("write");
        // The lambda is wrapped in Writer because the row's value must have exactly the column's
        // type; a bare lambda has a type of its own.
        QTest::newRow("calorie SAVE") << Writer([](Tdm1& store, qint64) {
            DayMeals meals;
            meals.append(0, MealEntry::make(QStringLiteral("Butter, salted"), 717, QStringLiteral("01001")));
            MealDiary::save(store, today, meals);
        });
        QTest::newRow("note") << Writer([](Tdm1& store, qint64 day) {
            WorkoutHistory::saveNote(store, day, {std::nullopt, QStringLiteral("Felt strong")});
        });
        // The test has already added a day for today, so this one starts the day after.
        QTest::newRow("new day") << Writer([](Tdm1& store, qint64) { GoalChoice::startNewDay(store, today.addDays(1), 2); });
    }

    void aFullDiskIsNamedInTheStoresWords()
    {
        QFETCH(Writer, write);
        SmallDisk disk(2 * 1024 * 1024);
        SMALL_DISK_OR_SKIP(disk);
        StoreBuilder::build(disk.file(Tdm1::fileName),
                            {QStringLiteral(BQ_DATA_DIR "/schema.sql"), QStringLiteral(BQ_DATA_DIR "/catalogue.sql")});
        Tdm1 store(disk.path());
        // Added while the disk still has room: the note needs an existing day to belong to.
        const qint64 day = Fixture::addDay(store, today, 1, 1);
        QVERIFY(disk.fill());
        // Taken after the day is added and the disk filled, so any difference later comes from the
        // failed write alone.
        const QByteArray before = fileHash(store.filePath());

        const auto error = appErrorOf([&] { write(store, day); });
        QVERIFY2(error, "the write must fail");
        QCOMPARE(*error, QStringLiteral("The store %1 cannot be written: database or disk is full").arg(store.filePath()));
        QCOMPARE(fileHash(store.filePath()), before);
    }
};

QTEST_GUILESS_MAIN(tst_FullStore)
#include "tst_fullstore.moc"
