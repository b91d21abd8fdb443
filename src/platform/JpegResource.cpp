#include "JpegResource.h"

#include "AppError.h"
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QResource>
#include <QSet>

#include <algorithm>
#include <mutex>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Compiled-in pictures live under this resource folder, named NAME.jpg and
// NAME@2x.jpg, a language's in a folder of its own (de/NAME.jpg).
const QString resourceFolder = QStringLiteral(":/jpeg");

// Every stored picture file, a language's folder included.
QDirIterator storedPictures()
{
    return QDirIterator(resourceFolder, QDir::Files, QDirIterator::Subdirectories);
}

// The program's pictures are window-sized; a few bytes claiming a huge one
// would otherwise cost gigabytes.
constexpr JDIMENSION largestSide = 4096;

struct DecoderError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void failDecoding(j_common_ptr info)
{
    auto* error = reinterpret_cast<DecoderError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// A warning such as "Premature end of JPEG file" means a cut picture: fail.
void warnDecoding(j_common_ptr info, int level)
{
    if (level < 0)
        failDecoding(info);
}

}

namespace {

// Runs `read` on a decompressor over `bytes`; libjpeg's errors become AppError.
template<typename Read>
auto withDecompressor(const QByteArray& bytes, Read read)
{
    jpeg_decompress_struct info {};
    DecoderError error {};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = failDecoding;
    error.manager.emit_message = warnDecoding;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        throw AppError(QString::fromLocal8Bit(error.message));
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    auto result = read(info);
    jpeg_destroy_decompress(&info);
    return result;
}

// Every stored name is in capitals (the build refuses others).
QString fileName(const QString& name)
{
    return name.toUpper() + QStringLiteral(".jpg");
}

// The compiled-in pictures lie in one stretch of the program's file. A read
// of one maps the pages around it too, its neighbours' among them (the
// kernel faults file pages in by 64 KiB): so the whole stretch leaves the
// process's memory after each read, and what is read again comes back from
// the file.
class PictureStretch {
public:
    PictureStretch()
    {
        quintptr first = ~quintptr(0);
        quintptr last = 0;
        quintptr stored = 0;  // the pictures' bytes, each after its length
        QDirIterator pictures = storedPictures();
        while (pictures.hasNext()) {
            const QResource resource(pictures.next());
            if (resource.compressionAlgorithm() != QResource::NoCompression)
                continue;
            first = std::min(first, quintptr(resource.data()));
            last = std::max(last, quintptr(resource.data()) + quintptr(resource.size()));
            stored += quintptr(resource.size()) + sizeof(quint32);
        }
        // Pictures stored apart (none are) would leave other memory in between.
        if (first > last || last - first > stored)
            return;
        // Only the pages wholly inside it: the program's other data shares the edge pages.
        const auto page = quintptr(sysconf(_SC_PAGESIZE));
        m_start = (first + page - 1) & ~(page - 1);
        m_end = last & ~(page - 1);
    }

    void giveBack() const
    {
        if (m_start < m_end)
            madvise(reinterpret_cast<void*>(m_start), m_end - m_start, MADV_DONTNEED);
    }

private:
    quintptr m_start = 0;
    quintptr m_end = 0;
};

void givePicturesBack()
{
    static const PictureStretch stretch;
    stretch.giveBack();
}

// The files are listed once from the resources' tree, which holds none of the
// pictures' bytes: a lookup reads no page of them.
bool isStoredFile(const QString& file)
{
    static const QSet<QString> stored = [] {
        QSet<QString> files;
        QDirIterator pictures = storedPictures();
        while (pictures.hasNext())
            files.insert(pictures.next().mid(resourceFolder.size() + 1));
        return files;
    }();
    return stored.contains(file);
}

bool isStored(const QString& name)
{
    return isStoredFile(fileName(name));
}

void requireStored(const QString& name)
{
    if (!isStored(name))
        throw AppError(QCoreApplication::translate("JpegResource", "Resource %1 not found").arg(name));
}

// The language's picture before the one without words in it, and at a ratio
// above 1 the 2x picture before the 1x one.
QString storedFile(const QString& name, qreal ratio)
{
    requireStored(name);
    const QString upper = name.toUpper();
    for (const QString& folder : {pictureLanguage() + QLatin1Char('/'), QString()}) {
        if (ratio > 1 && isStoredFile(folder + upper + QStringLiteral("@2x.jpg")))
            return folder + upper + QStringLiteral("@2x.jpg");
        if (isStoredFile(folder + fileName(upper)))
            return folder + fileName(upper);
    }
    return fileName(upper);
}

qreal storedRatio(const QString& file)
{
    return file.endsWith(QLatin1String("@2x.jpg")) ? 2 : 1;
}

std::mutex listenerLock;
std::function<void(const QString&)> decodeListener;

void tellDecoded(const QString& file)
{
    const std::lock_guard lock(listenerLock);
    if (decodeListener)
        decodeListener(file);
}

QByteArray resourceBytes(const QString& file)
{
    const QResource resource(resourceFolder + QLatin1Char('/') + file);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

}

QImage decodeJpeg(const QByteArray& bytes)
{
    // The image is filled inside the decoder's jump scope: declare it outside.
    QImage image;
    QSize refused;
    const bool decoded = withDecompressor(bytes, [&image, &refused](jpeg_decompress_struct& info) {
        if (info.image_width > largestSide || info.image_height > largestSide) {
            refused = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
            return false;
        }
        // Three bytes a pixel, as decoded: a quarter less than the screen's
        // 32-bit layout, for pictures that are kept for the whole run.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
        if (image.isNull())
            return false;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    });
    if (refused.isValid())
        throw AppError(QCoreApplication::translate("JpegResource", "A picture of %1 x %2 pixels is larger than any this program shows").arg(refused.width()).arg(refused.height()));
    if (!decoded)
        throw AppError(QCoreApplication::translate("JpegResource", "Not enough memory for a picture"));
    return image;
}

bool hasJpegResource(const QString& name)
{
    return isStored(name);
}

void requireJpegResource(const QString& name)
{
    requireStored(name);
}

QImage LoadJpegResource(const QString& name, qreal ratio)
{
    const QString file = storedFile(name, ratio);
    QImage picture = decodeJpeg(resourceBytes(file));
    givePicturesBack();
    picture.setDevicePixelRatio(storedRatio(file));
    tellDecoded(file);
    return picture;
}

QImage LoadJpegResource(const QString& name)
{
    return LoadJpegResource(name, screenPictureRatio());
}

qreal screenPictureRatio()
{
    // A tool's or test's bare core application has no screens.
    const auto* application = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1;
}

QString pictureLanguage()
{
    return ProgramLanguage::inForce();
}

void setPictureDecodeListener(std::function<void(const QString& file)> listener)
{
    const std::lock_guard lock(listenerLock);
    decodeListener = std::move(listener);
}

QSize jpegResourceSize(const QString& name)
{
    const QSize size = withDecompressor(resourceBytes(storedFile(name, 1)), [](const jpeg_decompress_struct& info) {
        return QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    });
    givePicturesBack();
    return size;
}

QString exercisePictureName(const QString& description, const QString& suffix)
{
    QString name = description;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name + suffix;
}
