/*
 * Works out which plates go on each side of a bar for a wanted total, or the nearest totals below
 * and above when it cannot be met. Weights become whole hundredths and then steps of the plates'
 * greatest common divisor, so a table over the steps can hold the fewest plates for each amount.
 * An exact loading is read back from that table, and the neighbours are searched in it. The result
 * carries its kind, which decides the sentence built from it.
 */
#include "PlateLoading.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Plates are counted in hundredths, so 1.25 and 2.5 add up exactly.
constexpr double hundredths = 100;

qint64 inHundredths(double weight)
{
    return std::llround(weight * hundredths);
}

QString number(double weight)
{
    // Six significant digits without trailing zeros: 45 stays "45" and 2.5 shows the locale's
    // decimal mark.
    return QLocale().toString(weight, 'g', 6);
}

QString withUnit(double weight, WeightUnit unit)
{
    return QStringLiteral("%1 %2").arg(number(weight), WeightUnits::unitName(unit));
}

// The fewest plates that make up each amount a side, counted in steps of the
// plates' greatest common divisor, up to `steps`: -1 where no plates do.
struct Reach {
    qint64 step = 1;
    std::vector<int> count;
    std::vector<int> lastPlate;  // index into the plates of one plate of the fewest
};

Reach reachUpTo(qint64 steps, const std::vector<qint64>& plates, qint64 step)
{
    Reach reach{step, std::vector<int>(steps + 1, -1), std::vector<int>(steps + 1, -1)};
    // No plates make up zero; every other amount is built up from this entry.
    reach.count[0] = 0;
    for (qint64 amount = 1; amount <= steps; ++amount)
        for (std::size_t plate = 0; plate < plates.size(); ++plate) {
            // The division is exact, as the step divides every plate. Smaller amounts are already
            // final, and a plate may be used repeatedly.
            const qint64 before = amount - plates[plate] / step;
            if (before < 0 || reach.count[before] < 0)
                continue;
            // Among equal counts the plate listed first stays: 30 kg a side becomes 25 and 5
            // rather than 20 and 10 with the default set.
            if (reach.count[amount] < 0 || reach.count[before] + 1 < reach.count[amount]) {
                reach.count[amount] = reach.count[before] + 1;
                reach.lastPlate[amount] = static_cast<int>(plate);
            }
        }
    return reach;
}

}

namespace PlateLoading {

PlateSet defaultSet(WeightUnit unit)
{
    if (unit == WeightUnit::kilograms)
        return {20, {25, 20, 15, 10, 5, 2.5, 1.25}};
    return {45, {45, 35, 25, 10, 5, 2.5}};
}

Loading load(double total, const PlateSet& set)
{
    const qint64 bar = inHundredths(set.bar);
    const qint64 wanted = inHundredths(total);
    if (wanted < bar)
        return {Loading::Kind::belowBar, {}, 0, 0};
    std::vector<qint64> plates;
    qint64 step = 0;
    for (double plate : set.plates) {
        plates.push_back(inHundredths(plate));
        // gcd(0, x) is x, so the first plate starts the step. The default pound plates give 250
        // hundredths, the kilogram plates 125.
        step = std::gcd(step, plates.back());
    }
    // Without plates the step is still 0, so this must return before the divisions below.
    if (plates.empty())
        return wanted == bar ? Loading{} : Loading{Loading::Kind::between, {}, set.bar, set.bar};
    // A side is half of what lies beyond the bar, in whole steps.
    const qint64 side = wanted - bar;
    const qint64 heaviest = *std::max_element(plates.begin(), plates.end());
    // Some multiple of the heaviest plate lies within one such plate above half the load, so a
    // table of this length always has an entry for the upward search to stop at.
    const Reach reach = reachUpTo((side / 2 + heaviest) / step + 2, plates, step);
    if (side % (2 * step) == 0 && reach.count[side / 2 / step] >= 0) {
        Loading loading;
        // Takes off the last plate of each amount until nothing is left: 135 pounds on a 45 bar
        // are 18 steps a side, a single 45 plate.
        for (qint64 amount = side / 2 / step; amount > 0; amount -= plates[reach.lastPlate[amount]] / step)
            loading.perSide << set.plates[reach.lastPlate[amount]];
        std::sort(loading.perSide.begin(), loading.perSide.end(), std::greater<>());
        return loading;
    }
    // Below: the heaviest reachable side not over half; above: the lightest over it.
    const double halfSteps = static_cast<double>(side) / 2 / step;
    // For 137 pounds on a 45 bar half the load is 18.4 steps, so the searches start at 18 and 19
    // and give 135 and 140.
    qint64 below = static_cast<qint64>(std::floor(halfSteps));
    // Ends at zero at the latest, which is the bare bar.
    while (below > 0 && reach.count[below] < 0)
        --below;
    qint64 above = static_cast<qint64>(std::ceil(halfSteps));
    // With a bar of 20 and plates of 20 and 15, a total of 30 needs 5 a side. The first reachable
    // side above is 15, so the answer is 20 or 50.
    while (reach.count[above] < 0)
        ++above;
    const auto totalOf = [&](qint64 steps) { return (bar + 2 * steps * step) / hundredths; };
    return {Loading::Kind::between, {}, totalOf(below), totalOf(above)};
}

QString loadingLine(double total, const Loading& loading, const PlateSet& set, WeightUnit unit)
{
    switch (loading.kind) {
    case Loading::Kind::belowBar:
        return QCoreApplication::translate("PlateLoading", "%1 is below the %2 bar")
            .arg(withUnit(total, unit), withUnit(set.bar, unit));
    case Loading::Kind::between:
        return QCoreApplication::translate("PlateLoading", "%1 cannot be loaded: %2 or %3")
            .arg(withUnit(total, unit), number(loading.below), number(loading.above));
    case Loading::Kind::exact:
        break;
    }
    // An exact loading without plates means the total is the bar's own weight.
    if (loading.perSide.isEmpty())
        return QCoreApplication::translate("PlateLoading", "Bar only");
    QStringList plates;
    for (double plate : loading.perSide)
        plates << number(plate);
    return QCoreApplication::translate("PlateLoading", "Plates a side: %1").arg(plates.join(QStringLiteral(", ")));
}

}
