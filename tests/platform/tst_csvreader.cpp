// The CSV reader over whole texts and over a device that hands out one byte at a time.
#include "AppErrorOf.h"
#include "CsvReader.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

using Records = QList<QStringList>;

// Hands its bytes out one per read, so every record and field crosses a
// boundary of the reader's buffer.
class TrickleDevice final : public QIODevice {
public:
    // Unbuffered makes QIODevice pass reads straight to readData(), with no buffer of its own in
    // between. The device opens itself and is ready once constructed.
    explicit TrickleDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }
    // A sequential device cannot seek or tell its size, so the reader has to manage by reading
    // forward alone.
    bool isSequential() const override { return true; }

protected:
    // Gives at most one byte however many are asked for, and 0 once the bytes are used up.
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_position == m_bytes.size() || maxSize == 0)
            return 0;
        *data = m_bytes.at(m_position++);
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

// Reads until next() returns no record. An error leaves through the exception, so the records
// collected before it are lost; this is why the error rows expect no records even where the first
// line is sound.
Records readAll(QIODevice& device, Csv::Separator separator)
{
    Records records;
    Csv::Reader reader(device, separator);
    while (std::optional<QStringList> record = reader.next())
        records << *record;
    return records;
}

}

// Lets the test table store and fetch the separator as a column type.
Q_DECLARE_METATYPE(Csv::Separator)

