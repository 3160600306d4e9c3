/*
 * Checks how DeviceInbox carries MIDI messages from the posting thread to a receiver on the
 * message thread. Notes and controllers wait for a hand-over, which most tests trigger with
 * deliver(), while other kinds of message posted on the message thread go out at once. The
 * receiver writes each message down as text, so a whole hand-over can be compared as one string.
 * The inbox is given only a pointer to the receiver, so the fixture detaches it before the
 * receiver goes away.
 */
#include "support/TestSupport.h"
#include "core/DeviceInbox.h"
#include "ShellTestSupport.h"

#include <atomic>
#include <thread>

using korvane::test::shell::describe;

namespace
{
juce::MidiMessage fromHex (const juce::String& hex)
{
    juce::MemoryBlock block;
    block.loadFromHexString (hex);
    return juce::MidiMessage (block.getData(), (int) block.getSize());
}

// Both callbacks write to the same list, so the order between MIDI messages and version reports
// can be checked. Only MIDI messages add a size, so the indexes of the two lists match only up to
// the first version report.
struct RecordingReceiver : DeviceInbox::Receiver
{
    void inboxMessage (const juce::MidiMessage& message, int numBytes) override
    {
        EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
        messages.add (describe (message));
        sizes.add (numBytes);

        // The hook runs after the message is recorded, so a message whose handler detaches the
        // receiver or drops the inbox is still in the list.
        if (onMessage)
            onMessage (message);
    }

    void inboxFirmwareVersion (const juce::String& current, const juce::String& latest, bool update) override
    {
        EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
        messages.add ("fw " + current + "|" + latest + "|" + (update ? "1" : "0"));
    }

    juce::StringArray messages;
    juce::Array<int> sizes;
    std::function<void (const juce::MidiMessage&)> onMessage;
};

class DeviceInboxTest : public ::testing::Test
{
protected:
    DeviceInboxTest() { inbox->setReceiver (&receiver); }
    ~DeviceInboxTest() override
    {
        // One test clears the inbox pointer from inside a handler, so it can be null by now.
        if (inbox != nullptr) inbox->setReceiver (nullptr);
    }

    void post (const char* hexMessages)
    {
        // The tokens are separated by spaces and each is one message. The byte count passed is 3
        // even for a message cut short.
        for (auto& hex : juce::StringArray::fromTokens (hexMessages, " ", ""))
            inbox->postMidiMessage (fromHex (hex), 3);
    }

