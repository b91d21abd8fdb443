/*
 * Follows a print job when no printer is found: its pages must end up in the program folder as a
 * PDF named after the job's kind and day, or the job must fail with an error and leave older files
 * alone. The helper print() paints a line of text and then either announces the job in a window or
 * just finishes it, so both endings are covered. A Seams object is kept alive in each test while
 * it prints.
 */
#include "AppErrorOf.h"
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
    // Every test and row starts on an empty program folder.
    void init()
    {
        // The new folder exists before the assignment destroys the old one, which deletes the
        // previous test's files.
        m_folder = std::make_unique<QTemporaryDir>();
        ProgramFolder::setPath(m_folder->path());
    }

    void withoutPrinterWritesNamedPdfIntoProgramFolder()
    {
        const Seams seams;
        print(QStringLiteral("history"), QDate(2026, 3, 5), QStringLiteral("First job"));
        const QString file = m_folder->filePath(QStringLiteral("history-2026-03-05.pdf"));
        QCOMPARE(Pdf::pageCount(file), 1);
        QVERIFY(Pdf::text(file).contains(QStringLiteral("First job")));
    }

    void laterJobOfSameKindAndDayReplacesFile()
    {
        const Seams seams;
        print(QStringLiteral("calories"), QDate(2026, 12, 20), QStringLiteral("Morning"));
        // The same kind and day give the same file name, so this replaces the morning's PDF. The
        // next job differs only in its day and must get a file of its own.
        print(QStringLiteral("calories"), QDate(2026, 12, 20), QStringLiteral("Evening"));
        print(QStringLiteral("calories"), QDate(2026, 12, 21), QStringLiteral("Next day"));
        const QString text = Pdf::text(m_folder->filePath(QStringLiteral("calories-2026-12-20.pdf")));
        QVERIFY(text.contains(QStringLiteral("Evening")));
        QVERIFY(!text.contains(QStringLiteral("Morning")));
        QVERIFY(QFile::exists(m_folder->filePath(QStringLiteral("calories-2026-12-21.pdf"))));
    }

    void statusBarOfTheMainWindowNamesTheFile()
    {
        const Seams seams;
        QMainWindow window;
        auto* page = new QLabel(&window);
        window.setCentralWidget(page);
        // The label is passed, not the window: the status bar has to be found from a widget inside
        // it.
        print(QStringLiteral("workout"), QDate(2026, 12, 20), QStringLiteral("Noon"), PrintTarget::Job::Printed, page);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("No printer found: saved ") + QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("workout-2026-12-20.pdf"))));
    }

    // The pages went nowhere: an error naming the file, never "saved", an older PDF left whole.
    void aJobThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<bool>("isPreviewed");
        QTest::addColumn<QString>("folderAt");
        QTest::addColumn<bool>("hasOlderPdf");
        // A folder already bearing the final name cannot be replaced by a file, so the job fails
        // at that name.
        QTest::newRow("printed, a folder of the PDF's name") << false << "workout-2026-12-20.pdf" << false;
        // Here the folder blocks the name the pages are first written under, so the job fails
        // before the older PDF is touched.
        QTest::newRow("printed, its pages not written") << false << "workout-2026-12-20.pdf.unfinished" << true;
        QTest::newRow("previewed, a folder of the PDF's name") << true << "workout-2026-12-20.pdf" << false;
    }

    void aJobThatCannotBeWrittenFails()
    {
        QFETCH(bool, isPreviewed);
        QFETCH(QString, folderAt);
        QFETCH(bool, hasOlderPdf);
        const Seams seams;
        const QString pdf = m_folder->filePath(QStringLiteral("workout-2026-12-20.pdf"));
        // Must come before the folder is made, which would block this job as well.
        if (hasOlderPdf)
            print(QStringLiteral("workout"), QDate(2026, 12, 20), QStringLiteral("Morning"));
        const QByteArray older = fileBytes(pdf);
        QVERIFY(QDir(m_folder->path()).mkdir(folderAt));
        QMainWindow window;

        // Printed jobs go through announce() and previewed ones through finish(), so the error is
        // demanded of both.
        const auto job = isPreviewed ? PrintTarget::Job::Previewed : PrintTarget::Job::Printed;
        const std::optional<QString> error = appErrorOf([&] {
            print(QStringLiteral("workout"), QDate(2026, 12, 20), QStringLiteral("Evening"), job, isPreviewed ? nullptr : &window);
        });
        QVERIFY2(error, "the job must fail");
        QVERIFY2(error->startsWith(QStringLiteral("No printer found, and \"%1\" could not be saved: ").arg(pdf)), qPrintable(*error));
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QCOMPARE(fileBytes(pdf), older);
        // The folder in the way belongs to the user and must not be cleared to make room.
        QVERIFY(QFileInfo(m_folder->filePath(folderAt)).isDir());
        // No half-written file may stay behind. The exception is the row whose own folder bears
        // that name.
        QVERIFY(!QFile::exists(pdf + PrintTarget::unfinishedSuffix) || folderAt.endsWith(PrintTarget::unfinishedSuffix));
    }

private:
    // Paints one job, then announces it in `shownIn`'s window or only finishes it.
    static void print(const QString& kind, QDate day, const QString& text, PrintTarget::Job job = PrintTarget::Job::Printed,
                      const QWidget* shownIn = nullptr)
    {
        PrintTarget target(kind, day, job);
        {
            // The inner block ends the painter before the job is finished; until painting ends,
            // the PDF is not complete.
            QPainter painter(&target.printer());
            painter.drawText(QPointF(100, 100), text);
        }
        if (shownIn)
            target.announce(shownIn);
        else
            target.finish();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

// Windows and labels need a full QApplication, which this macro creates.
QTEST_MAIN(TestPrintTarget)
#include "tst_printtarget.moc"
