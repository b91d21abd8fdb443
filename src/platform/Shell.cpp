#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {
Shell* installedShell = nullptr;

bool hasScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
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
