#pragma once

#include "WholeFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QTemporaryFile;
class QWidget;

// Where one print job goes. With a printer on the machine: the default
// printer. Without one: a PDF file in the program folder named after what is
// printed and the day, for example "workout-2026-12-20.pdf"; a later job of
// the same kind on the same day replaces it. Either way the job makes real
// pages, and the status bar says what became of them.
//
//     PrintTarget target(QStringLiteral("history"), Clock::current().today());
//     if (target.isPrinter())
//         Prompter::current().setUpPrinter(target.printer());  // only where a set-up is wanted
//     QPainter painter(&target.pages());  ... painter.end();
//     target.announce(this);  // throws when the pages went nowhere
//
// A printer's pages are painted to a PDF and handed to the printing system,
// whose job is then followed (PrintJobWatch): a job it refuses or fails is
// never "printed". A file job's PDF is written as FILE.unfinished and put in
// place whole, so a job that fails leaves an older PDF of that name as it
// was. A job shown in a preview writes to the name the preview's own dialog
// offers, FILE.
class PrintTarget final {
public:
    enum class Job { Printed, Previewed };
    using Show = std::function<void(const QString&)>;

    PrintTarget(const QString& kind, QDate day, Job job = Job::Printed);
    ~PrintTarget();
    Q_DISABLE_COPY_MOVE(PrintTarget)

    // What the set-up dialogs set up.
    QPrinter& printer() { return *m_printer; }
    // What the pages are painted on: for a printer, a PDF with the page
    // set-up chosen so far; for a file job, printer() itself.
    QPrinter& pages();
    // The painting to hand a preview: its previews on the printer they come
    // with, the print itself on pages().
    std::function<void(QPrinter&)> printing(std::function<void(QPrinter&)> paint);
    bool isPrinter() const { return m_filePath.isEmpty(); }
    // The PDF file's absolute path; empty when the job goes to a printer.
    const QString& filePath() const { return m_filePath; }

    // Once the painter has ended: checks that the pages are whole and, for a
    // file job, puts the file in place. Throws an AppError saying why when not.
    void finish();
    // Finishes, then hands a printer's pages to it and shows through `show`
    // what became of them, as long as `context` lives; for a file job shows
    // "No printer found: saved FILE". A previewed job never printed shows nothing.
    void announce(QObject* context, const Show& show);
    // The same in the status bar of the main window holding `widget`.
    void announce(const QWidget* widget);

    // "workout-2026-12-20.pdf"
    static QString fileName(const QString& kind, QDate day);
    // What a printed job's PDF is written as until it is whole.
    static inline const QString unfinishedSuffix = QLatin1String(WholeFile::unfinishedSuffix);
    // The PDFs that jobs cut short by a kill leave unfinished, as a file name pattern.
    static QStringList leftovers();
    static bool machineHasPrinter();
    // Tests send every job to a file, whatever printers the machine has.
    static void setFilesOnly(bool filesOnly);

private:
    QString printerName() const;
    QString savedFile() const;
    [[noreturn]] void fail(const QString& reason) const;

    QString m_documentName;
    QString m_suggestedFile;  // where "Save as PDF" starts
    Job m_job;
    QString m_filePath;
    QString m_writtenPath;  // where the printer writes the PDF
    std::unique_ptr<QPrinter> m_printer;
    std::shared_ptr<QTemporaryFile> m_pagesFile;  // a printer's pages
    std::unique_ptr<QPrinter> m_pages;
    bool m_isPrinted = false;
};
