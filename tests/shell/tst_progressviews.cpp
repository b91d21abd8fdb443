// What the user sees of the weight progression: the line in the exercise
// view, its weight chart, and the option that raises weights without a rest.
#include "IniFile.h"
#include "MainWindowDriver.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmWeightChart.h"

#include <QAction>
#include <QLabel>
#include <QChartView>
#include <QDateTimeAxis>
#include <QScatterSeries>
#include <QTableView>
#include <QValueAxis>
#include <QTest>

namespace {

// MainWindowDriver is built with this day, and the LastUsed dates below are chosen against it:
// 2026-12-19 is one day of rest, 2026-12-01 is nineteen, more than the ten days named in the
// "waiting" line.
const QDate today(2026, 12, 20);
constexpr int benchPress = 1;  // "Flat Bench Press", body building

// Scatter and line series both derive from QXYSeries, so the cast alone would accept either; the
// exact class name picks the kind. The first match wins, and a chart without such a series gives
// an empty list, which then differs from any expected points.
QList<QPointF> seriesPoints(const QChart& chart, const char* typeName)
{
    for (QAbstractSeries* series : chart.series()) {
        if (auto* xy = qobject_cast<QXYSeries*>(series); xy && QByteArray(series->metaObject()->className()) == typeName)
            return xy->points();
    }
    return {};
}

// The window must hold a QChartView by the time this is called, since the result is dereferenced
// at once. The chart is looked up anew on each call.
QChart& drawn(const TfmWeightChart& window)
{
    return *window.findChild<QChartView*>()->chart();
}

}

