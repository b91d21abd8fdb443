/*
 * Turns bytes into records and fields back into quoted text. Reader::next works byte by byte
 * through peek and take, which draw on a buffer that available refills from the device, and hands
 * each field to quotedField or plainField by its first byte. Decoding from UTF-8 waits until a
 * field is complete, so a character split between two chunks stays whole. The line and byte
 * counters serve the errors that broken throws. The free functions run a Reader with the default
 * comma over a string or a file.
 */
#include "CsvReader.h"

#include "AppError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

constexpr qsizetype chunkSize = 64 * 1024;
constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

QList<QStringList> readAll(QIODevice& device)
{
    QList<QStringList> records;
    Csv::Reader reader(device);
    while (std::optional<QStringList> record = reader.next())
        records << std::move(*record);
    return records;
}

QList<QStringList> readAll(QByteArray utf8)
{
    QBuffer buffer(&utf8);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer);
}

}

Csv::Reader::Reader(QIODevice& device, Separator separator) : m_device(device), m_separator(char(separator))
{
    // A text shorter than the three bytes of the mark makes available return false, and what was
    // read stays in the buffer as data.
    if (available(byteOrderMark.size()) && QByteArrayView(m_buffer).startsWith(byteOrderMark))
        m_position = byteOrderMark.size();
}

std::optional<QStringList> Csv::Reader::next()
{
    // Skipping blank lines first means that a record starts at a real byte, and that m_line
    // already counts the skipped lines when it is copied below.
    while (atLineEnd())
        takeLineEnd();
    if (peek() < 0)
        return std::nullopt;
    // Kept apart from m_line, which moves on when a quoted field holds line breaks.
    m_recordLine = m_line;
    m_recordBytes = 0;
    QStringList record;
    for (;;) {
        record << (peek() == '"' ? quotedField() : plainField());
        // A separator promises another field, even an empty one: "a," gives "a" and "".
        if (peek() != m_separator)
            break;
        take();
    }
    takeLineEnd();
    return record;
}

// Keeps at least `count` unread bytes in the buffer, as far as the device has them.
bool Csv::Reader::available(qsizetype count)
{
    while (m_buffer.size() - m_position < count) {
        // Bytes already taken are dropped before each read, so the buffer holds only unread bytes
        // plus one chunk. Positions change here, so none may be kept across a call.
        m_buffer.remove(0, m_position);
        m_position = 0;
        const qsizetype had = m_buffer.size();
        m_buffer.resize(had + chunkSize);
        const qint64 got = m_device.read(m_buffer.data() + had, chunkSize);
        m_buffer.resize(had + std::max<qint64>(got, 0));
        if (got < 0)
            throw AppError(m_device.errorString());
        if (got == 0)
            return false;
    }
    return true;
}

int Csv::Reader::peek(qsizetype ahead)
{
    // Without the unsigned cast, a byte from 0x80 up could come out negative and be taken for the
    // end of the text, which is -1.
    return available(ahead + 1) ? static_cast<unsigned char>(m_buffer.at(m_position + ahead)) : -1;
}

int Csv::Reader::take()
{
    const int c = peek();
    if (c >= 0)
        ++m_position;
    return c;
}

// LF, or CR LF; a CR is a line's end only before LF or the end of the text.
bool Csv::Reader::atLineEnd()
{
    const int c = peek();
    return c == '\n' || (c == '\r' && (peek(1) == '\n' || peek(1) < 0));
}

bool Csv::Reader::atFieldEnd()
{
    const int c = peek();
    return c < 0 || c == m_separator || atLineEnd();
}

void Csv::Reader::takeLineEnd()
{
    if (peek() == '\r')
        take();
    if (peek() == '\n') {
        take();
        ++m_line;
    }
}

QString Csv::Reader::quotedField()
{
    take();
    QByteArray field;
    for (;;) {
        const int c = take();
        if (c < 0)
            broken(QT_TRANSLATE_NOOP("Csv", "The record that begins on line %1 has a quote that is never closed."));
        if (c == '\n')
            ++m_line;
        // For "a""b" the second quote is followed by another, so one of the pair is taken below
        // and one added to the field; the last quote is followed by none and ends it.
        if (c == '"' && peek() != '"')
            break;
        if (c == '"')
            take();
        field += char(c);
        checkLength(field);
    }
    if (!atFieldEnd())
        broken(QT_TRANSLATE_NOOP("Csv", "The record that begins on line %1 has text after a closing quote."));
    m_recordBytes += field.size();
    return QString::fromUtf8(field);
}

QString Csv::Reader::plainField()
{
    QByteArray field;
    while (!atFieldEnd()) {
        // The field's first byte is not a quote, since next sends those to quotedField, so a quote
        // met here stands inside the text.
        const int c = take();
        if (c == '"')
            broken(QT_TRANSLATE_NOOP("Csv", "The record that begins on line %1 has a quote inside a field that does not begin with one."));
        field += char(c);
        checkLength(field);
    }
    m_recordBytes += field.size();
    return QString::fromUtf8(field);
}

void Csv::Reader::checkLength(const QByteArray& field) const
{
    // Counts content bytes, without separators and enclosing quotes. With a limit of 10 and 7
    // bytes in earlier fields, the fourth byte of this one makes 11 and throws. A negative limit
    // means none.
    if (m_longestRecord >= 0 && m_recordBytes + field.size() > m_longestRecord)
        broken(QT_TRANSLATE_NOOP("Csv", "The record that begins on line %1 is far longer than a record can be: a quote may never be closed."));
}

void Csv::Reader::broken(const char* what) const
{
    throw AppError(QCoreApplication::translate("Csv", what).arg(m_recordLine));
}

QStringList Csv::parseLine(const QString& line)
{
    QList<QStringList> records = readAll(line.toUtf8());
    // A blank line yields no record, so it becomes one empty field and callers get a list that is
    // not empty.
    return records.isEmpty() ? QStringList{QString()} : records.first();
}

QList<QStringList> Csv::parse(const QString& text)
{
    return readAll(text.toUtf8());
}

QList<QStringList> Csv::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("Csv", "Cannot open file \"%1\". %2").arg(path, file.errorString()));
    try {
        return readAll(file);
    } catch (const AppError& error) {
        // Adds the path, which the reader does not know, to its quoting and device errors.
        throw AppError(QCoreApplication::translate("Csv", "Cannot read file \"%1\". %2").arg(path, error.message()));
    }
}

void Csv::appendField(QByteArray& line, QByteArrayView utf8)
{
    const bool isQuoted = utf8.startsWith(byteOrderMark) ||
        std::any_of(utf8.begin(), utf8.end(), [](char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; });
    if (!isQuoted) {
        line += utf8;
        return;
    }
    line += '"';
    for (const char c : utf8) {
        // Doubles each quote, so say "hi" is written as "say ""hi""".
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

QString Csv::formatLine(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        appendField(line, fields.at(i).toUtf8());
    }
    return QString::fromUtf8(line);
}
