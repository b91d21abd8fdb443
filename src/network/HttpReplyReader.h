#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

// Reads one HTTP/1.1 answer as its bytes arrive: the status line and header
// lines, then the body as it is framed (Content-Length, chunked, or up to the
// end of the connection). Interim 1xx answers are passed over. It holds only
// what it has not yet handed on, so what it costs is bounded by what its
// caller lets it take.
class HttpReplyReader {
public:
    struct Head {
        int status = 0;
        QByteArray reason;
        QList<std::pair<QByteArray, QByteArray>> fields;  // names as sent, values trimmed

        // The value of the last field of that name (any letter case), empty when there is none.
        QByteArray value(QByteArrayView name) const;
    };

    // Parses what `bytes` complete. False once the answer is broken; `fault()` says how.
    bool take(QByteArrayView bytes);
    // The connection has ended: an answer that runs to the end is whole, any other is broken.
    bool end();

    bool hasHead() const { return m_step > Step::Fields; }
    const Head& head() const { return m_head; }
    // The body read so far, which the reader then forgets.
    QByteArray takeBody() { return std::exchange(m_body, {}); }
    bool isWhole() const { return m_step == Step::Whole; }
    const QString& fault() const { return m_fault; }

private:
    enum class Step { Status, Fields, Sized, UntilEnd, ChunkSize, ChunkData, ChunkEnd, Trailer, Whole, Broken };

    bool readLine(QByteArray& line);
    void readLineOf(const QByteArray& line);
    void readStatus(const QByteArray& line);
    void readField(const QByteArray& line);
    void startBody();
    void readChunkSize(const QByteArray& line);
    void readData(Step next);
    void fail(const QString& fault);

    Step m_step = Step::Status;
    Head m_head;
    QByteArray m_pending;  // taken, not yet parsed
    QByteArray m_body;
    qint64 m_dataLeft = 0;  // of the body or the current chunk
    QString m_fault;
};
