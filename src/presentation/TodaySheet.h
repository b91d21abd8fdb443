#pragma once

#include "WeightUnits.h"

#include <QDate>
#include <QList>
#include <QString>

class Tdm1;

// Today's workout as the sheet shows it: today's vwHistory rows turned into
// the texts, colours and picture names of the grid's cells. Knows no widget.
struct SheetRow {
    int exerciseId = 0;       // WorkOuts.ID
    QString description;
    QString reps;             // Reps as text; "0" marks an exercise done by time
    int weight = 0;           // pounds; 1: no starting weight entered yet; below 1: none shown
    WeightUnit unit = WeightUnit::pounds;  // the unit weights are shown in
    int time = 0;             // minutes

    QString setsText;         // column 1
    QString weightText;       // column 2, empty when no weight is shown
    bool isWeightRed = false; // weight 1 waits for the user's starting weight
    bool hasFirstDayHint = false;
    QString promoPicture;     // column 3 picture, empty for none
};

struct TodaySheet {
    int todayWorkoutID = 0;   // MyWorkOuts.ID of the first row, 0 without rows
    bool isBodyBuildingDay = false;
    QString firstDate;        // WorkOutDate and Type of the first row
    QString firstType;
    QList<SheetRow> rows;
};

namespace SheetTexts {
QString firstDayHint();

inline const QString bodyBuildingTop = QStringLiteral("ZESTMARCHSALE");
inline const QString otherTop = QStringLiteral("KELVAPRIMESALE");
inline const QString bodyBuildingEnd = QStringLiteral("LUMENTIDESALE");
}

// A day whose first row's Type contains "bodybuilding" in any letter case.
bool isBodyBuildingType(const QString& type);

// Today's rows of vwHistory in the view's order, weights shown in `unit`.
// Throws AppError on a store error.
TodaySheet readTodaySheet(const Tdm1& store, QDate today, WeightUnit unit = WeightUnit::pounds);
