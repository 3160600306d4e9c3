#pragma once

#include <juce_core/juce_core.h>

namespace korvane::test
{
/** Captures everything written to standard output (file descriptor 1) while it lives. */
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();

    /** What was written so far; the capture goes on. */
    juce::String text();

private:
    int savedFd = -1;
    juce::File file;
    bool active = false;
};
} // namespace korvane::test
