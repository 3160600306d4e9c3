// The live pages of the three synth tabs, driven offscreen through a recording tab link: the
// arpeggiator's direction over two controllers and its mode lists by firmware, what each control
// sends, how reports set them, and the keyboard's zoom.

#include <gtest/gtest.h>

#include "PanelControls.h"
#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/PanelFeed.h"

namespace korvane::test
{
namespace
{
using LiveDescriptor = TwinSynthLivePanel::Descriptor;

// Drives one live page without an instrument behind it. The helpers clear the link, act on a
// control and return what was sent, while receive() feeds a report straight to the panel.
struct LivePanelFixture
{
    explicit LivePanelFixture (const LiveDescriptor& d) : panel (d, link) { panel.setSize (1200, 300); }

    // Looks the controls up anew on each call. The result refers to components owned by the panel,
    // so it must not outlive the fixture.
    LiveControls controls() { return LiveControls (panel); }

    void receive (int controller, int value) { panel.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, controller, value), 3); }

    // The value has to differ from the slider's current one, or JUCE reports no change and the
    // list comes back empty.
    juce::StringArray move (juce::Slider& slider, double value)
    {
        link.clear();
        slider.setValue (value, juce::sendNotificationSync);
        return sent();
    }

    juce::StringArray click (juce::Button& button)
    {
        link.clear();
        // The click is only queued here; the pump on the next line lets it reach the panel before
        // the link is read.
        button.triggerClick();
        pumpFor (10);
        return sent();
    }

    juce::StringArray sent() const
    {
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (toHex (s.message));
        return hex;
    }

    juce::String directionText() { return controls().directionSlider.getValueLabel().getText(); }

    RecordingTabLink link;
    TwinSynthLivePanel panel;
    // Used for NRPN series, which reach the panel as several messages that belong together. It is
    // kept per fixture so that one test's series cannot run into another's.
    PanelFeed feed;
};

juce::String liveCc (int controller, int value) { return toHex (juce::MidiMessage (0xb0, controller, value)); }

struct Model
{
    const char* name;
    const LiveDescriptor* descriptor;
};
const Model models[] = {
    { "Zarnel8", &TwinSynthLivePanel::zarnel8 },
    { "Ostral8", &TwinSynthLivePanel::ostral8 },
    { "Ostral5", &TwinSynthLivePanel::ostral5 },
};

//==============================================================================
TEST (LiveDirection, theListsFollowTheFirmwareGates)
{
    // The eighth entry tells the two lists apart. With 15 modes it is still in the first octave
    // range, "Chord 1". With 8 modes it is the first mode of the second range, "Fwd 2".
    struct Case
    {
        const LiveDescriptor* model;
        const char* version;
        int modes;
        const char *first, *last, *eighth;
    };
    const Case cases[] = {
        { &TwinSynthLivePanel::zarnel8, "3.0", 15, "Fwd 1", "N-RvPend2 4", "Chord 1" },
        { &TwinSynthLivePanel::zarnel8, "2.9", 8, "Fwd 1", "N-Pend 4", "Fwd 2" },
        { &TwinSynthLivePanel::zarnel8, "", 8, "Fwd 1", "N-Pend 4", "Fwd 2" },
        { &TwinSynthLivePanel::ostral8, "2.0", 15, "Fwd 1", "N-RvPend2 4", "Chord 1" },
        { &TwinSynthLivePanel::ostral8, "1.9", 8, "Fwd 1", "N-Pend 4", "Fwd 2" },
        { &TwinSynthLivePanel::ostral5, "1.0", 8, "FWD 1", "N-PEND 4", "FWD 2" },
        { &TwinSynthLivePanel::ostral5, "9.9", 8, "FWD 1", "N-PEND 4", "FWD 2" },
    };
    for (const auto& c : cases)
    {
        LivePanelFixture f (*c.model);
        // Before a version is known the Ostral8 and Zarnel8 offer the long list, and setVersion
        // then cuts it down if the firmware is too old. An empty version cuts it down too.
        EXPECT_EQ (f.panel.getModeCount(), c.model == &TwinSynthLivePanel::ostral5 ? 8 : 15) << "as built";
        // Position 40 exists among the 4 * 15 = 60 entries of the long list but not among the 32
        // of the short one, where it has to be pulled back to 31.
        f.controls().directionSlider.setValue (40, juce::dontSendNotification);
        f.panel.setVersion (c.version);
        EXPECT_EQ (f.panel.getModeCount(), c.modes) << c.version;
        EXPECT_EQ (f.controls().directionSlider.getMaximum(), 4.0 * c.modes - 1.0) << c.version;
        EXPECT_EQ (f.controls().directionSlider.getValue(), juce::jmin (40.0, 4.0 * c.modes - 1.0)) << "kept within the range";
        EXPECT_EQ (f.controls().directionSlider.getValueNames()[0], c.first) << c.version;
        EXPECT_EQ (f.controls().directionSlider.getValueNames()[4 * c.modes - 1], c.last) << c.version;
        EXPECT_EQ (f.controls().directionSlider.getValueNames()[8], c.eighth) << c.version;
        EXPECT_EQ (f.directionText(), f.controls().directionSlider.getValueNames()[(int) f.controls().directionSlider.getValue()]);
        EXPECT_TRUE (f.sent().isEmpty());
    }
}

