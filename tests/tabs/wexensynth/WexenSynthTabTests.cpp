// The Wexen Synth tab in the real window against a simulated instrument: what it does with each
// message the instrument sends, its one send path and the mirrors it keeps in step, the record of
// the sound on the port wrapper, the volume, and the channel.

#include "WexenSynthTabTestSupport.h"
#include "support/TestSupport.h"

namespace korvane::test
{
namespace
{
class WexenSynthTabTest : public WexenSynthTabFixture
{
};

const char* channelMessage (int channel)
{
    static juce::String texts[17];
    texts[channel] = toHex (SimulatedInstrument::makerSysEx (100, { 0x0a, channel }));
    return texts[channel].toRawUTF8();
}
} // namespace

TEST_F (WexenSynthTabTest, theIdentifiedInstrumentGetsARecordAndTheTabSendsNothingOfItsOwn)
{
    ASSERT_NE (device()->wexenSynthRecord, nullptr);
    EXPECT_EQ (tab->getLink()->getWexenSynthRecord(), device()->wexenSynthRecord.get());
    EXPECT_EQ (record().editValues, (std::array<juce::uint16, 32>{}));

    // Resizing and switching pages send nothing either.
    editor->setSize (700, 1000);
    clickButton (setupButton());
    clickButton (setupButton());
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, controllersFromTheInstrumentReachThePagesThatShowThemAndTheRecordWithoutAnEcho)
{
    fromInstrument ({ cc (36, 64), cc (37, 20), cc (34, 100), cc (18, 90), cc (12, 33), cc (26, 44), cc (22, 55),
                      cc (5, 70), cc (20, 11) });

    EXPECT_EQ ((int) control<WexenTextSlider> (tab->page<WexenSynthPageSlot::lfo>(), "RATE").getValue(), 64);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH").getValue(), 20);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue(), 100);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::osc>(), "MIX").getValue(), 90);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::fx>(), "DISTORT").getValue(), 33);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::aeg>(), "ATTACK").getValue(), 44);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::feg>(), "ATTACK").getValue(), 55);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "GLIDE").getValue(), 70);
    EXPECT_EQ ((int) control<WexenTextSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "SPREAD").getValue(), 11);

    // The patch index of controller 36 is 4.
    EXPECT_EQ (record().editValues[4], 64);
    for (auto [controller, value] : { std::pair{ 37, 20 }, { 34, 100 }, { 18, 90 }, { 12, 33 }, { 26, 44 }, { 22, 55 }, { 5, 70 } })
        EXPECT_EQ (recorded (controller), value) << "controller " << controller;

    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, controllersWithoutAPageChangeNothingAndAreNotAnswered)
{
    const auto before = record().editValues;
    const auto cutoff = control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue();

    // 87 has no page, 120 goes to the librarian and the settings page (which take 119 only), 1
    // and 64 are nobody's.
    fromInstrument ({ cc (87, 9), cc (120, 9), cc (1, 9), cc (64, 127), cc (127, 0) });
    EXPECT_EQ (record().editValues, before);
    EXPECT_EQ (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue(), cutoff);
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, controller119GreysTheFirmwareControlsButNotTheChannels)
{
    auto& settings = tab->page<WexenSynthPageSlot::settings>();
    fromInstrument ({ cc (119, 0) });
    EXPECT_FALSE (control<juce::TextButton> (settings, "UPDATE BUTTON").isEnabled());
    EXPECT_FALSE (control<juce::Label> (settings, "VERSION").isEnabled());
    EXPECT_TRUE (control<juce::TextButton> (settings, "CHANNEL 4").isEnabled());

    fromInstrument ({ cc (119, 1) });
    EXPECT_TRUE (control<juce::TextButton> (settings, "UPDATE BUTTON").isEnabled());
    // The settings page answers nothing; entering local-only mode only has the librarian send the
    // library's patch, which the instrument then plays.
    for (const auto& sent : takeReceived())
        EXPECT_TRUE (sent.startsWith ("B0 ")) << sent;
}

