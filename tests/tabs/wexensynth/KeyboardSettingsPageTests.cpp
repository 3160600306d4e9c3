// The keyboard and settings pages of the Wexen Synth tab, driven offscreen through a recording
// page link and a recording tab link.

#include "WexenSynthTestSupport.h"
#include "support/RecordingTabLink.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "tabs/wexensynth/WexenSynthKeybSection.h"
#include "tabs/wexensynth/WexenSynthSettingsSection.h"

namespace korvane::test
{
namespace
{
// A keyboard page with its recording link, built anew in each test, plus helpers that read and
// press its pads.
struct KeyboardRig
{
    KeyboardRig()
    {
        // This flag object lives only until the constructor returns. A test that lays the page out
        // again has to set the flag itself.
        CompactLayout wide (false);
        page.setSize (600, 330);
    }

    std::vector<int> notes() const
    {
        // The notes are copied into plain ints so that a test can compare them with a list of int
        // literals.
        std::vector<int> n;
        for (auto note : page.getPadNotes())
            n.push_back (note);
        return n;
    }

    juce::StringArray padTexts()
    {
        juce::StringArray texts;
        for (int i = 0; i < WexenSynthKeybSection::numPads; ++i)
            texts.add (pad (i).getTextLabel().getText());
        return texts;
    }

    // Indices start at 0 but the control names start at 1, so pad (0) is the one named PAD 1.
    WexenTouchPad& pad (int i) { return control<WexenTouchPad> (page, "PAD " + juce::String (i + 1)); }

    void press (int i)
    {
        // The event is made for the pad but handed to the page's own handler, so the page has to
        // work out from the event which pad was meant.
        SyntheticMouse mouse (pad (i));
        page.mouseDown (mouse.eventAt ({ 10.0f, 10.0f }, true, false));
    }
    void release (int i)
    {
        SyntheticMouse mouse (pad (i));
        page.mouseUp (mouse.eventAt ({ 10.0f, 10.0f }, true, false));
    }

    // The page's initialiser below uses the link, so the link has to stay above it.
    RecordingWexenSynthPageLink link;
    WexenSynthKeybSection page{ link, 0 };
};
} // namespace

TEST (WexenSynthKeyboardPage, aScaleSetsThePadsAndIsSentAsItsValue)
{
    KeyboardRig rig;
    EXPECT_EQ (control<juce::ComboBox> (rig.page, "SCALE").getText(), "MAJOR");
    // Note 48 is a C, so the offsets 0, 2, 4, 7 and 9 give C, D, E, G and A, the texts expected on
    // the pads.
    EXPECT_EQ (rig.notes(), (std::vector<int>{ 48, 50, 52, 55, 57 }));
    EXPECT_EQ (rig.padTexts(), juce::StringArray ({ "C", "D", "E", "G", "A" }));
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValueLabel().getText(), "-2");
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "SPREAD").getValueLabel().getText(), "0");

    // The synchronous notification runs the page's listener before this call returns, so the
    // checks can follow at once. Combo box ids start at 1 because JUCE keeps 0 for no selection,
    // so id 5 is the scale with index 4.
    control<juce::ComboBox> (rig.page, "SCALE").setSelectedId (5, juce::sendNotificationSync);
    // The offsets are now 0, 3, 5, 6 and 10. The pads still start at 48 and their texts change
    // with the notes.
    EXPECT_EQ (rig.notes(), (std::vector<int>{ 48, 51, 53, 54, 58 }));
    EXPECT_EQ (rig.padTexts(), juce::StringArray ({ "C", "Eb", "F", "F#", "Bb" }));
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (41, 110)));

    // From the instrument: each value range picks its scale, and nothing goes back.
    rig.link.clear();
    // 24 and 25 stand on either side of the step from MAJOR to MINOR, 74 and 75 on either side of
    // the step from DIMINISHED to AUGMENTED, and 127 is the highest value a controller can carry.
    const std::pair<int, const char*> received[] = { { 24, "MAJOR" }, { 25, "MINOR" }, { 74, "DIMINISHED" }, { 75, "AUGMENTED" }, { 127, "BLUES" } };
    for (auto [value, name] : received)
    {
        rig.page.handleIncomingMidiMessage (cc (41, value), 3);
        EXPECT_EQ (control<juce::ComboBox> (rig.page, "SCALE").getText(), name) << value;
    }
    // BLUES was the last name received. Its index 4 belongs to the same scale as id 5 in the
    // chooser.
    EXPECT_EQ (rig.page.getScaleIndex(), 4);
    EXPECT_TRUE (rig.link.sent.empty());
}

