#pragma once

#include <QFunctionPointer>
#include <QString>

#include <future>

// The modules in the program's `modules` folder carry libraries most runs
// never need (the charts, the network, the printers): each is loaded the first
// time it is wanted and stays loaded for the rest of the run. Only that folder
// is searched, so no library path decides what runs here.
//
// Returns the entry `entryName` that `fileName` exports; throws AppError
// "`failure`: the loader's text" when the module is missing or broken, with
// `failure` translated in the context "ProgramModule".
QFunctionPointer loadProgramModule(const QString& fileName, const char* entryName, const char* failure);

// The base of the interface a module provides, which names its module:
//
//     class PrinterModule : public ProgramModuleInterface<PrinterModule> {
//         static constexpr char moduleFile[] = "brawnquest-printing.so";
//         static constexpr char moduleEntry[] = "brawnquestPrinters";  // returns PrinterModule*
//         static constexpr char moduleFailure[] = QT_TRANSLATE_NOOP("ProgramModule", "Nothing can be printed");
template <typename Interface>
class ProgramModuleInterface {
public:
    // The module's interface, loaded at the first call; throws AppError when
    // the module is missing or broken.
    static Interface& current()
    {
        if (!provided) {
            const QFunctionPointer entry = loading.valid() ? loading.get() : load();
            provided = reinterpret_cast<Interface* (*)()>(entry)();
        }
        return *provided;
    }
    // Starts loading the module on a thread of its own, for a first use that
    // follows other work; current() then waits for it and reports its errors.
    static void loadAhead()
    {
        if (!provided && !loading.valid())
            loading = std::async(std::launch::async, &load);
    }
    // Used instead of the module by a program built with the module's code inside.
    static void provide(Interface* inside) { provided = inside; }

private:
    static QFunctionPointer load()
    {
        return loadProgramModule(QString::fromLatin1(Interface::moduleFile), Interface::moduleEntry, Interface::moduleFailure);
    }

    static inline std::future<QFunctionPointer> loading;
    // Constant-initialised: a provider's static initialiser may run before any other.
    static constinit inline Interface* provided = nullptr;
};
