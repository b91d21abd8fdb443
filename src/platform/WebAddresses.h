#pragma once

#include <QString>

// The web addresses the program opens, read from the URLS section of
// regkey1.ini in the program folder on every call. A missing file, key or
// value falls back to the address the shipped regkey1.ini holds.
namespace WebAddresses {

// The product home page; equal to the shipped "home" value.
inline const QString defaultHome = QStringLiteral("https://www.brawnquest.example/");

QString home();
// The Interactive tab's page ("unregister"); the home page when missing.
QString interactive();
QString download();
QString exercises();
QString forums();
QString shop();

// The "mailto:" link of the mail to a friend. The texts go in as they are,
// line breaks and blanks included; the desktop shell encodes them.
QString friendMail(const QString& programCaption, const QString& downloadAddress);

}
