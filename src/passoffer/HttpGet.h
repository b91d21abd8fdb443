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

QByteArray fetch(const HttpModule::Request& request, std::chrono::milliseconds timeout);

// Fetches into the file at `path`, atomically: the body goes to a temporary
// file beside it that replaces `path` only once all of it has arrived, so a
// failed or broken transfer leaves whatever was at `path` untouched. A file
// that cannot be written throws AppError with the file system's text.
void download(const HttpModule::Request& request, std::chrono::milliseconds timeout, const QString& path);

}
