/*
 * Decides whether a byte buffer is a usable GIF by decoding it with giflib and throwing the pixels
 * away. giflib reads the buffer through a callback; the screen size is checked once the header is
 * read, then the records are walked under limits on frame reach, frame count and total pixels. A
 * failure travels as one int and becomes text at the end. The callback and the final step share a
 * small source record, which tells a cut-off buffer from a corrupt one.
 */
#include "PassPictureCheck.h"

#include <QCoreApplication>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Beside giflib's own error codes.
constexpr int frameTooLarge = -1;
constexpr int tooManyFrames = -2;
constexpr int tooManyPixels = -3;

// Decoding is bounded in time as much as in memory: far above any pass
// animation, far below what keeps the program waiting.
constexpr int largestFrameCount = 256;
// 16 x 1600 x 1200 = 30,720,000 pixels: sixteen full-size frames just pass, or 256 frames
// averaging 400 x 300.
constexpr qint64 largestPixelCount = 16 * qint64(PassPictureCheck::largest.width()) * PassPictureCheck::largest.height();

// The picture's bytes as giflib reads them; running out is noted, since
// giflib only says that a read failed.
struct Source {
    const QByteArray& bytes;
    qsizetype offset = 0;
    bool hasRunOut = false;
};

// giflib takes a count below `wanted` as a failed read. With 10 bytes left and 13 wanted, 10 are
// copied and the flag is set; the size is capped so that the copy stays inside the array.
int readBytes(GifFileType* gif, GifByteType* into, int wanted)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype size = std::min<qsizetype>(wanted, source->bytes.size() - source->offset);
    std::memcpy(into, source->bytes.constData() + source->offset, size_t(size));
    source->offset += size;
    source->hasRunOut = size < wanted;
    return int(size);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Reads the records after the screen descriptor to the trailer, decoding each frame.
int readRecords(GifFileType* gif)
{
    // One row buffer serves all frames, so no decoded frame is ever held whole.
    std::vector<GifPixelType> line;
    qint64 pixels = 0;
    int frames = 0;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR)
            return gif->Error;
        if (record == TERMINATE_RECORD_TYPE)
            return 0;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return gif->Error;
            // The blocks' content is not used, but they must be read through to the null that ends
            // them, because the next record starts behind them.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return gif->Error;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) == GIF_ERROR)
            return gif->Error ? gif->Error : D_GIF_ERR_WRONG_RECORD;
        // A frame 200 wide placed at 1500 reaches to 1700 and is refused, although neither number
        // alone is over 1600.
        const GifImageDesc& frame = gif->Image;
        // Qt's reader makes the picture as large as a frame reaches, whatever the screen says.
        if (!PassPictureCheck::sizeFault(QSize(frame.Left + frame.Width, frame.Top + frame.Height)).isEmpty())
            return frameTooLarge;
        if (++frames > largestFrameCount)
            return tooManyFrames;
        // Added up before the rows are decoded, so a frame over the limit costs no decoding time.
        pixels += qint64(frame.Width) * frame.Height;
        if (pixels > largestPixelCount)
            return tooManyPixels;
        line.resize(size_t(frame.Width));
        for (int y = 0; y < frame.Height; ++y)
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                return gif->Error;
    }
}

}

namespace PassPictureCheck {

// Either dimension alone can refuse: 1600 x 1200 passes, 1601 x 10 does not.
QString sizeFault(QSize size)
{
    if (size.width() <= largest.width() && size.height() <= largest.height())
        return {};
    return QCoreApplication::translate("PassPictureCheck", "it is %1 × %2 pixels, more than %3 × %4")
        .arg(size.width())
        .arg(size.height())
        .arg(largest.width())
        .arg(largest.height());
}

QString fault(const QByteArray& picture)
{
    // Declared before the giflib handle, which keeps a pointer to it, and so destroyed after it.
    Source source{picture};
    // 0 means no fault. giflib's decoding errors are positive, which leaves the negative numbers
    // free for the limits set here.
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readBytes, &error));
    if (gif) {
        if (const QString tooLarge = sizeFault(QSize(gif->SWidth, gif->SHeight)); !tooLarge.isEmpty())
            return tooLarge;
        error = readRecords(gif.get());
    }
    if (error == 0)
        return {};
    // Asked before the codes are: a cut-off buffer also leaves a giflib code, whose text would
    // hide the plain reason.
    if (source.hasRunOut)
        return QCoreApplication::translate("PassPictureCheck", "it breaks off before its end");
    if (error == frameTooLarge)
        return QCoreApplication::translate("PassPictureCheck", "a frame of it reaches past %1 × %2")
            .arg(largest.width())
            .arg(largest.height());
    if (error == tooManyFrames)
        return QCoreApplication::translate("PassPictureCheck", "it has more than %1 frames").arg(largestFrameCount);
    if (error == tooManyPixels)
        return QCoreApplication::translate("PassPictureCheck", "its frames together have more than %1 pixels")
            .arg(largestPixelCount);
    return QString::fromLatin1(GifErrorString(error));
}

}
