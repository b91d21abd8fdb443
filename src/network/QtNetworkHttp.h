#pragma once

#include "HttpModule.h"

// HTTP GET on Qt Network.
class QtNetworkHttp final : public HttpModule {
public:
    static QtNetworkHttp& instance();

    QString get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData) override;
};
