#pragma once

#include "ProgramModule.h"

#include <QPageLayout>
#include <QPrinter>  // its types only: the program reaches the print library through the module

#include <functional>
#include <memory>

class QWidget;

// What the user chose in the printer set-up dialog, kept from job to job.
struct PrinterChoice {
    QString printerName;
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

// Where a job handed to the printing system is.
enum class PrintJobState { Waiting, Completed, Aborted, Cancelled };

// The printers and their dialogs, from a module beside the program that is
// loaded at the first print job: the print library and the printing system
// behind it cost nothing at start-up. The program paints the pages itself,
// through the paged paint device a printer is; a printer's pages are painted
// to a PDF and handed to the printing system, whose job can then be followed.
class PrinterModule : public ProgramModuleInterface<PrinterModule> {
public:
    static constexpr char moduleFile[] = "brawnquest-printing.so";
    static constexpr char moduleEntry[] = "brawnquestPrinters";
    static constexpr char moduleFailure[] = QT_TRANSLATE_NOOP("ProgramModule", "Nothing can be printed");

    virtual ~PrinterModule() = default;

    // A high-resolution printer for the job `documentName`: the default
    // printer, or the PDF file `pdfPath` when that is not empty.
    virtual std::unique_ptr<QPrinter> newPrinter(const QString& documentName, const QString& pdfPath) = 0;
    virtual bool hasDefaultPrinter() = 0;
    virtual QString printerName(const QPrinter& printer) = 0;
    // True when the printer's last job failed: its PDF file could not be
    // opened or written.
    virtual bool hasFailed(const QPrinter& printer) = 0;
    // The PDF file the printer writes; empty for a printer.
    virtual QString outputFile(const QPrinter& printer) = 0;
    // A printer writing the PDF file `pdfPath` with the page set-up of
    // `chosen`, every page: the range chosen goes to the printing system with the job.
    virtual std::unique_ptr<QPrinter> newPdfLike(const QPrinter& chosen, const QString& pdfPath) = 0;
    // True while a preview paints on the printer, not the print itself.
    virtual bool isPreviewing(const QPrinter& printer) = 0;

    // Sends the PDF file `pdfPath` to the printer chosen in `chosen`, with its
    // copies, sides and page range. The printing system's job number, or 0
    // with the printing system's reason in `error`.
    virtual int submit(const QPrinter& chosen, const QString& pdfPath, const QString& title, QString& error) = 0;
    // Where job `job` is; Waiting also when the printing system cannot be asked.
    virtual PrintJobState jobState(int job) = 0;

    virtual PrinterChoice choiceOf(const QPrinter& printer) = 0;
    virtual void apply(const PrinterChoice& choice, QPrinter& printer) = 0;

    // The set-up dialog; false when cancelled (the printer keeps its settings).
    virtual bool setUp(QPrinter& printer, QWidget* parent) = 0;
    // The preview of the pages `paint` draws; the user prints from it.
    virtual void preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint) = 0;
};
