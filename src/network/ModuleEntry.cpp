/*
 * Exports an unmangled entry point to the shared HTTP object, which callers must not delete.
 */
#include "QtNetworkHttp.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT HttpModule* brawnquestHttp()
{
    return &QtNetworkHttp::instance();
}
