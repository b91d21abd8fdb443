/*
 * Implements the printer operations on Qt Print Support without keeping state of its own between
 * calls. newPrinter makes a printer and passes its ownership to the caller, and the other
 * operations work on the printer they are given. choiceOf and apply carry the user's settings from
 * one printer to another, while setUp and preview block in a dialog.
 */
#include "QtPrinters.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

QtPrinters& QtPrinters::instance()
{
    static QtPrinters printers;
    return printers;
}

std::unique_ptr<QPrinter> QtPrinters::newPrinter(const QString& documentName, const QString& pdfPath)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setCreator(QStringLiteral("BrawnQuest"));
    // An empty path leaves the output at Qt's default target.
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

bool QtPrinters::isPageChosen(const QPrinter& printer, int number)
{
    // Outside PageRange mode every page counts as chosen. Within it, an end of 0 sets no upper
    // limit: 0 to 0 takes every page, while 2 to 3 takes pages 2 and 3 and refuses 4.
    return printer.printRange() != QPrinter::PageRange
           || (number >= printer.fromPage() && (printer.toPage() == 0 || number <= printer.toPage()));
}

PrinterChoice QtPrinters::choiceOf(const QPrinter& printer)
{
    return {printer.printerName(), printer.copyCount(), printer.pageLayout().orientation(), printer.duplex()};
}

void QtPrinters::apply(const PrinterChoice& choice, QPrinter& printer)
{
    // The printer is selected first, so that the settings after it are made on that printer.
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

void QtPrinters::preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // The dialog can ask for the pages more than once, so paint has to draw the whole document on
    // each call. Capturing it by reference works because exec returns before this function does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}
