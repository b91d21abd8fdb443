// The sign-up reply parser on any text, and the addresses built from what the
// user typed and what the server answered: whatever they hold, they stay
// inside the configured addresses and round-trip.
#include "PassOffer.h"
#include "SignUpReply.h"

#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

const QString reg = QStringLiteral("http://127.0.0.1:8080/register?");
const QString ir = QStringLiteral("http://127.0.0.1:8080/gyms/");

void checkField(const QString& reply, const QString& field, QChar closing)
{
    if (field.contains(closing) || (!field.isEmpty() && !reply.contains(field)))
        std::abort();
}

void checkPicture(const SignUpReply& reply)
{
    const QUrl url = PassOffer::pictureAddress(ir, reply);
    const QString encoded = url.toString(QUrl::FullyEncoded);
    // One file name right under ir: the server's text never adds a folder,
    // a query or a fragment.
    if (!url.isValid() || !encoded.startsWith(ir) || encoded.mid(ir.size()).contains(QLatin1Char('/'))
        || url.hasQuery() || url.hasFragment())
        std::abort();
}

// The query is exactly "email=" E "&zip=" Z, each the typed text's UTF-8
// bytes percent-encoded (decoded here byte for byte: Qt's own decoder turns
// Unicode noncharacters into U+FFFD, which is no fault of the request).
void checkRequest(const QString& email, const QString& zip)
{
    const QByteArray query = PassOffer::requestAddress(reg, email, zip).query(QUrl::FullyEncoded).toLatin1();
    const QList<QByteArray> items = query.split('&');
    if (items.size() != 2 || !items.at(0).startsWith("email=") || !items.at(1).startsWith("zip=")
        || QByteArray::fromPercentEncoding(items.at(0).mid(6)) != email.toUtf8()
        || QByteArray::fromPercentEncoding(items.at(1).mid(4)) != zip.toUtf8())
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SignUpReply reply = SignUpReply::parse(text);
    checkField(text, reply.status, u'|');
    checkField(text, reply.code, u'@');
    checkField(text, reply.name, u'#');
    decide(reply);
    checkPicture(reply);
    const qsizetype split = text.indexOf(QLatin1Char('\n'));
    checkRequest(text.left(split), split < 0 ? QString() : text.mid(split + 1));
    return 0;
}
