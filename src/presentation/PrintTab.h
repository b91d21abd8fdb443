#pragma once

#include "DailyReport.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPrinter;
struct PrinterChoice;

// The main window's print tab: showing it prints today's report, page 1 and,
// from 7 exercises on, page 2 in the same job, while the tab shows that the
// workout is being printed. Without a printer the job is a PDF file in the
// program folder (see PrintTarget), named in the status bar.
class PrintTab final : public QWidget {
    Q_OBJECT
public:
    explicit PrintTab(QWidget* parent = nullptr);
    ~PrintTab() override;
    Q_DISABLE_COPY_MOVE(PrintTab)

    // TabSheet5Show, weights in the unit in force now. The set-up dialog's
    // choices are kept for the next job; cancelling it still prints, with the
    // choices kept so far.
    void printDailyReport(const ReportPage1& page1, const ReportPage2& page2, int exerciseCount);

Q_SIGNALS:
    void printed();  // page 1 is out: back to today's workout

private:
    void setUpPrinter(QPrinter& printer);
    void showPrinting(bool isPrinting);

    QLabel* m_printing = nullptr;
    QLabel* m_printed = nullptr;
    std::unique_ptr<PrinterChoice> m_choice;
};
