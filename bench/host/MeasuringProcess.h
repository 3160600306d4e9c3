#pragma once

#include "support/SpawnedProcess.h"

namespace korvane::bench
{
/** Runs one measuring process to its end, its standard output read into `output` and its
    standard error the bench's own, so that what it reports there (a sanitizer's report) shows.
    Returns its exit status, 128 plus the signal that ended it (a crash, a sanitizer's abort), or
    -1 when it could not be started. */
inline int runMeasuringProcess (const juce::StringArray& command, juce::String& output)
{
    korvane::test::SpawnedProcess child;
    if (! child.start (command, korvane::test::SpawnedProcess::StandardError::inherited))
        return -1;
    output = child.readAll();
    return child.waitForExit();
}
} // namespace korvane::bench
