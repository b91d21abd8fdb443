#pragma once

#include "DailyReport.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

// Paints the report pages at their layout: positions are pixels at 96 per
// inch from the top left of the band, which starts at the page margins.
// Pictures are drawn by resource name; an empty name leaves its box empty.
namespace ReportPainting {

// A4 portrait with margins of 12.7 mm, as both daily report pages are.
void setUpDailyReportPage(QPrinter& printer);
// US Letter portrait with margins of 12.7 mm, as the pass page is.
void setUpPassPage(QPrinter& printer);

// Prints page 1, then page 2 when `withPage2`, as one job onto `printer`
// (a page range chosen goes to the printing system with the job), weights in `unit`.
void printDailyReport(QPrinter& printer, const ReportPage1& page1, const ReportPage2& page2, bool withPage2,
                      WeightUnit unit);

// The pass page: the pass picture stretched to its box (nothing when null),
// the terms picture and "GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT " + `gymsAddress`.
void printPassPage(QPrinter& printer, const QImage& passPicture, const QString& gymsAddress);

}
