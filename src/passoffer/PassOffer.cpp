/*
 * Turns the addresses and time-out kept in an ini file into two web fetches, a sign-up request and
 * a picture download, and notes the attempt in the same file. The caller reads the settings first
 * and hands them to the later calls; the parsed sign-up reply then supplies the name and code that
 * the picture's address is built from. Nothing is held in memory between calls: lasting state is
 * in the ini file and the picture file.
 */
#include "PassOffer.h"

#include "AppError.h"
#include "HttpGet.h"
#include "IniFile.h"
#include "PassPictureCheck.h"
#include "WholeFile.h"

#include <QCoreApplication>

namespace {

const QString webReg = QStringLiteral("WEBREG");
constexpr int defaultTimeout = 30;
// Far above any real answer; they bound what a server can make the program hold.
constexpr qsizetype largestReply = 64 * 1024;
constexpr qsizetype largestPicture = 5 * 1024 * 1024;
// Room for the status line and headers beside the picture.
constexpr qsizetype largestHead = 64 * 1024;

// Only a whole picture the start screen can show replaces the one there is.
void checkPassPicture(const QByteArray& picture)
{
    // The signature is tested first, so an HTML error page gets a plain message instead of a
    // decoder's. An empty answer fails here too.
    if (!picture.startsWith("GIF87a") && !picture.startsWith("GIF89a"))
        throw AppError(
            QCoreApplication::translate("PassOffer", "The pass picture that was sent is not a GIF picture."));
    // The fault is a clause that completes the sentence, as in "cannot be used: it breaks off
    // before its end."
    if (const QString fault = PassPictureCheck::fault(picture); !fault.isEmpty())
        throw AppError(QCoreApplication::translate("PassOffer", "The pass picture that was sent cannot be used: %1.").arg(fault));
}

}

namespace PassOffer {

Settings readSettings(const IniFile& regkey)
{
    Settings settings;
    settings.reg = regkey.readString(QStringLiteral("URLS"), QStringLiteral("reg"));
    settings.ir = regkey.readString(QStringLiteral("URLS"), QStringLiteral("ir"));
    const int timeout = regkey.readInteger(webReg, QStringLiteral("TIMEOUT"), defaultTimeout);
    settings.timeout = std::chrono::seconds(timeout >= 1 ? timeout : defaultTimeout);
    return settings;
}

QUrl requestAddress(const QString& reg, const QString& email, const QString& zip)
{
    // `reg` is joined as it stands, so it must already be encoded and end where the first query
    // field can begin, as "register?" does.
    return QUrl::fromEncoded(reg.toUtf8() + "email=" + QUrl::toPercentEncoding(email) + "&zip=" + QUrl::toPercentEncoding(zip));
}

QUrl pictureAddress(const QString& ir, const SignUpReply& reply)
{
    // Works on a copy, so the reply keeps its blanks. With name and code both empty the address
    // still forms, ending in "_.gif".
    QString name = reply.name;
    name.remove(QLatin1Char(' '));
    return QUrl::fromEncoded(ir.toUtf8() + QUrl::toPercentEncoding(name) + '_' + QUrl::toPercentEncoding(reply.code) + ".gif");
}

SignUpReply requestSignUp(const Settings& settings, const QString& email, const QString& zip)
{
    const HttpModule::Request request{requestAddress(settings.reg, email, zip),
                                      {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}},
                                      largestReply};
    // Bytes that are not UTF-8 become replacement characters, so the parser gets text from
    // whatever was sent.
    return SignUpReply::parse(QString::fromUtf8(HttpGet::fetch(request, settings.timeout, largestReply)));
}

void downloadPassPicture(const Settings& settings, const SignUpReply& reply, const QString& picturePath)
{
    const QByteArray picture =
        HttpGet::fetch({pictureAddress(settings.ir, reply), {}, largestPicture + largestHead}, settings.timeout, largestPicture);
    // Must come before the file is opened: a refused picture throws here, while the earlier file
    // is still untouched.
    checkPassPicture(picture);
    WholeFile file(picturePath);
    file.write(picture);
    file.commit();
}

QString takeOffer(const IniFile& regkey, const Settings& settings, const SignUpReply& reply, const QString& picturePath)
{
    QString failure;
    try {
        downloadPassPicture(settings, reply, picturePath);
    } catch (const AppError& error) {
        // Kept as text instead of rethrown, so that the write of STATE below is still reached.
        failure = error.message();
    }
    try {
        regkey.writeBool(webReg, QStringLiteral("STATE"), true);
    } catch (const AppError& error) {
        // Both are the user's to know: the picture's failure is not lost behind the file's.
        throw AppError(failure.isEmpty() ? error.message() : failure + QStringLiteral("\n\n") + error.message());
    }
    return failure;
}

void countClosing(const IniFile& regkey)
{
    // A missing ATT counts as 0, so the first closing writes 1; a stored 2 becomes 3.
    regkey.writeInteger(webReg, QStringLiteral("ATT"), regkey.readInteger(webReg, QStringLiteral("ATT"), 0) + 1);
}

}
