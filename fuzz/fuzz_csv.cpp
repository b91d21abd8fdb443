// Any text reads as records or as broken quoting, with either separator, and
// every record written back reads as itself.
#include "AppError.h"
#include "CsvReader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void readWithSemicolons(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Csv::Reader reader(buffer, Csv::Separator::semicolon);
    while (reader.next()) {
    }
}

void roundTrip(const QByteArray& bytes)
{
    for (const QStringList& record : Csv::parse(QString::fromUtf8(bytes))) {
        if (Csv::parseLine(Csv::formatLine(record)) != record)
            std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        readWithSemicolons(bytes);
    } catch (const AppError&) {
    }
    try {
        roundTrip(bytes);
    } catch (const AppError&) {
    }
    return 0;
}
