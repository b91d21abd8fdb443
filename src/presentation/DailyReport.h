#pragma once

#include "WeightUnits.h"

#include <QString>

#include <array>

struct SheetRow;

// The two pages of the printed daily workout report as plain data: what the
// sheet builder puts into their fields; the pages paint it. Pictures are
// resource names. Exercise n (from 1) goes to page 1 slot n for n up to 6
// and to page 2 slot n - 6 for n from 7 to 10; later ones are not printed.
struct ReportSlot {
    QString picture;      // imgA: the exercise's large picture
    QString description;  // A3
    int weight = 0;       // pounds; below 1: none
    int minutes = 0;      // without a weight: the time; 0: none
    QString sets;         // A2: "3 Sets of 12 reps each"

    // A1: "25 lbs", "11.5 kg" or "20 mins". The unit is the one in force at
    // the print, which may have been switched since the sheet was built.
    QString amount(WeightUnit unit) const;

    bool operator==(const ReportSlot&) const = default;
};

struct ReportPage1 {
    static constexpr int endPictureHomeTop = 897;

    QString title;                    // lblTIT
    std::array<ReportSlot, 6> exerciseSlots;  // A..F
    QString topPicture;               // qrI1
    QString endPicture;               // qrI2
    int endPictureTop = endPictureHomeTop;
};

struct ReportPage2 {
    QString title;                    // lblTIT
    std::array<ReportSlot, 4> exerciseSlots;  // A..D
    QString lastPicture;              // qrILAST
};

// The report's steps, in the order the sheet builder takes them.
class DailyReport final {
public:
    static constexpr int printedExercises = 10;

    DailyReport(ReportPage1& page1, ReportPage2& page2) : m_page1(page1), m_page2(page2) {}

    // Empties every picture and slot text of both pages. qrI2 keeps its
    // place: only slots 4 to 6 move it.
    void reset();
    // Page 1's title for a day without exercises; every exercise replaces it.
    void setProvisionalTitle(const QString& date, const QString& type, const QString& siteAddress);
    // Slot of exercise n (1..10) from the row, with its large picture.
    void fillSlot(int n, const SheetRow& row, const QString& bigPicture);
    // After exercise n of count: the titles, the top picture from the first
    // exercise on, the end picture with the last one of a body-building day.
    void followExercise(int n, int count, bool isBodyBuildingDay, const QString& siteAddress);

private:
    ReportPage1& m_page1;
    ReportPage2& m_page2;
};
