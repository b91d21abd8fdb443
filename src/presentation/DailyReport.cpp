#include "DailyReport.h"

#include "TodaySheet.h"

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
    slot.description = row.description;
    if (row.weight > 0) {
        slot.amount =
            WeightUnits::shownNumber(row.weight, row.unit) + QLatin1Char(' ') + WeightUnits::unitName(row.unit);
        slot.sets = QStringLiteral("3 Sets of ") + row.reps + QStringLiteral(" reps each");
    } else if (row.time > 0) {
        slot.amount = QString::number(row.time) + QStringLiteral(" mins");
    }
    return slot;
}

}

void DailyReport::reset()
{
    m_page1.exerciseSlots.fill({});
    m_page2.exerciseSlots.fill({});
    m_page1.topPicture.clear();
    m_page1.endPicture.clear();
    m_page2.lastPicture.clear();
}

void DailyReport::setProvisionalTitle(const QString& date, const QString& type, const QString& siteAddress)
{
    m_page1.title = date + QStringLiteral(" - ") + type + QStringLiteral(" - Custom workout from ") + siteAddress;
}

void DailyReport::fillSlot(int n, const SheetRow& row, const QString& bigPicture)
{
    if (n < 1 || n > printedExercises)
        return;
    const ReportSlot slot = slotFor(row, bigPicture);
    if (n <= page1Exercises)
        m_page1.exerciseSlots[n - 1] = slot;
    else
        m_page2.exerciseSlots[n - 1 - page1Exercises] = slot;
    if (n >= 4 && n <= page1Exercises)
        m_page1.endPictureTop = page1AmountTops[n - 1] + endPictureGap;
}

void DailyReport::followExercise(int n, int count, bool isBodyBuildingDay, const QString& siteAddress)
{
    const QString title = QStringLiteral("Daily Workout from ") + siteAddress;
    const bool hasTwoPages = count > page1Exercises;
    m_page1.title = hasTwoPages ? title + QStringLiteral(" - Page 1") : title;
    m_page2.title = title + QStringLiteral(" - Page 2");
    if (n == 1)
        m_page1.topPicture = isBodyBuildingDay ? SheetTexts::bodyBuildingTop : SheetTexts::otherTop;
    if (n == count && isBodyBuildingDay)
        (hasTwoPages ? m_page2.lastPicture : m_page1.endPicture) = SheetTexts::bodyBuildingEnd;
}
