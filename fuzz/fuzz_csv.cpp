// Any text reads as records, and every record written back reads as itself.
#include "CsvReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QStringList& record : Csv::parse(text)) {
        if (Csv::parseLine(Csv::formatLine(record)) != record)
            std::abort();
    }
    return 0;
}
