/*
 * Drives the review window with real mouse and key events against a fresh store and checks three
 * results: what the day's row holds, whether the window is still visible, and how often
 * mainWindowWanted was emitted. Tests that open the review seed their days first, then make the
 * window, connect the spy and call openReview(), because the signal may come during that call.
 * Where nothing may be recorded, reviewTablesDump() is taken before the action and compared
 * afterwards. Dates come from the clock in Seams, so "yesterday" and "today" agree between the
 * seeded rows and the expected ones.
 */
#include "StoreDump.h"
#include "TestSupport.h"
#include "frmYesterday.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>
#include <QTranslator>
#include <QWindow>

namespace {

// Points in window coordinates, (126, 110) and (275, 109). A click on the first must record the
// day as complete, one on the second as not complete.
const QPoint yesArea(73 + 53, 86 + 24);
const QPoint noArea(221 + 54, 83 + 26);

// The click goes to the native window and not to a chosen child, so Qt's own hit testing decides
// which widget receives it. The window must already have been opened, since windowHandle() is null
// before the native window exists.
void click(TForm2& window, QPoint at)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// Yesterday's body-building day with one exercise, waiting for its review.
qint64 addDayToReview(Tdm1& store, QDate yesterday)
{
    const qint64 day = Fixture::addDay(store, yesterday, 1, 1);
    Fixture::addExercise(store, day, 1, 1);
    // The ID of the day's row in MyWorkOuts, by which a test looks up the recorded answer.
    return day;
}

}

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestYesterday final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsDescribed();
    void nothingToReviewIsNeverShown();
    void answerRecordsAndHandsOver_data();
    void answerRecordsAndHandsOver();
    void failedAnswerKeepsWindowOpen();
    void closeBoxRecordsNothing();
    void keyboardAnswersOnlyAfterTab();
    void answerKeys_data();
    void answerKeys();
};

void TestYesterday::looksAsDescribed()
{
    Seams seams;
    FreshStore fresh;
    TForm2 window;
    QCOMPARE(window.windowTitle(), QStringLiteral("YESTERDAY'S WORKOUT"));
    QCOMPARE(window.size(), QSize(400, 373));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const auto* text = window.findChild<QLabel*>(QStringLiteral("Memo1"));
    QVERIFY(text);
    // The label fills the full width at the bottom of the window: 300 + 73 = 373, the height
    // checked above.
    QCOMPARE(text->geometry(), QRect(0, 300, 400, 73));
    // Compared exactly, line by line, so the blank that ends each of the first three lines counts
    // as part of the text.
    QCOMPARE(text->text().split(QLatin1Char('\n')),
             QStringList({QStringLiteral("This program is designed to add or subtract weight at the perfect time for maximum "),
                          QStringLiteral("results.In order to do this properly, you must provide accurate information about your "),
                          QStringLiteral("past workouts.If you did not complete yesterday's workout 100%, then please select "),
                          QStringLiteral("NO, if your workout was completed 100% please select YES.")}));
    QCOMPARE(text->palette().color(QPalette::Window), QColor(252, 124, 31));
}

void TestYesterday::nothingToReviewIsNeverShown()
{
    Seams seams;
    FreshStore fresh;
    Fixture::addDay(fresh.store(), seams.clock.today(), 1, 1);
    const qint64 reviewed = Fixture::addDay(fresh.store(), seams.clock.yesterday(), 1, 4);
    // Yesterday's day gets the Updated date that an answer would have given it, so it no longer
    // waits for a review. The day dated today must not raise the question either.
    fresh.store().execute(QStringLiteral("UPDATE MyWorkOuts SET Updated = ? WHERE ID = ?"), {storeDate(seams.clock.today()), reviewed});
    const QStringList before = reviewTablesDump(fresh.store());
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);

    window.openReview();

    // Never shown, so a screen reader never announces a question.
    QCOMPARE(mainWindowWanted.count(), 1);
    QVERIFY(!window.isVisible());
    // Runs the event loop for a while, so that a delayed show or a second signal would have
    // happened before the checks are repeated.
    QTest::qWait(250);
    QVERIFY(!window.isVisible());
    QCOMPARE(mainWindowWanted.count(), 1);
    QCOMPARE(reviewTablesDump(fresh.store()), before);
}

void TestYesterday::answerRecordsAndHandsOver_data()
{
    QTest::addColumn<QPoint>("area");
    QTest::addColumn<bool>("complete");
    // Total2 starts at 10 in the test, so both expected values, 0 after YES and 7 after NO, differ
    // from it and show that the answer changed the row.
    QTest::addColumn<int>("total2");
    QTest::newRow("YES") << yesArea << true << 0;
    QTest::newRow("NO") << noArea << false << 7;
}

void TestYesterday::answerRecordsAndHandsOver()
{
    QFETCH(QPoint, area);
    QFETCH(bool, complete);
    QFETCH(int, total2);
    Seams seams;
    FreshStore fresh;
    Tdm1& store = fresh.store();
    store.execute(QStringLiteral("UPDATE Workouts SET Weight = 100, Reps = 14, Total2 = 10, WeightCalc = '2026-12-01' WHERE ID = 1"));
    const qint64 day = Fixture::addDay(store, seams.clock.yesterday(), 1, 1);
    Fixture::addExercise(store, day, 1, 100);
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);
    window.openReview();

    click(window, area);

    QCOMPARE(mainWindowWanted.count(), 1);
    QVERIFY(!window.isVisible());
    const auto row = *store.selectFirst(QStringLiteral("SELECT Complete, Updated FROM MyWorkOuts WHERE ID = ?"), {day});
    QCOMPARE(row.value(0).toBool(), complete);
    // Either answer stamps the day with the date on which it was given, not with the day's own
    // date, which is yesterday.
    QCOMPARE(row.value(1).toString(), storeDate(seams.clock.today()));
    QCOMPARE(Fixture::value(store, QStringLiteral("SELECT Total2 FROM Workouts WHERE ID = 1")).toInt(), total2);
    QTest::qWait(250);  // the nothing-to-review timer must not hand over a second time
    QCOMPARE(mainWindowWanted.count(), 1);
}

