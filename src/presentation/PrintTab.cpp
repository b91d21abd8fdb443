/*
 * Runs one print job for the daily report while the tab shows its progress. The output target is
 * made first, the page is set up, a real printer goes through its set-up dialog, and then the
 * pages are painted. The printed signal follows once the target has announced the result. The
 * printer choice accepted last stays in the tab and is offered again at the next job.
 */
#include "PrintTab.h"

#include "BusyCursor.h"
#include "Clock.h"
#include "PictureLabel.h"
#include "PrintTarget.h"
#include "PrinterModule.h"
#include "Prompter.h"
#include "ReportPainting.h"

#include <QCoreApplication>

namespace {
constexpr int page1Exercises = 6;
}

PrintTab::PrintTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet5"));
    // Both labels share this place, so exactly one should be visible at a time.
    const QRect place(188, 102, 409, 257);
    m_printing = addPictureLabel(this, QStringLiteral("imgPrinting"), QStringLiteral("PRINTING"), place);
    m_printed = addPictureLabel(this, QStringLiteral("imgPrinted"), QStringLiteral("PRINTED"), place);
    m_printing->setAccessibleName(tr("Your workout is being printed"));
    m_printed->setAccessibleName(tr("Printing complete"));
    m_printed->hide();
}

// Defined here because unique_ptr needs the complete PrinterChoice to delete it, and the header
// only declares it.
PrintTab::~PrintTab() = default;

void PrintTab::printDailyReport(const ReportPage1& page1, const ReportPage2& page2, int exerciseCount)
{
    // Made first: without the printing module it throws, and the page stays as it was.
    PrintTarget target(QStringLiteral("workout"), Clock::current().today());
    showPrinting(true);
    ReportPainting::setUpDailyReportPage(target.printer());
    if (target.isPrinter())
        setUpPrinter(target.printer());
    {
        // The scope ends the busy cursor before the result is announced.
        const BusyCursor busy;
        ReportPainting::printDailyReport(target.pages(), page1, page2, exerciseCount > page1Exercises,
                                         WeightUnits::chosen());
    }
    target.announce(this);
    Q_EMIT printed();
    showPrinting(false);
}

void PrintTab::setUpPrinter(QPrinter& printer)
{
    PrinterModule& printers = PrinterModule::current();
    // Applied before the dialog opens, so cancelling still leaves the earlier choice on the
    // printer; m_choice changes only on acceptance.
    if (m_choice)
        printers.apply(*m_choice, printer);
    if (Prompter::current().setUpPrinter(printer))
        m_choice = std::make_unique<PrinterChoice>(printers.choiceOf(printer));
}

void PrintTab::showPrinting(bool isPrinting)
{
    m_printed->setVisible(!isPrinting);
    m_printing->setVisible(isPrinting);
    repaint();
    // Lets the label appear before the long painting starts. User input is held back, so a click
    // cannot start something else in the middle of a job.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
