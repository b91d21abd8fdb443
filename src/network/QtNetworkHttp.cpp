/*
 * Performs one GET on a plain or TLS socket, blocking the caller in a local event loop until the
 * outcome is known. Each get() builds its own Transfer: start() opens the socket, and the socket's
 * signals drive read(), which counts the bytes, feeds the HttpReplyReader, checks the header once
 * and passes body pieces to the sink. A redirect goes through follow() back to start() with a new
 * socket and reader, while the byte count, redirect count and deadline carry on. finish() records
 * the outcome and quits the loop.
 */
#include "QtNetworkHttp.h"

#include "HttpReplyReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// What the socket reads ahead of the reader: a fast server fills no more.
constexpr qint64 readAhead = 64 * 1024;
constexpr int largestRedirects = 10;

QString timedOut(std::chrono::milliseconds timeout)
{
    return QCoreApplication::translate("QtNetworkHttp", "Connection timed out: no complete answer within %1 s").arg(std::chrono::duration<double>(timeout).count());
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSameServer(const QUrl& one, const QUrl& other)
{
    // With the default filled in, an https address without a port equals one naming 443.
    const int defaultPort = one.scheme() == QLatin1String("https") ? 443 : 80;
    return one.scheme() == other.scheme() && one.host() == other.host() && one.port(defaultPort) == other.port(defaultPort);
}

// "http://host:port": the server, without the user's own values.
QString server(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QByteArray requestHead(const HttpModule::Request& request, const QUrl& url)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // An empty path with the query x=1 gives "?x=1", sent as "/?x=1": a request target has to
    // begin with a slash.
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray head = "GET " + target + " HTTP/1.1\r\nHost: " + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1()
                      + "\r\n";
    for (const auto& [name, value] : request.headers)
        head += name + ": " + value + "\r\n";
    // Each request has a socket of its own, and a body without a length ends only when the server
    // closes.
    return head + "Connection: close\r\n\r\n";
}

// One GET with the redirects it is allowed, on Qt's sockets: every byte of
// every answer is counted as it is read, so nothing a server sends, headers
// included, can grow past the request's cap.
class Transfer {
public:
    Transfer(const HttpModule::Request& request, const HttpModule::BodySink& onData) : m_request(request), m_onData(onData) {}

    QString run(std::chrono::milliseconds timeout)
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &m_loop, [&] { finish(timedOut(timeout)); });
        start(m_request.url);
        deadline.start(timeout);
        // start() can fail at once, on an unknown scheme for instance. quit() before exec() has no
        // effect and finish() acts only once, so entering the loop then would wait for ever.
        if (!m_outcome)
            m_loop.exec();
        return *m_outcome;
    }

private:
    void start(const QUrl& url);
    bool read();
    bool checkHead();
    void follow(const QByteArray& location);
    void ended();
    bool passBody();
    void finish(const QString& failure);
    void finishBroken();

    const HttpModule::Request& m_request;
    const HttpModule::BodySink& m_onData;
    QUrl m_url;
    std::unique_ptr<QTcpSocket> m_socket;
    HttpReplyReader m_reader;
    bool m_isHeadChecked = false;
    qint64 m_received = 0;  // over all answers, redirects too
    int m_redirects = 0;
    // Declared after m_socket and so destroyed before it: the loop is the context of the socket's
    // connections, which are gone by the time the socket closes.
    QEventLoop m_loop;
    std::optional<QString> m_outcome;
};

