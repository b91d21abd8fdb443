#include "QtNetworkHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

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

QString QtNetworkHttp::get(const Request& request, std::chrono::milliseconds timeout,
                           const std::function<void(const QByteArray&)>& onData)
{
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(networkRequest(request)));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool isTimedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        isTimedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { onData(reply->readAll()); });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec();
    if (isTimedOut)
        return timedOut(timeout);
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    onData(reply->readAll());
    return {};
}
