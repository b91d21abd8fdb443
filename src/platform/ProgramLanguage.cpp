/*
 * Works out which language the program speaks and puts its translations in force. codeToUse()
 * takes the code stored in options.ini or, when there is none, the one desktopCode() reads from
 * the environment; install() then loads the translators for a code and sets the default locale to
 * match. The installed translators and their code live in one static object, which inForce()
 * reads, so a code passed to install() counts only once its translation has loaded.
 */
#include "ProgramLanguage.h"

#include "IniFile.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const QString section = QStringLiteral("Language");
const QString codeKey = QStringLiteral("Code");

IniFile optionsFile()
{
    return IniFile(ProgramFolder::file(QStringLiteral("options.ini")));
}

// "de_AT.UTF-8@euro" -> "de".
QString languageOf(const QString& localeName)
{
    // Without a separator indexOf() gives -1, and left(-1) keeps the whole name: "de" stays "de".
    const qsizetype end = localeName.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    return localeName.left(end).toLower();
}

struct Translators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString code = ProgramLanguage::english;
};

Translators& installed()
{
    static Translators translators;
    return translators;
}

std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    // Qt does not take ownership, and a translator that is destroyed leaves the application, so
    // the result must be kept for as long as its texts are wanted.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// The desktop's locale where it speaks the language, so that its numbers
// and dates stay; else the language in the desktop's territory.
QLocale localeFor(const QString& code)
{
    const QLocale desktop = QLocale::system();
    const QLocale::Language language = code == ProgramLanguage::english ? QLocale::English : QLocale(code).language();
    // On a de_AT desktop "de" keeps the Austrian locale, while "fr" asks for French in Austria. A
    // desktop in the C locale counts as English.
    if (desktop.language() == language || (language == QLocale::English && desktop.language() == QLocale::C))
        return desktop;
    return QLocale(language, desktop.territory());
}

}

namespace ProgramLanguage {

const QList<Language>& offered()
{
    static const QList<Language> languages{
        {english, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
    };
    return languages;
}

bool isOffered(const QString& code)
{
    const QList<Language>& languages = offered();
    return std::any_of(languages.begin(), languages.end(), [&](const Language& language) { return language.code == code; });
}

QString desktopCode(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        // An empty variable counts as unset, so the next one is tried.
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = languageOf(locale);
    // gettext reads LANGUAGE only outside the C locale.
    if (localeLanguage.isEmpty() || localeLanguage == QLatin1String("c") || localeLanguage == QLatin1String("posix"))
        return english;
    const QString languages = environment.value(QStringLiteral("LANGUAGE"));
    // LANGUAGE "pt:de_AT:fr" gives "de": "pt" is not offered, and the first offered entry wins.
    // When it is empty, the locale is the only entry.
    const QStringList wanted = languages.isEmpty() ? QStringList{locale} : languages.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : wanted) {
        if (isOffered(languageOf(entry)))
            return languageOf(entry);
    }
    return english;
}

QString chosenCode()
{
    return optionsFile().readString(section, codeKey);
}

void choose(const QString& code)
{
    optionsFile().writeString(section, codeKey, code);
}

QString codeToUse()
{
    const QString chosen = chosenCode();
    if (chosen.isEmpty())
        return desktopCode();
    // An unknown choice does not fall back to the desktop's language: Code=xx gives English on a
    // German desktop too.
    return isOffered(chosen) ? chosen : english;
}

QString install(const QString& code, const QString& folder)
{
    Translators& translators = installed();
    // Destroys the translators of an earlier install, which takes them out of the application, and
    // resets the code to English, where it stays if loading fails.
    translators = Translators();
    if (code != english && isOffered(code)) {
        translators.program = loaded(QStringLiteral("brawnquest_") + code, folder);
        if (translators.program) {
            // Qt's texts are loaded only after the program's own, so they are not translated in an
            // otherwise English program. If they are missing, the language still takes effect.
            translators.qt = loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            translators.code = code;
        }
    }
    // Uses the code that loaded, not the one asked for, so that dates do not follow a language the
    // texts lack.
    QLocale::setDefault(localeFor(translators.code));
    return translators.code;
}

QString inForce()
{
    return installed().code;
}

}
