#include "PrintTarget.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>

class TestPrintTarget final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ProgramFolder::setPath(m_folder.path());
    }

    void withoutPrinterWritesNamedPdfIntoProgramFolder()
    {
        const Seams seams;
        print(QStringLiteral("history"), QDate(2026, 3, 5), QStringLiteral("First job"));
        const QString file = m_folder.filePath(QStringLiteral("history-2026-03-05.pdf"));
        QCOMPARE(Pdf::pageCount(file), 1);
        QVERIFY(Pdf::text(file).contains(QStringLiteral("First job")));
    }

    void laterJobOfSameKindAndDayReplacesFile()
    {
        const Seams seams;
        print(QStringLiteral("calories"), QDate(2026, 12, 20), QStringLiteral("Morning"));
        print(QStringLiteral("calories"), QDate(2026, 12, 20), QStringLiteral("Evening"));
        print(QStringLiteral("calories"), QDate(2026, 12, 21), QStringLiteral("Next day"));
        const QString text = Pdf::text(m_folder.filePath(QStringLiteral("calories-2026-12-20.pdf")));
        QVERIFY(text.contains(QStringLiteral("Evening")));
        QVERIFY(!text.contains(QStringLiteral("Morning")));
        QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("calories-2026-12-21.pdf"))));
    }

    void statusBarOfTheMainWindowNamesTheFile()
    {
        const Seams seams;
        QMainWindow window;
        auto* page = new QLabel(&window);
        window.setCentralWidget(page);
        PrintTarget target(QStringLiteral("workout"), QDate(2026, 12, 20));
        QVERIFY(!target.isPrinter());
        target.announce(page);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("No printer found: saved ") + QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("workout-2026-12-20.pdf"))));
    }

private:
    static void print(const QString& kind, QDate day, const QString& text)
    {
        PrintTarget target(kind, day);
        QPainter painter(&target.printer());
        painter.drawText(QPointF(100, 100), text);
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestPrintTarget)
#include "tst_printtarget.moc"
