#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// The language of the program's texts. It follows the desktop's, as gettext
// reads it, unless the user chose one under Tools > Language, which options.ini
// keeps:
//
//   [Language]
//   Code=de
//
// A choice takes effect at the next start. English is the texts' own
// language: it needs no translation file, and every failure ends there.
namespace ProgramLanguage {

struct Language {
    QString code;  // ISO 639-1
    QString name;  // in the language itself, as the menu shows it
};
// English first, in the menu's order.
const QList<Language>& offered();
bool isOffered(const QString& code);
inline const QString english = QStringLiteral("en");

// An offered code from LANGUAGE (its first offered entry), else from the
// first set of LC_ALL, LC_MESSAGES and LANG; English for the C locale and
// any language not offered.
QString desktopCode(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// options.ini's code as written (kept, even when unknown, until the user
// chooses); empty when missing.
QString chosenCode();
// Throws AppError when the file cannot be written.
void choose(const QString& code);

// The chosen language when there is a choice (English for an unknown code),
// else the desktop's.
QString codeToUse();

// Loads the program's and Qt's own translations of `code` from `folder`
// (brawnquest_CODE.qm) and Qt's translations folder, and makes the language
// the default locale's, so that month names follow it. A translation that
// is missing or does not load leaves the program in English. Gives the
// code in force.
QString install(const QString& code, const QString& folder = QStringLiteral(":/i18n"));
// The code of the last install; English before any.
QString inForce();

}
