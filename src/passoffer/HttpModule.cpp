/*
 * Keeps the program's one HTTP transport in a slot, which current() reads and provide() sets.
 */
#include "HttpModule.h"

#include "ProgramModule.h"

namespace {

constinit ProgramModuleSlot<HttpModule> module("brawnquest-network.so", httpModuleEntryName, "The network cannot be used");

}

HttpModule& HttpModule::current()
{
    return module.get();
}

void HttpModule::provide(HttpModule* transport)
{
    module.provide(transport);
}
