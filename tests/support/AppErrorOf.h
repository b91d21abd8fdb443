#pragma once

#include "AppError.h"

#include <QString>

#include <functional>
#include <optional>

// The message of the AppError `body` throws; none when it throws nothing.
// A failure can only stop the test function itself, so an expected error is
// checked there:
//   const std::optional<QString> error = appErrorOf([&] { ... });
//   QVERIFY2(error, "the save must fail");
//   QCOMPARE(*error, expected);
inline std::optional<QString> appErrorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const AppError& error) {
        return error.message();
    }
    return std::nullopt;
}
