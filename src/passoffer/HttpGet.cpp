#include "HttpGet.h"

#include "AppError.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString timedOut(std::chrono::milliseconds timeout)
{
    return QStringLiteral("Connection timed out: no complete answer within %1 s")
        .arg(std::chrono::duration<double>(timeout).count());
}

// Sends the request and waits until it is done; `onData` sees each piece of
// the body as it arrives.
void run(QNetworkRequest& request, std::chrono::milliseconds timeout, const std::function<void(QNetworkReply&)>& onData)
{
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool isTimedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        isTimedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { onData(*reply); });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec();
    if (isTimedOut)
        throw AppError(timedOut(timeout));
    if (reply->error() != QNetworkReply::NoError)
        throw AppError(reply->errorString());
    onData(*reply);
}

}

namespace HttpGet {

QByteArray fetch(QNetworkRequest request, std::chrono::milliseconds timeout)
{
    QByteArray body;
    run(request, timeout, [&](QNetworkReply& reply) { body += reply.readAll(); });
    return body;
}

void download(QNetworkRequest request, std::chrono::milliseconds timeout, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(file.errorString());
    run(request, timeout, [&](QNetworkReply& reply) { file.write(reply.readAll()); });
    // A write that failed on the way makes the commit fail.
    if (!file.commit())
        throw AppError(file.errorString());
}

}
