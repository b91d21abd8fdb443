#pragma once

#include "ProgramModule.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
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
    static constexpr char moduleFailure[] = QT_TRANSLATE_NOOP("ProgramModule", "The network cannot be used");

    struct Request {
        QUrl url;
        QList<std::pair<QByteArray, QByteArray>> headers;  // raw name and value
        // Every byte of the answer counts, the status line and headers too:
        // past this the transfer breaks off at once.
        qint64 largestReply = 0;
    };

    // Takes each piece of the body as it arrives; false stops the transfer at once.
    using BodySink = std::function<bool(const QByteArray&)>;

    virtual ~HttpModule() = default;

    // The failure of an answer from `url` broken off as it passed `largest` bytes.
    static QString brokenOff(const QUrl& url, qint64 largest)
    {
        return QCoreApplication::translate("HttpModule", "The answer from %1 was broken off: it is larger than %2.")
            .arg(url.host(), QLocale::c().formattedDataSize(largest, 0, QLocale::DataSizeIecFormat));
    }

    // Sends the request and waits on a local event loop until it is done,
    // passing each piece of the body to `onData` as it arrives. A request not
    // done within `timeout` is aborted. Redirects are followed only on the
    // same server (scheme, host and port). Returns the failure's text (no
    // connection, an HTTP status other than success, a redirect elsewhere, a
    // broken or oversized answer, the time-out, a transfer the sink stopped),
    // empty when the whole body has arrived.
    virtual QString get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData) = 0;
};
