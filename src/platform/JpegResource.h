#pragma once

#include <QImage>
#include <QString>

#include <QPixmap>

// The pictures compiled into the program, looked up by name without regard to
// letter case ("flat_bench_press_small" finds FLAT_BENCH_PRESS_SMALL) and
// decoded with libjpeg into RGB888. Throws AppError "Resource NAME not found"
// for an unknown name and the decoder's message for a damaged picture.
QImage LoadJpegResource(const QString& name);

// A decoded picture as a pixmap in the picture's own format: kept pixmaps
// stay at three bytes a pixel, and painting converts them line by line. A
// picture no one else holds becomes the pixmap without a copy.
inline QPixmap pictureAsPixmap(QImage picture)
{
    return QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
}

// The size of a compiled-in picture, read from its header without decoding
// it. Throws as LoadJpegResource does.
QSize jpegResourceSize(const QString& name);

// True when a picture of that name is compiled in.
bool hasJpegResource(const QString& name);
// Throws as LoadJpegResource does for an unknown name, without reading the picture.
void requireJpegResource(const QString& name);

// Decodes JPEG bytes; throws AppError with libjpeg's message when they are
// damaged or cut short.
QImage decodeJpeg(const QByteArray& bytes);

// The picture name of an exercise: its description with every blank replaced
// by an underscore, then the suffix ("Flat Bench Press", "_SMALL" ->
// "Flat_Bench_Press_SMALL").
QString exercisePictureName(const QString& description, const QString& suffix);
