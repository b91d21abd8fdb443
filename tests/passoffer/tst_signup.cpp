#include "FileSizeLimit.h"
#include "IniFile.h"
#include "PassPicture.h"
#include "ProgramFolder.h"
#include "SignUpServer.h"
#include "TestSupport.h"
#include "frmRegWeb.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// In window coordinates, since the click goes to the window and not to a child widget. It has to
// be moved along with the submit area if the dialog's layout changes.
const QPoint submitPoint(150, 163);
// Shown after the input checks pass and before the request goes out, so it is the first expected
// text of every submit that is not turned down for an empty field.
const QString notice = QStringLiteral("Please make sure you are connected to the Internet!");
const QString noGym = QStringLiteral(
    "We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass "
    "\n\rat any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.");

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}

class tst_SignUp final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void validation_data();
    void validation();
    void returnInAFieldSubmits_data();
    void returnInAFieldSubmits();
    void requestAsSent();
    void decisions_data();
    void decisions();
    void failedRequestWritesNothing_data();
    void failedRequestWritesNothing();
    void failedDownload_data();
    void failedDownload();
    void pictureAndRegkeyBothFailing();
    void secureSignUp_data();
    void secureSignUp();
    void redirects_data();
    void redirects();
    void closingsAreCounted();
    void inputWaitsOutTheRequest();

private:
    QString file(const QString& name) const { return m_folder->filePath(name); }
    void writeRegkey(const QString& reg, const QString& ir);
    void openDialog();
    void submit(const QString& email, const QString& zip);
    // Opened anew for each call, so a check after a closing does not reuse values read before it.
    IniFile regkey() const { return IniFile(file(QStringLiteral("regkey1.ini"))); }
    QStringList targets() const;

    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SignUpServer> m_server;
    // Declared last so that it is destroyed first, before the server, folder and prompter it works
    // with.
    std::unique_ptr<TfmRegWeb> m_dialog;
};

// The order matters: the server's addresses can be written to regkey1.ini only once it listens,
// and the folder has to be set before anything looks for files in it.
void tst_SignUp::init()
{
    m_seams = std::make_unique<Seams>();
    m_folder = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
    m_server = std::make_unique<SignUpServer>();
    QVERIFY(m_server->listen());
    writeRegkey(m_server->regAddress(), m_server->picturesAddress());
    m_dialog = std::make_unique<TfmRegWeb>();
}

void tst_SignUp::cleanup()
{
    m_dialog.reset();
    m_server.reset();
    m_folder.reset();
    m_seams.reset();
}

// Replaces the whole file with known settings. STATE and ATT start at 0, so a test can tell one
// counted closing from none, and the time-out is kept at 1 so that tests with a silent server end
// soon.
void tst_SignUp::writeRegkey(const QString& reg, const QString& ir)
{
    QFile ini(file(QStringLiteral("regkey1.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[URLS]\r\nreg=%1\r\nir=%2\r\n[WEBREG]\r\nSTATE=0\r\nATT=0\r\nTIMEOUT=1\r\n").arg(reg, ir).toUtf8());
}

void tst_SignUp::openDialog()
{
    m_dialog->show();
    // The click and the key presses are sent to the native window, which has to be on screen
    // before it can take them.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// Fills in the fields directly and clicks. The tests check results straight after this call, so
// they count on the click being handled to its end, requests and messages included, before it
// returns.
void tst_SignUp::submit(const QString& email, const QString& zip)
{
    openDialog();
    m_dialog->findChild<QLineEdit*>(QStringLiteral("edtEmail"))->setText(email);
    m_dialog->findChild<QLineEdit*>(QStringLiteral("edtZip"))->setText(zip);
    QTest::mouseClick(m_dialog->windowHandle(), Qt::LeftButton, {}, submitPoint);
}

// The path and query of each request, in the order received; the picture request is the last one
// after an offer.
QStringList tst_SignUp::targets() const
{
    QStringList sent;
    for (const SignUpServer::Request& request : m_server->requests())
        sent << QString::fromLatin1(request.target);
    return sent;
}

void tst_SignUp::validation_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("message");

    QTest::newRow("no e-mail") << "" << "12345" << "Please enter an email address!";
    // With both fields empty only the e-mail message is expected, which fixes the order of the two
    // checks.
    QTest::newRow("neither") << "" << "" << "Please enter an email address!";
    QTest::newRow("no zip") << "ann@mail.example" << "" << "Please enter a zip code!";
}

void tst_SignUp::validation()
{
    QFETCH(QString, email);
    QFETCH(QString, zip);
    QFETCH(QString, message);

    submit(email, zip);

    QCOMPARE(m_seams->prompter.texts(), QStringList{message});
    QCOMPARE(m_seams->prompter.shown.first().icon, std::optional(Prompter::Icon::Error));
    // Turned-down input leaves the dialog open for another try and sends nothing.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_server->requests().isEmpty());
}

// Submit is the window's default: Return in either field submits.
void tst_SignUp::returnInAFieldSubmits_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("e-mail") << "edtEmail";
    QTest::newRow("zip") << "edtZip";
}

