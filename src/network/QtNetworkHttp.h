#pragma once

#include "HttpModule.h"

// HTTP GET on Qt Network's sockets, so that the program counts every byte a
// server sends (Qt's own HTTP client holds header lines without a bound).
class QtNetworkHttp final : public HttpModule {
public:
    static QtNetworkHttp& instance();

    QString get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData) override;
};
