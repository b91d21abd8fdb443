/*
 * Sends both static calls to one slot, constant-initialised so that provide() may already run
 * during static initialisation.
 */
#include "PrinterModule.h"

#include "ProgramModule.h"

namespace {

constinit ProgramModuleSlot<PrinterModule> module("brawnquest-printing.so", printerModuleEntryName, "Nothing can be printed");

}

PrinterModule& PrinterModule::current()
{
    return module.get();
}

void PrinterModule::provide(PrinterModule* printers)
{
    module.provide(printers);
}