    // Members are destroyed in reverse order, so the receiver, declared first, outlives the
    // fixture's reference to the inbox.
    RecordingReceiver receiver;
    DeviceInbox::Ptr inbox{ new DeviceInbox() };
};

// Both strings hold hex messages separated by spaces: what is posted within one tick, and what one
// deliver() must hand over.
struct TickCase
{
    const char* name;
    const char* posted;
    const char* delivered;
};

class InboxTick : public DeviceInboxTest, public ::testing::WithParamInterface<TickCase>
{};

TEST_P (InboxTick, oneTickHandsOverCoalescedControllersFirstThenEverythingElseInOrder)
{
    post (GetParam().posted);
    inbox->deliver();
    EXPECT_EQ (receiver.messages.joinIntoString (" "), juce::String (GetParam().delivered));

    receiver.messages.clear();
    inbox->deliver();
    EXPECT_TRUE (receiver.messages.isEmpty()) << "a hand-over empties the inbox";
}

// Only the latest value of a controller is kept: 0a, 14 and 1e for controller 4a come out as 1e,
// ahead of controller 00, which arrived later. The parameter numbers (62 to 65 hex) and data entry
// (06 and 26) are left out of this, since their meaning depends on the messages around them, so
// even equal ones must all arrive in order.
INSTANTIATE_TEST_SUITE_P (DeviceInbox, InboxTick, ::testing::Values (TickCase{ "latestValueWinsAndFirstArrivalKeepsItsPlace", "b04a0a b04a14 b04a1e b00105", "b04a1e b00105" }, TickCase{ "aRepeatedEqualValueIsHandedOverOnce", "b04a0a b04a0a", "b04a0a" }, TickCase{ "controllersOvertakeANoteOfTheSameTick", "904064 b04a0a", "b04a0a 904064" }, TickCase{ "notesKeepTheirOrderChannelAndVelocityZero", "904064 834000 924100 904000", "904064 834000 924100 904000" }, TickCase{ "nrpnPartsAreNeverMerged", "b06300 b06222 b00664 b06300 b06222 b00665", "b06300 b06222 b00664 b06300 b06222 b00665" }, TickCase{ "rpnPartsAndDataEntryLsbAreNeverMerged", "b06500 b06400 b02601 b02601 b00601 b00601", "b06500 b06400 b02601 b02601 b00601 b00601" }, TickCase{ "aTruncatedControlChangeIsIgnored", "b04a b00105", "b00105" }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (DeviceInboxTest, anNrpnGroupArrivesWholeAndInOrderAmongCoalescedControllers)
{
    const juce::MidiMessage group1[] = { fromHex ("b06300"), fromHex ("b06222"), fromHex ("b00664"), fromHex ("b02600") };
    const juce::MidiMessage group2[] = { fromHex ("b06300"), fromHex ("b06222"), fromHex ("b00601"), fromHex ("b02602") };

    post ("b04a0a b00101");
    // The four messages are posted as one unit, so nothing can come between a parameter number and
    // its value.
    inbox->postMidiGroup (group1, 4);
    post ("b04a14 b00102");
    inbox->postMidiGroup (group2, 4);
    post ("b04a1e");
    inbox->deliver();

    // The five single posts concern two controllers and shrink to their last values, 1e and 02.
    // These come out before both groups, although the groups were posted in between.
    EXPECT_EQ (receiver.messages.joinIntoString (" "),
               "b04a1e b00102 b06300 b06222 b00664 b02600 b06300 b06222 b00601 b02602");
}

TEST_F (DeviceInboxTest, otherMessagesPostedOnTheMessageThreadAreHandedOverBeforeThePostReturns)
{
    post ("904064");
    inbox->postMidiMessage (fromHex ("c005"), 2);

    // The queued note goes first, so the order of posting holds.
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "904064 c005");
    // The receiver gets the byte count given with the post, here 2 for a program change.
    EXPECT_EQ (receiver.sizes[1], 2);

    inbox->postMidiMessage (fromHex ("a04010"), 3);
    inbox->postMidiMessage (fromHex ("fa"), 1);
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "904064 c005 a04010 fa");
}

TEST_F (DeviceInboxTest, aPosterOnAnotherThreadNeverWaitsForTheMessageThread)
{
    // Written by the poster and read by this thread, so it has to be atomic.
    std::atomic<bool> posted{ false };

    // The message thread is busy in this test body and does not pump until the poster is done:
    // a post that needed the message thread (or its lock) would never finish.
    std::thread poster ([&] {
        inbox->postMidiMessage (fromHex ("c007"), 2);
        inbox->postMidiMessage (fromHex ("f000210718017f00f7"), 7);
        inbox->postFirmwareVersion ("1.2.3", {}, false);
        posted = true;
    });

    const auto start = juce::Time::getMillisecondCounter();
    // The wait ends after five seconds at most. The subtraction is unsigned, so it stays right
    // even if the millisecond counter wraps around.
    while (! posted && juce::Time::getMillisecondCounter() - start < 5000)
        std::this_thread::yield();

    poster.join();
    ASSERT_TRUE (posted);
    // The posts are complete but still undelivered, because this thread has not run its message
    // loop yet.
    EXPECT_TRUE (receiver.messages.isEmpty());

    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return receiver.messages.size() == 3; }));
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "c007 f000210718017f00f7 fw 1.2.3||0");
    EXPECT_EQ (receiver.sizes[0], 2);
    // The message has nine bytes, but the smaller count that was posted is passed on as it is.
    EXPECT_EQ (receiver.sizes[1], 7);
}

TEST_F (DeviceInboxTest, theByteCountHandedOnNeverExceedsTheMessage)
{
    // The message is ten bytes long, so a count of 500 is cut to 10, -3 is raised to 0, and 8 lies
    // within the range and stays.
    inbox->postMidiMessage (fromHex ("f000210718017f0102f7"), 500);
    inbox->postMidiMessage (fromHex ("f000210718017f0102f7"), -3);
    inbox->postMidiMessage (fromHex ("f000210718017f0102f7"), 8);

    ASSERT_EQ (receiver.sizes.size(), 3);
    EXPECT_EQ (receiver.sizes[0], 10);
    EXPECT_EQ (receiver.sizes[1], 0);
    EXPECT_EQ (receiver.sizes[2], 8);
}

