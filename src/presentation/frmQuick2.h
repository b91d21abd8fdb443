#pragma once

#include "DailyReport.h"

#include <QWidget>

// Page 2 of the daily workout report, for the 7th to 10th exercise.
class TfmQREP final : public QWidget {
    Q_OBJECT
public:
    explicit TfmQREP(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmQREP)

    ReportPage2& page() { return m_page; }
    const ReportPage2& page() const { return m_page; }

private:
    ReportPage2 m_page;
};
