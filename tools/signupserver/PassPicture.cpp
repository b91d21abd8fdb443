#include "PassPicture.h"

#include <QImage>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Colours of the web-safe cube, which the GIF palette keeps exactly.
const QColor navy(0, 51, 102);
const QColor orange(255, 102, 0);

QImage drawPass(const QString& gymName, const QString& code)
{
    QImage image(402, 302, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 402, 64), navy);
    painter.fillRect(QRect(0, 64, 402, 6), orange);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Verdana"), 20, QFont::Bold));
    painter.drawText(QRect(0, 0, 402, 64), Qt::AlignCenter, QStringLiteral("FREE 7 DAY GYM PASS"));
    painter.setPen(navy);
    painter.setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    painter.drawText(QRect(10, 88, 382, 60), Qt::AlignCenter | Qt::TextWordWrap, gymName);
    painter.setPen(QPen(orange, 3, Qt::DashLine));
    // The box is centred on the picture: (402 - 210) / 2 = 96. The label and the code below reuse
    // this left edge and width, so move all three together.
    painter.drawRoundedRect(QRectF(96, 162, 210, 58), 8, 8);
    painter.setPen(navy);
    painter.setFont(QFont(QStringLiteral("Verdana"), 10));
    painter.drawText(QRect(96, 166, 210, 18), Qt::AlignCenter, QStringLiteral("Pass code"));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 18, QFont::Bold));
    painter.drawText(QRect(96, 184, 210, 32), Qt::AlignCenter, code);
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(QFont(QStringLiteral("Verdana"), 8));
    painter.drawText(QRect(16, 236, 370, 56), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Show this pass at the front desk with a photo ID. Valid for seven consecutive "
                                    "days from the first visit. One pass per person."));
    return image;
}

// giflib calls this for each run of output bytes. UserData is the array given to EGifOpen, and
// returning the full length reports that everything was written.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Writes a GIF of `frames` frames of `size`, each line y of which `lineAt`
// fills, so a large one needs no more than a line in memory.
QByteArray encodeGif(QSize size, int frames, const std::array<GifColorType, 256>& colours,
                     const std::function<void(int y, GifByteType* line)>& lineAt)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (!gif)
        throw std::runtime_error(GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    std::vector<GifByteType> line(size_t(size.width()));
    bool written = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    for (int frame = 0; written && frame < frames; ++frame) {
        written = EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; written && y < size.height(); ++y) {
            lineAt(y, line.data());
            written = EGifPutLine(gif, line.data(), size.width()) == GIF_OK;
        }
    }
    const int failure = gif->Error;
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    if (!written)
        throw std::runtime_error(GifErrorString(failure));
    return bytes;
}

QByteArray encodeGif(const QImage& picture)
{
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // A GIF colour table holds a power of two of entries: pad it to 256.
    std::array<GifColorType, 256> colours {};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colours[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
    return encodeGif(indexed.size(), 1, colours, [&](int y, GifByteType* line) {
        std::copy_n(indexed.constScanLine(y), indexed.width(), line);
    });
}

}

QByteArray drawPassPicture(const QString& gymName, const QString& code)
{
    return encodeGif(drawPass(gymName, code));
}

QByteArray plainPicture(QSize size, int frames)
{
    return encodeGif(size, frames, {}, [&](int, GifByteType* line) { std::fill_n(line, size.width(), 0); });
}
