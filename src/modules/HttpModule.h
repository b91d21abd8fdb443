#pragma once

#include "ProgramModule.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>

// HTTP GET, done by a module beside the program that is loaded at the first
// request: the network library with its Kerberos and proxy libraries costs
// nothing at start-up, and most runs never send a request.
class HttpModule : public ProgramModuleInterface<HttpModule> {
public:
    static constexpr char moduleFile[] = "brawnquest-network.so";
    static constexpr char moduleEntry[] = "brawnquestHttp";
    static constexpr char moduleFailure[] = "The network cannot be used";

    struct Request {
        QUrl url;
        QList<std::pair<QByteArray, QByteArray>> headers;  // raw name and value
    };

    // Takes each piece of the body as it arrives; false stops the transfer at once.
    using BodySink = std::function<bool(const QByteArray&)>;

    virtual ~HttpModule() = default;

    // Sends the request and waits on a local event loop until it is done,
    // passing each piece of the body to `onData` as it arrives. A request not
    // done within `timeout` is aborted. Returns the failure's text (no
    // connection, an HTTP status other than success, a broken transfer, the
    // time-out, a transfer the sink stopped), empty when the whole body has
    // arrived.
    virtual QString get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData) = 0;
};
