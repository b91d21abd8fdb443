#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>
#include <QTcpServer>

#include <memory>

class QTcpSocket;

// A reference gym pass sign-up service on 127.0.0.1, speaking what the
// program expects:
//
//   GET /register?email=E&zip=Z   ->  "*OK|A12@+River Park#"   an offer: code and gym
//                                     "*REGISTERED|00000@+#"   E has had an offer already
//                                     "*00000|00000@+#"        no gym serves Z
//   GET /gyms/RiverPark_A12.gif   ->  that gym's pass picture (GIF), 404 otherwise
//
// So regkey1.ini points at it with reg=http://127.0.0.1:PORT/register? and
// ir=http://127.0.0.1:PORT/gyms/. An address that got an offer is registered
// from then on. Faults can be switched on to try the program's failure paths;
// the long answers are sent a piece at a time as the client takes them, and
// end when it goes away.
class SignUpServer final : public QObject {
    Q_OBJECT
public:
    struct Gym {
        QString zip;
        QString name;
        QString code;
    };
    struct Request {
        QByteArray target;                   // as sent: "/register?email=a%2Bb..."
        QHash<QByteArray, QByteArray> headers;  // names in lower case
    };
    enum class Fault {
        None,
        ServerError,    // every answer is HTTP 500
        Silent,         // connections are accepted and never answered
        BrokenPicture,  // pictures break off after half their bytes
        HtmlPicture,    // pictures are answered with an HTML page, status 200
        UnreadablePicture,  // pictures are a GIF header followed by junk
        OversizedPicture,   // pictures are the gym's picture padded to 1 GiB
        EndlessReply,       // sign-ups are answered with an offer followed by 1 GiB of blanks
        HeaderFlood,        // every answer is a status line followed by 1 GiB of header lines
        EndlessHeader,      // every answer has one header line of 1 GiB
        EndlessStatus,      // every answer is a status line of 1 GiB
        TruncatedPicture,   // pictures are their first half, with a length that says so
        GiantPicture,       // pictures are a black GIF of 5700 x 5700 pixels (22 KB)
    };

    // Starts with three demonstration gyms (zip 12345 River Park A12, 90210
    // Sunset Strength S90, 10001 Hudson Iron Works H10) and one registered
    // address, member@brawnquest.example.
    explicit SignUpServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one. With `tls` (its
    // certificate and key) it speaks HTTPS, and its addresses are https ones.
    bool listen(quint16 port = 0, const QSslConfiguration& tls = {});
    quint16 port() const { return m_server->serverPort(); }
    QString errorString() const { return m_server->errorString(); }
    QString scheme() const;
    QString regAddress() const;
    QString picturesAddress() const;

    void addGym(const Gym& gym) { m_gyms.insert(gym.zip, gym); }
    void addRegistered(const QString& email) { m_registered.insert(email.toLower()); }
    // Answers every sign-up with exactly this body (an empty array ends it).
    void setReply(const QByteArray& body) { m_fixedReply = body; }
    void setFault(Fault fault) { m_fault = fault; }
    // Answers every request with a redirect to base + "/moved" + its target
    // ("http://localhost:PORT", "file://"; empty: the same server), and those
    // under /moved as if it were not there. A null array ends it.
    void setRedirect(const QByteArray& base) { m_redirect = base; }

    const QList<Request>& requests() const { return m_requests; }

Q_SIGNALS:
    void requestReceived(const SignUpServer::Request& request);

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    void answerPicture(QTcpSocket* socket, const QByteArray& picture);
    QByteArray signUpReply(const QString& email, const QString& zip);
    QByteArray passPicture(const QString& fileName) const;

    std::unique_ptr<QTcpServer> m_server = std::make_unique<QTcpServer>();
    QHash<QString, Gym> m_gyms;
    QSet<QString> m_registered;
    QByteArray m_fixedReply;
    Fault m_fault = Fault::None;
    QByteArray m_redirect;
    QList<Request> m_requests;
};
