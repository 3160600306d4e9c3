/*
 * Checks how a device tab hands incoming messages to its handler, with and without a bound device.
 * Posts go into the tab's inbox, and the timer tick delivers what is queued; Control Changes are
 * merged to their latest value and rebuilt on the device's channel, while notes keep their own.
 * Tests either pump the message loop or call timerCallback directly when exactly one tick is
 * wanted. Teardown order matters: the tab goes first, then the device, then the editor and
 * processor.
 */
#include "ShellTestSupport.h"
#include "core/MidiDevice.h"

#include <atomic>
#include <thread>

using korvane::test::shell::describe;
using korvane::test::shell::EditorTest;
using korvane::test::shell::RecordingTab;

namespace
{
class DeviceUiTabTest : public EditorTest
{
protected:
    std::unique_ptr<RecordingTab> tab = std::make_unique<RecordingTab> (*editor);

    void TearDown() override
    {
        // The tab was built on the editor, which the base class destroys, so it has to go first.
        tab.reset();
        EditorTest::TearDown();
    }

    juce::StringArray receivedBytes() const
    {
        juce::StringArray result;
        for (auto& d : tab->received)
            result.add (describe (d.message));
        return result;
    }
};

TEST_F (DeviceUiTabTest, aNewTabIsUnboundWithNoCommandsAndDeclinesToPerform)
{
    EXPECT_EQ (tab->getDeviceIndex(), -1);
    EXPECT_EQ (tab->getContent(), nullptr);
    EXPECT_TRUE (tab->isTimerRunning());
    EXPECT_EQ (tab->getTimerInterval(), 33);
    EXPECT_EQ (tab->getNextCommandTarget(), nullptr);

    // The stale 99 shows that getAllCommands empties the array it is given instead of appending to
    // it.
    juce::Array<juce::CommandID> commands{ 99 };
    tab->getAllCommands (commands);
    EXPECT_TRUE (commands.isEmpty());
    EXPECT_FALSE (tab->perform (juce::ApplicationCommandTarget::InvocationInfo (1)));

    tab->setCommandIds ({ 3, 1, 2 });
    tab->getAllCommands (commands);
    EXPECT_EQ (commands, juce::Array<juce::CommandID> ({ 3, 1, 2 }));
}

TEST_F (DeviceUiTabTest, bindingAnEmptyReferenceLeavesTheTabUnbound)
{
    tab->bindDevice ({});
    // With an empty reference the setDevice hook is not called at all, rather than called with
    // nothing.
    EXPECT_EQ (tab->setDeviceCalls, 0);
    EXPECT_EQ (tab->getDeviceIndex(), -1);
}

TEST_F (DeviceUiTabTest, withoutADeviceControlChangesWaitButNotesAndOtherMessagesArrive)
{
    tab->postMidiMessage (juce::MidiMessage::controllerEvent (1, 74, 10), 3);
    // A note-on with velocity 0 must pass through unaltered, as 923c00, with its channel 3 and its
    // time stamp.
    tab->postMidiMessage (juce::MidiMessage::noteOn (3, 60, (juce::uint8) 0).withTimeStamp (12.5), 3);
    tab->postMidiMessage (juce::MidiMessage::programChange (1, 7), 2);
    tab->postMidiMessage (juce::MidiMessage::aftertouchChange (1, 60, 20), 3);

    // The program change and the pressure are handed over at once (taking the queued note along).
    EXPECT_EQ (receivedBytes().joinIntoString (" "), "923c00 c007 a03c14");

    ASSERT_EQ (tab->received.size(), 3u);
    EXPECT_EQ (tab->received[0].message.getTimeStamp(), 12.5);
    EXPECT_EQ (tab->received[0].numBytes, 3);
    EXPECT_EQ (tab->received[1].numBytes, 2);

    // At a 33 ms interval this covers about three ticks, enough for the waiting Control Change to
    // appear if it were going to.
    korvane::test::pumpFor (100);
    EXPECT_EQ (tab->received.size(), 3u) << "a tab with no device is shown no Control Changes";
}

TEST_F (DeviceUiTabTest, theTickHandsOverQueuedNotesWithinAFewFrames)
{
    tab->postMidiMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);
    // Nothing has pumped the message loop since the post, so no tick can have run yet.
    EXPECT_TRUE (tab->received.empty());
    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return ! tab->received.empty(); }, 2000));
    EXPECT_EQ (describe (tab->received[0].message), "903c64");
}

