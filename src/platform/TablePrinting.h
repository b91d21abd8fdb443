#pragma once

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QStringList>

class QPrinter;

// A table as it goes to paper: headings over rows of cell texts, in columns
// of the given widths (pixels at 96 per inch, as on screen).
struct PrintedTable {
    QStringList headings;
    QList<int> columnWidths;
    QList<QStringList> rows;
    QList<Qt::Alignment> alignments;  // per column; left when missing
    int rowHeight = 21;
};

// Prints the whole table, every row, on as many portrait pages as it takes,
// at its screen size in `font` (never shrunk to fit a page; only columns
// wider together than the paper are narrowed to it). Each page carries
// `printedAt` at the top right as "dd/mm/yyyy hh:mm", then the headings and
// that page's rows, centred, in one solid frame without cell borders; no
// title and no page numbers.
namespace TablePrinting {

void print(QPrinter& printer, const PrintedTable& table, const QDateTime& printedAt, const QFont& font);

}
