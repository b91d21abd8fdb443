/*
 * Sends a job to the default printer or, without one, to a PDF, and confirms that it arrived. A
 * Job::Printed PDF is first written under a name ending in unfinishedSuffix; finish() checks it
 * and renames it to its final name. Two equal paths mean there is nothing to rename. announce()
 * calls finish() itself before it reports success.
 */
#include "PrintTarget.h"

#include "AppError.h"
#include "PrinterModule.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Read when a target is built, so a later change does not move an existing target's paths.
bool filesOnly = false;

// A PDF ends with its end-of-file marker; one cut short by a full disk does not.
bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    // Only the last 1024 bytes are searched, or the whole file if it is shorter.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    return file.readAll().contains("%%EOF");
}

}

// Each member's initialiser uses the one before it, so the class must declare them in this order.
PrintTarget::PrintTarget(const QString& kind, QDate day, Job job)
    : m_filePath(machineHasPrinter() ? QString() : ProgramFolder::file(fileName(kind, day))),
      m_writtenPath(job == Job::Printed && !m_filePath.isEmpty() ? m_filePath + unfinishedSuffix : m_filePath),
      m_printer(PrinterModule::current().newPrinter(fileName(kind, day), m_writtenPath))
{
    // Clears what an earlier run left under this name, so that finish() cannot take it for this
    // job's output.
    if (m_writtenPath != m_filePath)
        QFile::remove(m_writtenPath);
}

PrintTarget::~PrintTarget()
{
    // After a successful rename nothing is left at this path; otherwise the incomplete file goes
    // with the target.
    if (m_writtenPath != m_filePath)
        QFile::remove(m_writtenPath);
}

QString PrintTarget::fileName(const QString& kind, QDate day)
{
    // The same kind and day give the same name, so a later job replaces the earlier PDF.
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
    filesOnly = only;
}

QString PrintTarget::doneText() const
{
    if (isPrinter())
        return QStringLiteral("Printed on ") + PrinterModule::current().printerName(*m_printer);
    return QStringLiteral("No printer found: saved ") + QDir::toNativeSeparators(m_filePath);
}

void PrintTarget::finish()
{
    if (PrinterModule::current().hasFailed(*m_printer))
        fail(QStringLiteral("the pages could not be written"));
    if (m_writtenPath == m_filePath)
        return;
    if (!isWholePdf(m_writtenPath))
        fail(QStringLiteral("the pages could not be written"));
    // Both names are in one folder, so the rename replaces an existing PDF in a single step and a
    // failed job leaves the old one whole.
    if (std::rename(QFile::encodeName(m_writtenPath).constData(), QFile::encodeName(m_filePath).constData()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
}

void PrintTarget::fail(const QString& reason) const
{
    if (isPrinter())
        throw AppError(QStringLiteral("The job could not be printed on %1: %2.").arg(PrinterModule::current().printerName(*m_printer), reason));
    // A preview's own dialog may have chosen another file.
    const QString file = m_writtenPath == m_filePath ? PrinterModule::current().outputFile(*m_printer) : m_filePath;
    throw AppError(QStringLiteral("No printer found, and \"%1\" could not be saved: %2.").arg(QDir::toNativeSeparators(file), reason));
}

void PrintTarget::announce(const QWidget* widget)
{
    finish();
    // The search starts at the widget itself. With no main window above it, or a null widget, the
    // job is still finished but no message appears.
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (const auto* window = qobject_cast<const QMainWindow*>(at)) {
            window->statusBar()->showMessage(doneText());
            return;
        }
    }
}
