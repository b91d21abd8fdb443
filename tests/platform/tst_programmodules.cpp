// The charts, the network and the printers come from modules in the program's
// folder, each loaded the first time it is wanted.
#include "AppError.h"
#include "CalorieHistory.h"
#include "ChartDrawing.h"
#include "HttpModule.h"
#include "PrinterModule.h"
#include "WeightHistory.h"

#include <QFile>
#include <QLibrary>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class tst_ProgramModules final : public QObject {
    Q_OBJECT
private slots:
    // Nothing beside this test's executable: the error names what is missing.
    void missingModuleIsAnError()
    {
        const auto failure = [](const auto& use) {
            try {
                use();
            } catch (const AppError& error) {
                return error.message();
            }
            return QString();
        };
        const QString charts = failure([] { ChartDrawing::current(); });
        QVERIFY2(charts.startsWith(QStringLiteral("The charts cannot be drawn: ")), qPrintable(charts));
        const QString network = failure([] { HttpModule::current(); });
        QVERIFY2(network.startsWith(QStringLiteral("The network cannot be used: ")), qPrintable(network));
        const QString printing = failure([] { PrinterModule::current(); });
        QVERIFY2(printing.startsWith(QStringLiteral("Nothing can be printed: ")), qPrintable(printing));
    }

    void programModuleDrawsCharts()
    {
        QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/brawnquest-charts.so"));
        const auto entry = reinterpret_cast<ChartDrawingEntry>(module.resolve(chartDrawingEntryName));
        QVERIFY2(entry, qPrintable(module.errorString()));
        ChartDrawing& drawing = *entry();

        QWidget window;
        QWidget* weights = drawing.newWeightChart(&window);
        const QList<WeightHistory::Point> days{{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 9), 63}};
        drawing.drawWeights(*weights, QStringLiteral("Flat Bench Press"), days, WeightHistory::steps(days));
        QCOMPARE(weights->accessibleName(), QStringLiteral("Weight chart"));
        QVERIFY(weights->inherits("QChartView"));
        QWidget* calories = drawing.newCalorieChart(&window);
        drawing.drawCalories(*calories, {});
        QCOMPARE(calories->objectName(), QStringLiteral("chtCalories"));
        window.resize(400, 300);
        weights->resize(400, 300);
        QVERIFY(!weights->grab().isNull());
    }

    // A port nobody listens on: the module's network layer answers with its own text.
    void programModuleSendsRequests()
    {
        QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/brawnquest-network.so"));
        const auto entry = reinterpret_cast<HttpModuleEntry>(module.resolve(httpModuleEntryName));
        QVERIFY2(entry, qPrintable(module.errorString()));
        bool gotData = false;
        const QString failure = entry()->get({QUrl(QStringLiteral("http://127.0.0.1:1/")), {}}, std::chrono::seconds(5),
                                             [&gotData](const QByteArray&) { gotData = true; });
        QCOMPARE(failure, QStringLiteral("Connection refused"));
        QVERIFY(!gotData);
    }

    void programModulePrintsIntoAFile()
    {
        QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/brawnquest-printing.so"));
        const auto entry = reinterpret_cast<PrinterModuleEntry>(module.resolve(printerModuleEntryName));
        QVERIFY2(entry, qPrintable(module.errorString()));
        PrinterModule& printers = *entry();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("job.pdf"));
        const std::unique_ptr<QPrinter> printer = printers.newPrinter(QStringLiteral("job"), path);
        QVERIFY(printers.isPageChosen(*printer, 2));
        QVERIFY(QPainter(printer.get()).isActive());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(tst_ProgramModules)
#include "tst_programmodules.moc"