TEST (WexenSynthKeyboardPage, padsPlayTheirNotesAndNotesLightThePads)
{
    KeyboardRig rig;
    rig.page.handleIncomingMidiMessage (cc (41, 30), 3); // MINOR
    // The third pad plays 51 in MINOR and would play 52 in MAJOR, so the note sent also proves
    // that the received scale reached the pads.
    rig.press (2);
    rig.release (2);
    // 33 is hexadecimal for 51. The press gives a note-on on channel 1 with velocity 127, the
    // release a note-off with the same note and velocity.
    EXPECT_EQ (rig.link.hex(), juce::StringArray ({ "90 33 7F", "80 33 7F" }));
    EXPECT_EQ (rig.link.senders(), std::vector<int>{ WexenSynthSender::keyboard });

    rig.link.clear();
    // The note arrives on channel 5 and still lights its pad, so the page does not filter by
    // channel here. 55 is the fourth pad's note.
    rig.page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (5, 55, (juce::uint8) 90), 3);
    EXPECT_TRUE (rig.pad (3).getToggleState());
    // By MIDI convention a note-on with velocity 0 is a note-off, so the pad has to go dark.
    rig.page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (5, 55, (juce::uint8) 0), 3);
    EXPECT_FALSE (rig.pad (3).getToggleState());
    // 57 is on a pad in MAJOR but not in MINOR, so no pad may light.
    rig.page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 90), 3);
    for (int i = 0; i < WexenSynthKeybSection::numPads; ++i)
        EXPECT_FALSE (rig.pad (i).getToggleState());
    EXPECT_TRUE (rig.link.sent.empty());
}

TEST (WexenSynthKeyboardPage, octaveAndSpreadStepByTheirNamedRanges)
{
    KeyboardRig rig;
    // A received value is moved to the value that stands for its range: 60 becomes 66 and shows 1,
    // and 10 becomes 0.
    rig.page.handleIncomingMidiMessage (cc (40, 60), 3);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValue(), 66.0);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValueLabel().getText(), "1");
    rig.page.handleIncomingMidiMessage (cc (40, 10), 3);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValue(), 0.0);

    // A click without a drag steps by the click step on the half it is in; the slider tells its
    // listeners as the message loop runs.
    auto clickHalf = [] (juce::Slider& slider, bool right) {
        SyntheticMouse (slider).click (right ? (float) slider.getWidth() * 0.75f : (float) slider.getWidth() * 0.25f,
                                       (float) slider.getHeight() / 2.0f);
        pumpFor (20);
    };
    // Starts one step below the top: the right half leads from 110 to 127 and the left half back
    // to 110.
    rig.page.handleIncomingMidiMessage (cc (40, 110), 3);
    clickHalf (control<WexenTextSlider> (rig.page, "OCTAVE"), true);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValue(), 127.0);
    clickHalf (control<WexenTextSlider> (rig.page, "OCTAVE"), false);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "OCTAVE").getValue(), 110.0);

    // 64 shows MAJOR. The click on the left half goes to 51 and not to 63, so it leaves the named
    // range in one step, and the click on the right half then enters the next range at 52.
    rig.page.handleIncomingMidiMessage (cc (20, 64), 3);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "SPREAD").getValueLabel().getText(), "MAJOR");
    clickHalf (control<WexenTextSlider> (rig.page, "SPREAD"), false);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "SPREAD").getValue(), 51.0);
    clickHalf (control<WexenTextSlider> (rig.page, "SPREAD"), true);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "SPREAD").getValue(), 52.0);
    // Four messages for four clicks. The four received values above moved the sliders without
    // being sent back.
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (40, 127), ccHex (40, 110), ccHex (20, 51), ccHex (20, 52)));
}

