// The drum machine's settings page: what each click puts on the wire, the instrument's reports
// (hostile ones included), and the channel that later messages go out on.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "core/senders/LoopbackHttpServer.h"
#include "support/ScopedFirmwareServer.h"

namespace korvane::test
{
namespace
{
class RhythmSettingsTest : public RhythmTabTest
{
protected:
    bool openOnSettings()
    {
        if (! open())
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::setup));
        return page().isVisible();
    }

    WexenRhythmSettingsSection& page() { return *pageAs<WexenRhythmSettingsSection> (RhythmPage::settings); }
    juce::Button& button (const juce::String& name) { return control<juce::Button> (page(), name); }
    juce::Button& channelButton (int i) { return button ("CHANNEL " + juce::String (i + 1)); }

    /** The selected button of every group: sync, dynamic, metronome, touchpad, channel. */
    juce::String selection()
    {
        auto pick = [] (std::initializer_list<std::pair<juce::Button*, const char*>> group) -> juce::String {
            juce::String on;
            for (const auto& [button, name] : group)
                if (button->getToggleState())
                    on << (on.isEmpty() ? "" : "+") << name;
            return on.isEmpty() ? juce::String ("-") : on;
        };
        juce::String channel = "-";
        for (int i = 0; i < 16; ++i)
            if (channelButton (i).getToggleState())
                channel = juce::String (i + 1);
        return pick ({ { &button ("SYNC=0"), "off" }, { &button ("SYNC=1"), "auto" }, { &button ("SYNC=2"), "master" } }) + " "
            + pick ({ { &button ("DYNAMIC=0"), "off" }, { &button ("DYNAMIC=1"), "on" } }) + " "
            + pick ({ { &button ("METRONOME OFF"), "off" }, { &button ("METRONOME ON"), "on" } }) + " "
            + pick ({ { &button ("TOUCHPAD OFF"), "off" }, { &button ("TOUCHPAD ON"), "on" } }) + " " + channel;
    }

    /** A message the plug-in sends on the instrument's channel afterwards. */
    juce::String nextChannelMessage()
    {
        clearAll();
        tab()->sendMidiMessage (RhythmSender::pattern, juce::MidiMessage::controllerEvent (1, 0, 3));
        settle();
        return written().joinIntoString (" | ");
    }
};

TEST_F (RhythmSettingsTest, thePageStartsOnTheInstrumentsDefaultsAndSendsNothing)
{
    ASSERT_TRUE (openOnSettings());
    EXPECT_EQ (selection(), "auto on on off -");
    EXPECT_EQ (control<juce::Label> (page(), "VERSION").getText(), "1.0");
    EXPECT_EQ (button ("CHECK FOR UPDATE").getButtonText(), "CHECK FOR UPDATE");
    settle();
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmSettingsTest, eachClickPutsItsMessagesOnTheWire)
{
    ASSERT_TRUE (openOnSettings());

    struct Case
    {
        juce::Button* button;
        juce::StringArray sent;
        const char* selectionAfter;
    };
    const Case cases[] = {
        { &button ("SYNC=2"), texts ({ "B0 7E 7F" }), "master on on off -" },
        { &button ("SYNC=2"), texts ({ "B0 7E 7F" }), "master on on off -" }, // again: sent again
        { &button ("SYNC=0"), texts ({ "B0 7E 00" }), "off on on off -" },
        { &button ("DYNAMIC=0"), texts ({ "B0 72 01", "B0 72 00" }), "off off on off -" },
        { &button ("DYNAMIC=1"), texts ({ "B0 72 00", "B0 72 01" }), "off on on off -" },
        { &button ("DYNAMIC=1"), texts ({ "B0 72 01" }), "off on on off -" },
        { &button ("METRONOME OFF"), texts ({ "B0 71 00", "B0 71 00" }), "off on off off -" },
        { &button ("METRONOME ON"), texts ({ "B0 71 00", "B0 71 01" }), "off on on off -" },
        { &button ("TOUCHPAD ON"), texts ({ "F0 00 21 07 66 1E 01 F7" }), "off on on on -" },
        { &button ("TOUCHPAD ON"), texts ({ "F0 00 21 07 66 1E 01 F7" }), "off on on on -" },
        { &button ("TOUCHPAD OFF"), texts ({ "F0 00 21 07 66 1E 00 F7" }), "off on on off -" },
        { &channelButton (4), texts ({ "F0 00 21 07 66 0A 05 F7" }), "off on on off 5" },
        { &channelButton (4), texts ({ "F0 00 21 07 66 0A 05 F7" }), "off on on off 5" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button->getButtonText() + " -> " + c.selectionAfter);
        clearAll();
        click (*c.button);
        settle();
        EXPECT_EQ (written(), c.sent);
        EXPECT_EQ (selection(), c.selectionAfter);
    }

    // The instrument listens on channel 5 now, and so does the plug-in.
    EXPECT_EQ (nextChannelMessage(), "B4 00 03");
    EXPECT_EQ (rhythm->settings().size(), 5);
    EXPECT_EQ (rhythm->channel, 5);
}

