#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What a pass picture must be before the program holds or shows it: a GIF of
// at most four times the pass area (400 x 300) in each dimension, so one
// picture never costs more than a few megabytes decoded.
namespace PassPictureCheck {

inline constexpr QSize largest{1600, 1200};

// Why a picture of `size` is refused ("it is 5700 x 5700 pixels, ..."), empty when it is not.
QString sizeFault(QSize size);

// Why the GIF `picture` is refused, empty when it is whole: the size is read
// from its header before anything is decoded, then every frame is decoded to
// its end (a line at a time), and the file must end where a GIF ends.
QString fault(const QByteArray& picture);

}
