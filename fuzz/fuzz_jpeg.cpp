// The JPEG decoder on any bytes: a picture or an AppError, nothing else.
#include "AppError.h"
#include "JpegResource.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        decodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const AppError&) {
    }
    return 0;
}
