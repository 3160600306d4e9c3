/*
 * Checks that a list of messages queued for a device is sent in order with at least the requested
 * gaps. A connected simulated Zarnel8 records the arrival time and step number of each note edit,
 * and the tests compare these with the list. Lists are tied to the device they were queued for, so
 * changing the device or destroying the processor in mid-list must drop the rest.
 */
#include "DeviceLinkFixture.h"
#include "core/PacedMidiSender.h"

#include <atomic>

namespace korvane::test
{
namespace
{
// The payload follows F0, three maker bytes and the model, so 0x40 is byte 5 and the step is byte
// 6 of the message; the tests read both positions.
juce::MidiMessage noteEdit (int step) { return SimulatedInstrument::makerSysEx (24, { 0x40, step, 0, 60, 100 }); }
juce::MidiMessage controller (int number, int value) { return juce::MidiMessage::controllerEvent (1, number, value); }

class PacedSenderTest : public DeviceLinkTest
{
protected:
    /** A connected Zarnel8 on channel 3 that notes when each note edit reaches it. */
    SimulatedInstrument& connectZarnel()
    {
        auto& zarnel = addInstrument ("Zarnel8", 24);
        zarnel.setChannel (3);
        zarnel.onCommand (0x40, -1, [this] (const juce::MidiMessage& m) {
            const juce::ScopedLock sl (timesLock);
            editTimes.add (juce::Time::getMillisecondCounterHiRes());
            editSteps.add (m.getRawData()[6]);
        });
        makeProcessor();
        EXPECT_TRUE (connect (zarnel));
        settle (100);
        zarnel.clearReceived();
        return zarnel;
    }

    // Guards both arrays below, which the instrument's callback fills while the test may be
    // reading them.
    juce::CriticalSection timesLock;
    juce::Array<double> editTimes;
    juce::Array<int> editSteps;
};
} // namespace

TEST_F (PacedSenderTest, aListReachesTheInstrumentInOrderOnItsChannelAndNoFasterThanItsGaps)
{
    auto& zarnel = connectZarnel();
    std::vector<PacedMidiSender::Item> items;
    // The number in an item is the wait in milliseconds before it, so the first edit goes at once
    // and the other five follow 20 ms apart.
    for (int i = 0; i < 6; ++i)
        items.push_back ({ noteEdit (i), i == 0 ? 0 : 20 });
    items.push_back ({ controller (127, 7), 0 });
    items.push_back ({ controller (99, 33), 20 });
    // With no gaps, these three stay close behind controller 99, with which they form one NRPN.
    for (int cc : { 98, 38, 6 })
        items.push_back ({ controller (cc, 1), 0 });

    processor->pacedSender.send (DeviceSendPath (device()), std::move (items));
    ASSERT_TRUE (pumpUntil ([&] { return zarnel.received().size() == 11; }, 3000));

    const auto hex = writtenHex (zarnel);
    // The controller was built for channel 1 (B0) and leaves as B2, channel 3.
    EXPECT_EQ (hex[6], "B2 7F 07"); // the instrument's channel, as every send path gives it
    EXPECT_EQ (hex[7], "B2 63 21");
    EXPECT_EQ (hex[10], "B2 06 01");
    const juce::ScopedLock sl (timesLock);
    ASSERT_EQ (editSteps.size(), 6);
    for (int i = 1; i < 6; ++i)
    {
        EXPECT_EQ (editSteps[i], i);
        EXPECT_GE (editTimes[i] - editTimes[i - 1], 19.9) << i;
    }
    EXPECT_EQ (processor->pacedSender.getNumPending(), 0);
}

TEST_F (PacedSenderTest, openingAnotherDeviceDropsTheRestAndTheNewOneGetsNoneOfIt)
{
    auto& zarnel = connectZarnel();
    auto& other = addInstrument ("Ostral8", 25);
    std::vector<PacedMidiSender::Item> items;
    // Forty gaps of 20 ms take about 800 ms, so most of the list is still waiting when the device
    // changes after two arrivals.
    for (int i = 0; i < 40; ++i)
        items.push_back ({ noteEdit (i), 20 });
    processor->pacedSender.send (DeviceSendPath (device()), std::move (items));
    ASSERT_TRUE (pumpUntil ([&] { return zarnel.received().size() >= 2; }, 3000));

    ASSERT_TRUE (connect (other)); // closes the Zarnel8
    EXPECT_TRUE (pumpUntil ([&] { return processor->pacedSender.getNumPending() == 0; }, 3000));
    EXPECT_LT (zarnel.received().size(), 40);
    settle (200);
    // The new device has its own handshake traffic, so the check looks for the note edit command
    // in byte 5 instead of expecting silence.
    for (const auto& m : other.received())
        EXPECT_FALSE (m.isSysEx() && m.getRawDataSize() > 5 && m.getRawData()[5] == 0x40) << toHex (m);
}

TEST_F (PacedSenderTest, theManagerGoesWithListsStillWaiting)
{
    connectZarnel();
    std::vector<PacedMidiSender::Item> items;
    // A hundred items need about two seconds, so nearly all are still queued when the processor is
    // destroyed after 50 ms.
    for (int i = 0; i < 100; ++i)
        items.push_back ({ noteEdit (i % 64), 20 });
    processor->pacedSender.send (DeviceSendPath (device()), std::move (items));
    pumpFor (50);
    processor = nullptr; // must neither hang nor write to a deleted port
    SUCCEED();
}
} // namespace korvane::test