void tst_SignUp::returnInAFieldSubmits()
{
    QFETCH(QString, field);
    openDialog();
    m_dialog->findChild<QLineEdit*>(QStringLiteral("edtEmail"))->setText(QStringLiteral("ann@mail.example"));
    auto* typedIn = m_dialog->findChild<QLineEdit*>(field);

    QTest::keyClick(typedIn, Qt::Key_Return);

    QCOMPARE(m_seams->prompter.texts(), QStringList{"Please enter a zip code!"});
}

void tst_SignUp::requestAsSent()
{
    submit(QStringLiteral("a+b&c d@jörg.example"), QStringLiteral("99 999"));

    QCOMPARE(m_seams->prompter.shown.first().text, notice);
    QCOMPARE(m_seams->prompter.shown.first().icon, std::optional(Prompter::Icon::Question));
    QCOMPARE(m_server->requests().size(), 1);
    const SignUpServer::Request& request = m_server->requests().first();
    // Values are percent-encoded as UTF-8. A bare + could be read as a blank and a bare & would
    // start a new parameter, so they become %2B and %26; the blank becomes %20, and ö its two
    // bytes %C3%B6.
    QCOMPARE(request.target, QByteArray("/register?email=a%2Bb%26c%20d%40j%C3%B6rg.example&zip=99%20999"));
    QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    QVERIFY(!request.headers.contains("content-length"));
}

void tst_SignUp::decisions_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QByteArray>("reply");  // empty: the server's own answer
    QTest::addColumn<QString>("message");   // after the notice; empty: none
    QTest::addColumn<QString>("picture");   // the gym's picture fetched, empty: none

    QTest::newRow("already registered") << "member@brawnquest.example" << "12345" << QByteArray() << "Already registered" << "";
    QTest::newRow("no gym for the zip") << "ann@mail.example" << "99999" << QByteArray() << noGym << "";
    QTest::newRow("offer") << "ann@mail.example" << "12345" << QByteArray() << "" << "River Park|A12";
    // The zip 99999 gets the no-gym answer in the row above, but this reply carries the code S90.
    // No gym needs both status and code to be 00000, so this counts as an offer.
    QTest::newRow("status 00000 with a code is an offer") << "ann@mail.example" << "99999"
        << QByteArray("*00000|S90@+Sunset Strength#") << "" << "Sunset Strength|S90";
}

void tst_SignUp::decisions()
{
    QFETCH(QString, email);
    QFETCH(QString, zip);
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    QFETCH(QString, picture);
    m_server->setReply(reply);
    // Gives the server a picture for the last row. The picture is asked for by name and code, so
    // it is found although that row's zip is not 90210.
    m_server->addGym({QStringLiteral("90210"), QStringLiteral("Sunset Strength"), QStringLiteral("S90")});

    submit(email, zip);

    QStringList expected{notice};
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(m_seams->prompter.texts(), expected);
    QVERIFY(!m_dialog->isVisible());
    // One submit that ends in closing the dialog counts once, whatever the decision was. The
    // default of -1 keeps a missing key from passing as a count.
    QCOMPARE(regkey().readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), -1), 1);
    const bool isOffer = !picture.isEmpty();
    QCOMPARE(regkey().readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false), isOffer);
    // An offer takes two requests, the sign-up and then the picture; the other decisions stop
    // after the first.
    QCOMPARE(m_server->requests().size(), isOffer ? 2 : 1);
    const QString passFile = file(QStringLiteral("kelvaprime_impost.gif"));
    QCOMPARE(QFile::exists(passFile), isOffer);
    if (isOffer) {
        const QStringList gym = picture.split(QLatin1Char('|'));
        // Blanks are dropped from the name in the address: 'River Park' with A12 gives
        // /gyms/RiverPark_A12.gif. The QString copy is there because remove works in place and the
        // list is const.
        QCOMPARE(targets().last(), QStringLiteral("/gyms/%1_%2.gif").arg(QString(gym[0]).remove(QLatin1Char(' ')), gym[1]));
        QCOMPARE(fileBytes(passFile), drawPassPicture(gym[0], gym[1]));
    }
}