class tst_ProgressViews final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so each one works on a
    // driver of its own and the direct UPDATEs below need no undoing.
    void init()
    {
        m_app = std::make_unique<MainWindowDriver>(today);
    }

    // Runs after a failed check too, so the windows of one test are gone before init() builds the
    // next ones.
    void cleanup()
    {
        m_app.reset();
    }

    // Total2 chooses the line: below 10 it is counted, at 10 a raise waits for a long enough rest,
    // and at 11 no automatic raise is left. "waiting" and "due" share Total2 = 10 and differ in
    // LastUsed, one day against nineteen. With a weight of 0 there is nothing to raise, so no line
    // is expected even at 11.
    void exerciseViewSaysWhereTheExerciseStands_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("total2");
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<QString>("line");  // empty: no line shown
        QTest::newRow("counting") << 95 << 4 << "2026-12-19" << "4 of 10 reviewed workouts since the last raise";
        QTest::newRow("waiting") << 95 << 10 << "2026-12-19" << "waiting for a rest of more than 10 days";
        QTest::newRow("due") << 199 << 10 << "2026-12-01" << "raise due: the next workout done raises the weight to 204";
        QTest::newRow("stuck") << 95 << 11 << "2026-12-19" << "no further automatic raise: change the weight by hand";
        QTest::newRow("without load") << 0 << 11 << "2026-12-19" << "";
    }

    void exerciseViewSaysWhereTheExerciseStands()
    {
        QFETCH(int, weight);
        QFETCH(int, total2);
        QFETCH(QString, lastUsed);
        QFETCH(QString, line);
        // The row is written past the program, straight into the store, and before the view opens,
        // because the view has to work out its line from what is stored at that moment.
        store().execute(QStringLiteral("UPDATE Workouts SET Weight = ?, Total2 = ?, LastUsed = ? WHERE ID = ?"),
                        {weight, total2, lastUsed, benchPress});
        view().openForExercise(benchPress, {QString::number(benchPress)});
        const auto* shown = view().findChild<QLabel*>(QStringLiteral("lblProgress"));
        QCOMPARE(shown->text(), line);
        // isVisible() is true only when the parents are shown as well, so this also needs
        // openForExercise() to have put the view on the screen.
        QCOMPARE(shown->isVisible(), !line.isEmpty());
        // One line inside the fixed view, over the foot of the picture.
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->contentsRect().width());
        QCOMPARE(view().size(), QSize(336, 334));
    }

    // Switches the option on and off again on one exercise. Each switch must change the stored
    // marks by itself, before any view is opened, and the second must undo the first: Reps goes
    // from 10 to 14 and back to 10.
    void optionIsKeptInOptionsIniAndMovesTheMarks()
    {
        // Total2 = 12 is past the 10 reviews at which a raise falls due, and the last use is one
        // day back. Without the option no automatic raise could follow, so the "raise due" line
        // further down can only come from the switch.
        store().execute(QStringLiteral("UPDATE Workouts SET Weight = 95, Reps = 10, Total2 = 12, LastUsed = '2026-12-19' WHERE ID = ?"),
                        {benchPress});
        m_app->windows().Form1->showMainWindow();
        QAction* option = m_app->windows().Form1->findChild<QAction*>(QStringLiteral("RaiseWithoutRest1"));
        // The pointer is tested first, so a missing action fails the check instead of being
        // dereferenced.
        QVERIFY(option && option->isCheckable() && !option->isChecked());

        option->trigger();
        // Read as a string to pin the stored form, "1", which readBool() would hide.
        QCOMPARE(IniFile(m_app->file(QStringLiteral("options.ini"))).readString(QStringLiteral("Progression"), QStringLiteral("RaiseWithoutRest")),
                 QStringLiteral("1"));
        // The option has a file of its own: switching it must not bring settings.ini into being.
        QVERIFY(!QFile::exists(m_app->file(QStringLiteral("settings.ini"))));
        QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Reps FROM Workouts WHERE ID = ?"), {benchPress}).toInt(), 14);
        view().openForExercise(benchPress, {});
        QCOMPARE(view().findChild<QLabel*>(QStringLiteral("lblProgress"))->text(),
                 QStringLiteral("raise due: the next workout done raises the weight to 98"));

        option->trigger();
        QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Reps FROM Workouts WHERE ID = ?"), {benchPress}).toInt(), 10);
        // Switching off has to clear WeightCalc to NULL, not merely put Reps back, or the exercise
        // would keep a mark that belongs to the option.
        QVERIFY(Fixture::value(store(), QStringLiteral("SELECT WeightCalc FROM Workouts WHERE ID = ?"), {benchPress}).isNull());
        // The default passed is true, so a missing key would read as true and fail. Only a false
        // that was really written passes.
        QCOMPARE(IniFile(m_app->file(QStringLiteral("options.ini"))).readBool(QStringLiteral("Progression"), QStringLiteral("RaiseWithoutRest"), true),
                 false);
    }

    // A switch killed between writing options.ini and the store: the next
    // start brings the marks in line with the option.
    void startFollowsTheOptionFile()
    {
        store().execute(QStringLiteral("UPDATE Workouts SET Weight = 95, Reps = 10, Total2 = 12, LastUsed = '2026-12-19' WHERE ID = ?"),
                        {benchPress});
        // Written behind the back of the running program: the file now says on while the store
        // still holds Reps = 10. This is the mismatch the restart has to settle.
        IniFile(m_app->file(QStringLiteral("options.ini"))).writeBool(QStringLiteral("Progression"), QStringLiteral("RaiseWithoutRest"), true);

        m_app->restart();
        // 14 is the same mark the menu switch leaves, so a start and a switch end in the same
        // state.
        QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Reps FROM Workouts WHERE ID = ?"), {benchPress}).toInt(), 14);
        m_app->windows().Form1->showMainWindow();
        QVERIFY(m_app->windows().Form1->findChild<QAction*>(QStringLiteral("RaiseWithoutRest1"))->isChecked());
        // The repair at the start happens without asking the user anything.
        QVERIFY(m_app->prompter().shown.isEmpty());
    }

    // The store keeps pounds; the line, the chart and options.ini follow the menu.
    void kilogramsFromTheMenu()
    {
        store().execute(QStringLiteral("UPDATE Workouts SET Weight = 100, Total2 = 10, WeightCalc = 'Y', LastUsed = '2026-12-19' "
                                       "WHERE ID = ?"), {benchPress});
        // Only the first element spells out its pair type; the braces after it take theirs from
        // it.
        for (const auto& [day, weight] : {std::pair{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 30), 63}})
            Fixture::addExercise(store(), reviewedDay(day, true), benchPress, weight);
        m_app->windows().Form1->showMainWindow();
        QAction* option = m_app->windows().Form1->findChild<QAction*>(QStringLiteral("Kilograms1"));
        QVERIFY(option && option->isCheckable() && !option->isChecked());
        QCOMPARE(option->text(), QStringLiteral("Show Weights in Kilograms"));

        option->trigger();
        QCOMPARE(IniFile(m_app->file(QStringLiteral("options.ini"))).readString(QStringLiteral("Units"), QStringLiteral("Kilograms")),
                 QStringLiteral("1"));
        view().openForExercise(benchPress, {});
        // The stored raise is to 104 pounds, as the last check of this test shows. That is about
        // 47.2 kg, shown as 47.
        QCOMPARE(view().findChild<QLabel*>(QStringLiteral("lblProgress"))->text(),
                 QStringLiteral("raise due: the next workout done raises the weight to 47 kg"));
        QTest::mouseClick(view().findChild<QWidget*>(QStringLiteral("lblProgressLink")), Qt::LeftButton);
        const QChart& chart = drawn(m_app->windows().weightChart());
        QCOMPARE(chart.series().constFirst()->name(), QStringLiteral("Weight (kg)"));
        QCOMPARE(qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).constFirst())->titleText(), QStringLiteral("Kilograms"));
        const auto time = [](int month, int dayOfMonth) { return qreal(QDate(2026, month, dayOfMonth).startOfDay().toMSecsSinceEpoch()); };
        // Weights are charted to the nearest half kilogram: 60 pounds are 27.2 kg and become 27,
        // 63 pounds are 28.6 kg and become 28.5.
        QCOMPARE(seriesPoints(chart, "QScatterSeries"), (QList<QPointF>{{time(11, 2), 27}, {time(11, 30), 28.5}}));

        option->trigger();
        // Still exactly 100: showing 45.5 kg must never be converted back and stored, or each
        // switch of the unit would shift the weight.
        QCOMPARE(Fixture::value(store(), QStringLiteral("SELECT Weight FROM Workouts WHERE ID = ?"), {benchPress}).toInt(), 100);
        view().openForExercise(benchPress, {});
        QCOMPARE(view().findChild<QLabel*>(QStringLiteral("lblProgress"))->text(),
                 QStringLiteral("raise due: the next workout done raises the weight to 104"));
    }

    // The unit switched while the history tab is shown redraws its exercise grid.
    void historyShownFollowsTheUnit()
    {
        // The exercise is stored before the window is shown, so the grid has a row to read when
        // the tab opens.
        Fixture::addExercise(store(), Fixture::addDay(store(), today, 1, 1), benchPress, 100);
        QVERIFY(m_app->show());
        m_app->clickTab(QStringLiteral("TabSheet2"));
        const auto* exercises = m_app->page(QStringLiteral("TabSheet2"))->findChild<QTableView*>(QStringLiteral("DBAdvStringGrid2"));
        // Asks the view for its model on every call, so the check holds whether a switch refreshes
        // the model or replaces it. Column 4 is the weight.
        const auto shownWeight = [exercises] { return exercises->model()->index(0, 4).data().toString(); };
        QCOMPARE(shownWeight(), QStringLiteral("100"));

        QAction* option = m_app->form().findChild<QAction*>(QStringLiteral("Kilograms1"));
        option->trigger();
        // 100 pounds are 45.36 kg, which rounds to the half kilogram 45.5. No tab is clicked in
        // between, so the switch alone has to bring the new text.
        QCOMPARE(shownWeight(), QStringLiteral("45.5"));
        option->trigger();
        QCOMPARE(shownWeight(), QStringLiteral("100"));
    }

    // Only days reviewed as done count: not today's, not one answered "not done".
    void progressLinkChartsTheStoredWeights()
    {
        for (const auto& [day, weight] : {std::pair{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 9), 60}, {QDate(2026, 11, 30), 63}})
            Fixture::addExercise(store(), reviewedDay(day, true), benchPress, weight);
        Fixture::addExercise(store(), reviewedDay(QDate(2026, 11, 3), true), 2, 80);  // another exercise
        // The days that must stay out carry weights found nowhere else, 80, 99 and 70, so a point
        // that slips in is recognised by its height.
        Fixture::addExercise(store(), reviewedDay(QDate(2026, 11, 16), false), benchPress, 99);
        Fixture::addExercise(store(), Fixture::addDay(store(), today, 1, 1), benchPress, 70);
        view().openForExercise(benchPress, {});
        QTest::mouseClick(view().findChild<QWidget*>(QStringLiteral("lblProgressLink")), Qt::LeftButton);

        TfmWeightChart& chart = m_app->windows().weightChart();
        QVERIFY(chart.isVisible());
        QCOMPARE(drawn(chart).series().constLast()->name(), QStringLiteral("Workouts reviewed as done"));
        const auto time = [](int month, int dayOfMonth) { return qreal(QDate(2026, month, dayOfMonth).startOfDay().toMSecsSinceEpoch()); };
        QCOMPARE(seriesPoints(drawn(chart), "QScatterSeries"),
                 (QList<QPointF>{{time(11, 2), 60}, {time(11, 9), 60}, {time(11, 30), 63}}));
        // The line is drawn in steps. Before the raise to 63 an extra point repeats the old 60 on
        // 30 November, so the line runs level up to that day and then straight up. The unchanged
        // weight of 9 November needs no such corner, which makes four line points for three
        // workouts.
        QCOMPARE(seriesPoints(drawn(chart), "QLineSeries"),
                 (QList<QPointF>{{time(11, 2), 60}, {time(11, 9), 60}, {time(11, 30), 60}, {time(11, 30), 63}}));
        QCOMPARE(drawn(chart).title(), QStringLiteral("Flat Bench Press"));
        // Every date label sits on its day: from 1 Nov, a tick every 6 days.
        const auto* dates = qobject_cast<QDateTimeAxis*>(drawn(chart).axes(Qt::Horizontal).constFirst());
        QCOMPARE(dates->min(), QDate(2026, 11, 1).startOfDay());
        QCOMPARE(dates->max(), QDate(2026, 12, 1).startOfDay());
        // 1 November to 1 December is 30 days, and 6 ticks leave 5 gaps of 6 days. Any other count
        // would put labels between days.
        QCOMPARE(dates->tickCount(), 6);

        // Shown again, it reads the store again.
        Fixture::addExercise(store(), reviewedDay(QDate(2026, 12, 1), true), benchPress, 63);
        chart.showExercise(benchPress, QStringLiteral("Flat Bench Press"));
        // Three workouts before and one now: points() counts reviewed workouts, not the corners of
        // the step line.
        QCOMPARE(chart.points().size(), 4);
    }

    void chartWithoutDataOrWithOnePoint()
    {
        TfmWeightChart& chart = m_app->windows().weightChart();
        chart.showExercise(benchPress, QStringLiteral("Flat Bench Press"));
        QVERIFY(chart.findChild<QLabel*>(QStringLiteral("lblNoWeights"))->isVisible());
        QVERIFY(drawn(chart).series().isEmpty());

        // A day reviewed as done on today itself, the latest review date that is not in the
        // future.
        Fixture::addExercise(store(), reviewedDay(today.addDays(-1), true), benchPress, 95);
        chart.showExercise(benchPress, QStringLiteral("Flat Bench Press"));
        QVERIFY(!chart.findChild<QLabel*>(QStringLiteral("lblNoWeights"))->isVisible());
        QCOMPARE(seriesPoints(drawn(chart), "QScatterSeries").size(), 1);
        const auto* pounds = qobject_cast<QValueAxis*>(drawn(chart).axes(Qt::Vertical).constFirst());
        // With one point the lowest and highest weight are equal. The axis has to widen around 95,
        // otherwise it would have no height to draw in.
        QVERIFY(pounds->min() < 95 && pounds->max() > 95);
        // Lets pending show and layout events run before the window is painted into the picture.
        QTest::qWait(0);
        QVERIFY(!chart.grab().isNull());  // paints without data trouble
    }

    // Its days store -1 as their weight, which is no weight.
    void timedExerciseHasNoWeightToChart()
    {
        // Looked up by its stored weight instead of a fixed number; ORDER BY makes the choice the
        // same on each run.
        const int treadmill = Fixture::value(store(), QStringLiteral("SELECT ID FROM Workouts WHERE Weight = -1 ORDER BY ID")).toInt();
        // The day is reviewed as done, so nothing but the weight of -1 can keep it off the chart.
        Fixture::addExercise(store(), reviewedDay(QDate(2026, 12, 18), true), treadmill, -1);
        view().openForExercise(treadmill, {});
        QTest::mouseClick(view().findChild<QWidget*>(QStringLiteral("lblProgressLink")), Qt::LeftButton);

        TfmWeightChart& chart = m_app->windows().weightChart();
        const auto* message = chart.findChild<QLabel*>(QStringLiteral("lblNoWeights"));
        QVERIFY(chart.isVisible());
        QCOMPARE(message->text(), QStringLiteral("Timed exercise: no weight to chart"));
        QVERIFY(message->isVisible());
        QVERIFY(!chart.findChild<QChartView*>()->isVisible());

        // The window is reused for another exercise, and its message must change with it instead
        // of staying on the timed one.
        chart.showExercise(benchPress, QStringLiteral("Flat Bench Press"));
        QCOMPARE(message->text(), QStringLiteral("No workout with this exercise yet: the chart fills as you train."));
    }

private:
    // This and view() go through m_app on every call, so they reach the current windows after
    // restart() too; a reference kept across it would not.
    Tdm1& store() const { return *m_app->windows().dm1; }
    // A day reviewed the day after it, answered done or not done.
    qint64 reviewedDay(QDate day, bool isDone) const
    {
        const qint64 id = Fixture::addDay(store(), day, 1, 1);
        // Updated is set to the following day, which sets these days apart from today's, left as
        // addDay() stored it.
        store().execute(QStringLiteral("UPDATE MyWorkOuts SET Complete = ?, Updated = ? WHERE ID = ?"),
                        {isDone, storeDate(day.addDays(1)), id});
        return id;
    }
    TfmExercise& view() const { return *m_app->windows().fmExercise; }

    std::unique_ptr<MainWindowDriver> m_app;
};

QTEST_MAIN(tst_ProgressViews)
#include "tst_progressviews.moc"
