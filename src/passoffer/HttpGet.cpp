/*
 * Collects a transfer's pieces into one body and turns both an oversized answer and a failed
 * transfer into AppError.
 */
#include "HttpGet.h"

#include "AppError.h"

#include <QLocale>

namespace HttpGet {

QByteArray fetch(const HttpModule::Request& request, std::chrono::milliseconds timeout, qsizetype largest)
{
    QByteArray body;
    // Reserved whole, it never moves as it grows; untouched pages cost no memory.
    body.reserve(largest);
    bool isTooLarge = false;
    const QString failure = HttpModule::current().get(request, timeout, [&](const QByteArray& piece) {
        // Subtracting keeps the sum from overflowing. With a limit of 65536 and 65000 bytes held,
        // a piece of 536 still fits and one of 537 stops the transfer.
        isTooLarge = piece.size() > largest - body.size();
        if (!isTooLarge)
            body += piece;
        return !isTooLarge;
    });
    // Checked first, because a transfer stopped by the sink also returns a failure text.
    if (isTooLarge)
        throw AppError(QStringLiteral("The answer from %1 was broken off: it is larger than %2.")
                           .arg(request.url.host(), QLocale::c().formattedDataSize(largest, 0, QLocale::DataSizeIecFormat)));
    if (!failure.isEmpty())
        throw AppError(failure);
    return body;
}

}