void Transfer::start(const QUrl& url)
{
    const bool isSecure = url.scheme() == QLatin1String("https");
    if (!isSecure && url.scheme() != QLatin1String("http"))
        return finish(QCoreApplication::translate("QtNetworkHttp", "Protocol \"%1\" is unknown").arg(url.scheme()));
    if (isSecure && !QSslSocket::supportsSsl())
        return finish(QCoreApplication::translate("QtNetworkHttp", "Secure connections (https) cannot be made on this computer"));
    m_url = url;
    m_reader = {};
    m_isHeadChecked = false;
    if (m_socket) {
        // A redirect is followed from within the old socket's own signal.
        m_socket->disconnect();
        // release() keeps the assignment below from deleting a socket that is still emitting.
        m_socket.release()->deleteLater();
    }
    m_socket = isSecure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    m_socket->setReadBufferSize(readAhead);
    QTcpSocket* socket = m_socket.get();
    const auto send = [this, socket] { socket->write(requestHead(m_request, m_url)); };
    // Over https the request waits for the handshake, so its headers are not sent unencrypted.
    if (isSecure)
        QObject::connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, &m_loop, send);
    else
        QObject::connect(socket, &QTcpSocket::connected, &m_loop, send);
    QObject::connect(socket, &QTcpSocket::readyRead, &m_loop, [this] { read(); });
    QObject::connect(socket, &QTcpSocket::disconnected, &m_loop, [this] { ended(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &m_loop, [this, socket](QAbstractSocket::SocketError error) {
        // A server closing the connection is how many answers end.
        if (error != QAbstractSocket::RemoteHostClosedError)
            finish(socket->errorString());
    });
    if (isSecure)
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        socket->connectToHost(url.host(), quint16(url.port(80)));
}

// False once this answer has ended the transfer or sent it on.
bool Transfer::read()
{
    if (m_outcome)
        return false;
    // One byte past the cap tells that the answer is too large.
    const QByteArray bytes = m_socket->read(std::min(m_socket->bytesAvailable(), m_request.largestReply - m_received + 1));
    // With a cap of 100 and 90 received, at most 11 bytes are asked for: 10 still fit, the 11th
    // makes 101 and breaks off.
    m_received += bytes.size();
    if (m_received > m_request.largestReply) {
        finish(HttpModule::brokenOff(m_url, m_request.largestReply));
        return false;
    }
    if (!m_reader.take(bytes)) {
        finishBroken();
        return false;
    }
    if (m_reader.hasHead() && !m_isHeadChecked) {
        m_isHeadChecked = true;
        // Comes before passBody(), so the body of an error or redirect answer does not reach the
        // sink. After a redirect m_reader is already a new one, and this call must stop.
        if (!checkHead())
            return false;
    }
    if (!passBody())
        return false;
    if (m_reader.isWhole()) {
        finish({});
        return false;
    }
    return true;
}

bool Transfer::checkHead()
{
    const HttpReplyReader::Head& head = m_reader.head();
    if (head.status >= 200 && head.status < 300)
        return true;
    // A copy, because follow() can lead to start(), which replaces the reader `head` refers to.
    const QByteArray location = head.value("Location");
    if (isRedirect(head.status) && !location.isEmpty())
        follow(location);
    else
        finish(QCoreApplication::translate("QtNetworkHttp", "Error transferring %1 - server replied: %2").arg(m_url.toString(), QString::fromLatin1(head.reason)));
    return false;
}

// Only on the server the request was meant for: the user's values go nowhere else.
void Transfer::follow(const QByteArray& location)
{
    // A relative location counts from the current address: "c" from /a/b leads to /a/c.
    const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
    // The server check would refuse a file too, but its message drops the path and could not name
    // it.
    if (target.isLocalFile())
        return finish(QCoreApplication::translate("QtNetworkHttp", "The server %1 sent the request on to a file on this computer, %2: that is not followed.")
                          .arg(server(m_url), target.toString()));
    if (!isSameServer(m_url, target))
        return finish(QCoreApplication::translate("QtNetworkHttp", "The server %1 sent the request on to another server, %2: only addresses on %1 are followed.")
                          .arg(server(m_url), server(target)));
    // The tenth redirect is still followed, the eleventh fails.
    if (++m_redirects > largestRedirects)
        return finish(QCoreApplication::translate("QtNetworkHttp", "The server %1 sent the request on more than %2 times.").arg(server(m_url)).arg(largestRedirects));
    start(target);
}

void Transfer::ended()
{
    // Takes what the socket still holds before end() judges the answer. False can also mean a
    // redirect has put a new reader in place, which end() would break.
    if (!read())
        return;
    if (!m_reader.end())
        return finishBroken();
    if (passBody())
        finish({});
}

bool Transfer::passBody()
{
    const QByteArray piece = m_reader.takeBody();
    // A read that completed only header lines leaves an empty piece, which is not passed on.
    if (piece.isEmpty() || m_onData(piece))
        return true;
    finish(QCoreApplication::translate("QtNetworkHttp", "The transfer was stopped"));
    return false;
}

void Transfer::finishBroken()
{
    finish(QCoreApplication::translate("QtNetworkHttp", "The answer from %1 is broken: %2").arg(m_url.host(), m_reader.fault()));
}

void Transfer::finish(const QString& failure)
{
    // The first outcome stands: a socket error after success or after the time-out changes
    // nothing.
    if (m_outcome)
        return;
    m_outcome = failure;
    m_loop.quit();
}

}

QtNetworkHttp& QtNetworkHttp::instance()
{
    // Created at the first call, so BuiltIn.cpp's static initialiser can use it whatever the order
    // of initialisation.
    static QtNetworkHttp http;
    return http;
}

QString QtNetworkHttp::get(const Request& request, std::chrono::milliseconds timeout, const BodySink& onData)
{
    Transfer transfer(request, onData);
    return transfer.run(timeout);
}
