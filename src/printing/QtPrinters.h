/*
 * Declares the Qt Print Support implementation of the PrinterModule interface, reached through one
 * shared object.
 */
#pragma once

#include "PrinterModule.h"

// The printers and their dialogs on Qt Print Support.
class QtPrinters final : public PrinterModule {
public:
    // Created on the first call and kept until the program ends; callers must not delete it.
    static QtPrinters& instance();

    // The caller owns the returned printer. A non-empty pdfPath makes it write a PDF there.
    std::unique_ptr<QPrinter> newPrinter(const QString& documentName, const QString& pdfPath) override;
    bool hasDefaultPrinter() override;
    QString printerName(const QPrinter& printer) override;
    bool hasFailed(const QPrinter& printer) override;
    QString outputFile(const QPrinter& printer) override;
    bool isPageChosen(const QPrinter& printer, int number) override;
    PrinterChoice choiceOf(const QPrinter& printer) override;
    void apply(const PrinterChoice& choice, QPrinter& printer) override;
    // False when the user cancels the dialog.
    bool setUp(QPrinter& printer, QWidget* parent) override;
    void preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint) override;
};
