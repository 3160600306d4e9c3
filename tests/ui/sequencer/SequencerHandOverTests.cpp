// Closing the editor while the sequencer queue still holds edits: what was queued reaches the
// instrument through the device manager's paced sender, through the real processor and the
// editor's tab link to a simulated Zarnel8.

#include "support/EditorFixture.h"
#include "ui/sequencer/SequencerInterface.h"
#include "ui/sequencer/SequencerMessages.h"
#include "ui/shell/DeviceUiTab.h"

namespace korvane::test
{
namespace
{
namespace msg = SequencerMessages;

/** The tab's side of the queue: every message through the tab's one send path. */
struct TabSendPath : SequencerInterface::SequencerListener
{
    explicit TabSendPath (DeviceTabLink& l) : link (l) {}
    void sendMessage (const juce::MidiMessage& message) override { link.send (0, message); }
    DeviceTabLink& link;
};

class SequencerHandOverTest : public EditorFixture
{
protected:
    void connect()
    {
        synth = &addInstrument ("Z8", 24);
        synth->setChannel (4);
        synth->onCommand (0x40, -1, [] (const juce::MidiMessage&) {});
        openEditor();
        ASSERT_TRUE (choosePort ("Z8"));
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return device()->getTwinSynthDevice() != nullptr && device()->midiChannel == 4; }));
        settle (100);
        synth->clearReceived();
    }

    /** What the tab does before it destroys the page and the queue. */
    static void closeTab (DeviceTabLink& link, SequencerInterface& queue)
    {
        if (link.getTwinSynthDevice() != nullptr)
            link.sendPaced (queue.takeQueuedMessages());
    }

    juce::StringArray sequencerTraffic()
    {
        juce::StringArray hex;
        for (const auto& m : synth->received())
            if (m.isSysEx() ? m.getRawData()[5] == 0x40 : m.isController())
                hex.add (toHex (m));
        return hex;
    }

    SimulatedInstrument* synth = nullptr;
};
} // namespace

TEST_F (SequencerHandOverTest, closingWhileBusyStillDeliversEveryQueuedEditAndThenReady)
{
    connect();
    auto* tab = editor->getDeviceTabs().getFirst();
    auto queue = std::make_unique<SequencerInterface>();
    TabSendPath path (*tab->getLink());
    queue->setSequencerListener (&path);

    for (int step = 0; step < 12; ++step)
        queue->sendToDevice (msg::noteEdit (24, step, step % 8, 60 + step, 100));
    queue->sendNrpnToDevice (35, 1, 2, 16);
    ASSERT_TRUE (pumpUntil ([&] { return sequencerTraffic().size() >= 3; })); // busy and a first edit or two

    closeTab (*tab->getLink(), *queue);
    queue = nullptr;
    editor = nullptr; // the tab, its link and the window go; the manager stays

    ASSERT_TRUE (pumpUntil ([&] { return sequencerTraffic().size() == 18; }, 5000));
    settle (100);
    const auto traffic = sequencerTraffic();
    ASSERT_EQ (traffic.size(), 18);
    EXPECT_EQ (traffic[0], "B3 7F 06");
    for (int step = 0; step < 12; ++step)
        EXPECT_EQ (traffic[step + 1], toHex (msg::noteEdit (24, step, step % 8, 60 + step, 100))) << step;
    EXPECT_EQ (traffic[13], "B3 7F 07");
    EXPECT_EQ (traffic[14], "B3 63 23");
    EXPECT_EQ (traffic[15], "B3 62 01");
    EXPECT_EQ (traffic[16], "B3 26 10");
    EXPECT_EQ (traffic[17], "B3 06 02");
    EXPECT_EQ (processor->pacedSender.getNumPending(), 0);
}

TEST_F (SequencerHandOverTest, onceThePortIsClosedNothingOfTheQueueIsWrittenOrLeftWaiting)
{
    connect();
    auto* tab = editor->getDeviceTabs().getFirst();
    SequencerInterface queue;
    TabSendPath path (*tab->getLink());
    queue.setSequencerListener (&path);
    for (int step = 0; step < 8; ++step)
        queue.sendToDevice (msg::noteEdit (24, step, 0, 60, 100));

    processor->closeCurrentDevice();
    settle (50);
    synth->clearReceived();
    closeTab (*tab->getLink(), queue);
    EXPECT_TRUE (pumpUntil ([&] { return processor->pacedSender.getNumPending() == 0; }));
    EXPECT_EQ (queue.getNumQueuedMessages(), 0);
    settle (50);
    EXPECT_TRUE (sequencerTraffic().isEmpty());
}
} // namespace korvane::test
