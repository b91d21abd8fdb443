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

// One file the generator writes for a row.
struct PictureFile {
    QString fileName;
    QSize size;
    bool big = false;
};

// Reads the manifest; a malformed row stops with its line number.
QList<PictureRow> parseManifest(const QString& text);

// Exercise rows give a _SMALL and a _BIG picture, the application icon a PNG,
// every other row one JPEG named after the row.
QList<PictureFile> filesOf(const PictureRow& row);
