#include "HttpGet.h"

#include "AppError.h"

#include <QSaveFile>

namespace {

void get(const HttpModule::Request& request, std::chrono::milliseconds timeout,
         const std::function<void(const QByteArray&)>& onData)
{
    const QString failure = HttpModule::current().get(request, timeout, onData);
    if (!failure.isEmpty())
        throw AppError(failure);
}

}

namespace HttpGet {

QByteArray fetch(const HttpModule::Request& request, std::chrono::milliseconds timeout)
{
    QByteArray body;
    get(request, timeout, [&](const QByteArray& piece) { body += piece; });
    return body;
}

void download(const HttpModule::Request& request, std::chrono::milliseconds timeout, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(file.errorString());
    get(request, timeout, [&](const QByteArray& piece) { file.write(piece); });
    // A write that failed on the way makes the commit fail.
    if (!file.commit())
        throw AppError(file.errorString());
}

}
