/*
 * Checks the sign-up steps that need neither dialog nor network, as tables of input and expected
 * result. A reply text is split into status, code and name, decide turns these into one of three
 * decisions, and PassOffer builds the sign-up and picture addresses and reads its settings from an
 * ini file. The rows concentrate on damaged replies and on characters with a meaning of their own
 * in an address, since both the server's text and the user's typing end up there.
 */
#include "IniFile.h"
#include "PassOffer.h"
#include "SignUpReply.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets the decision be used as a column type in the test data; QTest stores column values by their
// meta type.
Q_DECLARE_METATYPE(SignUpDecision)

class tst_SignUpReply final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void decide_data();
    void decide();
    void requestAddress_data();
    void requestAddress();
    void pictureAddress_data();
    void pictureAddress();
    void settings_data();
    void settings();
};

// The status lies between * and |, the code between | and @, the name between + and #. Each pair
// is looked up on its own in the whole text, so the fields may come in any order and have other
// text around them.
void tst_SignUpReply::parse_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("status, code, name") << "*OK|A12@+River Park#" << "OK" << "A12" << "River Park";
    QTest::newRow("name first") << "+River Park#*OK|A12@" << "OK" << "A12" << "River Park";
    QTest::newRow("inside a page") << "<p>\r\n*OK|B7@ +Iron Works Gym#</p>" << "OK" << "B7" << "Iron Works Gym";
    QTest::newRow("registered") << "*REGISTERED|00000@+#" << "REGISTERED" << "00000" << "";
    // Without its closing marker a field is empty, even though text follows the opening one.
    QTest::newRow("no closing hash") << "*00000|00000@+Gym" << "00000" << "00000" << "";
    QTest::newRow("no opening star: from the start") << "OK|A12@+Gym#" << "OK" << "A12" << "Gym";
    // A missing opening marker means the field starts at the beginning of the text, so the name
    // takes in everything before the hash: '*OK|A12@Gym'.
    QTest::newRow("no opening plus: from the start") << "*OK|A12@Gym#" << "OK" << "A12" << "*OK|A12@Gym";
    // The closing markers are present but stand before their opening ones, which gives empty
    // fields rather than a negative length.
    QTest::newRow("every closing marker first") << "#@|*+" << "" << "" << "";
    QTest::newRow("first occurrences count") << "*A|B@+C#*X|Y@+Z#" << "A" << "B" << "C";
    QTest::newRow("bar is both close and open") << "*OK|@+#" << "OK" << "" << "";
    QTest::newRow("error page") << "<html><body>Server Error</body></html>" << "" << "" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("non-ASCII kept") << "*OK|Ä1@+Café Müller#" << "OK" << "Ä1" << "Café Müller";
}

void tst_SignUpReply::parse()
{
    QFETCH(QString, reply);
    QFETCH(QString, status);
    QFETCH(QString, code);
    QFETCH(QString, name);

    const SignUpReply fields = SignUpReply::parse(reply);

    QCOMPARE(fields.status, status);
    QCOMPARE(fields.code, code);
    QCOMPARE(fields.name, name);
}

// Only exact matches stop an offer: the status REGISTERED, or 00000 in both status and code.
// Anything else is an offer, even an empty reply, so a new status sent by the server would be
// taken as one too.
void tst_SignUpReply::decide_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<SignUpDecision>("decision");

    QTest::newRow("registered") << "*REGISTERED|00000@+#" << SignUpDecision::AlreadyRegistered;
    QTest::newRow("registered beats no gym") << "*REGISTERED|00000@" << SignUpDecision::AlreadyRegistered;
    QTest::newRow("no gym") << "*00000|00000@+#" << SignUpDecision::NoGym;
    QTest::newRow("status 00000 with a code") << "*00000|A7@+River Park#" << SignUpDecision::Offer;
    QTest::newRow("code 00000 with a status") << "*OK|00000@+#" << SignUpDecision::Offer;
    QTest::newRow("lower-case registered is no match") << "*registered|00000@+#" << SignUpDecision::Offer;
    QTest::newRow("nothing in the reply") << "" << SignUpDecision::Offer;
}

void tst_SignUpReply::decide()
{
    QFETCH(QString, reply);
    QFETCH(SignUpDecision, decision);
    // The :: picks the free function, which the test method of the same name would otherwise hide.
    QCOMPARE(::decide(SignUpReply::parse(reply)), decision);
}

