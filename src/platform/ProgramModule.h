#pragma once

#include <QFunctionPointer>
#include <QString>

// The modules beside the program carry libraries most runs never need (the
// charts, the network, the printers): each is loaded the first time it is wanted and stays
// loaded for the rest of the run. Only the program's own folder is searched,
// so no library path decides what runs here.
//
// Returns the entry `entryName` that `fileName` exports; throws AppError
// "`failure`: the loader's text" when the module is missing or broken.
QFunctionPointer loadProgramModule(const QString& fileName, const char* entryName, const QString& failure);

// Where the program finds the interface one module provides: loaded from the
// module at the first use, unless a program that carries the module's code
// itself provided it first. Constant-initialised, so a provider's static
// initialiser may run before any other.
template <typename Interface>
class ProgramModuleSlot {
public:
    constexpr ProgramModuleSlot(const char* fileName, const char* entryName, const char* failure)
        : m_fileName(fileName), m_entryName(entryName), m_failure(failure)
    {
    }

    Interface& get()
    {
        if (!m_provided) {
            using Entry = Interface* (*)();
            const QFunctionPointer entry = loadProgramModule(QString::fromLatin1(m_fileName), m_entryName, QString::fromLatin1(m_failure));
            m_provided = reinterpret_cast<Entry>(entry)();
        }
        return *m_provided;
    }
    void provide(Interface* provided) { m_provided = provided; }

private:
    const char* m_fileName;
    const char* m_entryName;
    const char* m_failure;
    Interface* m_provided = nullptr;
};