// A position is the range times the number of modes, plus the mode. Controller 59 carries the
// range and goes first, and controller 60 carries the mode. With 15 modes, 59 is 3 * 15 + 14, so
// it sends range 3 and mode 14.
TEST (LiveDirection, theOctaveRangeGoesOutOnlyWhenItChanges)
{
    LivePanelFixture o8 (TwinSynthLivePanel::ostral8);
    EXPECT_EQ (o8.move (o8.controls().directionSlider, 1), juce::StringArray (liveCc (60, 1)));
    EXPECT_EQ (o8.move (o8.controls().directionSlider, 14), juce::StringArray (liveCc (60, 14)));
    EXPECT_EQ (o8.move (o8.controls().directionSlider, 15), juce::StringArray (liveCc (59, 1), liveCc (60, 0)));
    EXPECT_EQ (o8.move (o8.controls().directionSlider, 59), juce::StringArray (liveCc (59, 3), liveCc (60, 14)));

    LivePanelFixture o5 (TwinSynthLivePanel::ostral5);
    // With 8 modes, position 9 is range 1, mode 1. Going on to 13 stays in range 1, so only the
    // mode goes out.
    o5.move (o5.controls().directionSlider, 9);
    EXPECT_EQ (o5.move (o5.controls().directionSlider, 13), juce::StringArray (liveCc (60, 5)));
    o5.move (o5.controls().directionSlider, 7);
    EXPECT_EQ (o5.move (o5.controls().directionSlider, 8), juce::StringArray (liveCc (59, 1), liveCc (60, 0)));
    for (const auto& s : o5.link.sent)
        EXPECT_EQ (s.senderCode, 0x200);
}