TEST_F (DeviceUiTabTest, firmwareReportsReachTheTabOnTheMessageThread)
{
    auto inbox = tab->getInbox();
    // The thread holds the inbox itself and never touches the tab. It is joined before pumping, so
    // the report can arrive only through the message thread.
    std::thread poster ([inbox] { inbox->postFirmwareVersion ("2.0.1", "2.1.0", true); });
    poster.join();

    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return ! tab->firmware.isEmpty(); }));
    EXPECT_EQ (tab->firmware[0], "2.0.1|2.1.0|1");
}

/** A tab bound to a device on channel 2, as the editor binds it. */
class BoundTabTest : public DeviceUiTabTest
{
protected:
    void SetUp() override
    {
        // Index and channel are set before binding, because the tab takes the device's index when
        // it is bound.
        device->deviceIndex = 3;
        device->midiChannel = 2;
        tab->bindDevice (device.get());
    }

    void TearDown() override
    {
        // The device was built on the processor, so it is released before the base teardown
        // destroys that. Resetting the tab again there does nothing.
        tab.reset();
        device.reset();
        DeviceUiTabTest::TearDown();
    }

    std::unique_ptr<MidiDevice> device = std::make_unique<MidiDevice> (*processor, "in", "out", "Test In", "Test Out");
};

TEST_F (BoundTabTest, bindingTakesTheDevicesIndexAndTellsTheTab)
{
    EXPECT_EQ (tab->getDeviceIndex(), 3);
    EXPECT_EQ (tab->setDeviceCalls, 1);
    EXPECT_EQ (tab->getDevice(), device.get());
}

TEST_F (BoundTabTest, oneTickShowsTheLatestValueOfEachControllerOnTheDevicesChannelBeforeTheNotes)
{
    tab->postMidiMessage (juce::MidiMessage::noteOn (5, 60, (juce::uint8) 100), 3);
    // Of 10, 20 and 30 only the last is shown, as b14a1e: 1e is 30, and b1 is the device's channel
    // 2 instead of the posted 5. The note was posted first but comes last, still on channel 5
    // (94).
    for (int value : { 10, 20, 30 })
        tab->postMidiMessage (juce::MidiMessage::controllerEvent (5, 74, value), 3);
    tab->postMidiMessage (juce::MidiMessage::controllerEvent (1, 1, 5), 3);

    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return tab->received.size() >= 3; }, 2000));
    // Gives superseded values time to turn up, which would lengthen the exact list below.
    korvane::test::pumpFor (50);

    EXPECT_EQ (receivedBytes().joinIntoString (" "), "b14a1e b10105 943c64");
    for (auto& d : tab->received)
        EXPECT_EQ (d.numBytes, 3);
}

TEST_F (BoundTabTest, anNrpnSeriesArrivesWholeAmongCoalescedControllers)
{
    const juce::MidiMessage series[] = { juce::MidiMessage::controllerEvent (2, 99, 0), juce::MidiMessage::controllerEvent (2, 98, 34),
                                         juce::MidiMessage::controllerEvent (2, 6, 2), juce::MidiMessage::controllerEvent (2, 38, 44) };
    tab->postMidiMessage (juce::MidiMessage::controllerEvent (2, 74, 1), 3);
    tab->getInbox()->postMidiGroup (series, 4);
    tab->postMidiMessage (juce::MidiMessage::controllerEvent (2, 74, 2), 3);
    // Called directly so that one tick handles everything posted: both values of controller 74
    // merge into the later one, while the four messages of the series stay together and in order.
    tab->timerCallback();

    EXPECT_EQ (receivedBytes().joinIntoString (" "), "b14a02 b16300 b16222 b10602 b1262c");
}