void tst_SignUp::failedRequestWritesNothing_data()
{
    QTest::addColumn<QString>("reg");  // "server" for the reference server's
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");

    QTest::newRow("connection refused") << "closed" << int(SignUpServer::Fault::None) << "Connection refused";
    QTest::newRow("server never answers") << "server" << int(SignUpServer::Fault::Silent) << "Connection timed out";
    QTest::newRow("HTTP 500") << "server" << int(SignUpServer::Fault::ServerError) << "Internal Server Error";
    QTest::newRow("no sign-up address") << "" << int(SignUpServer::Fault::None) << "Protocol \"\" is unknown";
    // Each of these is cut once 64 KiB have come in, headers counted.
    const QString tooLarge = QStringLiteral("The answer from 127.0.0.1 was broken off: it is larger than 64 KiB.");
    QTest::newRow("reply that never ends") << "server" << int(SignUpServer::Fault::EndlessReply) << tooLarge;
    QTest::newRow("header lines that never end") << "server" << int(SignUpServer::Fault::HeaderFlood) << tooLarge;
    QTest::newRow("a header line that never ends") << "server" << int(SignUpServer::Fault::EndlessHeader) << tooLarge;
    QTest::newRow("a status line that never ends") << "server" << int(SignUpServer::Fault::EndlessStatus) << tooLarge;
}

void tst_SignUp::failedRequestWritesNothing()
{
    QFETCH(QString, reg);
    QFETCH(int, fault);
    QFETCH(QString, error);
    if (reg == QLatin1String("server")) {
        reg = m_server->regAddress();
    } else if (reg == QLatin1String("closed")) {
        // The probe obtains a free port from the system and gives it up at the end of this block,
        // so a connection to that address is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        reg = QStringLiteral("http://127.0.0.1:%1/register?").arg(probe.serverPort());
    }
    // The dialog already exists at this point, so the address takes effect only because the
    // settings are read when submitting, not when the dialog is made.
    writeRegkey(reg, m_server->picturesAddress());
    m_server->setFault(SignUpServer::Fault(fault));
    const QByteArray before = fileBytes(file(QStringLiteral("regkey1.ini")));

    submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));

    QCOMPARE(m_seams->prompter.shown.size(), 2);
    // A failed sign-up request is reported as an error, while a failed picture download after an
    // accepted sign-up is an ordinary message.
    QCOMPARE(m_seams->prompter.shown.last().kind, QStringLiteral("error"));
    QVERIFY2(m_seams->prompter.shown.last().text.contains(error), qPrintable(m_seams->prompter.shown.last().text));
    QVERIFY(m_dialog->isVisible());
    // The dialog stays open, so no closing is counted and STATE is not set. Comparing bytes also
    // shows that the file was not rewritten with equal values.
    QCOMPARE(fileBytes(file(QStringLiteral("regkey1.ini"))), before);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"regkey1.ini"});
}

void tst_SignUp::failedDownload_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("isDiskFull");
    QTest::addColumn<bool>("hasEarlier");
    QTest::addColumn<QString>("error");

    using Fault = SignUpServer::Fault;
    const struct {
        const char* name;
        QByteArray reply;
        Fault fault;
        bool isDiskFull;
        const char* error;
    } cases[] = {
        {"no such picture", "*OK|Z9@+Nowhere Gym#", Fault::None, false, "Not Found"},
        {"no markers at all", "<html>Welcome</html>", Fault::None, false, "Not Found"},
        {"picture breaks off", {}, Fault::BrokenPicture, false, "closed"},
        {"an HTML page", {}, Fault::HtmlPicture, false, "The pass picture that was sent is not a GIF picture."},
        {"a GIF header over junk", {}, Fault::UnreadablePicture, false, "The pass picture that was sent cannot be used"},
        {"a GIF cut short, with a length that says so", {}, Fault::TruncatedPicture, false,
         "The pass picture that was sent cannot be used: it breaks off before its end."},
        {"a GIF of 5700 x 5700", {}, Fault::GiantPicture, false,
         "The pass picture that was sent cannot be used: it is 5700 × 5700 pixels, more than 1600 × 1200."},
        {"a picture past 5 MiB", {}, Fault::OversizedPicture, false, "broken off: it is larger than 5 MiB."},
        {"a full disk", {}, Fault::None, true, "kelvaprime_impost.gif\" could not be written"},
    };
    for (const auto& row : cases) {
        for (const bool hasEarlier : {true, false}) {
            QTest::addRow("%s, %s", row.name, hasEarlier ? "an earlier picture" : "none before")
                << row.reply << int(row.fault) << row.isDiskFull << hasEarlier << row.error;
        }
    }
}

