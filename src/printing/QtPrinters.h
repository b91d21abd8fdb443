/*
 * Puts real printers behind the PrinterModule interface, through one shared object without fields
 * of its own. Callers keep the QPrinter and hand it back for whatever is to be read, changed or
 * shown. Sending a job takes that printer and the path of a PDF.
 */
#pragma once

#include "PrinterModule.h"

// The printers and their dialogs on Qt Print Support; the jobs through libcups.
class QtPrinters final : public PrinterModule {
public:
    static QtPrinters& instance();

    std::unique_ptr<QPrinter> newPrinter(const QString& documentName, const QString& pdfPath) override;
    bool hasDefaultPrinter() override;
    QString printerName(const QPrinter& printer) override;
    bool hasFailed(const QPrinter& printer) override;
    QString outputFile(const QPrinter& printer) override;
    std::unique_ptr<QPrinter> newPdfLike(const QPrinter& chosen, const QString& pdfPath) override;
    bool isPreviewing(const QPrinter& printer) override;
    // Returns the number to give jobState, or 0 with the reason in `error`.
    int submit(const QPrinter& chosen, const QString& pdfPath, const QString& title, QString& error) override;
    PrintJobState jobState(int job) override;
    PrinterChoice choiceOf(const QPrinter& printer) override;
    void apply(const PrinterChoice& choice, QPrinter& printer) override;
    bool setUp(QPrinter& printer, QWidget* parent) override;
    void preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint) override;
};
