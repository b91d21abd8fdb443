/*
 * Checks the heart rate page and the pulse counting window, each with scripted answers in place of
 * real dialogs. The page tests enter a resting rate and an age, press the button and read the zone
 * table and its highlighted row. The window tests click the start area, let a timer count, answer
 * the question for the total and catch the rate in a signal. The two are never joined here: the
 * page only asks for the counter by a signal, and a test hands it the rate itself. Window tests
 * set their own tick length, so none waits for real seconds.
 */
#include "HeartRatePage.h"
#include "TestSupport.h"
#include "ZoneGrid.h"
#include "fmHCALC.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The prompter keeps texts in the order shown, so comparing its list with these two also proves
// that the start question comes before the request for the total.
const QString pulseQuestion =
    QStringLiteral("Find a strong source of your pulse and start counting once you have clicked the button.");
const QString totalInput = QStringLiteral("HR CALC|Please enter the total now!");
// A point in the window's own coordinates, (251, 318), halfway across the 502 pixels of its width.
// It has to move if the start area does.
const QPoint startArea(176 + 75, 300 + 18);

struct Page {
    // Stands before the page so that it exists while the page is built and is destroyed after it.
    Seams seams;
    HeartRatePage page;

    Page() { page.show(); }  // the controls are made at the first showing

    template <typename T>
    T* find(const char* name) const { return page.findChild<T*>(QLatin1String(name)); }

    void calculate(const QString& resting, const QString& age)
    {
        find<QLineEdit>("edtHR")->setText(resting);
        find<QLineEdit>("edtAge")->setText(age);
        find<QPushButton>("btnHR")->click();
    }
    QStringList row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < page.zones().columnCount(); ++column) {
            const QTableWidgetItem* item = page.zones().item(row, column);
            // A cell without an item reads as an empty string. The blank last row can thus be
            // compared whole, whether or not it has items.
            texts << (item ? item->text() : QString());
        }
        return texts;
    }
};

// The pulse window, its seams, and the beats per minute it hands on.
struct Counter {
    Seams seams;
    // Must stay above the spy, whose initialiser connects to this form. Members are destroyed in
    // reverse, so the spy also goes first.
    TForm4 form;
    QSignalSpy counted{&form, &TForm4::heartRateCounted};

    // One millisecond a tick turns a count of many seconds into an instant. Tests that need to act
    // during a count set a longer interval afterwards.
    Counter() { form.timer().setInterval(1); }

    void clickStart()
    {
        // Sent to the native window, so that Qt finds the widget under the point as it does for a
        // real click. There is no window handle before the form has been shown, so show it first.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, startArea);
    }
    // Opens the window modally and clicks its start area with the answer Yes.
    void openAndStart()
    {
        // Everything is queued before the window opens, because openCounter() does not return
        // until it closes. The zero timer fires inside the modal event loop and makes the click
        // from there.
        seams.prompter.questionAnswers << true;
        QTimer::singleShot(0, &form, [this] {
            // A failure in here leaves only this function, not the test. The window then stays
            // open until the timer below rejects it.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            clickStart();
        });
        // The form is the context object, so this timer dies with it when the count ends in time.
        QTimer::singleShot(5000, &form, &QDialog::reject);  // never hang on a stuck count
    }
};

}