void tst_SignUp::failedDownload()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, fault);
    QFETCH(bool, isDiskFull);
    QFETCH(bool, hasEarlier);
    QFETCH(QString, error);
    m_server->setReply(reply);
    m_server->setFault(SignUpServer::Fault(fault));
    const QString passFile = file(QStringLiteral("kelvaprime_impost.gif"));
    const QByteArray earlier = drawPassPicture(QStringLiteral("Old Iron"), QStringLiteral("Q7"));
    if (hasEarlier) {
        QFile earlierFile(passFile);
        QVERIFY(earlierFile.open(QIODevice::WriteOnly));
        earlierFile.write(earlier);
    }

    {
        // Room for regkey1.ini, none for a picture.
        std::optional<FileSizeLimit> fullDisk;
        // Set after the earlier picture is written, and gone at the end of this block, so the
        // limit applies to the submit alone.
        if (isDiskFull)
            fullDisk.emplace(1024);
        submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));
    }

    QCOMPARE(m_seams->prompter.shown.size(), 2);
    QCOMPARE(m_seams->prompter.shown.last().kind, QStringLiteral("message"));
    QVERIFY2(m_seams->prompter.shown.last().text.contains(error), qPrintable(m_seams->prompter.shown.last().text));
    QCOMPARE(m_server->requests().size(), 2);
    // The earlier picture is whole, nothing half-written lies beside it, and the attempt counts.
    if (hasEarlier)
        QCOMPARE(fileBytes(passFile), earlier);
    // entryList sorts by name, so the picture comes before regkey1.ini and has to be prepended.
    QStringList files{"regkey1.ini"};
    if (hasEarlier)
        files.prepend("kelvaprime_impost.gif");
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), files);
    // The sign-up itself was accepted, so STATE is set and the dialog closes even though there is
    // no picture.
    QCOMPARE(regkey().readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false), true);
    QVERIFY(!m_dialog->isVisible());
}

// A disk with room for neither file: the picture's failure is not lost behind regkey1.ini's.
void tst_SignUp::pictureAndRegkeyBothFailing()
{
    const QByteArray before = fileBytes(file(QStringLiteral("regkey1.ini")));
    {
        const FileSizeLimit fullDisk(16);
        submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));
    }
    const QStringList texts = m_seams->prompter.texts();
    const bool bothShown = std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.contains(QStringLiteral("kelvaprime_impost.gif\" could not be written: File too large"))
            && text.contains(QStringLiteral("regkey1.ini\" could not be written: File too large"));
    });
    QVERIFY2(bothShown, qPrintable(texts.join(QStringLiteral("\n---\n"))));
    QCOMPARE(fileBytes(file(QStringLiteral("regkey1.ini"))), before);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"regkey1.ini"});
}

void tst_SignUp::secureSignUp_data()
{
    QTest::addColumn<bool>("isTrusted");
    QTest::addColumn<QString>("error");  // empty: the offer goes through

    QTest::newRow("a trusted certificate") << true << "";
    QTest::newRow("an untrusted certificate") << false << "The certificate is self-signed, and untrusted";
}