TEST (LiveDirection, reportsOfRangeAndModePlaceTheSelector)
{
    // The Ostral8 and Zarnel8 shift by whole ranges and ignore a range above 4.
    for (const auto* d : { &TwinSynthLivePanel::ostral8, &TwinSynthLivePanel::zarnel8 })
    {
        LivePanelFixture f (*d);
        f.controls().directionSlider.setValue (3, juce::dontSendNotification);
        f.receive (59, 2);
        // The mode stays at 3 while the range moves to 2: 2 * 15 + 3 = 33. The label counts ranges
        // from 1 and so ends in 3.
        EXPECT_EQ (f.controls().directionSlider.getValue(), 33.0);
        EXPECT_EQ (f.directionText(), "Pend2 3");
        // Ranges run from 0 to 3, so a report of 4 already leaves the selector where it is.
        f.receive (59, 4);
        EXPECT_EQ (f.controls().directionSlider.getValue(), 33.0);
        f.receive (59, 1);
        f.receive (60, 20);
        // Mode 20 is limited to 14 before the range is added, 15 + 14 = 29, so it cannot spill
        // into the next range.
        EXPECT_EQ (f.controls().directionSlider.getValue(), 29.0) << "a mode past the list is the last";
        EXPECT_EQ (f.directionText(), "N-RvPend2 2");
        EXPECT_TRUE (f.sent().isEmpty());
    }

    // The Ostral5 keeps the reported mode and range apart.
    LivePanelFixture o5 (TwinSynthLivePanel::ostral5);
    o5.receive (59, 2);
    o5.receive (60, 3);
    // Two ranges of eight plus mode 3 make 19.
    EXPECT_EQ (o5.controls().directionSlider.getValue(), 19.0);
    EXPECT_EQ (o5.directionText(), "SHUF 3");
    o5.receive (59, 5);
    // Here the sum is limited, not the range: 5 * 8 + 3 = 43 is cut to 31, the last entry, so the
    // mode shown changes as well.
    EXPECT_EQ (o5.controls().directionSlider.getValue(), 31.0);
    EXPECT_EQ (o5.directionText(), "N-PEND 4");
    EXPECT_TRUE (o5.sent().isEmpty());
}

//==============================================================================
class EveryLivePage : public ::testing::TestWithParam<Model>
{
};

