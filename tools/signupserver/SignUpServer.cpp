#include "SignUpServer.h"

#include "PassPicture.h"

#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr qsizetype largestRequest = 64 * 1024;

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

void respond(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& type, const QByteArray& body,
             qsizetype sent = -1)
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type
                  + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
    socket->write(sent < 0 ? body : body.left(sent));
    socket->disconnectFromHost();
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
    connect(&m_server, &QTcpServer::newConnection, this, &SignUpServer::accept);
}

bool SignUpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QString SignUpServer::regAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/register?").arg(port());
}

QString SignUpServer::picturesAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/gyms/").arg(port());
}

void SignUpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void SignUpServer::read(QTcpSocket* socket)
{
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
    m_requests << request;
    Q_EMIT requestReceived(request);
    if (m_fault != Fault::Silent)
        answer(socket, request);
}

void SignUpServer::answer(QTcpSocket* socket, const Request& request)
{
    if (m_fault == Fault::ServerError)
        return respond(socket, 500, "Internal Server Error", "text/html", "<html><body>Server error</body></html>");
    const QUrl url(QString::fromLatin1(request.target));
    const QString path = url.path();
    if (path == QLatin1String("/register")) {
        const QUrlQuery query(url);
        const QByteArray reply = signUpReply(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded),
                                             query.queryItemValue(QStringLiteral("zip"), QUrl::FullyDecoded));
        return respond(socket, 200, "OK", "text/html; charset=utf-8", reply);
    }
    if (path.startsWith(QLatin1String("/gyms/"))) {
        const QByteArray picture = passPicture(path.mid(6));
        if (!picture.isEmpty())
            return respond(socket, 200, "OK", "image/gif", picture, m_fault == Fault::BrokenPicture ? picture.size() / 2 : -1);
    }
    respond(socket, 404, "Not Found", "text/html", "<html><body>Not found</body></html>");
}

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

QByteArray SignUpServer::passPicture(const QString& fileName) const
{
    for (const Gym& gym : m_gyms) {
        if (fileName == withoutBlanks(gym.name) + QLatin1Char('_') + gym.code + QLatin1String(".gif"))
            return drawPassPicture(gym.name, gym.code);
    }
    return {};
}