TEST (WexenSynthKeyboardPage, theScaleButtonSwapsPadsForTheChooserInTheWideLayoutOnly)
{
    KeyboardRig rig;
    // The rig's own flag object is gone by now. The size has not changed either, so resized() has
    // to be called directly.
    CompactLayout wide (false);
    rig.page.resized();
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "SCALE BUTTON").isVisible());
    EXPECT_FALSE (control<juce::ComboBox> (rig.page, "SCALE").isVisible());

    // The click swaps the two views: the chooser appears, the pads go, and the button's text
    // changes to offer the way back.
    clickButton (control<juce::TextButton> (rig.page, "SCALE BUTTON"));
    EXPECT_EQ (control<juce::TextButton> (rig.page, "SCALE BUTTON").getButtonText(), "DONE");
    EXPECT_TRUE (control<juce::ComboBox> (rig.page, "SCALE").isVisible());
    EXPECT_FALSE (rig.pad (0).isVisible());

    // The compact layout shows the chooser and leaves the pads as the button left them.
    CompactLayout compact (true);
    // The new size triggers the layout while the compact flag is set. The earlier flag object is
    // still alive, and the two are destroyed in reverse order at the end of the test.
    rig.page.setSize (300, 520);
    EXPECT_FALSE (control<juce::TextButton> (rig.page, "SCALE BUTTON").isVisible());
    EXPECT_TRUE (control<juce::ComboBox> (rig.page, "SCALE").isVisible());
    EXPECT_FALSE (rig.pad (0).isVisible());
    EXPECT_TRUE (rig.link.sent.empty());
}

//==============================================================================
namespace
{
// The settings page takes two links: one of the kind the other pages use, and a tab link that
// records the channel and the messages sent directly to the instrument.
struct SettingsRig
{
    SettingsRig()
    {
        link.connected = true;
        page.setSize (400, 600);
    }

    RecordingWexenSynthPageLink pageLink;
    // The 100 is the number that appears as 64 in the expected SysEx bytes. Like the page link,
    // this member has to be declared before the page that takes it.
    RecordingTabLink link{ 100 };
    WexenSynthSettingsSection page{ pageLink, link, 0 };
};
} // namespace

TEST (WexenSynthSettingsPage, aChannelTheUserTurnsOnIsSetAndSentWithALogLine)
{
    SettingsRig rig;
    StderrCapture log;
    clickButton (control<juce::TextButton> (rig.page, "CHANNEL 16"));
    EXPECT_EQ (rig.link.channel, 16);
    // An ASSERT and not an EXPECT, because the next line reads element 0 and an empty list must
    // end the test first.
    ASSERT_EQ (rig.link.direct.size(), 1u);
    // The byte before the closing F7 is the channel counted from 1: hexadecimal 10 is channel 16,
    // and 03 further down is channel 3.
    EXPECT_EQ (toHex (rig.link.direct[0]), "F0 00 21 07 64 0A 10 F7");
    EXPECT_EQ (log.lines(), juce::StringArray ("Setting synth 0 MIDI Channel: 16"));

    // The button already on sends again; the one a new choice turns off sends nothing.
    clickButton (control<juce::TextButton> (rig.page, "CHANNEL 16"));
    clickButton (control<juce::TextButton> (rig.page, "CHANNEL 3"));
    // Three clicks, three messages. Choosing channel 3 also turns channel 16 off, and that change
    // of state must not count as a choice.
    ASSERT_EQ (rig.link.direct.size(), 3u);
    EXPECT_EQ (toHex (rig.link.direct[1]), "F0 00 21 07 64 0A 10 F7");
    EXPECT_EQ (toHex (rig.link.direct[2]), "F0 00 21 07 64 0A 03 F7");
    EXPECT_EQ (rig.link.channel, 3);
    EXPECT_FALSE (control<juce::TextButton> (rig.page, "CHANNEL 16").getToggleState());
}

