/*
 * Checks a queue that takes MIDI messages with a due time and hands them to a callback from its
 * own thread. Each test starts the sender, pushes messages stamped on JUCE's high-resolution
 * millisecond counter, then looks at what was accepted, delivered or allocated. The last test
 * checks the allocation counter itself, on which the no-allocation test relies.
 */
#include "support/TestSupport.h"
#include "core/TimedMidiSender.h"
#include "support/AllocationCounter.h"

#include <mutex>
#include <vector>

namespace
{
// Written by the sender's callback and read by the test, so both sides take the lock. Arrival
// times use the same counter as the due times and can be compared with them directly.
struct Received
{
    std::mutex lock;
    std::vector<std::pair<juce::String, double>> messages;

    void add (const juce::MidiMessage& m)
    {
        std::lock_guard<std::mutex> l (lock);
        messages.emplace_back (juce::String::toHexString (m.getRawData(), m.getRawDataSize()),
                               juce::Time::getMillisecondCounterHiRes());
    }
    size_t size()
    {
        std::lock_guard<std::mutex> l (lock);
        return messages.size();
    }
};
} // namespace

TEST (TimedMidiSender, messagesGoOutAtTheirDueTimeInDueOrder)
{
    // Declared before the sender so that it is destroyed after it, because the callback keeps a
    // reference to it.
    Received received;
    TimedMidiSender sender ([&] (const juce::MidiMessage& m) { received.add (m); });
    sender.start();

    const double now = juce::Time::getMillisecondCounterHiRes();
    // Pushed latest first, so delivery in push order would fail the checks below.
    ASSERT_TRUE (sender.push (juce::MidiMessage::noteOn (1, 62, (juce::uint8) 1), now + 60));
    ASSERT_TRUE (sender.push (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), now + 20));
    ASSERT_TRUE (sender.push (juce::MidiMessage::midiClock(), now));

    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return received.size() == 3; }, 2000));
    std::lock_guard<std::mutex> l (received.lock);
    EXPECT_EQ (received.messages[0].first, "f8");
    EXPECT_EQ (received.messages[1].first, "90 3c 01");
    EXPECT_EQ (received.messages[2].first, "90 3e 01");
    // Only sending too early fails, with 1 ms of slack; a busy machine may deliver late.
    EXPECT_GE (received.messages[1].second, now + 20 - 1);
    EXPECT_GE (received.messages[2].second, now + 60 - 1);
}

TEST (TimedMidiSender, tooLongMessagesAndAFullRingAreRefusedWithoutBlocking)
{
    TimedMidiSender sender ([] (const juce::MidiMessage&) {});
    sender.start();
    const juce::uint8 nine[9] = { 0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7 };
    EXPECT_FALSE (sender.push (nine, 9, 0));
    EXPECT_FALSE (sender.push (nine, 0, 0));

    // Far in the future, so the sender thread keeps them waiting; the ring itself then fills.
    const double later = juce::Time::getMillisecondCounterHiRes() + 60000;
    int accepted = 0;
    for (int i = 0; i < 3 * TimedMidiSender::capacity; ++i)
        accepted += sender.push (juce::MidiMessage::midiClock(), later) ? 1 : 0;
    // Allows the ring to hold one message fewer than its capacity. The upper bound leaves room for
    // messages the thread has already taken out, but still demands that some were refused.
    EXPECT_GE (accepted, TimedMidiSender::capacity - 1);
    EXPECT_LT (accepted, 3 * TimedMidiSender::capacity);
}

TEST (TimedMidiSender, clearDropsWhatWasQueuedForTheOldDevice)
{
    Received received;
    TimedMidiSender sender ([&] (const juce::MidiMessage& m) { received.add (m); });
    sender.start();
    const double now = juce::Time::getMillisecondCounterHiRes();
    // Due well after the clear, however slowly a loaded machine reaches it.
    sender.push (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), now + 400);
    sender.clear();
    sender.push (juce::MidiMessage::noteOn (1, 61, (juce::uint8) 1), now + 10);
    // Waits past the 400 ms due time, so a note that survived the clear would have arrived and
    // been counted.
    korvane::test::pumpFor (700);
    std::lock_guard<std::mutex> l (received.lock);
    ASSERT_EQ (received.messages.size(), 1u);
    EXPECT_EQ (received.messages[0].first, "90 3d 01");
}

TEST (TimedMidiSender, pushingAllocatesNothing)
{
    TimedMidiSender sender ([] (const juce::MidiMessage&) {});
    sender.start();
    // Both messages are built before counting begins, so that only the pushes are measured.
    const auto clock = juce::MidiMessage::midiClock();
    const auto note = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);
    const double now = juce::Time::getMillisecondCounterHiRes();

    korvane::test::ScopedAllocationCounter allocations;
    for (int i = 0; i < 64; ++i)
    {
        sender.push (clock, now + i);
        sender.push (note, now + i);
    }
    EXPECT_EQ (allocations.count(), 0u);
}

TEST (AllocationCounter, seesAnAllocationOnItsOwnThread)
{
    korvane::test::ScopedAllocationCounter allocations;
    // The volatile pointer keeps the compiler from removing the unused new and delete pair. The
    // expected count of 1 shows that the delete is not counted.
    int* volatile p = new int (3);
    delete p;
    EXPECT_EQ (allocations.count(), 1u);
}
