#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <algorithm>

namespace {
Shell* installedShell = nullptr;

bool isSchemeCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('.')
        || c == QLatin1Char('-');
}

// A letter and at least one more scheme character before the first colon:
// "mailto:" is a scheme, a drive letter such as "C:" is none.
bool hasScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon >= 2 && text.at(0).isLetter() && text.at(0).unicode() < 0x80
        && std::all_of(text.cbegin(), text.cbegin() + colon, isSchemeCharacter);
}
}

Shell& Shell::current()
{
    static DesktopShell desktop;
    return installedShell ? *installedShell : desktop;
}

void Shell::install(Shell* shell)
{
    installedShell = shell;
}

QString desktopAddressFor(const QString& text)
{
    if (hasScheme(text))
        return QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(text)).toString(QUrl::FullyEncoded);
}

void DesktopShell::open(const QString& text)
{
    QDesktopServices::openUrl(QUrl(desktopAddressFor(text), QUrl::StrictMode));
}
