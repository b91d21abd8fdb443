#pragma once

#include "AppError.h"
#include "Prompter.h"

#include <exception>

// Runs one event handler's body. No exception may cross Qt's signal and slot
// machinery, so an error ends the handler here and its text is shown in the
// standard error box. Returns false when the body failed.
template <typename Body>
bool guarded(Body&& body)
{
    try {
        body();
        return true;
    } catch (const AppError& error) {
        Prompter::current().showError(error.message());
    } catch (const std::exception& error) {
        Prompter::current().showError(QString::fromUtf8(error.what()));
    }
    return false;
}
