/*
 * Exports a function with C linkage, so that its symbol can be looked up by its plain name, which
 * hands out the shared QtPrinters object.
 */
#include "QtPrinters.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PrinterModule* brawnquestPrinters()
{
    return &QtPrinters::instance();
}