TEST_F (WexenSynthTabTest, aPageEditGoesOutOnceIsRecordedAndReachesOnlyThePagesThatDidNotSendIt)
{
    // The LFO depth has no other page: it goes out and stays in the record, nothing more.
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH"), 99);
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (37, 99)));
    EXPECT_EQ (recorded (37), 99);

    // What the live page sends is shown at once by the page of the controller, and never again
    // from the tab's inbox, which holds only what the instrument sends.
    tab->sendMidiMessage (WexenSynthSender::live, cc (33, 70));
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Morph").getValue(), 70);
    control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Morph").setValueAndText (0, juce::dontSendNotification);
    deliverInbox();
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Morph").getValue(), 0);
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (33, 70)));
    EXPECT_EQ (recorded (33), 70);

    // The glide, sent by the keyboard page, is not handed back to it; sent by the live page, it is.
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "GLIDE"), 31);
    control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "GLIDE").setValueAndText (0, juce::dontSendNotification);
    deliverInbox();
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "GLIDE").getValue(), 0);
    tab->sendMidiMessage (WexenSynthSender::live, cc (5, 31));
    deliverInbox();
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "GLIDE").getValue(), 31);
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (5, 31), ccHex (5, 31)));
}

TEST_F (WexenSynthTabTest, aDragInTheFilterGraphGoesOutAndIntoTheRecordLikeTheBoxes)
{
    editor->resized();
    auto& graph = control<WexenFilterGraph> (tab->page<WexenSynthPageSlot::filter>(), "GRAPH");
    const auto area = graph.getGraphArea();
    SyntheticMouse mouse (graph);
    mouse.press (area.getX(), area.getY());
    mouse.drag (area.getRight(), area.getY());
    mouse.release();

    // A press in the top-left corner raises the resonance, the drag to the right the cutoff.
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (35, 127), ccHex (34, 127)));
    EXPECT_EQ (recorded (34), 127);
    EXPECT_EQ (recorded (35), 127);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue(), 127);
}

TEST_F (WexenSynthTabTest, anInstrumentThatEchoesEveryEditSettlesAtOnce)
{
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH"), 99);
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::osc>(), "FINE"), 1);
    clickButton (control<juce::TextButton> (tab->page<WexenSynthPageSlot::fx>(), "SYNC"));
    userSets (control<WexenTextSlider> (tab->page<WexenSynthPageSlot::keyboard>(), "OCTAVE"), 66);
    deliverInbox();
    const auto sent = synth->received();
    ASSERT_FALSE (sent.isEmpty());
    synth->clearReceived();

    // The instrument plays each edit back: the pages show what they already show, nothing more goes out.
    for (const auto& m : sent)
        fromInstrument ({ m });
    EXPECT_TRUE (takeReceived().isEmpty());
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH").getValue(), 99);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::osc>(), "FINE").getValue(), 1);
    EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::fx>(), "SYNC").getToggleState());
}

TEST_F (WexenSynthTabTest, whileTheLibrarianComparesEditsGoToTheLoadedValues)
{
    record().compareActive = true;
    fromInstrument ({ cc (36, 64) });
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH"), 12);

    EXPECT_EQ (record().loadedValues[4], 64);
    EXPECT_EQ (record().loadedValues[(size_t) WexenSynthRecord::indexOfController (37)], 12);
    EXPECT_EQ (record().editValues, (std::array<juce::uint16, 32>{}));
}

