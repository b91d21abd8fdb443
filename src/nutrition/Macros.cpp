/*
 * Rounds a nutrient sum for display and marks an incomplete one "+".
 */
#include "Macros.h"

#include "NumberFormat.h"

#include <cmath>

QString sumText(const NutrientSum& sum)
{
    const QString grams = NumberFormat::generalDecimal(std::round(sum.grams * 100.0) / 100.0);
    return sum.complete ? grams : grams + QLatin1Char('+');
}
