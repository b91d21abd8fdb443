#include "HttpModule.h"

#include "ProgramModule.h"

namespace {

HttpModule* provided = nullptr;

}

HttpModule& HttpModule::current()
{
    if (!provided) {
        const auto entry = reinterpret_cast<HttpModuleEntry>(loadProgramModule(
            QStringLiteral("brawnquest-network.so"), httpModuleEntryName, QStringLiteral("The network cannot be used")));
        provided = entry();
    }
    return *provided;
}

void HttpModule::provide(HttpModule* transport)
{
    provided = transport;
}