TEST_F (WexenSynthTabTest, notesGoStraightToTheInstrumentOnItsChannel)
{
    tab->getLink()->setDeviceChannel (3);
    tab->sendMidiMessage (WexenSynthSender::live, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    tab->sendMidiMessage (WexenSynthSender::keyboard, juce::MidiMessage::noteOff (1, 60));
    EXPECT_EQ (takeReceived(), juce::StringArray ("92 3C 64", "82 3C 00"));

    // A note from the instrument is handed to the keyboard page and sends nothing.
    fromInstrument ({ juce::MidiMessage::noteOn (3, 64, (juce::uint8) 90) });
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, theVolumeGoesStraightToTheInstrumentAndAnswersTheInstrumentsQuestion)
{
    EXPECT_EQ ((int) volumeBox().getValue(), 56);

    userSets (volumeBar(), 90);
    EXPECT_EQ ((int) volumeBox().getValue(), 90);
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (7, 90)));

    userSets (volumeBox(), 56);
    EXPECT_EQ ((int) volumeBar().getValue(), 56);
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (7, 56)));

    // Value 0 asks for the tab's volume; any other value is shown and not answered.
    fromInstrument ({ cc (7, 0) });
    EXPECT_EQ (takeReceived(), juce::StringArray (ccHex (7, 56)));
    EXPECT_EQ ((int) volumeBox().getValue(), 56);

    fromInstrument ({ cc (7, 90) });
    EXPECT_EQ ((int) volumeBox().getValue(), 90);
    EXPECT_EQ ((int) volumeBar().getValue(), 90);
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, aChosenChannelIsSentAndUsedForEverythingThatFollows)
{
    StderrCapture log;
    clickButton (control<juce::TextButton> (tab->page<WexenSynthPageSlot::settings>(), "CHANNEL 16"));
    settle (40);

    EXPECT_EQ (instrument().channelMessages(), juce::StringArray (channelMessage (16)));
    EXPECT_EQ (instrument().listeningChannel(), 16);
    EXPECT_TRUE (log.lines().contains ("Setting synth 0 MIDI Channel: 16"));
    EXPECT_EQ (device()->midiChannel.load(), 16);

    synth->clearReceived();
    userSets (control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::lfo>(), "DEPTH"), 5);
    userSets (volumeBar(), 80);
    EXPECT_EQ (takeReceived(), juce::StringArray ("BF 25 05", "BF 07 50"));
}

TEST_F (WexenSynthTabTest, theInstrumentsChannelReportTurnsItsButtonOnAndSetsThePortsChannel)
{
    StderrCapture log;
    instrument().reportChannel (5);
    fromInstrument ({});

    EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::settings>(), "CHANNEL 5").getToggleState());
    EXPECT_EQ (device()->midiChannel.load(), 5);
    EXPECT_TRUE (instrument().channelMessages().isEmpty());
    EXPECT_FALSE (log.text().contains ("MIDI Channel"));
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, malformedChannelReportsChangeNothing)
{
    fromInstrument ({ SimulatedInstrument::makerSysEx (100, { 0x0a, 0x05 }) });

    struct Case
    {
        const char* name;
        std::vector<juce::uint8> bytes;
    };
    const Case cases[] = {
        { "channel 0", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x0a, 0x00, 0xf7 } },
        { "channel 17", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x0a, 0x11, 0xf7 } },
        { "no channel byte", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x0a, 0xf7 } },
        { "cut after the command", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x0a } },
        { "cut inside the header", { 0xf0, 0x00, 0x21, 0x07, 0x64 } },
        { "another maker", { 0xf0, 0x00, 0x20, 0x07, 0x64, 0x0a, 0x03, 0xf7 } },
        { "a lone SysEx start", { 0xf0 } },
    };

    for (const auto& c : cases)
    {
        // Straight into the tab, as its inbox hands a message over: the port would not pass some.
        tab->handleIncomingMidiMessage (juce::MidiMessage (c.bytes.data(), (int) c.bytes.size()), (int) c.bytes.size());
        EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::settings>(), "CHANNEL 5").getToggleState()) << c.name;
        EXPECT_EQ (device()->midiChannel.load(), 5) << c.name;
    }
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenSynthTabTest, theSyncControllerIsEchoedToItsSenderSoBothSwitchesAgree)
{
    // The FX switch sends 86 with both switches' state in it; the LFO page learns of it.
    clickButton (control<juce::TextButton> (tab->page<WexenSynthPageSlot::fx>(), "SYNC"));
    deliverInbox();
    ASSERT_EQ (takeReceived().size(), 1);
    EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::fx>(), "SYNC").getToggleState());
    EXPECT_FALSE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::lfo>(), "SYNC").getToggleState());

    clickButton (control<juce::TextButton> (tab->page<WexenSynthPageSlot::lfo>(), "SYNC"));
    deliverInbox();
    takeReceived();
    EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::fx>(), "SYNC").getToggleState());
    EXPECT_TRUE (control<juce::TextButton> (tab->page<WexenSynthPageSlot::lfo>(), "SYNC").getToggleState());
}

} // namespace korvane::test
