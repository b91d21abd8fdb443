#include "PrinterModule.h"

#include "ProgramModule.h"

namespace {

PrinterModule* provided = nullptr;

}

PrinterModule& PrinterModule::current()
{
    if (!provided) {
        const auto entry = reinterpret_cast<PrinterModuleEntry>(loadProgramModule(
            QStringLiteral("brawnquest-printing.so"), printerModuleEntryName, QStringLiteral("Nothing can be printed")));
        provided = entry();
    }
    return *provided;
}

void PrinterModule::provide(PrinterModule* printers)
{
    provided = printers;
}
