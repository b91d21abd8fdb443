/*
 * Collects a GET reply piece by piece in one size-capped buffer, turning an oversize body or a
 * reported failure into AppError.
 */
#include "HttpGet.h"

#include "AppError.h"

namespace HttpGet {

QByteArray fetch(const HttpModule::Request& request, std::chrono::milliseconds timeout, qsizetype largest)
{
    QByteArray body;
    // Reserved whole, it never moves as it grows; untouched pages cost no memory.
    body.reserve(largest);
    bool isTooLarge = false;
    const QString failure = HttpModule::current().get(request, timeout, [&](const QByteArray& piece) {
        isTooLarge = piece.size() > largest - body.size();
        if (!isTooLarge)
            body += piece;
        return !isTooLarge;
    });
    // Tested first, so the size message wins over any failure text from the broken-off transfer.
    if (isTooLarge)
        throw AppError(HttpModule::brokenOff(request.url, largest));
    if (!failure.isEmpty())
        throw AppError(failure);
    return body;
}

}
