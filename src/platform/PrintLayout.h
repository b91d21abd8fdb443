#pragma once

#include <QFont>
#include <QSize>

class QPainter;
class QPrinter;

// Printed pages laid out in pixels at 96 per inch, as on screen, so that a
// printout keeps the sizes its window shows.
namespace PrintLayout {

// Scales `painter`, already painting on `printer`, to layout pixels and
// returns the page's printable size in them.
QSize scaleToLayout(QPainter& painter, const QPrinter& printer);

// The font at its screen size in layout pixels, so that it scales with them.
QFont layoutFont(QFont font);

}
