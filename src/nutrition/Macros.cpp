#include "Macros.h"

#include "NumberFormat.h"

QString sumText(const NutrientSum& sum)
{
    const QString grams = NumberFormat::generalDecimal(sum.grams);
    return sum.complete ? grams : grams + QLatin1Char('+');
}
