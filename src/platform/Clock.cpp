/*
 * Answers with the installed clock, or the system clock while none is installed.
 */
#include "Clock.h"

namespace {
const SystemClock systemClock;
const Clock* installedClock = nullptr;
}

const Clock& Clock::current()
{
    return installedClock ? *installedClock : systemClock;
}

void Clock::install(const Clock* clock)
{
    installedClock = clock;
}
