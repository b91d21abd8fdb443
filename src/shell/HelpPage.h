#pragma once

#include <QLocale>
#include <QString>

// The help page to open for a language: help/default_LANG.htm (LANG its
// two-letter code, "de") when the program folder has it, else the English
// help/default.htm. The path is relative, as Shell opens it.
namespace HelpPage {

QString pathFor(const QLocale& language);

}