TEST (WexenSynthSettingsPage, theInstrumentsChannelAndController119SendNothing)
{
    SettingsRig rig;
    StderrCapture log;
    // This is the way the instrument's channel reaches the page. It has to turn the button on
    // without taking the path of a click, which would send.
    rig.page.showChannel (5);
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "CHANNEL 5").getToggleState());
    // Channels run from 1 to 16. A value just outside either end, or a negative one, leaves the
    // button that is on as it was.
    for (int outside : { 0, 17, -1 })
        rig.page.showChannel (outside);
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "CHANNEL 5").getToggleState());

    // Value 0 disables the version and update controls and nothing else: the channel buttons and
    // the heading stay enabled.
    rig.page.handleIncomingMidiMessage (cc (119, 0), 3);
    // The casts give the braced list a single element type, since it mixes labels and buttons.
    for (juce::Component* c : { (juce::Component*) &control<juce::Label> (rig.page, "CURRENT VERSION"), (juce::Component*) &control<juce::Label> (rig.page, "UPDATE"),
                                (juce::Component*) &control<juce::TextButton> (rig.page, "UPDATE BUTTON"), (juce::Component*) &control<juce::Label> (rig.page, "VERSION") })
        EXPECT_FALSE (c->isEnabled());
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "CHANNEL 1").isEnabled());
    EXPECT_TRUE (control<juce::Label> (rig.page, "SETTINGS").isEnabled());

    // Other controllers, short messages, notes and SysEx change nothing.
    rig.page.handleIncomingMidiMessage (cc (118, 1), 3);
    rig.page.handleIncomingMidiMessage (cc (119, 1), 2);
    rig.page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, 119, (juce::uint8) 1), 3);
    rig.page.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (100, { 0x0a, 0x02 }), 8);
    EXPECT_FALSE (control<juce::TextButton> (rig.page, "UPDATE BUTTON").isEnabled());
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "CHANNEL 5").getToggleState());

    // The same controller and value as in the short message above, now with its full length of 3,
    // is accepted.
    rig.page.handleIncomingMidiMessage (cc (119, 1), 3);
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "UPDATE BUTTON").isEnabled());
    EXPECT_TRUE (rig.link.direct.empty());
    // The capture covers the whole test, so this also shows that the SysEx left no log line on
    // this page.
    EXPECT_TRUE (log.lines().isEmpty());
}

TEST (WexenSynthSettingsPage, eachArrangementCutsItsRows)
{
    // One page size with the expected place of four controls. The first and last channel buttons
    // fix the grid, since the others lie between them.
    struct Case
    {
        bool compact;
        int width, height;
        juce::Rectangle<int> versionLabel, updateButton, firstChannel, lastChannel;
    };
    // Edges are computed and then rounded. In the first case a row is 800 / 26 = 30.77 high, so
    // the label runs from row 2 at 61.5 to row 6 at 184.6, which gives 62 to 185 and a height of
    // 123. In the third, a column is 37.5 wide: the first ends at 38 and the last starts at 562,
    // since halves go to the even pixel.
    const Case cases[] = {
        // 26 rows of 30.77, buttons 1-8 in rows 12-13 and 9-16 in rows 14-15, eight columns.
        { true, 400, 800, { 0, 62, 400, 123 }, { 0, 215, 400, 123 }, { 0, 369, 50, 62 }, { 350, 431, 50, 61 } },
        // 14 rows of 30: label left of the middle, button right, rows 2-4.
        { true, 800, 420, { 0, 60, 400, 90 }, { 400, 60, 400, 90 }, { 0, 180, 100, 90 }, { 700, 270, 100, 90 } },
        // 40 whole rows of 20: split at four eighths (eighth 75), sixteen columns in rows 7-9.
        { false, 600, 800, { 0, 40, 300, 80 }, { 300, 40, 300, 80 }, { 0, 140, 38, 60 }, { 562, 140, 38, 60 } },
        // 29 whole rows of 20: split at four elevenths (eleventh 100).
        { false, 1100, 580, { 0, 40, 400, 80 }, { 400, 40, 700, 80 }, { 0, 140, 69, 60 }, { 1031, 140, 69, 60 } },
    };

    for (const auto& c : cases)
    {
        // The flag is set before the rig is built, so the page is constructed and laid out under
        // the arrangement being tested. Both are new for each case.
        CompactLayout layout (c.compact);
        SettingsRig rig;
        rig.page.setSize (c.width, c.height);
        rig.page.resized();
        // Names the case in a failure message, for example "wide 600x800", as the four checks are
        // the same for each row.
        const auto name = juce::String (c.compact ? "compact " : "wide ") + juce::String (c.width) + "x" + juce::String (c.height);
        EXPECT_EQ (control<juce::Label> (rig.page, "VERSION").getBounds(), c.versionLabel) << name;
        EXPECT_EQ (control<juce::TextButton> (rig.page, "UPDATE BUTTON").getBounds(), c.updateButton) << name;
        EXPECT_EQ (control<juce::TextButton> (rig.page, "CHANNEL 1").getBounds(), c.firstChannel) << name;
        EXPECT_EQ (control<juce::TextButton> (rig.page, "CHANNEL 16").getBounds(), c.lastChannel) << name;
    }
}
} // namespace korvane::test