TEST_P (EveryLivePage, eachControlSendsItsMessage)
{
    const auto& d = *GetParam().descriptor;
    LivePanelFixture f (d);
    auto& p = f.panel;
    auto c = f.controls();

    // The octave value is the position times the model's step plus its offset. Position 3 is the
    // middle and reads "0".
    EXPECT_EQ (f.move (c.octaveSlider, 0), juce::StringArray (liveCc (40, d.octaveOffset)));
    EXPECT_EQ (f.move (c.octaveSlider, 7), juce::StringArray (liveCc (40, 7 * d.octaveStep + d.octaveOffset)));
    EXPECT_EQ (f.move (c.octaveSlider, 3), juce::StringArray (liveCc (40, 3 * d.octaveStep + d.octaveOffset)));
    EXPECT_EQ (c.octaveSlider.getValueLabel().getText(), "0");
    // A percentage is scaled to 127 without rounding up: half of 127 is 63.5 and goes out as 63.
    EXPECT_EQ (f.move (c.gateSlider, 50), juce::StringArray (liveCc (53, 63)));
    EXPECT_EQ (f.move (c.gateSlider, 1), juce::StringArray (liveCc (53, 1)));
    EXPECT_EQ (f.move (c.transposeSlider, 0), juce::StringArray (liveCc (75, 0)));
    // Each position is worth two controller steps, so 24 sends 48, the value that a report shows
    // as 0.
    EXPECT_EQ (f.move (c.transposeSlider, 24), juce::StringArray (liveCc (75, 48)));
    EXPECT_EQ (f.move (c.swingSlider, 0), juce::StringArray (liveCc (78, 0)));
    EXPECT_EQ (f.move (c.divisionSlider, 15), juce::StringArray (liveCc (61, 15)));
    EXPECT_EQ (c.divisionSlider.getValueLabel().getText(), "1/1");

    // The bend is shifted by 8192 and split into two 7-bit halves, the low one first. The centre
    // becomes 8192, hence 00 40, and the top is 16383, hence 7F 7F.
    EXPECT_EQ (f.move (c.pitchBendSlider, -8192), juce::StringArray ("E0 00 00"));
    EXPECT_EQ (f.move (c.pitchBendSlider, 8191), juce::StringArray ("E0 7F 7F"));
    EXPECT_EQ (f.move (c.pitchBendSlider, 0), juce::StringArray ("E0 00 40"));
    EXPECT_TRUE (f.move (c.modWheelSlider, 100).isEmpty()) << "no instrument behind the tab";

    EXPECT_EQ (f.click (c.sustainButton), juce::StringArray (liveCc (64, 127)));
    EXPECT_EQ (f.click (c.sustainButton), juce::StringArray (liveCc (64, 0)));
    EXPECT_EQ (f.click (c.chordLatchToggle), juce::StringArray (liveCc (96, 127)));
    EXPECT_EQ (f.click (c.arpToggle), juce::StringArray (liveCc (58, 127)));
    EXPECT_EQ (f.click (c.arpRestButton), juce::StringArray ("B1 63 24", "B1 62 06", "B1 26 7F", "B1 06 00"));
    // The rest button sends the same 7F at every click. The pattern button below is a switch and
    // alternates between 7F and 00.
    EXPECT_EQ (f.click (c.arpRestButton), juce::StringArray ("B1 63 24", "B1 62 06", "B1 26 7F", "B1 06 00"));
    EXPECT_EQ (f.click (c.arpPatternButton), juce::StringArray ("B1 63 24", "B1 62 05", "B1 26 7F", "B1 06 00"));
    EXPECT_EQ (f.click (c.arpPatternButton), juce::StringArray ("B1 63 24", "B1 62 05", "B1 26 00", "B1 06 00"));

    // Chord set holds the pedal with the latch off, and on leaving releases it and latches.
    EXPECT_EQ (f.click (c.chordSetButton), juce::StringArray (liveCc (96, 0), liveCc (64, 127)));
    EXPECT_FALSE (c.chordLatchToggle.getToggleState());
    EXPECT_TRUE (c.sustainButton.getToggleState());
    // On leaving, the latch is switched on before the pedal is released, and the check fixes that
    // order.
    EXPECT_EQ (f.click (c.chordSetButton), juce::StringArray (liveCc (96, 127), liveCc (64, 0)));
    EXPECT_TRUE (c.chordLatchToggle.getToggleState());
    EXPECT_FALSE (c.sustainButton.getToggleState());

    if (d.hasChordInvert)
    {
        EXPECT_EQ (f.move (c.chordInvertSlider, 12), juce::StringArray ("B1 63 24", "B1 62 07", "B1 26 0C", "B1 06 00"));
    }

    f.link.clear();
    p.getKeyboardState().noteOn (1, 60, 1.0f);
    EXPECT_TRUE (f.sent().isEmpty()) << "no instrument: no notes";
    p.getKeyboardState().noteOff (1, 60, 0.0f);
    for (const auto& s : f.link.sent)
        EXPECT_EQ (s.senderCode, 0x200);
}

