#include "SignUpServer.h"

#include "PassPicture.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace {

constexpr qsizetype largestRequest = 64 * 1024;
constexpr qint64 endlessSize = qint64(1) << 30;
const QByteArray movedPath = "/moved";

// Takes the second word of the first line as the target, so "GET /gyms/x.gif HTTP/1.1" gives
// "/gyms/x.gif"; the method is not looked at. value() yields an empty array where a line or word
// is absent, so a malformed request gets an empty target instead of an out-of-range access. A
// repeated header keeps its last value.
SignUpServer::Request parseRequest(const QByteArray& head)
{
    SignUpServer::Request request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

// Content-Length always gives the whole body, even when sent limits what is written, so the client
// can tell that a reply broke off. disconnectFromHost() lets the waiting bytes go out before it
// closes.
void respond(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& type, const QByteArray& body,
             qsizetype sent = -1)
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type
                  + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
    socket->write(sent < 0 ? body : body.left(sent));
    socket->disconnectFromHost();
}

// A 64 KiB piece made of `pattern` over and over.
QByteArray filler(const QByteArray& pattern)
{
    return pattern.repeated(64 * 1024 / pattern.size() + 1).left(64 * 1024);
}

void respondRedirect(QTcpSocket* socket, const QByteArray& location)
{
    socket->write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

// Sends `start`, then pieces of `fill` up to `total` bytes, while the socket
// keeps less than a few pieces waiting, so the server holds little whatever
// the size.
void stream(QTcpSocket* socket, const QByteArray& start, const QByteArray& fill, qint64 total)
{
    socket->write(start);
    const auto sent = std::make_shared<qint64>(start.size());
    const auto more = [socket, sent, total, fill] {
        while (*sent < total && socket->bytesToWrite() < 4 * fill.size()) {
            const QByteArray piece = fill.left(std::min<qint64>(fill.size(), total - *sent));
            socket->write(piece);
            *sent += piece.size();
        }
        if (*sent >= total && socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

// A 200 answer whose body runs on in blanks to `total` bytes.
void streamBody(QTcpSocket* socket, const QByteArray& type, const QByteArray& start, qint64 total, bool announcesLength)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n";
    if (announcesLength)
        head += "Content-Length: " + QByteArray::number(total) + "\r\n";
    stream(socket, head + "Connection: close\r\n\r\n" + start, filler(" "), total);
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

}

SignUpServer::SignUpServer(QObject* parent) : QObject(parent)
{
    addGym({QStringLiteral("12345"), QStringLiteral("River Park"), QStringLiteral("A12")});
    addGym({QStringLiteral("90210"), QStringLiteral("Sunset Strength"), QStringLiteral("S90")});
    addGym({QStringLiteral("10001"), QStringLiteral("Hudson Iron Works"), QStringLiteral("H10")});
    addRegistered(QStringLiteral("member@brawnquest.example"));
}

bool SignUpServer::listen(quint16 port, const QSslConfiguration& tls)
{
    if (!tls.isNull()) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    }
    // Past the handshake, for a secure one.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &SignUpServer::accept);
    return m_server->listen(QHostAddress::LocalHost, port);
}

QString SignUpServer::scheme() const
{
    return qobject_cast<const QSslServer*>(m_server.get()) ? QStringLiteral("https") : QStringLiteral("http");
}

QString SignUpServer::regAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2/register?").arg(scheme()).arg(port());
}

QString SignUpServer::picturesAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2/gyms/").arg(scheme()).arg(port());
}

void SignUpServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void SignUpServer::read(QTcpSocket* socket)
{
    // A head may arrive in several parts. The unfinished part is kept as a property of the socket,
    // so it goes away with its connection.
    auto buffer = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer.size() > largestRequest)
            socket->abort();
        else
            socket->setProperty("head", buffer);
        return;
    }
    const Request request = parseRequest(buffer.left(end));
    // Recorded before the fault is considered, so requests that get no answer are listed and
    // signalled too.
    m_requests << request;
    Q_EMIT requestReceived(request);
    if (m_fault != Fault::Silent)
        answer(socket, request);
}

