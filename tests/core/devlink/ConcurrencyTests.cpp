#include "DeviceLinkFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace korvane::test
{
// Threads other than the message thread keep sending to "the connected device" while the message
// thread opens and closes port pairs under them; the sanitizer builds catch a wrapper used after
// its deletion or an unguarded member.
TEST_F (DeviceLinkTest, sendsFromOtherThreadsNeverUseAClosedPortWrapper)
{
    auto& first = addInstrument ("First", 24);
    auto& second = addInstrument ("Second", 120);
    makeProcessor();

    std::atomic<bool> stop{ false };
    std::atomic<int> sends{ 0 };
    RecordingInbox tab;

    auto sender = [&] (juce::uint8 status) {
        const juce::MidiMessage clock (0xf8);
        const juce::MidiMessage cc (status, 7, 100);
        while (! stop)
        {
            {
                WexenManager::DeviceAccess access (*processor);
                if (access)
                {
                    access->sendMessage (clock);
                    access->sendMessage (cc);
                    access->postToTab (cc, 3);
                    ++sends;
                }
            }
            std::this_thread::yield();
        }
    };

    std::thread audio (sender, (juce::uint8) 0xb0);
    std::thread parameters (sender, (juce::uint8) 0xb1);

    for (int round = 0; round < 6; ++round)
    {
        auto& synth = (round % 2 == 0) ? first : second;
        ASSERT_TRUE (connect (synth));
        device()->setTabSink (tab.inbox);
        synth.send ({ 0xb0, 7, 64 });
        settle (20);
        tab.inbox->deliver();
        processor->openDevice ({});
    }

    stop = true;
    audio.join();
    parameters.join();
    EXPECT_GT (sends.load(), 0);

    // Both instruments were left without a session: every release went out whole.
    EXPECT_EQ (first.heldSession(), 0);
    EXPECT_EQ (second.heldSession(), 0);
}
} // namespace korvane::test
