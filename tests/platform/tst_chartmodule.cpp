// The charts come from a module in the program's folder, loaded at the first chart.
#include "AppError.h"
#include "CalorieHistory.h"
#include "ChartDrawing.h"
#include "WeightHistory.h"

#include <QLibrary>
#include <QTest>

class tst_ChartModule final : public QObject {
    Q_OBJECT
private slots:
    // Needs the test executable to lie in a folder without the charts module, or current() would
    // succeed.
    void missingModuleIsAnError()
    {
        // Nothing beside this test's executable: the error names the charts.
        try {
            ChartDrawing::current();
            QFAIL("no module, yet charts");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("The charts cannot be drawn: ")), qPrintable(error.message()));
        }
    }

    void programModuleDrawsCharts()
    {
        QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/brawnquest-charts.so"));
        // resolve loads the library on demand and gives null if either the file or the symbol is
        // not found; errorString then tells which.
        const auto entry = reinterpret_cast<ChartDrawingEntry>(module.resolve(chartDrawingEntryName));
        QVERIFY2(entry, qPrintable(module.errorString()));
        // The drawing's code lives in the module, which stays loaded because destroying a QLibrary
        // does not unload it.
        ChartDrawing& drawing = *entry();

        QWidget window;
        QWidget* weights = drawing.newWeightChart(&window);
        const QList<WeightHistory::Point> days{{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 9), 63}};
        drawing.drawWeights(*weights, QStringLiteral("Flat Bench Press"), days, WeightHistory::steps(days));
        QCOMPARE(weights->accessibleName(), QStringLiteral("Weight chart"));
        // Asking by class name spares this test from including the Qt Charts headers.
        QVERIFY(weights->inherits("QChartView"));
        QWidget* calories = drawing.newCalorieChart(&window);
        // An empty history must be accepted too.
        drawing.drawCalories(*calories, {});
        QCOMPARE(calories->objectName(), QStringLiteral("chtCalories"));
        window.resize(400, 300);
        weights->resize(400, 300);
        // grab renders the widget without the window ever being shown.
        QVERIFY(!weights->grab().isNull());
    }
};

QTEST_MAIN(tst_ChartModule)
#include "tst_chartmodule.moc"
