/*
 * Chooses between a translated help page and the English one by looking for the file.
 */
#include "HelpPage.h"

#include "ProgramFolder.h"

#include <QFileInfo>

namespace HelpPage {

QString pathFor(const QLocale& language)
{
    const QString english = QStringLiteral("help/default.htm");
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return english;
    const QString translated = QStringLiteral("help/default_%1.htm").arg(QLocale::languageToCode(language.language()));
    // The check needs the path inside the program folder; the caller gets the relative one.
    return QFileInfo::exists(ProgramFolder::file(translated)) ? translated : english;
}

}
