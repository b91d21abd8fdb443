#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// The pass picture of one gym as a GIF file's bytes: 402 x 302, the size of
// the start screen's pass area, with the gym's name and the pass code.
// Needs a QGuiApplication (it draws text).
QByteArray drawPassPicture(const QString& gymName, const QString& code);

// A black GIF of any size and number of frames, made a line at a time:
// 5700 x 5700 pixels take 22 KB.
QByteArray plainPicture(QSize size, int frames = 1);
