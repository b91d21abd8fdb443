#pragma once

#include <QString>

// The words drawn in a compiled-in picture of text (the tools/artgen
// drawings), for screen readers; empty for a picture without text to read.
QString pictureText(const QString& pictureName);
