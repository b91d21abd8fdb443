#include "QtPrinters.h"

namespace {

// Linked into a program that carries the printers itself (the tests): no module is loaded.
const bool builtIn = [] {
    PrinterModule::provide(&QtPrinters::instance());
    return true;
}();

}
