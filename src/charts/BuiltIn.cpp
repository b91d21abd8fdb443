#include "ChartWidgets.h"

namespace {

// Linked into a program that carries the charts itself (the tests): no module is loaded.
const bool builtIn = [] {
    ChartDrawing::provide(&ChartWidgets::instance());
    return true;
}();

}