void tst_SignUp::secureSignUp()
{
    QFETCH(bool, isTrusted);
    QFETCH(QString, error);
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS library on this machine");
    const QSslCertificate certificate(fileBytes(QStringLiteral(BQ_PASSOFFER_FIXTURES "/server.crt")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(QSslKey(fileBytes(QStringLiteral(BQ_PASSOFFER_FIXTURES "/server.key")), QSsl::Rsa));
    SignUpServer secure;
    QVERIFY(secure.listen(0, tls));
    writeRegkey(secure.regAddress(), secure.picturesAddress());
    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    struct Restore {
        const QSslConfiguration& system;
        ~Restore() { QSslConfiguration::setDefaultConfiguration(system); }
    } restore{system};
    if (isTrusted) {
        QSslConfiguration trusting = system;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));

    if (error.isEmpty()) {
        QCOMPARE(m_seams->prompter.texts(), QStringList{notice});
        QCOMPARE(secure.requests().size(), 2);
        QCOMPARE(fileBytes(file(QStringLiteral("kelvaprime_impost.gif"))), drawPassPicture(QStringLiteral("River Park"), QStringLiteral("A12")));
    } else {
        QCOMPARE(m_seams->prompter.shown.size(), 2);
        QVERIFY2(m_seams->prompter.shown.last().text.contains(error), qPrintable(m_seams->prompter.shown.last().text));
        QVERIFY(secure.requests().isEmpty());
    }
}

void tst_SignUp::redirects_data()
{
    QTest::addColumn<QString>("to");     // where every request is sent on; PORT is this server's, OTHER another's
    QTest::addColumn<QString>("error");  // empty: the offer goes through

    QTest::newRow("the same server") << "http://127.0.0.1:PORT" << "";
    QTest::newRow("a path on the same server") << "" << "";
    QTest::newRow("another host") << "http://localhost:OTHER"
        << "The server http://127.0.0.1:PORT sent the request on to another server, http://localhost:OTHER";
    QTest::newRow("another port") << "http://127.0.0.1:OTHER"
        << "The server http://127.0.0.1:PORT sent the request on to another server, http://127.0.0.1:OTHER";
    QTest::newRow("another scheme") << "https://127.0.0.1:PORT"
        << "The server http://127.0.0.1:PORT sent the request on to another server, https://127.0.0.1:PORT";
    QTest::newRow("a file") << "file://"
        << "The server http://127.0.0.1:PORT sent the request on to a file on this computer, file:///moved/register?";
}

// The e-mail address and zip go to no other server than the one in regkey1.ini.
void tst_SignUp::redirects()
{
    QFETCH(QString, to);
    QFETCH(QString, error);
    SignUpServer other;
    QVERIFY(other.listen());
    const auto withPorts = [&](QString text) {
        return text.replace(QLatin1String("PORT"), QString::number(m_server->port()))
            .replace(QLatin1String("OTHER"), QString::number(other.port()));
    };
    m_server->setRedirect(withPorts(to).toUtf8());

    submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));

    QVERIFY(other.requests().isEmpty());
    const bool isFollowed = error.isEmpty();
    QCOMPARE(m_dialog->isVisible(), !isFollowed);
    QCOMPARE(m_seams->prompter.shown.size(), isFollowed ? 1 : 2);
    if (isFollowed) {
        QCOMPARE(targets().filter(QStringLiteral("/moved/")).size(), 2);
        QCOMPARE(fileBytes(file(QStringLiteral("kelvaprime_impost.gif"))), drawPassPicture(QStringLiteral("River Park"), QStringLiteral("A12")));
    } else {
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY2(m_seams->prompter.shown.last().text.startsWith(withPorts(error)), qPrintable(m_seams->prompter.shown.last().text));
    }
}

void tst_SignUp::closingsAreCounted()
{
    QFile::remove(file(QStringLiteral("regkey1.ini")));
    openDialog();

    m_dialog->close();

    // The first closing makes the file, with only the count in it.
    QCOMPARE(fileBytes(file(QStringLiteral("regkey1.ini"))).simplified(), QByteArray("[WEBREG] ATT=1"));
    // Escape has to count just like close(): with one closing already in the file, the three
    // rounds bring ATT to 2, 3 and 4.
    for (int closing = 2; closing <= 4; ++closing) {
        openDialog();
        QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(regkey().readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0), closing);
    }
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(!regkey().readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false));
}

void tst_SignUp::inputWaitsOutTheRequest()
{
    m_server->setFault(SignUpServer::Fault::Silent);
    PaintCounter counter;
    m_dialog->installEventFilter(&counter);
    openDialog();
    auto* email = m_dialog->findChild<QLineEdit*>(QStringLiteral("edtEmail"));
    // Stays at -1 unless the timer's code runs and finds exactly one request, so the check after
    // the submit proves that the input really was sent during the wait.
    int paintsBefore = -1;
    // While the server keeps quiet: another submit, typing, Escape; and a repaint.
    QTimer::singleShot(300, this, [&] {
        QCOMPARE(m_server->requests().size(), 1);
        paintsBefore = counter.paints;
        m_dialog->update();
        QTest::mouseClick(m_dialog->windowHandle(), Qt::LeftButton, {}, submitPoint);
        email->setFocus();
        QTest::keyClicks(email, QStringLiteral("xyz"));
        QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Escape);
    });

    // Runs until the silent server times out. The timer started above fires inside this call,
    // which works only because events are still handled while the request is waiting.
    submit(QStringLiteral("ann@mail.example"), QStringLiteral("12345"));

    QVERIFY(paintsBefore >= 0);
    // Input is held off but painting is not, so the window does not freeze on screen during a slow
    // request.
    QVERIFY(counter.paints > paintsBefore);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(email->text(), QStringLiteral("ann@mail.example"));
    QVERIFY(m_dialog->isVisible());
    // The notice and the time-out error of one submit; a second click that got through would have
    // added more.
    QCOMPARE(m_seams->prompter.texts().size(), 2);
    // Escape during the request neither closed the dialog nor counted as a closing.
    QCOMPARE(regkey().readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), -1), 0);
}

QTEST_MAIN(tst_SignUp)
#include "tst_signup.moc"