// Sets every control from reports alone. The link is read once at the end, so a single echo from
// any step fails the test.
TEST_P (EveryLivePage, reportsSetTheControlsWithoutSending)
{
    const auto& d = *GetParam().descriptor;
    LivePanelFixture f (d);
    auto& p = f.panel;
    auto c = f.controls();

    struct Octave
    {
        int value;
        const char* text;
    };
    // Octaves are bands of 16 values: 53 / 16 is 3, which less the 3 octaves below the middle
    // reads "0". The edge between 15 and 16 checks the band limit.
    for (auto o : { Octave{ 15, "-3" }, Octave{ 16, "-2" }, Octave{ 53, "0" }, Octave{ 127, "4" }, Octave{ 0, "-3" } })
    {
        f.receive (40, o.value);
        EXPECT_EQ (c.octaveSlider.getValueLabel().getText(), o.text) << o.value;
    }
    // The gate never shows less than 1%, even for a reported 0.
    f.receive (53, 0);
    EXPECT_EQ (c.gateSlider.getValueLabel().getText(), "1%");
    f.receive (53, 63);
    // Matches the sending direction: 50% went out as 63, and 63 comes back as 50.
    EXPECT_EQ (c.gateSlider.getValue(), 50.0);
    f.receive (53, 127);
    EXPECT_EQ (c.gateSlider.getValueLabel().getText(), "100%");
    f.receive (75, 48);
    EXPECT_EQ (c.transposeSlider.getValueLabel().getText(), "0");
    f.receive (78, 0);
    EXPECT_EQ (c.swingSlider.getValueLabel().getText(), "-63");
    f.receive (61, 4);
    EXPECT_EQ (c.divisionSlider.getValueLabel().getText(), "3/32");

    f.receive (58, 100);
    EXPECT_FALSE (c.arpToggle.getToggleState()) << "only 127 turns the arpeggiator on";
    f.receive (58, 127);
    EXPECT_TRUE (c.arpToggle.getToggleState());
    f.receive (64, 100);
    // The pedal follows the model's own threshold, unlike the arpeggiator, so 100 switches it on
    // for some thresholds and not for others.
    EXPECT_EQ (c.sustainButton.getToggleState(), d.onThreshold <= 100);
    f.receive (96, 127);
    EXPECT_TRUE (c.chordLatchToggle.getToggleState());
    f.receive (96, 63);
    EXPECT_FALSE (c.chordLatchToggle.getToggleState());

    // Fed to every model, including those without the chord inversion slider, which have to take
    // the series without harm.
    for (const auto& m : nrpnSeries (36, 7, 0, 12))
        f.feed (p, m);
    if (d.hasChordInvert)
    {
        EXPECT_EQ (c.chordInvertSlider.getValueLabel().getText(), "Oct 2 : 4");
    }
    for (const auto& m : nrpnSeries (36, 5, 0, 127))
        f.feed (p, m);
    EXPECT_FALSE (c.arpPatternButton.getToggleState()) << "the pattern is not followed";

    p.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);
    f.receive (41, 100);
    // Set without notification, so nothing is sent here. releaseHeldButtons must then let the
    // button go silently too, as the last check demands.
    c.sustainButton.setToggleState (true, juce::dontSendNotification);
    p.releaseHeldButtons();
    EXPECT_FALSE (c.sustainButton.getToggleState());
    EXPECT_TRUE (f.sent().isEmpty());
}

TEST_P (EveryLivePage, theZoomSetsTheKeyWidthAndKeepsTheLeftKey)
{
    LivePanelFixture f (*GetParam().descriptor);
    auto& p = f.panel;
    auto c = f.controls();
    // The layout helper is shared by the whole process, so the flag is set here instead of
    // trusting what an earlier test left.
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    p.setSize (1050, 300); // a keyboard area of 700 pixels
    p.resized();
    EXPECT_EQ (c.keyboardViewport.getWidth(), 700);
    // 700 pixels over 21 white keys is 33.3, and the key width is cut to whole pixels. The 75
    // white keys of the full MIDI range then make 2475, and key 28 starts at 28 * 33 = 924.
    EXPECT_EQ (c.keyboard.getKeyWidth(), 33.0f) << "zoom 3: 21 white keys";
    EXPECT_EQ (c.keyboard.getWidth(), 2475);
    EXPECT_EQ (c.keyboardViewport.getViewPositionX(), 924) << "white key 28, note 48, at the left";

    c.zoomButtons[0].setToggleState (true, juce::sendNotificationSync);
    // The first zoom button shows 7 white keys in the same 700 pixels. The view has to move to 28
    // * 100 = 2800; keeping the old pixel offset would show a different key.
    EXPECT_EQ (c.keyboard.getKeyWidth(), 100.0f);
    EXPECT_EQ (c.keyboard.getWidth(), 7500);
    EXPECT_EQ (c.keyboardViewport.getViewPositionX(), 2800) << "the same white key stays at the left";
    EXPECT_TRUE (f.sent().isEmpty());
}

// Yields test names that end in the model, such as Ostral5, so a failure tells which descriptor it
// belongs to.
INSTANTIATE_TEST_SUITE_P (Models, EveryLivePage, ::testing::ValuesIn (models),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
