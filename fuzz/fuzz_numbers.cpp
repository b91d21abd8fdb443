// The number conversions on any text, and the decimal forms of any double.
#include "AppError.h"
#include "NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void convertText(const QString& text)
{
    try {
        const double value = NumberFormat::toDouble(text);
        // The general decimal form reads back as the same number to 15 digits.
        const double again = NumberFormat::toDouble(NumberFormat::generalDecimal(value));
        if (std::fabs(again - value) > std::fabs(value) * 1e-14)
            std::abort();
    } catch (const AppError&) {
    }
    try {
        const int value = NumberFormat::toInteger(text);
        if (NumberFormat::toInteger(QString::number(value)) != value)
            std::abort();
    } catch (const AppError&) {
    }
}

void formatDouble(double value)
{
    NumberFormat::generalDecimal(value);
    try {
        Fixed4::fromDouble(value).toString();
    } catch (const AppError&) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    convertText(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        formatDouble(value);
    }
    return 0;
}
