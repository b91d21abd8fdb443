#include "PrintTarget.h"

#include "PrinterModule.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QMainWindow>
#include <QStatusBar>

namespace {
bool filesOnly = false;
}

PrintTarget::PrintTarget(const QString& kind, QDate day)
    : m_filePath(machineHasPrinter() ? QString() : ProgramFolder::file(fileName(kind, day))),
      m_printer(PrinterModule::current().newPrinter(fileName(kind, day), m_filePath))
{
}

PrintTarget::~PrintTarget() = default;

QString PrintTarget::fileName(const QString& kind, QDate day)
{
    return kind + QLatin1Char('-') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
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

void PrintTarget::announce(const QWidget* widget) const
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (const auto* window = qobject_cast<const QMainWindow*>(at)) {
            window->statusBar()->showMessage(doneText());
            return;
        }
    }
}
