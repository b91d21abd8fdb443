/*
 * Hands out the installed source, or else one generator that is built and seeded at the first call
 * needing it.
 */
#include "RandomSource.h"

namespace {
RandomSource* installedSource = nullptr;

RandomSource& runSource()
{
    static SeededRandomSource source(QRandomGenerator::global()->generate());
    return source;
}
}

RandomSource& RandomSource::current()
{
    return installedSource ? *installedSource : runSource();
}

void RandomSource::install(RandomSource* source)
{
    installedSource = source;
}