class tst_CsvReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data()
    {
        using enum Csv::Separator;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Csv::Separator>("separator");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << QByteArray("58,91,\"96\"") << comma << Records{{"58", "91", "96"}} << "";
        QTest::newRow("comma in quotes") << QByteArray("\"Butter, salted\",717") << comma << Records{{"Butter, salted", "717"}} << "";
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",x") << comma << Records{{"say \"hi\"", "x"}} << "";
        // A separator at the end of a line opens one more, empty field: three commas give four
        // fields, and a line holding just a comma gives two.
        QTest::newRow("empty fields") << QByteArray("a,,b,\n,") << comma << Records{{"a", "", "b", ""}, {"", ""}} << "";
        // In the last field the outer quotes enclose a doubled quote, which reads as one quote
        // character. A line with only an empty quoted field is a record, unlike a blank line.
        QTest::newRow("empty quoted field") << QByteArray("\"\"\n\"\",\"\"\"\"") << comma << Records{{""}, {"", "\""}} << "";
        QTest::newRow("line breaks in quotes kept as written")
            << QByteArray("\"one\ntwo\r\nthree\",x\r\ny") << comma << Records{{"one\ntwo\r\nthree", "x"}, {"y"}} << "";
        // A quote that directly follows a line break closes its field there. Only the CR LF after
        // the last quote ends the record.
        QTest::newRow("record split where a quote closes a line")
            << QByteArray("a,\"\n\",\"\r\n\"\r\nb") << comma << Records{{"a", "\n", "\r\n"}, {"b"}} << "";
        QTest::newRow("CR LF, LF and a last line without either")
            << QByteArray("a,b\r\nc\nd") << comma << Records{{"a", "b"}, {"c"}, {"d"}} << "";
        // A CR inside a field with no LF after it is text, but one at the very end of the input is
        // dropped.
        QTest::newRow("CR at the end and a lone CR")
            << QByteArray("a\rb,c\r") << comma << Records{{"a\rb", "c"}} << "";
        QTest::newRow("blank lines hold no record")
            << QByteArray("\n\r\na\n\n\r\nb\n\n") << comma << Records{{"a"}, {"b"}} << "";
        // The same three bytes at the start of the second line are kept as the character U+FEFF.
        QTest::newRow("byte-order mark skipped at the start only")
            << QByteArray("\xEF\xBB\xBF\"Date\",x\n\xEF\xBB\xBFy") << comma << Records{{"Date", "x"}, {"\uFEFFy"}} << "";
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << comma << Records{} << "";
        QTest::newRow("text beyond ASCII") << QByteArray("Müde;\"5 × 5\"") << semicolon << Records{{"Müde", "5 × 5"}} << "";
        QTest::newRow("semicolons") << QByteArray("a;\"b;c\";1,5\n;") << semicolon << Records{{"a", "b;c", "1,5"}, {"", ""}} << "";
        QTest::newRow("unclosed quote, after a record of two lines")
            << QByteArray("\"a\nb\",c\r\n\r\nd,\"e\nf\n") << comma << Records{}
            << "The record that begins on line 4 has a quote that is never closed.";
        QTest::newRow("text after a closing quote, on the record's second line")
            << QByteArray("x\n\"a\nb\"c") << comma << Records{}
            << "The record that begins on line 2 has text after a closing quote.";
        QTest::newRow("quote inside a plain field")
            << QByteArray("x\ny,ab\"c\"") << comma << Records{}
            << "The record that begins on line 2 has a quote inside a field that does not begin with one.";
        // With semicolons chosen, the comma is neither a separator nor a line end, so it counts as
        // text after the closing quote.
        QTest::newRow("comma after a quote is text with semicolons")
            << QByteArray("\"a\",b") << semicolon << Records{}
            << "The record that begins on line 1 has text after a closing quote.";
    }
    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(Csv::Separator, separator);
        QFETCH(Records, records);
        QFETCH(QString, error);
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        TrickleDevice trickle(text);
        // Both devices must give the same records and the same error, so a result cannot depend on
        // how the bytes are split between reads.
        for (QIODevice* device : std::initializer_list<QIODevice*>{&buffer, &trickle}) {
            Records read;
            QCOMPARE(appErrorOf([&] { read = readAll(*device, separator); }).value_or(QString()), error);
            QCOMPARE(read, records);
        }
    }

    // Each record's line is where it began, past line breaks in quotes.
    void recordLines()
    {
        QByteArray text("a\n\n\"b\nc\",d\r\ne\n");
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        Csv::Reader reader(buffer);
        QList<qint64> lines;
        while (reader.next())
            lines << reader.recordLine();
        QCOMPARE(lines, (QList<qint64>{1, 3, 5}));
    }

    // A record may be given a longest length, quotes and separators not
    // counted, so that a quote never closed cannot take the file into memory.
    void longestRecord()
    {
        QByteArray text("abc,\"de\"\n\"ab\ncdef\nghi");
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        Csv::Reader reader(buffer);
        // "abc" and "de" make exactly 5 characters and still pass. The next record goes past 5
        // inside its open quote and is refused before the missing end is noticed.
        reader.setLongestRecord(5);
        QCOMPARE(reader.next(), QStringList({"abc", "de"}));
        const std::optional<QString> error = appErrorOf([&] { reader.next(); });
        QCOMPARE(error.value_or(QString()),
                 QStringLiteral("The record that begins on line 2 is far longer than a record can be: a quote may never be closed."));
    }

    // The exports of a store with every character CSV must quote, read and
    // written again, give their bytes back.
    void exportsRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("workouts") << QStringLiteral(BQ_STORE_FIXTURES "/awkward-workouts.csv");
        QTest::newRow("food diary") << QStringLiteral(BQ_STORE_FIXTURES "/awkward-food-diary.csv");
    }
    void exportsRoundTrip()
    {
        QFETCH(QString, path);
        const Records records = Csv::readFile(path);
        // Guards against a read that returns little or nothing, which would leave the loop with
        // hardly anything to check.
        QVERIFY(records.size() > 1);
        // The reader strips the byte-order mark and the line ends, so both are put back by hand
        // before the bytes are compared.
        QByteArray written("\xEF\xBB\xBF");
        for (const QStringList& record : records) {
            QCOMPARE(record.size(), records.first().size());
            written += Csv::formatLine(record).toUtf8() + "\r\n";
        }
        QCOMPARE(written, fileBytes(path));
    }

    void brokenFileIsNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\n\"b\n");
        file.close();
        QCOMPARE(appErrorOf([&] { Csv::readFile(path); }),
                 QStringLiteral("Cannot read file \"%1\". The record that begins on line 2 has a quote that is never closed.").arg(path));
    }

    // A field a reader would take apart or strip is quoted.
    void formattedFieldsReadBack_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << QStringList{"58", "", "x y"};
        QTest::newRow("quoting") << QStringList{"a,b", "say \"hi\"", "one\ntwo", "cr\r", "\r\n"};
        // Written without quotes, the mark would be skipped as the start of a file and the first
        // field would come back as "Date".
        QTest::newRow("leading byte-order mark") << QStringList{"\uFEFFDate", "x"};
        // Written as nothing at all, this would be a blank line, which holds no record, so the
        // empty field has to be quoted.
        QTest::newRow("one empty field") << QStringList{""};
    }
    void formattedFieldsReadBack()
    {
        QFETCH(QStringList, fields);
        QCOMPARE(Csv::parseLine(Csv::formatLine(fields)), fields);
    }
};

QTEST_GUILESS_MAIN(tst_CsvReader)
#include "tst_csvreader.moc"
