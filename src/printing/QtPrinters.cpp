/*
 * Carries out the printer module's calls on Qt Print Support and passes job calls on to CupsJobs.
 * The settings live in the QPrinter the caller holds: a dialog or a stored choice changes them
 * there, and submit reads them back from it. What is sent is a PDF file, for which newPdfLike
 * makes a printer with the chosen one's page layout.
 */
#include "QtPrinters.h"

#include "CupsJobs.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QToolBar>

QtPrinters& QtPrinters::instance()
{
    // Made at the first call, so the static initialiser in BuiltIn.cpp can ask for it whatever
    // order the files are initialised in.
    static QtPrinters printers;
    return printers;
}

std::unique_ptr<QPrinter> QtPrinters::newPrinter(const QString& documentName, const QString& pdfPath)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setCreator(QStringLiteral("BrawnQuest"));
    if (!pdfPath.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
    }
    return printer;
}

bool QtPrinters::hasFailed(const QPrinter& printer)
{
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

QString QtPrinters::outputFile(const QPrinter& printer)
{
    return printer.outputFileName();
}

bool QtPrinters::hasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString QtPrinters::printerName(const QPrinter& printer)
{
    return printer.printerName();
}

std::unique_ptr<QPrinter> QtPrinters::newPdfLike(const QPrinter& chosen, const QString& pdfPath)
{
    // Only the document name and the page layout are taken over; copies, sides and page range stay
    // on `chosen`, where submit reads them.
    auto printer = newPrinter(chosen.docName(), pdfPath);
    printer->setPageLayout(chosen.pageLayout());
    return printer;
}

// A preview paints on a recording engine in the printer's place.
bool QtPrinters::isPreviewing(const QPrinter& printer)
{
    return printer.paintEngine()->type() == QPaintEngine::Picture;
}

int QtPrinters::submit(const QPrinter& chosen, const QString& pdfPath, const QString& title, QString& error)
{
    CupsJobs::Options options;
    options.copies = chosen.copyCount();
    options.duplex = chosen.duplex();
    options.orientation = chosen.pageLayout().orientation();
    // With any other print range the string stays empty, and CupsJobs::submit then adds no
    // "page-ranges" option.
    if (chosen.printRange() == QPrinter::PageRange)
        options.pageRanges = chosen.pageRanges().toString();
    return CupsJobs::submit(chosen.printerName(), pdfPath, title, options, error);
}

PrintJobState QtPrinters::jobState(int job)
{
    return CupsJobs::state(job);
}

PrinterChoice QtPrinters::choiceOf(const QPrinter& printer)
{
    // The same four settings that apply puts back: one added here needs its line there too.
    return {printer.printerName(), printer.copyCount(), printer.pageLayout().orientation(), printer.duplex()};
}

void QtPrinters::apply(const PrinterChoice& choice, QPrinter& printer)
{
    printer.setPrinterName(choice.printerName);
    printer.setCopyCount(choice.copies);
    printer.setPageOrientation(choice.orientation);
    printer.setDuplex(choice.duplex);
}

bool QtPrinters::setUp(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// On a small screen the toolbar's Print is behind its overflow button, which
// no key reaches: Ctrl+P prints from anywhere in the preview.
void givePrintItsKey(QPrintPreviewDialog& dialog)
{
    // Looked up in the dialog's own translation context, so that it equals the action's text in a
    // translated program as well.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChild<QToolBar*>()->actions()) {
        if (action->text() == print)
            action->setShortcut(QKeySequence::Print);
    }
}

}

void QtPrinters::preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    givePrintItsKey(dialog);
    // The preview may ask for its pages more than once, for instance after a change of layout.
    // Capturing `paint` by reference holds because exec returns only after the dialog has closed,
    // and the connection ends with the dialog.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}
