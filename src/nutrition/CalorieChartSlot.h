#pragma once

#include "CalorieHistory.h"
#include "ChartDrawing.h"

class CalorieHistoryPage;

// Puts a chart of the last diary days under the page's table at the page's
// first rebuild (not before: a page never shown loads no chart) and redraws
// it from the page's days at every rebuild. Without the charts module the
// page says so once a run and shows the table alone.
void attachCalorieChart(CalorieHistoryPage& page);

// What the chart draws of `history`: a meal without diary rows counts 0.
ChartDrawing::Calories chartCalories(const QList<CalorieHistory::Day>& history);
