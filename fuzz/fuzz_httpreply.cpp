// The HTTP reply reader on any bytes a server may send: wherever the pieces
// break, it reads the same status, body and fault, and it never hands on more
// body than it was given.
#include "HttpReplyReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Reading {
    int status = 0;
    QByteArray body;
    QString fault;
};

Reading read(QByteArrayView bytes, qsizetype piece)
{
    HttpReplyReader reader;
    Reading reading;
    bool isWhole = true;
    for (qsizetype at = 0; at < bytes.size() && isWhole && !reader.isWhole(); at += piece) {
        isWhole = reader.take(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        reading.body += reader.takeBody();
    }
    if (isWhole)
        reader.end();
    reading.body += reader.takeBody();
    reading.status = reader.head().status;
    reading.fault = reader.fault();
    return reading;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the size of the pieces.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const Reading whole = read(bytes, std::max<qsizetype>(bytes.size(), 1));
    const Reading pieces = read(bytes, data[0] % 16 + 1);
    if (whole.status != pieces.status || whole.body != pieces.body || whole.fault != pieces.fault
        || whole.body.size() > bytes.size())
        std::abort();
    return 0;
}
