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

namespace {

// The interface that the program's own module of `Interface` exports; null,
// with the loader's text in `error`, when it cannot be loaded.
template <typename Interface>
Interface* programModule(QString& error)
{
    QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/") + QLatin1String(Interface::moduleFile));
    const auto entry = reinterpret_cast<Interface* (*)()>(module.resolve(Interface::moduleEntry));
    error = module.errorString();
    return entry ? entry() : nullptr;
}
}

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
        QString error;
        ChartDrawing* const charts = programModule<ChartDrawing>(error);
        QVERIFY2(charts, qPrintable(error));
        ChartDrawing& drawing = *charts;

        QWidget window;
        QWidget* weights = drawing.newWeightChart(&window);
        const QList<WeightHistory::Point> days{{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 9), 63}};
        drawing.drawWeights(*weights, QStringLiteral("Flat Bench Press"), days, WeightHistory::steps(days), WeightUnit::pounds);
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
        QString error;
        HttpModule* const http = programModule<HttpModule>(error);
        QVERIFY2(http, qPrintable(error));
        bool gotData = false;
        const QString failure = http->get({QUrl(QStringLiteral("http://127.0.0.1:1/")), {}}, std::chrono::seconds(5),
                                             [&gotData](const QByteArray&) { return gotData = true; });
        QCOMPARE(failure, QStringLiteral("Connection refused"));
        QVERIFY(!gotData);
    }

    void programModulePrintsIntoAFile()
    {
        QString error;
        PrinterModule* const module = programModule<PrinterModule>(error);
        QVERIFY2(module, qPrintable(error));
        PrinterModule& printers = *module;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("job.pdf"));
        const std::unique_ptr<QPrinter> printer = printers.newPrinter(QStringLiteral("job"), path);
        QVERIFY(!printers.isPreviewing(*printer));
        QVERIFY(QPainter(printer.get()).isActive());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(tst_ProgramModules)
#include "tst_programmodules.moc"
