#pragma once

#include "DailyReport.h"

#include <QWidget>

// Page 1 of the daily workout report; holds what the last sheet build put
// into its fields.
class TfmQuick final : public QWidget {
    Q_OBJECT
public:
    explicit TfmQuick(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmQuick)

    ReportPage1& page() { return m_page; }
    const ReportPage1& page() const { return m_page; }

private:
    ReportPage1 m_page;
};
