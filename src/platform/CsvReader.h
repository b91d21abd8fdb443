#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text, one record per line. A field may be enclosed in double
// quotes, which are removed; inside quotes a comma is part of the field and a
// doubled quote stands for one quote:
//
//   58,91,"96"          -> 58 | 91 | 96
//   "Butter, salted",717 -> Butter, salted | 717
//   "say ""hi""",x      -> say "hi" | x
//   a,,b                -> a | (empty) | b
namespace Csv {

QStringList parseLine(const QString& line);
QList<QStringList> parse(const QString& text);
// Throws AppError naming the file when it cannot be read.
QList<QStringList> readFile(const QString& path);
// The line that parseLine reads back as `fields`; quotes only where needed
// (around a comma, a quote or a line break, as RFC 4180 has it).
QString formatLine(const QStringList& fields);
// Appends one field of UTF-8 text to a line, quoted as formatLine quotes it.
void appendField(QByteArray& line, QByteArrayView utf8);

}
