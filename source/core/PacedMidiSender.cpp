/*
 * Queues timed messages under a lock and writes them from one thread, which starts with the first
 * send. The thread sleeps until the front entry is due, takes it with its gapless followers, and
 * writes them outside the lock, so callers don't wait for the port. Each write time becomes the
 * base for the next delay.
 */
#include "PacedMidiSender.h"

#include <cmath>

PacedMidiSender::PacedMidiSender() : juce::Thread ("PacedMidiSender") {}

PacedMidiSender::~PacedMidiSender()
{
    stop();
}

void PacedMidiSender::stop()
{
    {
        const juce::ScopedLock sl (lock);
        pending.clear();
    }
    signalThreadShouldExit();
    notify();
    stopThread (2000); // bounded: at most one group is being written
}

void PacedMidiSender::send (DeviceSendPath path, std::vector<Item> items)
{
    if (items.empty())
        return;

    {
        const juce::ScopedLock sl (lock);
        // An old write time would make the first delay look already over.
        if (pending.empty())
            lastWriteMs = juce::Time::getMillisecondCounterHiRes();

        const auto list = nextList++;
        for (auto& item : items)
            pending.push_back ({ path, std::move (item), list });
    }

    if (! isThreadRunning())
        startThread (juce::Thread::Priority::high);
    notify();
}

int PacedMidiSender::getNumPending() const
{
    const juce::ScopedLock sl (lock);
    return (int) pending.size();
}

void PacedMidiSender::run()
{
    std::vector<juce::MidiMessage> group;

    while (! threadShouldExit())
    {
        DeviceSendPath path;
        juce::uint32 list = 0;
        int waitMs = -1;
        group.clear();

        {
            const juce::ScopedLock sl (lock);
            if (! pending.empty())
            {
                const double due = lastWriteMs + pending.front().item.delayMs;
                const double now = juce::Time::getMillisecondCounterHiRes();
                if (now < due)
                {
                    // Rounded up, so 0.3 ms left waits 1 ms instead of spinning with a wait of 0.
                    waitMs = juce::jmax (1, (int) std::ceil (due - now));
                }
                else
                {
                    path = pending.front().path;
                    list = pending.front().list;
                    // Delays 5, 0, 0, 10 in one list make a group of three, then a single message
                    // 10 ms after that write. A new list starts its own group even with delay 0.
                    do
                    {
                        group.push_back (pending.front().item.message);
                        pending.pop_front();
                    } while (! pending.empty() && pending.front().list == list && pending.front().item.delayMs <= 0);
                }
            }
        }

        if (group.empty())
        {
            // With nothing queued this is -1, which sleeps until send or stop notifies.
            wait (waitMs);
            continue;
        }

        const bool written = path.sendTogether (group.data(), (int) group.size());

        const juce::ScopedLock sl (lock);
        lastWriteMs = juce::Time::getMillisecondCounterHiRes();
        // Lists queued behind this one have other numbers and stay.
        if (! written) // the device is gone: nothing more of this list can reach it
            while (! pending.empty() && pending.front().list == list)
                pending.pop_front();
    }
}