TEST_F (RhythmSettingsTest, theInstrumentsReportsSelectButtonsAndSendNothing)
{
    ASSERT_TRUE (openOnSettings());

    struct Case
    {
        std::vector<int> bytes;
        const char* selectionAfter;
    };
    const Case cases[] = {
        { { 0xb2, 126, 41 }, "off on on off -" }, // any channel
        { { 0xb0, 126, 42 }, "auto on on off -" },
        { { 0xb0, 126, 83 }, "auto on on off -" },
        { { 0xb0, 126, 84 }, "master on on off -" },
        { { 0xb0, 114, 0 }, "master off on off -" },
        { { 0xb0, 114, 9 }, "master on on off -" },
        { { 0xb5, 113, 0 }, "master on off off -" },
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x1e, 0x7f, 0xf7 }, "master on off on -" },
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x1e, 0x00, 0xf7 }, "master on off off -" },
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x0a, 0x10, 0xf7 }, "master on off off 16" },
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x0a, 0x00, 0xf7 }, "master on off off 16" }, // no channel 0
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x0a, 0x11, 0xf7 }, "master on off off 16" }, // nor 17
        // Too short to hold the value, or the command: read no further than they reach.
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x1e, 0xf7 }, "master on off off 16" },
        { { 0xf0, 0x00, 0x21, 0x07, 0x66, 0xf7 }, "master on off off 16" },
        { { 0xf0, 0x00, 0x21, 0x07, 0xf7 }, "master on off off 16" },
    };
    for (const auto& c : cases)
    {
        juce::Array<juce::uint8> raw;
        for (int b : c.bytes)
            raw.add ((juce::uint8) b);
        const juce::MidiMessage message (raw.getRawDataPointer(), raw.size());
        SCOPED_TRACE (toHex (message));
        instrument->send (message);
        deliver();
        EXPECT_EQ (selection(), c.selectionAfter);
    }
    EXPECT_TRUE (state()->dynamicProcessing);
    EXPECT_FALSE (state()->inputMetronome);
    settle();
    EXPECT_TRUE (written().isEmpty());

    // The reported channel is the one the plug-in now sends on.
    EXPECT_EQ (nextChannelMessage(), "BF 00 03");
    instrument->send ({ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x0a, 0x09, 0xf7 });
    deliver();
    EXPECT_EQ (nextChannelMessage(), "B8 00 03");
    EXPECT_TRUE (channelButton (8).getToggleState());
}

/** The check button asks the drum machine's updater, whose answer comes back through the processor
    and the tab's inbox to the page: the server on 127.0.0.1 serves the latest version. */
TEST_F (RhythmSettingsTest, theVersionCheckShowsTheServersAnswer)
{
    LoopbackHttpServer server;
    ScopedFirmwareServer firmwareServer;
    firmwareServer.use (server.root());
    ASSERT_TRUE (openOnSettings());
    // What the instrument told of itself, as the device link hands it over.
    tab()->showFirmwareVersion ("3.1", {}, false);
    EXPECT_EQ (control<juce::Label> (page(), "VERSION").getText(), "3.1");

    struct Case
    {
        const char* latest;
        const char* buttonAfter;
        const char* versionAfter;
    };
    // In this order: a click while a result shows starts the next check.
    const Case cases[] = {
        { "3.1", "FIRMWARE UP TO DATE", "3.1" },
        { "3.2", "UPDATE TO VERSION 3.2", "3.1 (NEWER AVAILABLE)" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.latest);
        server.setFile ("/Wexen/Rhythm/VERSION", c.latest);
        click (button ("CHECK FOR UPDATE"));
        EXPECT_EQ (button ("CHECK FOR UPDATE").getButtonText(), "CHECKING...");
        EXPECT_TRUE (pumpUntil ([&] {
            tab()->getInbox()->deliver();
            return button ("CHECK FOR UPDATE").getButtonText() != "CHECKING...";
        }));
        EXPECT_EQ (button ("CHECK FOR UPDATE").getButtonText(), c.buttonAfter);
        EXPECT_EQ (control<juce::Label> (page(), "VERSION").getText(), c.versionAfter);
    }
    EXPECT_FALSE (server.requests().isEmpty());

    // An offered update starts nothing, and the check writes nothing to the instrument.
    const auto requests = server.requests().size();
    click (button ("CHECK FOR UPDATE"));
    settle (200);
    EXPECT_EQ (server.requests().size(), requests);
    EXPECT_EQ (button ("CHECK FOR UPDATE").getButtonText(), "UPDATE TO VERSION 3.2");
    EXPECT_TRUE (written().isEmpty());
}
} // namespace
} // namespace korvane::test
