/*
 * Turns sheet rows into the slots, titles and pictures of two page records held by reference, so
 * each step writes straight into the caller's pages. Steps overwrite just what they concern:
 * without reset, slots after a shorter day's last exercise would keep the previous day's content.
 * Weights and times stay numbers until amount words them in the unit asked for.
 */
#include "DailyReport.h"

#include "ShownNames.h"
#include "TodaySheet.h"

#include <QCoreApplication>


namespace {

// Top of the amount line of page 1's exerciseSlots A..F; qrI2 goes 30 pixels below
// that of slot 4, 5 or 6.
constexpr std::array<int, 6> page1AmountTops{99, 252, 407, 573, 717, 872};
constexpr int endPictureGap = 30;
constexpr int page1Exercises = 6;

ReportSlot slotFor(const SheetRow& row, const QString& bigPicture)
{
    ReportSlot slot;
    slot.picture = bigPicture;
    slot.description = ShownNames::exercise(row.description);
    // Weight wins over time. A row with neither leaves both numbers at 0, and amount then returns
    // an empty text.
    if (row.weight > 0) {
        slot.weight = row.weight;
        slot.sets = QCoreApplication::translate("DailyReport", "3 Sets of %1 reps each").arg(row.reps);
    } else if (row.time > 0) {
        slot.minutes = row.time;
    }
    return slot;
}

}

QString ReportSlot::amount(WeightUnit unit) const
{
    if (weight > 0)
        return WeightUnits::shownNumber(weight, unit) + QLatin1Char(' ') + WeightUnits::unitName(unit);
    if (minutes > 0)
        return QCoreApplication::translate("DailyReport", "%1 mins").arg(minutes);
    return {};
}

void DailyReport::reset()
{
    // The titles are not cleared here; setProvisionalTitle and followExercise replace them.
    m_page1.exerciseSlots.fill({});
    m_page2.exerciseSlots.fill({});
    m_page1.topPicture.clear();
    m_page1.endPicture.clear();
    m_page2.lastPicture.clear();
}

void DailyReport::setProvisionalTitle(const QString& date, const QString& type, const QString& siteAddress)
{
    m_page1.title = QCoreApplication::translate("DailyReport", "%1 - %2 - Custom workout from %3")
                        .arg(date, ShownNames::intensity(type), siteAddress);
}

void DailyReport::fillSlot(int n, const SheetRow& row, const QString& bigPicture)
{
    // Exercises past the tenth are dropped here, so the caller may pass them all.
    if (n < 1 || n > printedExercises)
        return;
    const ReportSlot slot = slotFor(row, bigPicture);
    if (n <= page1Exercises)
        m_page1.exerciseSlots[n - 1] = slot;
    else
        m_page2.exerciseSlots[n - 1 - page1Exercises] = slot;
    // The last slot filled among 4 to 6 decides: with five exercises the top is 717 + 30 = 747.
    if (n >= 4 && n <= page1Exercises)
        m_page1.endPictureTop = page1AmountTops[n - 1] + endPictureGap;
}

void DailyReport::followExercise(int n, int count, bool isBodyBuildingDay, const QString& siteAddress)
{
    const QString title = QCoreApplication::translate("DailyReport", "Daily Workout from %1").arg(siteAddress);
    // Goes by the day's total, so with seven exercises the title reads "Page 1" from the first one
    // on.
    const bool hasTwoPages = count > page1Exercises;
    m_page1.title = hasTwoPages ? QCoreApplication::translate("DailyReport", "%1 - Page 1").arg(title) : title;
    m_page2.title = QCoreApplication::translate("DailyReport", "%1 - Page 2").arg(title);
    if (n == 1)
        m_page1.topPicture = isBodyBuildingDay ? SheetTexts::bodyBuildingTop : SheetTexts::otherTop;
    // The end picture belongs on the page that holds the last exercise.
    if (n == count && isBodyBuildingDay)
        (hasTwoPages ? m_page2.lastPicture : m_page1.endPicture) = SheetTexts::bodyBuildingEnd;
}