TEST_F (DeviceInboxTest, withoutAReceiverEverythingQueuedIsDroppedAndLaterPostsGoNowhere)
{
    post ("b04a0a 904064");
    inbox->setReceiver (nullptr);
    // The messages were queued while a receiver was attached, but by the time of the hand-over
    // there is none, so they are discarded.
    inbox->deliver();
    post ("b00101");
    inbox->postMidiMessage (fromHex ("c005"), 2);
    inbox->deliver();

    // Attaching again must not bring back anything that was posted in the meantime.
    inbox->setReceiver (&receiver);
    inbox->deliver();
    EXPECT_TRUE (receiver.messages.isEmpty());
}

TEST_F (DeviceInboxTest, aFullInboxDropsTheNewestMessagesWholeGroupsIncludedAndSaysSo)
{
    // The capture has to begin before the inbox overflows, or the report could be missed.
    korvane::test::StderrCapture capture;

    // 4091 notes leave five free places: four for the first group and one for a single message.
    for (int i = 0; i < 4091; ++i)
        inbox->postMidiMessage (juce::MidiMessage::noteOn (1, i % 128, (juce::uint8) 100), 3);

    const juce::MidiMessage group[] = { fromHex ("b06300"), fromHex ("b06222"), fromHex ("b00664"), fromHex ("b02600") };
    inbox->postMidiGroup (group, 4); // fits: 4095 of 4096
    // One place is left for four messages. Taking only the first would leave a parameter number
    // without its value.
    inbox->postMidiGroup (group, 4); // does not fit: dropped whole
    post ("b00664 b00665"); // the last slot, then one too many
    post ("b04a0a"); // coalesced controllers never run out of room

    inbox->deliver();

    ASSERT_EQ (receiver.messages.size(), 1 + 4096);
    EXPECT_EQ (receiver.messages[0], "b04a0a");
    // Index 0 is the controller and 1 to 4091 are the notes, so the group is at 4092 to 4095.
    EXPECT_EQ (receiver.messages.joinIntoString (" ", 4092, 4), "b06300 b06222 b00664 b02600");
    EXPECT_EQ (receiver.messages[4096], "b00664");
    // Four messages of the second group and the single b00665 make five.
    EXPECT_TRUE (capture.lines().contains ("Device inbox full: 5 messages dropped")) << capture.text();

    // The room comes back with the hand-over.
    receiver.messages.clear();
    inbox->postMidiGroup (group, 4);
    inbox->deliver();
    EXPECT_EQ (receiver.messages.size(), 4);
}

TEST_F (DeviceInboxTest, aHandlerThatPostsAgainIsNotReenteredAndItsPostIsKept)
{
    int depth = 0, maxDepth = 0;
    // The depth rises on entry and falls on exit, so a nested call would bring the maximum to 2.
    receiver.onMessage = [&] (const juce::MidiMessage& m) {
        maxDepth = juce::jmax (maxDepth, ++depth);

        if (m.isProgramChange() && m.getProgramChangeNumber() == 1)
        {
            // Posted from outside a handler, this program change would be handed over before the
            // post returned. During a delivery it has to wait, along with the note after it.
            inbox->postMidiMessage (juce::MidiMessage::programChange (1, 2), 2);
            inbox->postMidiMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 3);
        }

        --depth;
    };

    inbox->postMidiMessage (juce::MidiMessage::programChange (1, 1), 2);
    // Only the first message has arrived when the outer post returns; the other two come once the
    // message loop runs.
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "c001");

    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return receiver.messages.size() == 3; }));
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "c001 c002 903c01");
    EXPECT_EQ (maxDepth, 1);
}

TEST_F (DeviceInboxTest, aHandlerMayDropTheLastReferenceToTheInboxItIsBeingDeliveredFrom)
{
    // The handler clears the fixture's reference, so the call below needs a pointer of its own. It
    // holds no reference and must not be used once deliver() has returned.
    auto* raw = inbox.get();
    receiver.onMessage = [&] (const juce::MidiMessage&) {
        raw->setReceiver (nullptr);
        inbox = nullptr; // what deleting the tab that owns it does
    };

    post ("b04a0a b00101 904064");
    raw->deliver();

    // Two messages were still waiting when the first handler detached the receiver, and neither
    // may be delivered. The inbox also has to stay alive until its own deliver() is finished.
    EXPECT_EQ (receiver.messages.joinIntoString (" "), "b04a0a");
}
} // namespace
