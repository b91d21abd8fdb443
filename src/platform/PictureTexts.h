#pragma once

#include <QString>

// The words drawn in a compiled-in picture of text (the tools/artgen
// drawings, from the same PictureWords.h), for screen readers, in the
// language of the pictures shown; empty for a picture without text to read.
QString pictureText(const QString& pictureName);
