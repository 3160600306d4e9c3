#include "TimedMidiSender.h"

#include <algorithm>

TimedMidiSender::TimedMidiSender (SendFunction sendFunction)
    : juce::Thread ("TimedMidiSender"),
      send (std::move (sendFunction))
{
}

void TimedMidiSender::start()
{
    if (isThreadRunning())
        return;

    // Only the sending thread uses the due-time list, and only once it runs: an instance that
    // never reaches an instrument sets none aside.
    waiting.reserve (capacity);
    startThread (juce::Thread::Priority::high);
}

TimedMidiSender::~TimedMidiSender()
{
    stopThread (2000);
}

bool TimedMidiSender::push (const juce::MidiMessage& message, double dueTimeMs) noexcept
{
    return push (message.getRawData(), message.getRawDataSize(), dueTimeMs);
}

bool TimedMidiSender::push (const juce::uint8* bytes, int numBytes, double dueTimeMs) noexcept
{
    if (bytes == nullptr || numBytes <= 0 || numBytes > maxMessageBytes)
        return false;

    const auto scope = fifo.write (1);
    if (scope.blockSize1 + scope.blockSize2 < 1)
        return false;

    auto& slot = ring[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
    std::copy (bytes, bytes + numBytes, slot.bytes.begin());
    slot.size = (juce::uint8) numBytes;
    slot.due = dueTimeMs;
    slot.generation = generation.load (std::memory_order_relaxed);
    return true;
}

void TimedMidiSender::clear()
{
    ++generation;
}

int TimedMidiSender::getNumPending() const
{
    return fifo.getNumReady() + waitingCount.load();
}

void TimedMidiSender::run()
{
    juce::uint32 seenGeneration = generation.load();

    while (! threadShouldExit())
    {
        // Read once the messages to take are fixed: each was queued before this read, so one
        // queued after a clear() carries this very generation, not a newer one, and is kept.
        const int ready = fifo.getNumReady();
        const auto current = generation.load();
        if (current != seenGeneration)
        {
            waiting.clear();
            seenGeneration = current;
        }

        // Take everything the audio thread queued; keep it ordered by due time (stable, so
        // messages due at the same moment keep their order).
        fifo.read (ready).forEach ([this, current] (int index) {
            const auto& slot = ring[(size_t) index];
            if (slot.generation != current)
                return;
            auto position = std::upper_bound (waiting.begin(), waiting.end(), slot.due,
                                              [] (double due, const Slot& s) { return due < s.due; });
            waiting.insert (position, slot);
        });

        const double now = juce::Time::getMillisecondCounterHiRes();
        size_t sent = 0;
        while (sent < waiting.size() && waiting[sent].due <= now)
        {
            const auto& slot = waiting[sent++];
            if (send != nullptr && generation.load() == current)
                send (juce::MidiMessage (slot.bytes.data(), slot.size, 0.0));
        }
        waiting.erase (waiting.begin(), waiting.begin() + (std::ptrdiff_t) sent);
        waitingCount = (int) waiting.size();

        wait (1);
    }
}
