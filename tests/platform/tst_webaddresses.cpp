/*
 * Checks the two addresses WebAddresses hands out: the page taken from regkey1.ini in the program
 * folder and the mailto address for a friend. init() gives each test and each data row an empty
 * folder and points ProgramFolder at it, so regkey1.ini exists there only when the row writes it.
 * The mail address is checked twice, first as plain text and then after desktopAddressFor() has
 * escaped it for the desktop.
 */
#include "IniFile.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "WebAddresses.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestWebAddresses final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void interactivePage_data();
    void interactivePage();
    void defaultHomeIsTheShippedOne();
    void friendMail();
    void friendMailSurvivesTheDesktopOpener();

private:
    // Lives for one test or data row; resetting it deletes the folder with its regkey1.ini, so no
    // row reads the file of the row before.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWebAddresses::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
}

void TestWebAddresses::cleanup()
{
    m_folder.reset();
}

void TestWebAddresses::interactivePage_data()
{
    QTest::addColumn<QString>("content");  // regkey1.ini; null for no file
    QTest::addColumn<QString>("address");
    QTest::newRow("unregister key") << "[URLS]\nhome=http://h.example/\nunregister=http://i.example/x\n" << "http://i.example/x";
    // Section and key names are matched without regard to case: [urls] and HOME serve for URLS and
    // home.
    QTest::newRow("no unregister key: home key") << "[urls]\nHOME=http://h.example/\n" << "http://h.example/";
    QTest::newRow("empty value: home") << "[URLS]\nunregister=\n" << WebAddresses::defaultHome;
    QTest::newRow("no URLS section") << "[WEBREG]\nSTATE=1\n" << WebAddresses::defaultHome;
    QTest::newRow("no file") << QString() << WebAddresses::defaultHome;
}

void TestWebAddresses::interactivePage()
{
    QFETCH(QString, content);
    QFETCH(QString, address);
    // A null string means no file at all, which differs from a file without the section. The block
    // ends before the comparison so that the QFile is closed and its bytes are on disk.
    if (!content.isNull()) {
        QFile file(ProgramFolder::file(QStringLiteral("regkey1.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    QCOMPARE(WebAddresses::interactive(), address);
}

void TestWebAddresses::defaultHomeIsTheShippedOne()
{
    const IniFile shipped(QStringLiteral(BQ_DATA_DIR "/regkey1.ini"));
    QCOMPARE(shipped.readString(QStringLiteral("URLS"), QStringLiteral("home")), WebAddresses::defaultHome);
}

void TestWebAddresses::friendMail()
{
    QCOMPARE(WebAddresses::friendMail(QStringLiteral("BrawnQuest v2.2"), QStringLiteral("http://d.example/get")),
             QStringLiteral("mailto:?subject=FREE SOFTWARE - BrawnQuest v2.2&body=A friend has sent you the following link to a "
                            "revolutionary free workout software. \r\n\r\nClick here to download:     \r\n http://d.example/get"));
}

void TestWebAddresses::friendMailSurvivesTheDesktopOpener()
{
    const QString mail = WebAddresses::friendMail(QStringLiteral("BrawnQuest v2.2"), QStringLiteral("https://d.example/download.html"));
    const QString address = desktopAddressFor(mail);
    QVERIFY2(!address.contains(QLatin1Char(' ')) && !address.contains(QLatin1Char('\r')), qPrintable(address));
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // Escaping must lose nothing: decoded again, the query equals the text behind "mailto:?", line
    // breaks and runs of spaces included.
    QCOMPARE(url.query(QUrl::FullyDecoded), mail.mid(QStringLiteral("mailto:?").size()));
}

QTEST_GUILESS_MAIN(TestWebAddresses)
#include "tst_webaddresses.moc"
