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

/** The local libraries a processor builds from the factory data in an empty home, kept once per
    process: building and writing them is most of what starting a processor costs, and every
    window test starts one in a home of its own.

    seed() gives an empty home the files a processor built there before, so that its processor
    reads them as after a first run, and says whether the home was empty; a home whose library
    folder already exists (a test that wrote a damaged library, say) is left as it is. keep()
    records the files a processor has just built in an empty home, when none are recorded yet. */
namespace libraryTemplate
{
bool seed();
void keep();
} // namespace libraryTemplate

/** Runs the JUCE message loop until the condition holds or the bound passes; returns whether
    the condition held. Timers, async updates and MIDI callbacks are delivered meanwhile. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Runs the JUCE message loop for a fixed time. */
void pumpFor (int milliseconds);

/** Lets the framework's timer thread come round once, with what an earlier test left waiting on
    the message loop delivered. The thread takes the time it has waited since its last round off
    every timer, one started during that wait too: while a timer's callback waits for a message
    loop nobody runs, that is up to 300 ms. A test that measures how long a timer of the program
    runs starts with this, so that what it measures is the program's time and at most one round. */
void letTimersComeRound();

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
