/*
 * Resolves a module's entry by its absolute path beside the program, or throws.
 */
#include "ProgramModule.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer loadProgramModule(const QString& fileName, const char* entryName, const char* failure)
{
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("modules/") + fileName));
    const QFunctionPointer entry = module.resolve(entryName);
    if (!entry)
        throw AppError(QStringLiteral("%1: %2").arg(QCoreApplication::translate("ProgramModule", failure), module.errorString()));
    // QLibrary's destructor does not unload, so the pointer stays good after `module` goes.
    return entry;
}
