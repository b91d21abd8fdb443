// The charts, the network and the printers come from modules in the program's
// modules folder, each loaded the first time it is wanted.
#include "AppErrorOf.h"
#include "ChartDrawing.h"
#include "HttpModule.h"
#include "PrinterModule.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The interface that the program's own module of `Interface` exports; null,
// with the loader's text in `error`, when it cannot be loaded.
template <typename Interface>
Interface* programModule(QString& error)
{
    // Destroying a QLibrary does not unload the library, so the returned interface stays usable
    // after this local object is gone.
    QLibrary module(QStringLiteral(BQ_PROGRAM_DIR "/modules/") + QLatin1String(Interface::moduleFile));
    // resolve() loads the library if needed and gives null when either the file or the entry point
    // is missing.
    const auto entry = reinterpret_cast<Interface* (*)()>(module.resolve(Interface::moduleEntry));
    // Judge success by the returned pointer, not by this text: Qt answers with a general phrase
    // even when nothing went wrong.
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
        // No error becomes an empty string, which then fails the check on the message's beginning.
        // Only the beginning is compared, because the rest is the loader's own text.
        const auto failure = [](const auto& use) { return appErrorOf(use).value_or(QString()); };
        const QString charts = failure([] { ChartDrawing::current(); });
        QVERIFY2(charts.startsWith(QStringLiteral("The charts cannot be drawn: ")), qPrintable(charts));
        const QString network = failure([] { HttpModule::current(); });
        QVERIFY2(network.startsWith(QStringLiteral("The network cannot be used: ")), qPrintable(network));
        const QString printing = failure([] { PrinterModule::current(); });
        QVERIFY2(printing.startsWith(QStringLiteral("Nothing can be printed: ")), qPrintable(printing));
    }

    // The program looks in the modules folder beside its executable: a copy of
    // this test with the chart module there loads it through the program's own
    // loader.
    void modulesFolderBesideTheExecutable()
    {
        // This branch runs in the copy started below. Without the variable to tell the two apart,
        // the copy would copy and start itself again.
        if (qEnvironmentVariableIsSet("BQ_MODULES_COPY")) {
            QWidget* chart = nullptr;
            const auto error = appErrorOf([&] { chart = ChartDrawing::current().newCalorieChart(nullptr); });
            QVERIFY2(!error, qPrintable(error.value_or(QString())));
            QVERIFY(chart);
            return;
        }
        // Declared before the child process and so destroyed after it: the process is gone before
        // its folder is deleted.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("tst_programmodules"));
        // QFile::copy takes over the permissions too, so the copy can be run.
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("modules")));
        QVERIFY(QFile::copy(QStringLiteral(BQ_PROGRAM_DIR "/modules/") + QLatin1String(ChartDrawing::moduleFile),
                            folder.filePath(QStringLiteral("modules/")) + QLatin1String(ChartDrawing::moduleFile)));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BQ_MODULES_COPY"), QStringLiteral("1"));
        // The child draws off screen and needs no display of its own.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Only this function may run in the copy: missingModuleIsAnError would fail there, since
        // the chart module is now in place.
        child.start(copy, {QStringLiteral("modulesFolderBesideTheExecutable")});
        QVERIFY(child.waitForFinished(60000));
        // A crash shows in the exit status and failed checks in the exit code. The child's merged
        // output becomes the message, so its failure can be read here.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
    }

    void programModuleDrawsCharts()
    {
        QString error;
        // Loaded by its path because no modules folder lies beside this executable, so current()
        // would fail.
        ChartDrawing* const charts = programModule<ChartDrawing>(error);
        QVERIFY2(charts, qPrintable(error));
        ChartDrawing& drawing = *charts;

        QWidget window;
        QWidget* weights = drawing.newWeightChart(&window);
        const QList<ChartDrawing::WeightPoint> days{{QDate(2026, 11, 2), 60}, {QDate(2026, 11, 9), 63}};
        // The extra point turns the rise into a step: the line stays at 60 until 9 November, then
        // goes straight up to 63 on the same day.
        const QList<ChartDrawing::WeightPoint> steps{days[0], {QDate(2026, 11, 9), 60}, days[1]};
        drawing.drawWeights(*weights, QStringLiteral("Flat Bench Press"), days, steps, WeightUnit::pounds);
        QCOMPARE(weights->accessibleName(), QStringLiteral("Weight chart"));
        // Asked by class name, so the test needs no header of the charts library.
        QVERIFY(weights->inherits("QChartView"));
        QWidget* calories = drawing.newCalorieChart(&window);
        // An empty list of days must be accepted.
        drawing.drawCalories(*calories, {});
        QCOMPARE(calories->objectName(), QStringLiteral("chtCalories"));
        window.resize(400, 300);
        weights->resize(400, 300);
        // grab() renders the widget at once without showing the window, so the chart's painting
        // code really runs.
        QVERIFY(!weights->grab().isNull());
    }

    // A port nobody listens on: the module's network layer answers with its own text.
    void programModuleSendsRequests()
    {
        QString error;
        HttpModule* const http = programModule<HttpModule>(error);
        QVERIFY2(http, qPrintable(error));
        bool gotData = false;
        // The handler both records the call and returns true. A refused connection must end in the
        // returned text without the handler being called.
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
        // Given a path, the printer must write to that file and not count as a preview.
        const std::unique_ptr<QPrinter> printer = printers.newPrinter(QStringLiteral("job"), path);
        QVERIFY(!printers.isPreviewing(*printer));
        // The temporary painter begins and ends within this statement. Ending it completes the
        // PDF, which is why the file can be read straight afterwards; an inactive painter means
        // the file could not be started.
        QVERIFY(QPainter(printer.get()).isActive());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(tst_ProgramModules)
#include "tst_programmodules.moc"
