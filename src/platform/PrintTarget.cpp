#include "PrintTarget.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QMainWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>

namespace {
bool filesOnly = false;
}

PrintTarget::PrintTarget(const QString& kind, QDate day) : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setDocName(fileName(kind, day));
    m_printer->setCreator(QStringLiteral("BrawnQuest"));
    if (machineHasPrinter())
        return;
    m_filePath = ProgramFolder::file(fileName(kind, day));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_filePath);
}

PrintTarget::~PrintTarget() = default;

QString PrintTarget::fileName(const QString& kind, QDate day)
{
    return kind + QLatin1Char('-') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

bool PrintTarget::machineHasPrinter()
{
    return !filesOnly && !QPrinterInfo::defaultPrinter().isNull();
}

void PrintTarget::setFilesOnly(bool only)
{
    filesOnly = only;
}

QString PrintTarget::doneText() const
{
    if (isPrinter())
        return QStringLiteral("Printed on ") + m_printer->printerName();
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