class tst_HeartRatePage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsWaitForTheFirstShowingOrRate()
    {
        Seams seams;
        HeartRatePage page;
        // Nothing is built with the page itself; the label looked up below exists only because a
        // rate had to be shown.
        QVERIFY(page.findChildren<QWidget*>().isEmpty());
        page.showCurrentHeartRate(72);  // a counted rate before the page was ever shown
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblTM"))->text(), QStringLiteral("72"));
        page.show();
        // Two edits, not four: the showing must find the controls already made by the rate and not
        // build a second set.
        QCOMPARE(page.findChildren<QLineEdit*>().size(), 2);
    }

    void startsAsDescribed()
    {
        const Page page;
        QCOMPARE(page.find<QLineEdit>("edtHR")->text(), QStringLiteral("65"));
        QCOMPARE(page.find<QLineEdit>("edtAge")->text(), QStringLiteral("30"));
        QCOMPARE(page.find<QLabel>("lblTM")->text(), QStringLiteral("0"));
        QCOMPARE(page.find<QLineEdit>("edtHR")->accessibleName(), QStringLiteral("ENTER YOUR CURRENT RHR"));
        QCOMPARE(page.find<QLineEdit>("edtAge")->accessibleName(), QStringLiteral("AND AGE"));
        QCOMPARE(page.find<QPushButton>("btnHR")->accessibleName(), QStringLiteral("Calculate My Zones"));
        QCOMPARE(page.find<QPushButton>("btnPulse")->accessibleName(), QStringLiteral("Calculate"));
        const ZoneGrid& zones = page.page.zones();
        QCOMPARE(zones.horizontalHeaderItem(5)->text(), QStringLiteral("Anaerobic Zone"));
        QCOMPARE(zones.horizontalHeader()->height(), 25);
        QCOMPARE(zones.rowHeight(0), 21);
    }

    // The highlighted row is (age - 15) / 5 + 1 with the fraction dropped: 33 gives 18 / 5 + 1 = 4
    // and 104 gives 89 / 5 + 1 = 18. For 105 it would be 19, past the last age, so nothing is
    // highlighted.
    void zonesAndHighlight_data()
    {
        QTest::addColumn<QString>("resting");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("highlighted");  // age row from 1, 0 for none
        QTest::addColumn<QStringList>("rowOf30");
        // Maximum 190 less resting 65 leaves 125. The bounds are 65 plus 50 to 100 percent of
        // that: 127.5, 140, 152.5, 165, 177.5 and 190, with halves rounded to the even number.
        const QStringList at65{"30", "190", "128-140", "140-152", "152-165", "165-178", "178-190"};
        QTest::newRow("65 at 30") << "65" << "30" << QStringList() << 4 << at65;
        // A resting rate that is no number is taken as 60 without a message, unlike a bad age,
        // which is reported.
        QTest::newRow("abc as 60") << "abc" << "30" << QStringList() << 4
                                   << QStringList{"30", "190", "125-138", "138-151", "151-164", "164-177", "177-190"};
        QTest::newRow("15 accepted") << "65" << "15" << QStringList() << 1 << at65;
        // A refused age costs only the highlight; the table depends on the resting rate and is
        // still filled.
        QTest::newRow("14") << "65" << "14" << QStringList{"Age must be greater than 15 years"} << 0 << at65;
        QTest::newRow("33 on the row of 30") << "65" << "33" << QStringList() << 4 << at65;
        QTest::newRow("100") << "65" << "100" << QStringList() << 18 << at65;
        QTest::newRow("104") << "65" << "104" << QStringList() << 18 << at65;
        QTest::newRow("105 past the ages") << "65" << "105" << QStringList() << 0 << at65;
        // The second character is the letter O, not a zero.
        QTest::newRow("age not a whole number") << "65" << "3O" << QStringList{"'3O' is not a valid integer value"} << 0 << at65;
        QTest::newRow("decimal age") << "65" << "30.5" << QStringList{"'30.5' is not a valid integer value"} << 0 << at65;
    }
    void zonesAndHighlight()
    {
        QFETCH(QString, resting);
        QFETCH(QString, age);
        QFETCH(QStringList, messages);
        QFETCH(int, highlighted);
        QFETCH(QStringList, rowOf30);
        Page page;
        page.calculate(resting, age);
        QCOMPARE(page.seams.prompter.texts(), messages);
        // Eighteen ages from 15 to 100 in steps of five, and one blank row after them.
        QCOMPARE(page.page.zones().rowCount(), 19);
        QCOMPARE(page.row(0).first(), QStringLiteral("15"));
        // Table rows count from 0 here, so age 30 is row 3, while the highlighted row counts from
        // 1 and calls the same row 4.
        QCOMPARE(page.row(3), rowOf30);
        QCOMPARE(page.row(17).mid(0, 2), (QStringList{"100", "134"}));
        QCOMPARE(page.row(18), QStringList(7, QString()));
        QCOMPARE(page.page.zones().highlightedAgeRow(), highlighted);
    }

    void recalculatingReplacesTableAndHighlight()
    {
        Page page;
        page.calculate(QStringLiteral("65"), QStringLiteral("30"));
        page.calculate(QStringLiteral("250"), QStringLiteral("abc"));
        // A resting rate above the maximum turns the zones round: 190 - 250 is -60, so they start
        // at 250 - 30 = 220 and fall to 190.
        QCOMPARE(page.row(3), (QStringList{"30", "190", "220-214", "214-208", "208-202", "202-196", "196-190"}));
        // The bad age must also take away the highlight of the first calculation, as row 4 would
        // no longer belong to what is entered.
        QCOMPARE(page.page.zones().highlightedAgeRow(), 0);
        QCOMPARE(page.page.zones().rowCount(), 19);
    }

    void currentHeartRateIsRead()
    {
        Page page;
        QSignalSpy wanted(&page.page, &HeartRatePage::pulseCounterWanted);
        page.find<QPushButton>("btnPulse")->click();
        // One click sends one request. No window opens in this test, so the rate is handed over
        // directly below.
        QCOMPARE(wanted.size(), 1);
        page.page.showCurrentHeartRate(72);
        QCOMPARE(page.find<QLabel>("lblTM")->text(), QStringLiteral("72"));
        QCOMPARE(page.find<QLabel>("lblTM")->accessibleName(), QStringLiteral("Current heart rate: 72"));
    }

    void pulseWindowLooksAsDescribed()
    {
        const Counter counter;
        QCOMPARE(counter.form.windowTitle(), QStringLiteral("Calculate Your BPM"));
        QCOMPARE(counter.form.size(), QSize(502, 402));
        QCOMPARE(counter.form.findChild<QLabel*>(QStringLiteral("lblTM"))->text(), QStringLiteral("0"));
        QVERIFY(!counter.form.timer().isActive());
        // Asked of a new form, since Counter has already shortened the interval of its own.
        QCOMPARE(TForm4().timer().interval(), 1000);
    }

    // The total is multiplied by four: 18 gives 72. A cancelled, empty or unreadable answer gives
    // 40, the same as a total of 10. No value stands for cancelling, and an empty string for
    // confirming nothing.
    void pulseCount_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<qint64>("beatsPerMinute");
        QTest::newRow("18") << std::optional<QString>(QStringLiteral("18")) << qint64(72);
        QTest::newRow("cancelled") << std::optional<QString>() << qint64(40);
        QTest::newRow("empty") << std::optional<QString>(QString()) << qint64(40);
        QTest::newRow("not a number") << std::optional<QString>(QStringLiteral("lots")) << qint64(40);
    }
    void pulseCount()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(qint64, beatsPerMinute);
        Counter counter;
        counter.seams.prompter.inputAnswers << answer;
        counter.openAndStart();
        counter.form.openCounter();  // returns when the count closes the window
        QCOMPARE(counter.seams.prompter.texts(), (QStringList{pulseQuestion, totalInput}));
        QCOMPARE(counter.seams.prompter.shown.first().icon, std::optional(Prompter::Icon::Question));
        QCOMPARE(counter.counted.size(), 1);
        QCOMPARE(counter.counted.first().first().value<qint64>(), beatsPerMinute);
        // The count is back at zero and the timer stopped, so the same window can be opened for
        // another count.
        QCOMPARE(counter.form.count(), 0);
        QVERIFY(!counter.form.timer().isActive());
        QVERIFY(!counter.form.isVisible());
    }

    void asksAfterTheFifteenthSecond()
    {
        Counter counter;
        // With an hour to the next tick the timer never fires during the test, and the calls below
        // are the only ticks.
        counter.form.timer().setInterval(3600 * 1000);  // ticks only when told
        counter.seams.prompter.inputAnswers << QStringLiteral("18");
        counter.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&counter.form));
        counter.seams.prompter.questionAnswers << true;
        counter.clickStart();
        QVERIFY(counter.form.timer().isActive());
        for (int second = 1; second <= 15; ++second)
            counter.form.tmrHRTimer();
        QCOMPARE(counter.form.count(), 15);
        QCOMPARE(counter.form.findChild<QLabel*>(QStringLiteral("lblTM"))->text(), QStringLiteral("15"));
        QCOMPARE(counter.seams.prompter.texts(), QStringList{pulseQuestion});
        // The sixteenth tick asks for the total; the first fifteen only count. Asking at the
        // fifteenth would cut the last second short.
        counter.form.tmrHRTimer();
        QCOMPARE(counter.seams.prompter.texts(), (QStringList{pulseQuestion, totalInput}));
        QCOMPARE(counter.counted.size(), 1);
        QCOMPARE(counter.form.findChild<QLabel*>(QStringLiteral("lblTM"))->text(), QStringLiteral("0"));
    }

    void noDoesNotStart()
    {
        Counter counter;
        counter.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&counter.form));
        counter.seams.prompter.questionAnswers << false;
        counter.clickStart();
        QCOMPARE(counter.seams.prompter.texts(), QStringList{pulseQuestion});
        QVERIFY(!counter.form.timer().isActive());
    }

    void countRunsOnWhenClosed()
    {
        Counter counter;
        // Long enough to close the window in the middle of a count. At one millisecond the count
        // could be over before the wait below looks at it.
        counter.form.timer().setInterval(20);
        counter.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&counter.form));
        counter.seams.prompter.questionAnswers << true;
        counter.clickStart();
        QTRY_VERIFY(counter.form.count() >= 2);
        counter.form.close();
        // Queued in time although the count is running: ticks need the event loop, which is not
        // entered again until the wait on the next line.
        counter.seams.prompter.inputAnswers << QStringLiteral("20");
        QTRY_COMPARE(counter.counted.size(), 1);
        // Closing the window hides it but does not stop the count, so the total of 20 still
        // arrives as 20 * 4 = 80.
        QCOMPARE(counter.counted.first().first().value<qint64>(), qint64(80));
    }

    void secondYesDoesNotRestart()
    {
        Counter counter;
        counter.form.timer().setInterval(3600 * 1000);
        counter.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&counter.form));
        counter.seams.prompter.questionAnswers << true << true;
        counter.clickStart();
        const int remaining = counter.form.timer().remainingTime();
        // Lets the remaining time drop by a measurable amount. A restart would put it back to
        // nearly the full hour, and the last comparison would fail.
        QTest::qWait(20);
        counter.clickStart();
        QCOMPARE(counter.seams.prompter.texts(), (QStringList{pulseQuestion, pulseQuestion}));
        QVERIFY(counter.form.timer().remainingTime() < remaining);
    }
};

QTEST_MAIN(tst_HeartRatePage)
#include "tst_heartratepage.moc"