TEST_F (BoundTabTest, theDevicesChannelIsClampedIntoOneToSixteen)
{
    for (auto [channel, expected] : { std::pair<int, const char*>{ 0, "b04a1e" }, { 20, "bf4a1e" }, { 16, "bf4a1e" } })
    {
        tab->received.clear();
        // The channel is changed after binding, so the tab has to read it from the device afresh:
        // 0 becomes 1 (b0) and 20 becomes 16 (bf).
        device->midiChannel = channel;
        tab->postMidiMessage (juce::MidiMessage::controllerEvent (5, 74, 30), 3);
        tab->timerCallback();
        EXPECT_EQ (receivedBytes().joinIntoString (" "), juce::String (expected)) << channel;
    }
}

TEST_F (BoundTabTest, onceTheDeviceIsGonePendingControllersAreNotShownButNotesAre)
{
    tab->postMidiMessage (juce::MidiMessage::controllerEvent (2, 74, 30), 3);
    tab->postMidiMessage (juce::MidiMessage::noteOff (2, 60), 3);
    // The device goes between post and tick. The controller then has no channel to be rebuilt on,
    // whereas the note carries its own.
    device.reset();
    tab->timerCallback();

    EXPECT_EQ (receivedBytes().joinIntoString (" "), "813c00");
    EXPECT_EQ (tab->getDevice(), nullptr);
}

struct ChannelCase
{
    int channel, controller, value;
    const char* expected;
};

class ControllerRebuild : public ::testing::TestWithParam<ChannelCase>
{};

TEST_P (ControllerRebuild, controlChangesAreRebuiltOnTheDevicesChannelClampedToOneToSixteen)
{
    const auto& c = GetParam();
    const auto message = DeviceUiTab::makeControllerMessage (c.channel, c.controller, c.value);
    EXPECT_EQ (describe (message), juce::String (c.expected));
    EXPECT_EQ (message.getTimeStamp(), 0.0);
}

// In the last case controller 200 wraps to its low seven bits, 72 (48 hex), instead of being
// clamped to 127; value 255 becomes 7f.
INSTANTIATE_TEST_SUITE_P (DeviceUiTab, ControllerRebuild, ::testing::Values (ChannelCase{ 2, 74, 30, "b14a1e" }, ChannelCase{ 0, 74, 30, "b04a1e" }, ChannelCase{ -7, 1, 5, "b00105" }, ChannelCase{ 16, 1, 5, "bf0105" }, ChannelCase{ 20, 1, 5, "bf0105" }, ChannelCase{ 1, 200, 255, "b0487f" }));

TEST_F (DeviceUiTabTest, postsFromOtherThreadsWhileTheTabIsDeletedReachNothing)
{
    // This reference keeps the inbox alive after the tab is deleted, so the thread can go on
    // posting into it.
    auto inbox = tab->getInbox();
    std::atomic<bool> stop{ false };

    std::thread poster ([inbox, &stop] {
        for (int i = 0; ! stop; ++i)
        {
            inbox->postMidiMessage (juce::MidiMessage::programChange (1, i & 127), 2);
            inbox->postMidiMessage (juce::MidiMessage::noteOn (1, i & 127, (juce::uint8) 1), 3);
            std::this_thread::yield();
        }
    });

    korvane::test::pumpFor (50);
    // Proves that posts were arriving before the deletion; otherwise the rest would show nothing.
    EXPECT_FALSE (tab->received.empty());
    tab.reset();
    korvane::test::pumpFor (50); // async hand-overs that were already on their way find no tab
    stop = true;
    poster.join();
    korvane::test::pumpFor (10);
}
} // namespace
