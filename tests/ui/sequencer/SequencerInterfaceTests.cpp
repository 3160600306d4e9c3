#include "SequencerTestSupport.h"
#include "support/TestSupport.h"
#include "ui/sequencer/SequencerMessages.h"

namespace korvane::test::sequencer
{
namespace
{
namespace msg = SequencerMessages;

juce::MidiMessage noteEdit (int step) { return msg::noteEdit (24, step, 0, 60, 100); }
const auto busy = msg::controller (127, 6);
const auto ready = msg::controller (127, 7);

bool same (const juce::MidiMessage& a, const juce::MidiMessage& b) { return bytesOf (a) == bytesOf (b); }

/** A tab that keeps what the real timer hands it. */
struct RecordingTab : SequencerInterface::SequencerListener
{
    void sendMessage (const juce::MidiMessage& m) override { sent.push_back (m); }
    std::vector<juce::MidiMessage> sent;
};
} // namespace

TEST (SequencerInterface, tenNoteEditsLeaveTwentyMillisecondsApartBetweenBusyAndReady)
{
    SteppedSequencerInterface queue;
    for (int i = 0; i < 10; ++i)
    {
        queue.sendToDevice (noteEdit (i));
        // Busy goes out the moment the sixth is queued, ahead of every edit still waiting.
        EXPECT_EQ (queue.sent.size(), i < 5 ? 0u : 1u) << i;
    }
    ASSERT_EQ (queue.sent.size(), 1u);
    EXPECT_TRUE (same (queue.sent[0].message, busy));
    EXPECT_DOUBLE_EQ (queue.sent[0].atMs, 0.0);

    queue.run();

    ASSERT_EQ (queue.sent.size(), 12u);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_TRUE (same (queue.sent[(size_t) i + 1].message, noteEdit (i))) << i;
        EXPECT_DOUBLE_EQ (queue.sent[(size_t) i + 1].atMs, 2.0 + 20.0 * i) << i;
    }
    // Ready follows the tenth at once, before its 20 ms gap.
    EXPECT_TRUE (same (queue.sent[11].message, ready));
    EXPECT_DOUBLE_EQ (queue.sent[11].atMs, 182.0);
    EXPECT_FALSE (queue.tickArmed);
    EXPECT_FALSE (queue.isFlowBusy());
    EXPECT_EQ (queue.getPendingSysExCount(), 0);
}

TEST (SequencerInterface, flowControlCountsOnlyNoteEditsAndSaysNothingBelowSixOrBeforeTheLast)
{
    SteppedSequencerInterface queue;
    for (int i = 0; i < 5; ++i)
        queue.sendToDevice (noteEdit (i));
    // Another SysEx is paced like one but never counted.
    queue.sendToDevice (msg::Preset::init (24, 1));
    queue.sendToDevice (msg::controller (67, 3));
    queue.run();

    for (const auto& s : queue.sent)
        EXPECT_FALSE (s.message.isController() && s.message.getControllerNumber() == 127) << hexOf (s.message);
    EXPECT_EQ (queue.sent.size(), 7u);
    EXPECT_FALSE (queue.isFlowBusy());

    // Busy, then draining to one outstanding edit says nothing; reaching none says ready.
    SteppedSequencerInterface busyQueue;
    for (int i = 0; i < 7; ++i)
        busyQueue.sendToDevice (noteEdit (i));
    for (int i = 0; i < 6; ++i)
        busyQueue.tickOnce();
    EXPECT_EQ (busyQueue.getPendingSysExCount(), 1);
    EXPECT_TRUE (busyQueue.isFlowBusy());
    EXPECT_TRUE (same (busyQueue.sent.back().message, noteEdit (5)));
    busyQueue.tickOnce();
    EXPECT_TRUE (same (busyQueue.sent.back().message, ready));
}

TEST (SequencerInterface, eachKindOfMessageIsFollowedByItsOwnGap)
{
    SteppedSequencerInterface queue;
    queue.sendToDevice (msg::controller (79, 10));
    queue.sendToDevice (msg::Preset::init (25, 1)); // SysEx, not a note edit
    queue.sendToDevice (msg::controller (68, 3));
    queue.run();

    ASSERT_EQ (queue.sent.size(), 3u);
    EXPECT_DOUBLE_EQ (queue.sent[0].atMs, 2.0);
    EXPECT_DOUBLE_EQ (queue.sent[1].atMs, 4.0);
    EXPECT_DOUBLE_EQ (queue.sent[2].atMs, 24.0);
    // The tick after the last finds the queue empty and stops the timer.
    EXPECT_EQ (queue.armedIntervals, (std::vector<int>{ 2, 2, 20, 2 }));
    EXPECT_FALSE (queue.tickArmed);
}

TEST (SequencerInterface, aMessageQueuedOnAnEmptyQueueDuringTheSysExGapLeavesTwoMillisecondsLater)
{
    SteppedSequencerInterface queue;
    queue.sendToDevice (noteEdit (0));
    queue.tickOnce(); // the edit leaves at 2 ms and a 20 ms gap is armed
    ASSERT_TRUE (queue.tickArmed);
    queue.advance (5.0);
    queue.sendToDevice (msg::controller (71, 127));
    queue.run();

    ASSERT_EQ (queue.sent.size(), 2u);
    EXPECT_DOUBLE_EQ (queue.sent[1].atMs, 9.0);

    // The tick at 11 ms found the queue empty and stopped; a new message starts it again at 2 ms.
    EXPECT_FALSE (queue.tickArmed);
    queue.advance (100.0);
    queue.sendToDevice (msg::controller (70, 0));
    queue.run();
    EXPECT_DOUBLE_EQ (queue.sent.back().atMs, 113.0);
}

