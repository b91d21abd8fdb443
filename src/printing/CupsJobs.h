#pragma once

#include "PrinterModule.h"

#include <QString>

// Print jobs handed to the printing system through libcups, whose job
// numbers and refusals Qt's printing does not pass on.
namespace CupsJobs {

struct Options {
    int copies = 1;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString pageRanges;  // "1-2,4"; empty for every page
};

// Sends the PDF `pdfPath` to `printer` (the default printer when empty): the
// job's number, or 0 with libcups's reason in `error`.
int submit(const QString& printer, const QString& pdfPath, const QString& title, const Options& options, QString& error);
PrintJobState state(int job);

}
