#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>

/** One diagnostic line on standard error, flushed at once. */
inline void logLine (const juce::String& text)
{
    std::fprintf (stderr, "%s\n", text.toRawUTF8());
    std::fflush (stderr);
}

/** One line on standard output, flushed at once. */
inline void logOutLine (const juce::String& text)
{
    std::fprintf (stdout, "%s\n", text.toRawUTF8());
    std::fflush (stdout);
}
