/*
 * Sends a finished PDF to the printing system and later asks how its job stands. Submitting
 * settles on a printer, builds a list of job options, sends the file and returns a job number,
 * which is what the state query takes. A failure comes back as 0 together with libcups's own error
 * text.
 */
#include "CupsJobs.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace {

const char* sides(const CupsJobs::Options& options)
{
    switch (options.duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    // Leaves the switch for the choice by orientation below: landscape gives
    // "two-sided-short-edge", portrait "two-sided-long-edge".
    case QPrinter::DuplexAuto:
        break;
    }
    // Both sides, turned the way the pages read.
    return options.orientation == QPageLayout::Landscape ? "two-sided-short-edge" : "two-sided-long-edge";
}

QString lastError()
{
    // The text describes the latest libcups request, so it has to be read before another one is
    // made.
    return QString::fromUtf8(cupsLastErrorString());
}

// The default printer's name when `printer` is empty; empty when there is none.
QByteArray destinationName(const QString& printer)
{
    if (!printer.isEmpty())
        return printer.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    // The name is copied out, since freeing the destination on the next line takes its strings
    // with it.
    const QByteArray name = dest ? QByteArray(dest->name) : QByteArray();
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

}

int CupsJobs::submit(const QString& printer, const QString& pdfPath, const QString& title, const Options& options, QString& error)
{
    const QByteArray destination = destinationName(printer);
    if (destination.isEmpty()) {
        error = lastError();
        return 0;
    }
    // cupsAddOption may move the array and returns its new length, so pointer and count are
    // carried from call to call. The list ends with three entries when page ranges are given, else
    // two.
    cups_option_t* settings = nullptr;
    int count = cupsAddOption(CUPS_COPIES, QByteArray::number(options.copies).constData(), 0, &settings);
    count = cupsAddOption(CUPS_SIDES, sides(options), count, &settings);
    if (!options.pageRanges.isEmpty())
        count = cupsAddOption("page-ranges", options.pageRanges.toUtf8().constData(), count, &settings);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, destination.constData(), QFile::encodeName(pdfPath).constData(),
                                   title.toUtf8().constData(), count, settings);
    cupsFreeOptions(count, settings);
    if (job == 0)
        error = lastError();
    return job;
}

PrintJobState CupsJobs::state(int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    // cupsDoRequest frees the request itself, so only the response needs an owner here.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), ippDelete);
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    // With no response or no "job-state" in it the value is 0, which lands in the default branch
    // and reads as Waiting, as pending, held and running jobs do.
    switch (state ? ippGetInteger(state, 0) : 0) {
    case IPP_JSTATE_COMPLETED:
        return PrintJobState::Completed;
    case IPP_JSTATE_ABORTED:
        return PrintJobState::Aborted;
    case IPP_JSTATE_CANCELED:
        return PrintJobState::Cancelled;
    default:
        return PrintJobState::Waiting;
    }
}
