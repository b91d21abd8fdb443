#pragma once

#include "WholeFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

// Where one print job goes. With a printer on the machine: the default
// printer. Without one: a PDF file in the program folder named after what is
// printed and the day, for example "workout-2026-12-20.pdf"; a later job of
// the same kind on the same day replaces it. Either way the job makes real
// pages, and the status bar says where they went, once they are there.
//
//     PrintTarget target(QStringLiteral("history"), Clock::current().today());
//     if (target.isPrinter())
//         Prompter::current().setUpPrinter(target.printer());  // only where a set-up is wanted
//     QPainter painter(&target.printer());  ... painter.end();
//     target.announce(this);  // throws when the pages went nowhere
//
// A printed job's PDF is written as FILE.unfinished and put in place whole,
// so a job that fails leaves an older PDF of that name as it was. A job shown
// in a preview writes to the name the preview's own dialog offers, FILE.
class PrintTarget final {
public:
    enum class Job { Printed, Previewed };
    PrintTarget(const QString& kind, QDate day, Job job = Job::Printed);
    ~PrintTarget();
    Q_DISABLE_COPY_MOVE(PrintTarget)

    QPrinter& printer() { return *m_printer; }
    bool isPrinter() const { return m_filePath.isEmpty(); }
    // The PDF file's absolute path; empty when the job goes to a printer.
    const QString& filePath() const { return m_filePath; }

    // "Printed on NAME" or "No printer found: saved FILE".
    QString doneText() const;
    // Once the painter has ended: checks that the printer took the job and,
    // for a printed job's PDF, that the file is whole, and puts it in place.
    // Throws an AppError saying why when not; a previewed job that was never
    // printed is no failure.
    void finish();
    // Finishes, then shows doneText() in the status bar of the main window holding `widget`.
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
    [[noreturn]] void fail(const QString& reason) const;

    QString m_filePath;
    QString m_writtenPath;  // where the printer writes the PDF
    std::unique_ptr<QPrinter> m_printer;
};
