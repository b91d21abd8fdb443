#pragma once

#include <QImage>
#include <QString>

#include <QPixmap>

#include <functional>

// The pictures compiled into the program, looked up by name without regard to
// letter case ("flat_bench_press_small" finds FLAT_BENCH_PRESS_SMALL) and
// decoded with libjpeg into RGB888. Throws AppError "Resource NAME not found"
// for an unknown name and the decoder's message for a damaged picture.
//
// Each picture is stored at its size in the program's pixels and as NAME@2x
// at twice it; a picture with words also in each language's folder
// (de/NAME.jpg). The one decoded is the language in force's (English where
// it has none) at the density that fits `ratio`: above 1 the 2x picture, with
// its device pixel ratio set, so it takes the same room as the 1x one.
QImage LoadJpegResource(const QString& name, qreal ratio);
// At the ratio of the screens in use.
QImage LoadJpegResource(const QString& name);

// The device pixel ratio the screens' pictures are chosen for: the highest
// of the screens' (1 without a screen).
qreal screenPictureRatio();
// Printed pages use the high-density pictures.
inline constexpr qreal printedPictureRatio = 2;

// The language whose pictures are shown ("de"): the program's in force
// (ProgramLanguage::inForce).
QString pictureLanguage();

// Tests hear the stored file each decode reads ("de/TAB01@2x.jpg"), from
// whichever thread decodes; an empty listener stops it.
void setPictureDecodeListener(std::function<void(const QString& file)> listener);

// A decoded picture as a pixmap in the picture's own format: kept pixmaps
// stay at three bytes a pixel, and painting converts them line by line. A
// picture no one else holds becomes the pixmap without a copy.
inline QPixmap pictureAsPixmap(QImage picture)
{
    return QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
}

// The size of a compiled-in picture in the program's pixels, read from its
// header without decoding it. Throws as LoadJpegResource does.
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
