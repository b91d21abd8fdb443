#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

// One row of the picture manifest: "kind | NAME | WxH | arguments...".
struct PictureRow {
    QString kind;
    QString name;
    QSize size;
    QStringList arguments;
};

// One file the generator writes for a row: its layout in the program's
// pixels, drawn at the scale (2 for the high-density NAME@2x).
struct PictureFile {
    QString fileName;
    QSize size;
    qreal scale = 1;
    bool big = false;
    // Drawn once per language: tab labels, banners, advertisements, window
    // backgrounds, exercise badges and the big exercise pictures' names.
    bool withWords = false;
};

// Reads the manifest; a malformed row stops with its line number.
QList<PictureRow> parseManifest(const QString& text);

// Exercise rows give a _SMALL and a _BIG picture, the application icon a PNG,
// every other row one JPEG named after the row; each also as NAME@2x, drawn
// at twice the scale.
QList<PictureFile> filesOf(const PictureRow& row);

