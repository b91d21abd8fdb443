/*
 * Performs a GET that looks synchronous to the caller by running a local event loop until the
 * reply finishes. Body data goes to the sink piece by piece, and the sink's false aborts the
 * transfer. An empty result means success; otherwise the text describes the failure.
 */
#include "QtNetworkHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

// What the network layer reads ahead of the sink: a fast server fills no more.
constexpr qint64 readAhead = 64 * 1024;

QString timedOut(std::chrono::milliseconds timeout)
{
    return QStringLiteral("Connection timed out: no complete answer within %1 s")
        .arg(std::chrono::duration<double>(timeout).count());
}

QNetworkRequest networkRequest(const HttpModule::Request& request)
{
    QNetworkRequest sent(request.url);
    for (const auto& [name, value] : request.headers)
        sent.setRawHeader(name, value);
    return sent;
}

}

QtNetworkHttp& QtNetworkHttp::instance()
{
    static QtNetworkHttp http;
    return http;
}

QString QtNetworkHttp::get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData)
{
    // Declared before the reply, so that the reply is destroyed first.
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(networkRequest(request)));
    reply->setReadBufferSize(readAhead);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool isTimedOut = false;
    bool isStopped = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        isTimedOut = true;
        reply->abort();
    });
    // Each piece leaves the reply's buffer as it comes, so memory holds only
    // what the sink keeps.
    const auto pass = [&] {
        if (!isStopped && !onData(reply->readAll())) {
            isStopped = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, pass);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // One deadline covers the whole transfer and is not renewed when data arrives.
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec();
    // Tested before the reply's error, because abort() sets an error too and would hide the
    // timeout.
    if (isTimedOut)
        return timedOut(timeout);
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    // Hands over what is still buffered at the end; this last piece can be empty.
    pass();
    return isStopped ? QStringLiteral("The transfer was stopped") : QString();
}