TEST (SequencerInterface, anNrpnLeavesWholeInOneTickHoweverItWasQueued)
{
    SteppedSequencerInterface queue;
    queue.sendNrpnToDevice (35, 1, 2, 16);
    // Four separate calls, as the preset strip makes them, join into one entry too.
    for (const auto& m : msg::sequenceSelect (0, 99))
        queue.sendToDevice (m);
    queue.sendToDevice (msg::controller (67, 5));
    // A controller 6 that follows no NRPN stays a message of its own.
    queue.sendToDevice (msg::controller (6, 1));
    EXPECT_EQ (queue.getNumQueuedMessages(), 10);
    queue.run();

    ASSERT_EQ (queue.sent.size(), 10u);
    const double expectedTimes[] = { 2, 2, 2, 2, 4, 4, 4, 4, 6, 8 };
    const auto expectedFirst = msg::sequenceSetting (2, 16);
    const auto expectedSecond = msg::sequenceSelect (0, 99);
    for (size_t i = 0; i < 10; ++i)
    {
        EXPECT_DOUBLE_EQ (queue.sent[i].atMs, expectedTimes[i]) << i;
        if (i < 4)
            EXPECT_TRUE (same (queue.sent[i].message, expectedFirst[i])) << i;
        else if (i < 8)
        {
            EXPECT_TRUE (same (queue.sent[i].message, expectedSecond[i - 4])) << i;
        }
    }
    EXPECT_EQ (hexOf (queue.sent[4].message), "b0 63 23");
    EXPECT_EQ (hexOf (queue.sent[6].message), "b0 26 63");
    EXPECT_EQ (hexOf (queue.sent[7].message), "b0 06 00");
}

TEST (SequencerInterface, handingOverEmptiesTheQueueWithItsPacingAndEndsReady)
{
    SteppedSequencerInterface queue;
    for (int i = 0; i < 8; ++i)
        queue.sendToDevice (noteEdit (i));
    queue.sendNrpnToDevice (33, 0, 4, 90);
    queue.tickOnce(); // busy, then edit 0 at 2 ms
    queue.tickOnce(); // edit 1 at 22 ms; the next is due at 42 ms
    queue.advance (7.0);
    const auto sentBefore = queue.sent.size();

    const auto items = queue.takeQueuedMessages();

    EXPECT_EQ (queue.sent.size(), sentBefore); // nothing went out through the tab meanwhile
    ASSERT_EQ (items.size(), 6u + 1u + 4u);
    std::vector<int> delays;
    for (const auto& item : items)
        delays.push_back (item.delayMs);
    // 13 ms left of the running gap, then 20 ms after each edit; ready right after the last
    // edit; the NRPN's four in one go.
    EXPECT_EQ (delays, (std::vector<int>{ 13, 20, 20, 20, 20, 20, 0, 20, 0, 0, 0 }));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE (same (items[(size_t) i].message, noteEdit (i + 2))) << i;
    EXPECT_TRUE (same (items[6].message, ready));
    EXPECT_EQ (hexOf (items[7].message), "b0 63 21");

    EXPECT_FALSE (queue.isFlowBusy());
    EXPECT_EQ (queue.getPendingSysExCount(), 0);
    EXPECT_EQ (queue.getNumQueuedMessages(), 0);
    EXPECT_FALSE (queue.tickArmed);
    EXPECT_TRUE (queue.takeQueuedMessages().empty());
}

TEST (SequencerInterface, destroyingTheQueueSendsNothingOfWhatWaits)
{
    RecordingTab tab;
    auto& sent = tab.sent;

    {
        SequencerInterface queue;
        queue.setSequencerListener (&tab);
        for (int i = 0; i < 3; ++i)
            queue.sendToDevice (noteEdit (i));
    }
    pumpFor (60);
    EXPECT_TRUE (sent.empty());

    // Without a listener the queue still drains at its pace and keeps its count.
    SteppedSequencerInterface orphan;
    orphan.setSequencerListener (nullptr);
    for (int i = 0; i < 7; ++i)
        orphan.sendToDevice (noteEdit (i));
    EXPECT_TRUE (orphan.isFlowBusy());
    orphan.run();
    EXPECT_FALSE (orphan.isFlowBusy());
    EXPECT_EQ (orphan.getPendingSysExCount(), 0);
    EXPECT_TRUE (orphan.sent.empty());
}

TEST (SequencerInterface, theRealTimerHandsEveryMessageToTheTab)
{
    RecordingTab tab;
    auto& sent = tab.sent;

    SequencerInterface queue;
    queue.setSequencerListener (&tab);
    queue.sendToDevice (noteEdit (0));
    queue.sendNrpnToDevice (35, 1, 0, 2);
    EXPECT_TRUE (pumpUntil ([&] { return sent.size() == 5; }));
    EXPECT_TRUE (pumpUntil ([&] { return ! queue.isTimerRunning(); }));
}
} // namespace korvane::test::sequencer
