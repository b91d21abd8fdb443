#pragma once

#include <QByteArray>
#include <QString>

// The pass picture of one gym as a GIF file's bytes: 402 x 302, the size of
// the start screen's pass area, with the gym's name and the pass code.
// Needs a QGuiApplication (it draws text).
QByteArray drawPassPicture(const QString& gymName, const QString& code);
