#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
// Failures show the messages, not the array's bytes.
inline void PrintTo (const StringArray& lines, std::ostream* out) { *out << lines.joinIntoString (" | "); }
} // namespace juce

namespace korvane::test
{
/** Points HOME (and the XDG folders JUCE resolves from it) at a fresh temporary folder for the
    duration of one test, so nothing a test writes can reach the real home. */
class TempHome
{
public:
    TempHome();
    ~TempHome();

    juce::File home() const { return folder; }

private:
    juce::File folder;
    juce::String oldHome, oldXdgConfig, oldXdgData;
    bool hadXdgConfig = false, hadXdgData = false;
};

/** A gtest fixture that gives every test its own temporary home. */
class TempHomeTest : public ::testing::Test
{
protected:
    TempHome tempHome;
};

/** Runs the JUCE message loop until the condition holds or the bound passes; returns whether
    the condition held. Timers, async updates and MIDI callbacks are delivered meanwhile. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Runs the JUCE message loop for a fixed time. */
void pumpFor (int milliseconds);

/** Captures everything written to standard error (file descriptor 2) while it lives. */
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();

    /** What was written so far; the capture goes on. */
    juce::String text();
    juce::StringArray lines();

private:
    int savedFd = -1;
    juce::File file;
    bool active = false;
};
} // namespace korvane::test
