#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// Separated text, one record per line (LF or CR LF; a lone CR is part of its
// field); blank lines hold no record, and a UTF-8 byte-order mark at the start is skipped. A field may be
// enclosed in double quotes, which are removed; inside quotes the separator
// and line breaks are part of the field and a doubled quote stands for one
// quote. A quote anywhere else, or anything but a separator or the line's end
// after a closing quote, is broken quoting:
//
//   58,91,"96"           -> 58 | 91 | 96
//   "Butter, salted",717 -> Butter, salted | 717
//   "say ""hi""",x       -> say "hi" | x
//   a,,b                 -> a | (empty) | b
//   "one
//   two",x               -> one<LF>two | x
//   a;"b;c"  (with ';')  -> a | b;c
//   "open,x              -> error: the record that begins on line 1 ...
//   ab"c"                -> error: the record that begins on line 1 ...
namespace Csv {

enum class Separator : char { comma = ',', semicolon = ';' };

// Reads records from a device as they are asked for, so memory follows the
// longest record rather than the file.
class Reader {
public:
    explicit Reader(QIODevice& device, Separator separator = Separator::comma);

    // The next record, nothing at the end. Throws AppError naming the line
    // where the record began when its quoting is broken, and with the
    // device's text when it cannot be read.
    std::optional<QStringList> next();
    // The line (from 1) where the record last read began.
    qint64 recordLine() const { return m_recordLine; }
    // A record of more bytes is an error rather than read on: an opening
    // quote never closed would otherwise take the rest of the file into memory.
    void setLongestRecord(qsizetype bytes) { m_longestRecord = bytes; }

private:
    bool available(qsizetype count);
    int peek(qsizetype ahead = 0);
    int take();
    bool atLineEnd();
    bool atFieldEnd();
    void takeLineEnd();
    QString quotedField();
    QString plainField();
    void checkLength(const QByteArray& field) const;
    [[noreturn]] void broken(const char* what) const;

    QIODevice& m_device;
    const char m_separator;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 0;
    qsizetype m_recordBytes = 0;
    qsizetype m_longestRecord = -1;
};

QStringList parseLine(const QString& line);
QList<QStringList> parse(const QString& text);
// Throws AppError naming the file when it cannot be read or its quoting is broken.
QList<QStringList> readFile(const QString& path);
// The line that parseLine reads back as `fields`; quotes only where needed
// (around a comma, a quote or a line break, as RFC 4180 has it, and a leading
// byte-order mark, which a reader would skip).
QString formatLine(const QStringList& fields);
// Appends one field of UTF-8 text to a line, quoted as formatLine quotes it.
void appendField(QByteArray& line, QByteArrayView utf8);

}
