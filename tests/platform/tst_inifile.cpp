/*
 * Checks reading and writing of INI settings through real files in a temporary folder. Each test
 * lays down raw bytes with writeFile(), lets an IniFile work on the path, and compares either the
 * values returned or the bytes that fileText() reads back. Reads fall back to the caller's default
 * when a value is missing or unusable, while a write that cannot be done raises an AppError. The
 * write tests hold to one rule: only the line of the written key may change.
 */
#include "AppError.h"
#include "AppErrorOf.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_IniFile final : public QObject {
    Q_OBJECT

private:
    // One folder serves all the tests and is deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_path;

    // Opening with WriteOnly empties an existing file, and without the Text flag the line ends are
    // stored just as given. The file is closed on return, so the bytes are on disk before an
    // IniFile reads them.
    void writeFile(const QByteArray& text)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that is missing or cannot be opened comes back as empty bytes, the same as an empty
    // file.
    QByteArray fileText() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // QtTest calls this before each test and each data row, so no row sees the file left by the
    // one before.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("regkey1.ini"));
        QFile::remove(m_path);
    }

    void readsWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "URLS" << "reg" << "http://signup.example/r?";
        QTest::newRow("other case") << "urls" << "REG" << "http://signup.example/r?";
        // The file has "[ WebReg ]" and "  ATT = 3 ", so the blanks around section, key and value
        // must all be dropped to find "3".
        QTest::newRow("blanks around") << "WEBREG" << "att" << "3";
        QTest::newRow("missing key") << "URLS" << "nope" << "fallback";
        QTest::newRow("missing section") << "NOPE" << "reg" << "fallback";
        // "reg" exists under URLS alone, and the search must not run on into another section.
        QTest::newRow("key of another section") << "WEBREG" << "reg" << "fallback";
    }
    void readsWithoutRegardToCase()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeFile("[URLS]\r\nreg=http://signup.example/r?\r\n\r\n[ WebReg ]\r\n  ATT = 3 \r\nSTATE=x\r\n");
        QCOMPARE(IniFile(m_path).readString(section, key, QStringLiteral("fallback")), expected);
    }

    void numbersAndBooleans_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("att");
        QTest::addColumn<bool>("state");
        QTest::newRow("set") << QByteArray("[WEBREG]\nSTATE=1\nATT=2\n") << 2 << true;
        QTest::newRow("any number but 0 is true") << QByteArray("[WEBREG]\nSTATE=7\n") << 0 << true;
        QTest::newRow("zero") << QByteArray("[WEBREG]\nSTATE=0\nATT=0\n") << 0 << false;
        QTest::newRow("not numbers give defaults") << QByteArray("[WEBREG]\nSTATE=yes\nATT=two\n") << 0 << false;
        QTest::newRow("empty file") << QByteArray() << 0 << false;
        // The length is given because the text holds zero bytes, at which a plain literal would be
        // cut short. The literal is split before ATT since "A" is a hex digit and would be taken
        // into the escape.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[WEBREG]\x00STATE=1\r\x00" "ATT=\x01\x02", 27) << 0 << false;
        // The long run of blank lines does not end the section, so the ATT after it is still
        // found.
        QTest::newRow("padded to 1.2 MB") << QByteArray("[WEBREG]\nSTATE=1\n").append(QByteArray(1200 * 1000, '\n')).append("ATT=2\n") << 2 << true;
        // The two keys at the start are well formed, yet the defaults come back: a file over the
        // limit is ignored as a whole, not read up to the limit.
        QTest::newRow("over 16 MiB") << QByteArray("[WEBREG]\nSTATE=1\nATT=2\n").append(QByteArray(16 * 1024 * 1024, '#')) << 0 << false;
    }
    void numbersAndBooleans()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, att);
        QFETCH(bool, state);
        writeFile(text);
        const IniFile ini(m_path);
        QCOMPARE(ini.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0), att);
        QCOMPARE(ini.readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false), state);
    }

    void missingFileGivesDefaults()
    {
        const IniFile ini(m_path);
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 0), 0);
        QCOMPARE(ini.readBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), false), false);
        QCOMPARE(ini.readString(QStringLiteral("URLS"), QStringLiteral("reg")), QString());
    }

    void writingOneKeyKeepsEveryOtherLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        // Section and key are matched without regard to case, but the line keeps its own spelling:
        // "Att=1" becomes "Att=5".
        QTest::newRow("replace value, keep key's spelling and comments")
            << QByteArray("; installed\r\n[URLS]\r\nreg=a\r\n[WEBREG]\r\nAtt=1\r\nSTATE=0\r\n")
            << "webreg" << "ATT"
            << QByteArray("; installed\r\n[URLS]\r\nreg=a\r\n[WEBREG]\r\nAtt=5\r\nSTATE=0\r\n");
        // The new line goes after the section's last key and before the blank line, so the gap
        // between the sections stays.
        QTest::newRow("new key at the end of its section")
            << QByteArray("[WEBREG]\nSTATE=0\n\n[URLS]\nreg=a\n")
            << "WEBREG" << "ATT"
            << QByteArray("[WEBREG]\nSTATE=0\nATT=5\n\n[URLS]\nreg=a\n");
        QTest::newRow("new section at the end")
            << QByteArray("[URLS]\nreg=a\n")
            << "WEBREG" << "ATT"
            << QByteArray("[URLS]\nreg=a\n[WEBREG]\nATT=5\n");
        QTest::newRow("missing file is created")
            << QByteArray() << "WEBREG" << "ATT" << QByteArray("[WEBREG]\nATT=5\n");
    }
    void writingOneKeyKeepsEveryOtherLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        // With no bytes given, no file is made at all, so the write itself has to create it.
        if (!before.isEmpty())
            writeFile(before);
        IniFile(m_path).writeInteger(section, key, 5);
        QCOMPARE(fileText(), after);
    }

    // Lines in another encoding, mixed line ends and bytes that are no text
    // at all come back exactly as they were; only the key's line changes.
    void writingOneKeyKeepsOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The byte \xfc is not valid UTF-8 here, so it would be lost if the whole file were
        // decoded and encoded again.
        QTest::newRow("Latin-1 line")
            << QByteArray("[URLS]\r\nhome=https://m\xfcller.example/\r\n[WEBREG]\r\nATT=1\r\n")
            << QByteArray("[URLS]\r\nhome=https://m\xfcller.example/\r\n[WEBREG]\r\nATT=5\r\n");
        // The changed line keeps its own LF, although the lines next to it end in CR LF.
        QTest::newRow("mixed line ends")
            << QByteArray("[URLS]\nreg=a\r\nir=b\n[WEBREG]\r\nATT=1\nSTATE=0\r\n")
            << QByteArray("[URLS]\nreg=a\r\nir=b\n[WEBREG]\r\nATT=5\nSTATE=0\r\n");
        // The added line ends are CR LF, like the one line end already in the file.
        QTest::newRow("last line without an end gets one before a new line")
            << QByteArray("[WEBREG]\r\nSTATE=0")
            << QByteArray("[WEBREG]\r\nSTATE=0\r\nATT=5\r\n");
    }
    void writingOneKeyKeepsOtherBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeFile(before);
        IniFile(m_path).writeInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 5);
        QCOMPARE(fileText(), after);
    }

    void writingIntoRandomBytesOnlyAppends()
    {
        QByteArray noise(4096, 0);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The
        // unsigned arithmetic wraps at 32 bits by definition, and the byte is taken from higher
        // bits because the low bits of such a generator repeat quickly.
        quint32 seed = 12345;
        for (char& byte : noise) {
            seed = seed * 1103515245 + 12345;
            byte = char(seed >> 16);
        }
        noise.append('x');  // a last line without a line end
        writeFile(noise);
        IniFile(m_path).writeInteger(QStringLiteral("WEBREG"), QStringLiteral("ATT"), 5);
        const QByteArray after = fileText();
        QVERIFY(after.startsWith(noise));
        const QByteArray added = after.mid(noise.size());
        // The noise may contain either kind of line end, so both are accepted, but not a mixture.
        // The first one closes the noise's unfinished last line.
        QVERIFY2(added == "\n[WEBREG]\nATT=5\n" || added == "\r\n[WEBREG]\r\nATT=5\r\n", added.constData());
    }

    // A file padded past what a person writes is still a settings file: a
    // key written into it changes that key alone.
    void largeFileKeepsEveryLine()
    {
        QByteArray padding;
        while (padding.size() < 1200 * 1000)
            padding += "; kept\r\n";
        const QByteArray before = "[URLS]\r\nreg=http://signup.example/r?\r\n" + padding + "[WEBREG]\r\nSTATE=0\r\n";
        writeFile(before);
        IniFile(m_path).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true);
        // "STATE=0" occurs once in the file, so the expected bytes differ in a single digit; true
        // is written as 1.
        QCOMPARE(fileText(), QByteArray(before).replace("STATE=0", "STATE=1"));
    }

    void fileOverTheLimitIsRefusedAndKept()
    {
        // The 16 MiB of padding alone reach the limit, and the two short lines before it take the
        // file over.
        const QByteArray before = QByteArray("[URLS]\nreg=a\n").append(QByteArray(16 * 1024 * 1024, '#'));
        writeFile(before);
        const auto error = appErrorOf([&] { IniFile(m_path).writeBool(QStringLiteral("WEBREG"), QStringLiteral("STATE"), true); });
        QVERIFY2(error, "a file over the limit was written");
        QVERIFY2(error->contains(QDir::toNativeSeparators(m_path)), qPrintable(*error));
        // The refusal comes before any byte is changed, so the file is not cut short or emptied.
        QCOMPARE(fileText(), before);
    }

    void unwritableFileReportsIt()
    {
        // Constructing an IniFile for a folder that does not exist succeeds. The error comes with
        // the write, which does not create the missing folders.
        const IniFile ini(m_dir.filePath(QStringLiteral("no/such/folder/settings.ini")));
        QVERIFY_THROWS_EXCEPTION(AppError, ini.writeString(QStringLiteral("Settings"), QStringLiteral("noshow"), QStringLiteral("1")));
    }
};

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
