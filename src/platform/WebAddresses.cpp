/*
 * Supplies the addresses the program opens, each looked up by key in an ini file with a built-in
 * fallback, and composes a mail link. The lookups share one helper and keep no state, so a changed
 * file takes effect at the next call. Nothing is opened here; callers get plain text.
 */
#include "WebAddresses.h"

#include "IniFile.h"
#include "ProgramFolder.h"

#include <QCoreApplication>

namespace {

QString setting(const QString& key, const QString& defaultValue)
{
    // An empty value would open the program folder: treat it as missing.
    const IniFile regkey(ProgramFolder::file(QStringLiteral("regkey1.ini")));
    const QString address = regkey.readString(QStringLiteral("URLS"), key);
    return address.isEmpty() ? defaultValue : address;
}

}

namespace WebAddresses {

QString home()
{
    return setting(QStringLiteral("home"), defaultHome);
}

QString interactive()
{
    // Falls back in two stages: to the "home" value, then to defaultHome. The argument is
    // evaluated first, so the home address is looked up even when "unregister" is present.
    return setting(QStringLiteral("unregister"), home());
}

QString download()
{
    return setting(QStringLiteral("download"), QStringLiteral("https://www.brawnquest.example/download.html"));
}

QString exercises()
{
    return setting(QStringLiteral("exercises"), QStringLiteral("https://www.brawnquest.example/exercises.html"));
}

QString forums()
{
    return setting(QStringLiteral("forums"), QStringLiteral("https://forums.brawnquest.example/"));
}

QString shop()
{
    return setting(QStringLiteral("shop"), QStringLiteral("https://shop.brawnquest.example/supplements.html"));
}

QString friendMail(const QString& programCaption, const QString& downloadAddress)
{
    const QString subject = QCoreApplication::translate("WebAddresses", "FREE SOFTWARE - %1").arg(programCaption);
    const QString body = QCoreApplication::translate("WebAddresses",
                                                     "A friend has sent you the following link to a revolutionary free "
                                                     "workout software. \r\n\r\nClick here to download:     \r\n %1")
                             .arg(downloadAddress);
    // Nothing stands between "mailto:" and the question mark, so the mail opens without a
    // recipient and the user fills it in.
    return QStringLiteral("mailto:?subject=") + subject + QStringLiteral("&body=") + body;
}

}