void TestYesterday::failedAnswerKeepsWindowOpen()
{
    Seams seams;
    FreshStore fresh;
    Tdm1& store = fresh.store();
    const qint64 day = Fixture::addDay(store, seams.clock.yesterday(), 1, 1);
    Fixture::addExercise(store, day, 1, 1);
    // Makes SQLite reject every UPDATE of MyWorkOuts, so recording the answer fails with a text
    // that can be recognised in the error shown.
    store.execute(QStringLiteral("CREATE TRIGGER failing BEFORE UPDATE ON MyWorkOuts BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    const QStringList before = reviewTablesDump(store);
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);
    window.openReview();
    // Drops what was recorded while opening, so the single prompt counted below belongs to the
    // answer.
    seams.prompter.clear();

    click(window, yesArea);

    QCOMPARE(seams.prompter.shown.size(), 1);
    QCOMPARE(seams.prompter.shown.first().kind, QStringLiteral("error"));
    QVERIFY(seams.prompter.shown.first().text.contains(QLatin1String("disk is full")));
    QVERIFY(window.isVisible());
    QCOMPARE(mainWindowWanted.count(), 0);
    // A failed answer leaves no partial change in the dumped tables, so the question can stay open
    // for another try.
    QCOMPARE(reviewTablesDump(store), before);
}

void TestYesterday::closeBoxRecordsNothing()
{
    Seams seams;
    FreshStore fresh;
    addDayToReview(fresh.store(), seams.clock.yesterday());
    const QStringList before = reviewTablesDump(fresh.store());
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);
    window.openReview();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // close() returns true only if the window accepts the close event. Closing without an answer
    // still asks for the main window, once.
    QVERIFY(window.close());

    QCOMPARE(mainWindowWanted.count(), 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(reviewTablesDump(fresh.store()), before);
}

// A window opens with no area focused, so a stray Enter answers nothing; Tab
// moves to YES first, and Enter then answers it.
void TestYesterday::keyboardAnswersOnlyAfterTab()
{
    Seams seams;
    FreshStore fresh;
    const qint64 day = addDayToReview(fresh.store(), seams.clock.yesterday());
    const QStringList before = reviewTablesDump(fresh.store());
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);
    window.openReview();
    // Being exposed is enough for a mouse click, but these keys depend on keyboard focus, so the
    // window has to be active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QCOMPARE(reviewTablesDump(fresh.store()), before);
    QVERIFY(window.isVisible());
    QCOMPARE(QApplication::focusWidget(), nullptr);

    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("YesArea"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);

    QCOMPARE(mainWindowWanted.count(), 1);
    QVERIFY(Fixture::value(fresh.store(), QStringLiteral("SELECT Complete FROM MyWorkOuts WHERE ID = ?"), {day}).toBool());
}

// A language whose yes begins with J, as German's does.
class JaTranslator final : public QTranslator {
public:
    // No catalogue is loaded, so the base class would call this translator empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means that this translator has no text, and Qt falls back to the source.
        // Only "Y" changes, so N stays the key for no in the German rows.
        return qstrcmp(context, "TForm2") == 0 && qstrcmp(source, "Y") == 0 ? QStringLiteral("J") : QString();
    }
};

// Each answer has a key of its own, said in its description: the answer's
// initial in the language in force, and the English one in any language.
void TestYesterday::answerKeys_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("complete");
    QTest::newRow("Y") << false << Qt::Key_Y << "YesArea" << true;
    QTest::newRow("N") << false << Qt::Key_N << "NoArea" << false;
    QTest::newRow("German J") << true << Qt::Key_J << "YesArea" << true;
    QTest::newRow("German, English Y") << true << Qt::Key_Y << "YesArea" << true;
    QTest::newRow("German N") << true << Qt::Key_N << "NoArea" << false;
}

void TestYesterday::answerKeys()
{
    QFETCH(bool, german);
    QFETCH(Qt::Key, key);
    QFETCH(QString, area);
    QFETCH(bool, complete);
    Seams seams;
    // Installed before the window is made, so its texts are built in that language. The
    // QTranslator destructor removes it from the application, so the next row starts without it.
    JaTranslator ja;
    if (german)
        QCoreApplication::installTranslator(&ja);
    FreshStore fresh;
    const qint64 day = addDayToReview(fresh.store(), seams.clock.yesterday());
    TForm2 window;
    QSignalSpy mainWindowWanted(&window, &TForm2::mainWindowWanted);
    window.openReview();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The description names the key of the language in force, not the one pressed: the row that
    // presses English Y under German still expects J, while the other rows expect their own key.
    const QString described = german && key == Qt::Key_Y ? QStringLiteral("J") : QKeySequence(key).toString();
    QVERIFY(window.findChild<QWidget*>(area)->accessibleDescription().endsWith(described));

    // No Tab comes first: unlike Enter and Space, the letters answer while no area has the focus.
    QTest::keyClick(window.windowHandle(), key);

    QCOMPARE(mainWindowWanted.count(), 1);
    QCOMPARE(Fixture::value(fresh.store(), QStringLiteral("SELECT Complete FROM MyWorkOuts WHERE ID = ?"), {day}).toBool(), complete);
}

QTEST_MAIN(TestYesterday)
#include "tst_yesterday.moc"
