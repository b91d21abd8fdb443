/*
 * Follows a job the printing system has taken and reports its outcome through the caller's Show
 * function. follow() makes a watch, whose constructor reports the job as sent and starts a timer;
 * ask() runs at each tick until the job ends or the deadline passes, makes the last report and
 * deletes the watch. A job that was never taken has no watch, so its caller goes to the static
 * fail() directly, which ask() uses too.
 */
#include "PrintJobWatch.h"

#include "HandlerGuard.h"
#include "PrinterModule.h"
#include "Prompter.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <chrono>

namespace {

using namespace std::chrono_literals;
constexpr auto askedEvery = 250ms;
constexpr auto followedFor = 10s;

void savePages(const PrintJobWatch::Pages& pages)
{
    const std::optional<QString> chosen =
        Prompter::current().askSaveFile(QCoreApplication::translate("PrintJobWatch", "Save as PDF"), pages.suggestedPath,
                                        QCoreApplication::translate("PrintJobWatch", "PDF files (*.pdf)"));
    if (!chosen)
        return;
    // readAll() starts at the current position, so without the rewind a file already read from
    // would give only its rest.
    pages.pdf->seek(0);
    WholeFile file(*chosen);
    file.write(pages.pdf->readAll());
    file.commit();
}

}

QString PrintJobWatch::failureText(const QString& queue, const QString& reason)
{
    QString why = reason;
    // The sentence brings its own full stop: "Out of paper." goes in as "Out of paper", or the
    // text would end in two.
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return QCoreApplication::translate("PrintJobWatch", "The job could not be printed on %1: %2.").arg(queue, why);
}

void PrintJobWatch::fail(const QString& queue, const QString& reason, const Pages& pages, const Show& show)
{
    const QString text = failureText(queue, reason);
    show(text);
    if (Prompter::current().showErrorOffering(text, QCoreApplication::translate("PrintJobWatch", "Save as PDF")))
        guarded([&] { savePages(pages); });
}

void PrintJobWatch::follow(const QString& queue, int number, Pages pages, QObject* context, Show show)
{
    // Nobody keeps the pointer: the watch is deleted by `context`, its parent, or by ask() when
    // the following ends.
    new PrintJobWatch(queue, number, std::move(pages), context, std::move(show));
}

PrintJobWatch::PrintJobWatch(const QString& queue, int number, Pages pages, QObject* context, Show show)
    : QObject(context), m_queue(queue), m_number(number), m_pages(std::move(pages)), m_show(std::move(show)),
      m_deadline(followedFor)
{
    m_show(QCoreApplication::translate("PrintJobWatch", "Sent to %1 (job %2)").arg(m_queue).arg(m_number));
    m_timer.setInterval(askedEvery);
    connect(&m_timer, &QTimer::timeout, this, &PrintJobWatch::ask);
    m_timer.start();
}

// A later job's line is not overwritten by an earlier one's success; failures are always shown.
bool PrintJobWatch::isLatest() const
{
    // Children are listed in the order they were added, so the last watch is the newest one under
    // this parent.
    return !parent() || parent()->findChildren<PrintJobWatch*>(Qt::FindDirectChildrenOnly).constLast() == this;
}

// Past the deadline the job stays "sent": the printing system still has it.
void PrintJobWatch::ask()
{
    const PrintJobState state = PrinterModule::current().jobState(m_number);
    if (state == PrintJobState::Waiting && !m_deadline.hasExpired())
        return;
    // Stopped before fail() asks the user: a dialog running its own event loop would let the timer
    // call ask() again for the same job.
    m_timer.stop();
    if (state == PrintJobState::Completed && isLatest())
        m_show(QCoreApplication::translate("PrintJobWatch", "Printed on %1").arg(m_queue));
    else if (state == PrintJobState::Aborted)
        fail(m_queue, QCoreApplication::translate("PrintJobWatch", "the printing system aborted the job"), m_pages, m_show);
    else if (state == PrintJobState::Cancelled)
        fail(m_queue, QCoreApplication::translate("PrintJobWatch", "the job was cancelled"), m_pages, m_show);
    // This runs inside the timeout signal of m_timer, a member, so the watch must outlive the
    // call.
    deleteLater();
}
