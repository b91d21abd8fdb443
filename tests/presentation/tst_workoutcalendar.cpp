// Workout days by the calendar: each date's review and the streaks.
#include "TestSupport.h"
#include "WorkoutCalendar.h"

#include <QTest>

namespace {

using WorkoutCalendar::Review;
using Days = QList<WorkoutCalendar::Day>;

// One letter a date from `first` on: D done, N not done, R not reviewed,
// C custom and done, '.' no workout day.
Days daysOf(QDate first, const char* letters)
{
    Days days;
    for (int i = 0; letters[i]; ++i) {
        const char letter = letters[i];
        if (letter == '.')
            continue;
        const Review review = letter == 'N' ? Review::notDone : letter == 'R' ? Review::notReviewed : Review::done;
        days.append({first.addDays(i), review, letter == 'C'});
    }
    return days;
}

void store(Tdm1& store, const Days& days)
{
    for (const WorkoutCalendar::Day& day : days) {
        const qint64 id = Fixture::addDay(store, day.date, day.isCustom ? 4 : 1, 1);
        if (day.review != Review::notReviewed)
            store.execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = ?, Updated = ? WHERE ID = ?"),
                          {day.review == Review::done, storeDate(day.date.addDays(1)), id});
    }
}

}

Q_DECLARE_METATYPE(WorkoutCalendar::Streaks)

class tst_WorkoutCalendar final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void streaks_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<WorkoutCalendar::Streaks>("streaks");
        QTest::newRow("no days") << "" << WorkoutCalendar::Streaks{0, 0};
        QTest::newRow("gaps are passed over") << "D.D..D" << WorkoutCalendar::Streaks{3, 3};
        QTest::newRow("a day not done breaks") << "DDDND" << WorkoutCalendar::Streaks{1, 3};
        QTest::newRow("ending not done") << "DDN" << WorkoutCalendar::Streaks{0, 2};
        QTest::newRow("today not yet reviewed") << "DDR" << WorkoutCalendar::Streaks{2, 2};
        QTest::newRow("custom days count") << "DCD.ND" << WorkoutCalendar::Streaks{1, 3};
    }
    void streaks()
    {
        QFETCH(QString, letters);
        QFETCH(WorkoutCalendar::Streaks, streaks);
        FreshStore fresh;
        ::store(fresh.store(), daysOf(QDate(2026, 12, 1), letters.toLatin1().constData()));
        QCOMPARE(WorkoutCalendar::streaks(fresh.store()), streaks);
    }

    // A span lists its own days only, with their reviews and custom marks;
    // a streak runs on over the month's end.
    void monthAcrossItsBoundary()
    {
        FreshStore fresh;
        const Days days = daysOf(QDate(2026, 11, 28), "DD.DCNR.D");  // 28 Nov .. 6 Dec
        ::store(fresh.store(), days);
        QCOMPARE(WorkoutCalendar::days(fresh.store(), QDate(2026, 11, 1), QDate(2026, 11, 30)), days.mid(0, 2));
        QCOMPARE(WorkoutCalendar::days(fresh.store(), QDate(2026, 12, 1), QDate(2026, 12, 31)), days.mid(2));
        QCOMPARE(WorkoutCalendar::days(fresh.store(), QDate(2027, 1, 1), QDate(2027, 1, 31)), Days());
        QCOMPARE(WorkoutCalendar::streaks(fresh.store()), (WorkoutCalendar::Streaks{1, 4}));
    }

    // Of two days on one date the one created last counts.
    void aDateCountsByItsLatestDay()
    {
        FreshStore fresh;
        ::store(fresh.store(), daysOf(QDate(2026, 12, 1), "N"));
        ::store(fresh.store(), daysOf(QDate(2026, 12, 1), "C"));
        QCOMPARE(WorkoutCalendar::days(fresh.store(), QDate(2026, 12, 1), QDate(2026, 12, 1)), daysOf(QDate(2026, 12, 1), "C"));
        QCOMPARE(WorkoutCalendar::streaks(fresh.store()), (WorkoutCalendar::Streaks{1, 1}));
        // Made the other way round on the next date, the day not done counts.
        ::store(fresh.store(), daysOf(QDate(2026, 12, 2), "D"));
        ::store(fresh.store(), daysOf(QDate(2026, 12, 2), "N"));
        QCOMPARE(WorkoutCalendar::streaks(fresh.store()), (WorkoutCalendar::Streaks{0, 1}));
    }
};

QTEST_GUILESS_MAIN(tst_WorkoutCalendar)
#include "tst_workoutcalendar.moc"
