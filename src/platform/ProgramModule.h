#pragma once

#include <QFunctionPointer>
#include <QString>

// The modules beside the program carry libraries most runs never need (the
// charts, the network): each is loaded the first time it is wanted and stays
// loaded for the rest of the run. Only the program's own folder is searched,
// so no library path decides what runs here.
//
// Returns the entry `entryName` that `fileName` exports; throws AppError
// "`failure`: the loader's text" when the module is missing or broken.
QFunctionPointer loadProgramModule(const QString& fileName, const char* entryName, const QString& failure);
