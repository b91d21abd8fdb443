/*
 * Feeds raw HTTP answers to an HttpReplyReader and checks the status, body and fault it reports.
 * Each table row holds the bytes of one connection with the outcome expected, and read() runs once
 * for each row. It hands bytes to take(), collects the decoded ones with takeBody() after each
 * call, and lets end() say that the connection has closed. Body bytes decoded before a fault still
 * count, so a failing row can expect part of a body.
 */
#include "HttpReplyReader.h"

#include <QTest>

#include <algorithm>

class tst_HttpReplyReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
};

void tst_HttpReplyReader::read_data()
{
    QTest::addColumn<QByteArray>("answer");  // all the server sends before it closes the connection
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("fault");  // empty: the answer is whole

    // Stops after the status line, so each row built on it adds its own header fields and, where
    // the head is complete, the blank line.
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("sized") << ok + "Content-Length: 5\r\n\r\nhello" << 200 << QByteArray("hello") << "";
    QTest::newRow("sized, bytes after it ignored") << ok + "content-length: 2\r\n\r\nokEXTRA" << 200 << QByteArray("ok") << "";
    // The second size, 6, counts the space before "world"; neither the extension x=1 nor the
    // trailer X-Sum may turn up in the body.
    QTest::newRow("chunked, extensions and trailer")
        << ok + "Transfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n6\r\n world\r\n0\r\nX-Sum: 1\r\n\r\n" << 200
        << QByteArray("hello world") << "";
    // With neither a length nor chunks, only the close of the connection marks the end of the
    // body.
    QTest::newRow("to the end of the connection") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc") << 200 << QByteArray("abc") << "";
    QTest::newRow("an interim answer first") << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok" << 200
                                             << QByteArray("ok") << "";
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << 200 << QByteArray("ok") << "";
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 204 << QByteArray() << "";
    QTest::newRow("a redirect") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n") << 302
                                << QByteArray() << "";
    QTest::newRow("sized, cut short") << ok + "Content-Length: 10\r\n\r\nabc" << 200 << QByteArray("abc")
                                      << "the connection was closed before the whole answer had arrived";
    QTest::newRow("chunked, cut short") << ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhel" << 200 << QByteArray("hel")
                                        << "the connection was closed before the whole answer had arrived";
    // The status line had arrived complete, so 200 is expected although the head never ended.
    QTest::newRow("head cut short") << ok + "Content-Le" << 200 << QByteArray()
                                    << "the connection was closed before the whole answer had arrived";
    QTest::newRow("not HTTP") << QByteArray("<html>\r\n") << 0 << QByteArray() << "it does not begin with an HTTP status line";
    QTest::newRow("a length that is no number") << ok + "Content-Length: ten\r\n\r\n" << 200 << QByteArray()
                                                << "its length \"ten\" is not a number";
    QTest::newRow("a chunk size that is no number") << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" << 200 << QByteArray()
                                                    << "the size of a piece of the body, \"zz\", is not a number";
    // Size 3 takes "abc"; the "d" stands where the line end should be, which is the fault.
    QTest::newRow("a chunk longer than its size") << ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n0\r\n\r\n" << 200
                                                  << QByteArray("abc") << "a piece of the body is longer than it said";
}

// Whole and a byte at a time: where the pieces break must not matter.
void tst_HttpReplyReader::read()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, fault);

    for (const qsizetype piece : {answer.size(), qsizetype(1)}) {
        HttpReplyReader reader;
        QByteArray read;
        bool isWhole = true;
        for (qsizetype at = 0; at < answer.size() && isWhole && !reader.isWhole(); at += piece) {
            isWhole = reader.take(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
            read += reader.takeBody();
        }
        // The && skips end() once take() has failed, so the fault compared below is the one take()
        // left.
        isWhole = isWhole && reader.end();
        read += reader.takeBody();

        QCOMPARE(reader.head().status, status);
        QCOMPARE(read, body);
        QCOMPARE(reader.fault(), fault);
        QCOMPARE(isWhole, fault.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_HttpReplyReader)
#include "tst_httpreplyreader.moc"
