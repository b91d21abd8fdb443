/*
 * Parses an HTTP answer with a state machine that can pause at any byte. take() queues bytes in
 * m_pending and loops, m_step deciding whether a line is cut off and interpreted or body bytes
 * move to m_body. The blank line after the header leads to startBody(), which picks the framing
 * and so the steps that follow. Whole and Broken are final; end() settles an answer still under
 * way when the connection closes.
 */
#include "HttpReplyReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool isInterim(int status)
{
    // 101 is left out because no second status line follows it: the connection changes protocol.
    return status >= 100 && status < 200 && status != 101;
}

}

QByteArray HttpReplyReader::Head::value(QByteArrayView name) const
{
    const auto field = std::find_if(fields.crbegin(), fields.crend(),
                                    [name](const auto& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
    return field == fields.crend() ? QByteArray() : field->second;
}

bool HttpReplyReader::take(QByteArrayView bytes)
{
    m_pending.append(bytes);
    QByteArray line;
    for (;;) {
        switch (m_step) {
        case Step::Whole:
            return true;
        case Step::Broken:
            return false;
        case Step::UntilEnd:
            m_body += std::exchange(m_pending, {});
            return true;
        case Step::Sized:
        case Step::ChunkData:
            // A Content-Length of 0 comes here with nothing to move and still becomes Whole, as
            // readData() tests the count afterwards.
            readData(m_step == Step::Sized ? Step::Whole : Step::ChunkEnd);
            if (m_pending.isEmpty())
                return true;
            break;
        default:
            if (!readLine(line))
                return true;
            readLineOf(line);
        }
    }
}

bool HttpReplyReader::end()
{
    if (m_step == Step::UntilEnd)
        m_step = Step::Whole;
    // A Sized body with 3 bytes missing fails here, as does a chunked one without its trailer's
    // closing blank line.
    if (m_step != Step::Whole && m_step != Step::Broken)
        fail(QCoreApplication::translate("HttpReplyReader", "the connection was closed before the whole answer had arrived"));
    return m_step == Step::Whole;
}

bool HttpReplyReader::readLine(QByteArray& line)
{
    const qsizetype end = m_pending.indexOf('\n');
    // An unfinished line stays in m_pending, and the next take() completes it.
    if (end < 0)
        return false;
    line = m_pending.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_pending.remove(0, end + 1);
    return true;
}

// "HTTP/1.1 200 OK"; blank lines before it are left over from an earlier answer.
void HttpReplyReader::readStatus(const QByteArray& line)
{
    if (line.isEmpty())
        return;
    const QList<QByteArray> parts = line.split(' ');
    bool isNumber = false;
    // Without a second part value(1) is empty and toInt() fails, so parts[1] below is reached only
    // when it exists.
    const int status = parts.value(1).toInt(&isNumber);
    if (!line.startsWith("HTTP/") || !isNumber || parts[1].size() != 3)
        return fail(QCoreApplication::translate("HttpReplyReader", "it does not begin with an HTTP status line"));
    // "HTTP/1.1 404 Not Found" skips 8 + 3 + 2 characters, leaving "Not Found". The new Head also
    // drops an interim answer's fields.
    m_head = Head{status, line.mid(parts[0].size() + parts[1].size() + 2), {}};
    m_step = Step::Fields;
}

void HttpReplyReader::readLineOf(const QByteArray& line)
{
    switch (m_step) {
    case Step::Status:
        return readStatus(line);
    case Step::Fields:
        return readField(line);
    case Step::ChunkSize:
        return readChunkSize(line);
    case Step::ChunkEnd:
        if (!line.isEmpty())
            return fail(QCoreApplication::translate("HttpReplyReader", "a piece of the body is longer than it said"));
        m_step = Step::ChunkSize;
        return;
    default:
        // Trailer fields carry nothing a plain GET needs.
        if (line.isEmpty())
            m_step = Step::Whole;
    }
}

void HttpReplyReader::readField(const QByteArray& line)
{
    if (line.isEmpty()) {
        if (isInterim(m_head.status))
            m_step = Step::Status;
        else
            startBody();
        return;
    }
    // A line without a name carries nothing a plain GET needs.
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        m_head.fields.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
}

void HttpReplyReader::startBody()
{
    // These end with the header even if it gives a length; waiting for that body would fail the
    // answer at the close.
    if (m_head.status == 204 || m_head.status == 304) {
        m_step = Step::Whole;
        return;
    }
    // Tested before Content-Length because chunked framing overrides it; "gzip, chunked" matches
    // too.
    if (m_head.value("Transfer-Encoding").toLower().endsWith("chunked")) {
        m_step = Step::ChunkSize;
        return;
    }
    const QByteArray length = m_head.value("Content-Length");
    if (length.isEmpty()) {
        m_step = Step::UntilEnd;
        return;
    }
    bool isNumber = false;
    m_dataLeft = length.toLongLong(&isNumber);
    if (!isNumber || m_dataLeft < 0)
        return fail(QCoreApplication::translate("HttpReplyReader", "its length \"%1\" is not a number").arg(QString::fromLatin1(length)));
    m_step = Step::Sized;
}

// "1a2b;name=value": the size in hexadecimal, extensions ignored.
void HttpReplyReader::readChunkSize(const QByteArray& line)
{
    const QByteArray digits = line.split(';').constFirst().trimmed();
    bool isNumber = false;
    // "1a2b" gives 6699; a size too large for qint64 fails like any non-number. Size 0 marks the
    // last chunk.
    m_dataLeft = digits.toLongLong(&isNumber, 16);
    if (!isNumber || m_dataLeft < 0)
        return fail(QCoreApplication::translate("HttpReplyReader", "the size of a piece of the body, \"%1\", is not a number").arg(QString::fromLatin1(digits)));
    m_step = m_dataLeft == 0 ? Step::Trailer : Step::ChunkData;
}

void HttpReplyReader::readData(Step next)
{
    // With 10 bytes left and 4 pending, 4 move and the step stays; with 4 left and 10 pending, 4
    // move, the step changes and 6 wait for it.
    const qsizetype size = qsizetype(std::min<qint64>(m_dataLeft, m_pending.size()));
    m_body.append(m_pending.constData(), size);
    m_pending.remove(0, size);
    m_dataLeft -= size;
    if (m_dataLeft == 0)
        m_step = next;
}

void HttpReplyReader::fail(const QString& fault)
{
    m_fault = fault;
    m_step = Step::Broken;
}
