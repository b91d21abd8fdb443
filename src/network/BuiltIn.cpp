#include "QtNetworkHttp.h"

namespace {

// Linked into a program that carries the network itself (the tests): no module is loaded.
const bool builtIn = [] {
    HttpModule::provide(&QtNetworkHttp::instance());
    return true;
}();

}
