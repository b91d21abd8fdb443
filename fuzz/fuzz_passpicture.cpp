// The pass picture check on any bytes a server may send: it never crashes,
// and what it lets through is a GIF Qt reads at the size allowed.
#include "PassPictureCheck.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray picture = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!PassPictureCheck::fault(picture).isEmpty())
        return 0;
    QBuffer buffer;
    buffer.setData(picture);
    QImageReader reader(&buffer, "gif");
    if (!PassPictureCheck::sizeFault(reader.size()).isEmpty())
        std::abort();
    return 0;
}