// The parameters are appended to the configured address as it stands, so that address has to end
// in ? or, if it already has a query such as id=7, in &.
void tst_SignUpReply::requestAddress_data()
{
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QByteArray>("address");

    QTest::newRow("plain") << "http://signup.example/register?" << "ann@mail.example" << "12345"
                           << QByteArray("http://signup.example/register?email=ann%40mail.example&zip=12345");
    QTest::newRow("ampersand, plus, blanks") << "http://signup.example/register?" << "a+b&c d@x.example" << "12 345"
                                             << QByteArray("http://signup.example/register?email=a%2Bb%26c%20d%40x.example&zip=12%20345");
    QTest::newRow("non-ASCII in UTF-8") << "http://signup.example/r.asp?id=7&" << "jörg@straße.example" << "€1"
                                        << QByteArray("http://signup.example/r.asp?id=7&email=j%C3%B6rg%40stra%C3%9Fe.example&zip=%E2%82%AC1");
    QTest::newRow("query syntax in the values") << "http://signup.example/register?" << "x=1#y" << "?/%"
                                                << QByteArray("http://signup.example/register?email=x%3D1%23y&zip=%3F%2F%25");
}

void tst_SignUpReply::requestAddress()
{
    QFETCH(QString, reg);
    QFETCH(QString, email);
    QFETCH(QString, zip);
    QFETCH(QByteArray, address);
    // Compares the encoded bytes as they go out; a QUrl's readable form can show some escapes
    // decoded and hide a difference.
    QCOMPARE(PassOffer::requestAddress(reg, email, zip).toEncoded(), address);
}

void tst_SignUpReply::pictureAddress_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QByteArray>("address");

    QTest::newRow("blanks removed") << "*OK|A12@+River Park#" << QByteArray("http://passes.example/gyms/RiverPark_A12.gif");
    QTest::newRow("every blank") << "*OK|7@+ The  Gym #" << QByteArray("http://passes.example/gyms/TheGym_7.gif");
    // The name ends at the first hash, so it is 'a/b', and the code is '../../x?'. With / written
    // as %2F and ? as %3F, both stay within one file name below /gyms/.
    QTest::newRow("server text cannot leave the folder") << "*OK|../../x?@+a/b#c#"
        << QByteArray("http://passes.example/gyms/a%2Fb_..%2F..%2Fx%3F.gif");
    QTest::newRow("empty fields") << "" << QByteArray("http://passes.example/gyms/_.gif");
}

void tst_SignUpReply::pictureAddress()
{
    QFETCH(QString, reply);
    QFETCH(QByteArray, address);
    QCOMPARE(PassOffer::pictureAddress(QStringLiteral("http://passes.example/gyms/"), SignUpReply::parse(reply)).toEncoded(), address);
}

void tst_SignUpReply::settings_data()
{
    QTest::addColumn<QByteArray>("regkey");  // empty: no file
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("ir");
    QTest::addColumn<int>("timeout");

    QTest::newRow("no file") << QByteArray() << "" << "" << 30;
    QTest::newRow("shipped form") << QByteArray("[URLS]\nreg=http://s.example/r?\nir=http://p.example/\n[WEBREG]\nSTATE=0\nATT=0\n")
                                  << "http://s.example/r?" << "http://p.example/" << 30;
    // Section and key are written in lower case here and are still found, so the lookup ignores
    // case.
    QTest::newRow("time-out set") << QByteArray("[webreg]\ntimeout=5\n") << "" << "" << 5;
    QTest::newRow("time-out not a number") << QByteArray("[WEBREG]\nTIMEOUT=soon\n") << "" << "" << 30;
    // Zero is replaced by the default of 30, just like a missing or unreadable value.
    QTest::newRow("time-out zero") << QByteArray("[WEBREG]\nTIMEOUT=0\n") << "" << "" << 30;
}

void tst_SignUpReply::settings()
{
    QFETCH(QByteArray, regkey);
    QFETCH(QString, reg);
    QFETCH(QString, ir);
    QFETCH(int, timeout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("regkey1.ini"));
    if (!regkey.isEmpty()) {
        // Closed at the end of this block, which puts the bytes on disk before the settings are
        // read from the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(regkey);
    }

    const PassOffer::Settings settings = PassOffer::readSettings(IniFile(path));

    QCOMPARE(settings.reg, reg);
    QCOMPARE(settings.ir, ir);
    QCOMPARE(settings.timeout.count(), timeout);
}

QTEST_GUILESS_MAIN(tst_SignUpReply)
#include "tst_signupreply.moc"
