#pragma once

class CalorieHistoryPage;

// Puts a chart of the last diary days under the page's table at the page's
// first rebuild (not before: a page never shown loads no chart) and redraws
// it from the page's days at every rebuild. Without the charts module the
// page says so once a run and shows the table alone.
void attachCalorieChart(CalorieHistoryPage& page);
