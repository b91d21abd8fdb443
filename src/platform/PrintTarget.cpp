/*
 * Decides where a print job goes, gives out the printer to paint its pages on, and delivers them.
 * The constructor settles the choice for good: an empty m_filePath means a real printer, and the
 * later steps branch on that. Pages are painted through pages(), directly or by way of printing();
 * after the painter has ended, announce() calls finish() to check them, then submits them to the
 * printer or names the saved file. Pages that fail the check end in fail(), which throws.
 */
#include "PrintTarget.h"

#include "AppError.h"
#include "PrintJobWatch.h"
#include "PrinterModule.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool filesOnly = false;

// A PDF ends with its end-of-file marker; one cut short by a full disk does not.
bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    // The marker is looked for in the last 1024 bytes: a file of 5000 bytes is read from 3976, one
    // of 600 from its start.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    return file.readAll().contains("%%EOF");
}

}

// Each member is built from those before it, so their order in the class matters. The two paths
// differ only for a printed file job, which writes under the unfinished name; for a preview both
// are the suggested file, for a printer both are empty.
PrintTarget::PrintTarget(const QString& kind, QDate day, Job job)
    : m_documentName(fileName(kind, day)),
      m_suggestedFile(ProgramFolder::file(m_documentName)),
      m_job(job),
      m_filePath(machineHasPrinter() ? QString() : m_suggestedFile),
      m_writtenPath(job == Job::Printed && !m_filePath.isEmpty() ? m_filePath + unfinishedSuffix : m_filePath),
      m_printer(PrinterModule::current().newPrinter(m_documentName, m_writtenPath))
{
    // An unfinished file left by an earlier run must not pass for this job's pages in finish().
    if (m_writtenPath != m_filePath)
        QFile::remove(m_writtenPath);
}

PrintTarget::~PrintTarget()
{
    // After a successful finish() the file has its final name and nothing is left to remove;
    // otherwise this drops the partial PDF.
    if (m_writtenPath != m_filePath)
        QFile::remove(m_writtenPath);
}

QString PrintTarget::fileName(const QString& kind, QDate day)
{
    return kind + QLatin1Char('-') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

QStringList PrintTarget::leftovers()
{
    return {QStringLiteral("*.pdf") + unfinishedSuffix};
}

bool PrintTarget::machineHasPrinter()
{
    return !filesOnly && PrinterModule::current().hasDefaultPrinter();
}

void PrintTarget::setFilesOnly(bool only)
{
    // Targets that already exist keep their destination, since they asked when they were built.
    filesOnly = only;
}

QPrinter& PrintTarget::pages()
{
    // Tells announce() that a previewed job was really printed.
    m_isPrinted = true;
    if (!isPrinter())
        return *m_printer;
    // Made at the first call and kept, so a page set-up has to be finished before then.
    if (!m_pages) {
        // Without its last four characters, "history-2026-12-20.pdf" gives
        // "history-2026-12-20-XXXXXX.pdf", where Qt replaces the X's to make the name unique.
        m_pagesFile = std::make_shared<QTemporaryFile>(QDir::temp().filePath(m_documentName.chopped(4) + QStringLiteral("-XXXXXX.pdf")));
        if (!m_pagesFile->open())
            fail(m_pagesFile->errorString());
        m_pages = PrinterModule::current().newPdfLike(*m_printer, m_pagesFile->fileName());
    }
    return *m_pages;
}

std::function<void(QPrinter&)> PrintTarget::printing(std::function<void(QPrinter&)> paint)
{
    // A file job's preview prints on printer() itself, which pages() is then.
    return [this, paint = std::move(paint)](QPrinter& printer) {
        // Drawing a preview must not reach pages(), or merely looking at it would count as
        // printing. The function holds `this`, so the target has to outlive it.
        paint(PrinterModule::current().isPreviewing(printer) ? printer : pages());
    };
}

QString PrintTarget::printerName() const
{
    return PrinterModule::current().printerName(*m_printer);
}

// A preview's own dialog may have chosen another file.
QString PrintTarget::savedFile() const
{
    return m_writtenPath == m_filePath ? PrinterModule::current().outputFile(*m_printer) : m_filePath;
}

void PrintTarget::finish()
{
    QPrinter& painted = m_pages ? *m_pages : *m_printer;
    // For a printer, no m_pages means that nothing asked for pages(); testing it first also keeps
    // m_pagesFile from being used while null.
    if (PrinterModule::current().hasFailed(painted) || (isPrinter() && (!m_pages || !isWholePdf(m_pagesFile->fileName()))))
        fail(QCoreApplication::translate("PrintTarget", "the pages could not be written"));
    if (isPrinter() || m_writtenPath == m_filePath)
        return;
    if (!isWholePdf(m_writtenPath))
        fail(QCoreApplication::translate("PrintTarget", "the pages could not be written"));
    // rename() replaces an older PDF of that name in one step, where QFile::rename() would refuse
    // because the file exists.
    if (std::rename(QFile::encodeName(m_writtenPath).constData(), QFile::encodeName(m_filePath).constData()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
}

void PrintTarget::fail(const QString& reason) const
{
    if (isPrinter())
        throw AppError(PrintJobWatch::failureText(printerName(), reason));
    throw AppError(QCoreApplication::translate("PrintTarget", "No printer found, and \"%1\" could not be saved: %2.").arg(QDir::toNativeSeparators(savedFile()), reason));
}

void PrintTarget::announce(QObject* context, const Show& show)
{
    if (m_job == Job::Previewed && !m_isPrinted)
        return;
    finish();
    if (!isPrinter()) {
        show(QCoreApplication::translate("PrintTarget", "No printer found: saved %1").arg(QDir::toNativeSeparators(savedFile())));
        return;
    }
    // The pages share ownership of the temporary file, so it stays on disk for "Save as PDF" after
    // this target is gone.
    const PrintJobWatch::Pages pages{m_pagesFile, m_suggestedFile};
    QString error;
    const int job = PrinterModule::current().submit(*m_printer, m_pagesFile->fileName(), m_documentName, error);
    // Job number 0 stands for a job that was not taken, with the reason in `error`.
    if (job == 0)
        PrintJobWatch::fail(printerName(), error, pages, show);
    else
        PrintJobWatch::follow(printerName(), job, pages, context, show);
}

void PrintTarget::announce(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (const auto* window = qobject_cast<const QMainWindow*>(at)) {
            QStatusBar* bar = window->statusBar();
            // With the bar as context, the watches of one window are siblings, which is how they
            // find out which is the latest.
            announce(bar, [bar](const QString& text) { bar->showMessage(text); });
            return;
        }
    }
    // Without a main window the job is still delivered and followed; only the status texts are
    // dropped.
    announce(nullptr, [](const QString&) {});
}