void SignUpServer::answer(QTcpSocket* socket, const Request& request)
{
    switch (m_fault) {
    case Fault::ServerError:
        return respond(socket, 500, "Internal Server Error", "text/html", "<html><body>Server error</body></html>");
    case Fault::HeaderFlood:
        return stream(socket, "HTTP/1.1 200 OK\r\n", filler("X-Padding: 0123456789abcdef0123456789abcdef\r\n"), endlessSize);
    case Fault::EndlessHeader:
        return stream(socket, "HTTP/1.1 200 OK\r\nX-Padding: ", filler("0123456789abcdef"), endlessSize);
    case Fault::EndlessStatus:
        return stream(socket, "HTTP/1.1 200 ", filler("OK"), endlessSize);
    default:
        break;
    }
    QByteArray target = request.target;
    if (!m_redirect.isNull() && !target.startsWith(movedPath))
        return respondRedirect(socket, m_redirect + movedPath + target);
    if (target.startsWith(movedPath))
        target.remove(0, movedPath.size());
    const QUrl url(QString::fromLatin1(target));
    const QString path = url.path();
    if (path == QLatin1String("/register")) {
        const QUrlQuery query(url);
        const QByteArray reply = signUpReply(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded),
                                             query.queryItemValue(QStringLiteral("zip"), QUrl::FullyDecoded));
        if (m_fault == Fault::EndlessReply)
            return streamBody(socket, "text/html; charset=utf-8", reply, endlessSize, false);
        return respond(socket, 200, "OK", "text/html; charset=utf-8", reply);
    }
    const QByteArray picture = path.startsWith(QLatin1String("/gyms/")) ? passPicture(path.mid(6)) : QByteArray();
    if (picture.isEmpty())
        return respond(socket, 404, "Not Found", "text/html", "<html><body>Not found</body></html>");
    answerPicture(socket, picture);
}

void SignUpServer::answerPicture(QTcpSocket* socket, const QByteArray& picture)
{
    switch (m_fault) {
    case Fault::BrokenPicture:
        return respond(socket, 200, "OK", "image/gif", picture, picture.size() / 2);
    case Fault::HtmlPicture:
        return respond(socket, 200, "OK", "text/html", "<html><body>Gym not found</body></html>");
    case Fault::UnreadablePicture:
        // A 16 x 16 screen, then bytes that are no GIF record.
        return respond(socket, 200, "OK", "image/gif", QByteArray("GIF89a\x10\0\x10\0\0\0\0", 13) + QByteArray(600, '\x7f'));
    case Fault::OversizedPicture:
        return streamBody(socket, "image/gif", picture, endlessSize, true);
    case Fault::TruncatedPicture:
        return respond(socket, 200, "OK", "image/gif", picture.left(picture.size() / 2));
    case Fault::GiantPicture:
        return respond(socket, 200, "OK", "image/gif", plainPicture(QSize(5700, 5700)));
    default:
        return respond(socket, 200, "OK", "image/gif", picture);
    }
}

// The order of the checks matters. A fixed reply bypasses the records altogether, and a registered
// address is refused before its zip is considered. Only an offer registers the address, so an
// unknown zip leaves it free to try another.
QByteArray SignUpServer::signUpReply(const QString& email, const QString& zip)
{
    if (!m_fixedReply.isEmpty())
        return m_fixedReply;
    if (m_registered.contains(email.toLower()))
        return "*REGISTERED|00000@+#";
    const auto gym = m_gyms.constFind(zip.trimmed());
    if (gym == m_gyms.cend())
        return "*00000|00000@+#";
    addRegistered(email);
    return "*OK|" + gym->code.toUtf8() + "@+" + gym->name.toUtf8() + '#';
}

// Rebuilds each gym's file name and compares it exactly, including case. The picture is drawn anew
// for every match; an empty result makes answer() send a 404.
QByteArray SignUpServer::passPicture(const QString& fileName) const
{
    for (const Gym& gym : m_gyms) {
        if (fileName == withoutBlanks(gym.name) + QLatin1Char('_') + gym.code + QLatin1String(".gif"))
            return drawPassPicture(gym.name, gym.code);
    }
    return {};
}
