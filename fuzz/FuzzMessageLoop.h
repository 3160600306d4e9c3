#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own step of its message loop (declared in its message manager's source): one
// queued message, or false at once when none is queued.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace fuzzTargets
{
/** What the message loop does between two batches from a port: every queued message is
    dispatched, a bounded number of them, so that a message that posts itself again cannot hold
    the run. A run that never empties the queue would leave it growing by every asynchronous
    update its objects posted before they were deleted. Message thread. */
inline void runMessageLoop()
{
    for (int i = 0; i < 100000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}
} // namespace fuzzTargets
