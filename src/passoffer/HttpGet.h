#pragma once

#include "HttpModule.h"

#include <QByteArray>

#include <chrono>

// Synchronous HTTP GET on the calling thread: a local event loop runs until
// the reply is in, so timers and paints go on meanwhile (callers that must
// not react to input drop it for the time). A request that has not finished
// within `timeout` is aborted. Every failure (no connection, an unknown
// host or protocol, an HTTP status other than success, a broken transfer,
// the time-out) throws AppError with the network layer's text.
namespace HttpGet {

// The whole body, of at most `largest` bytes: a longer one is broken off as
// soon as it passes that size and throws AppError saying so, so a server that
// never stops sending costs no more memory than `largest`.
QByteArray fetch(const HttpModule::Request& request, std::chrono::milliseconds timeout, qsizetype largest);

}
