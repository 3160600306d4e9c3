// The oscillator and LFO pages of the Wexen Synth tab, driven offscreen through a recording page
// link: the values each control sends and what each received value shows.

#include "WexenSynthTestSupport.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "tabs/wexensynth/WexenSynthLfoSection.h"
#include "tabs/wexensynth/WexenSynthOscSection.h"

namespace korvane::test
{
namespace
{
/** The page's buttons of these names, in order. */
std::vector<juce::Button*> buttonsOf (juce::Component& page, std::initializer_list<juce::String> names)
{
    // The pointers are borrowed from the page and stay valid as long as it does. A button's
    // position in the result is the wave number that the tests compare.
    std::vector<juce::Button*> buttons;
    for (const auto& name : names)
        buttons.push_back (&control<juce::Button> (page, name));
    return buttons;
}

// Gives the first button that is on, or -1 when none is. It does not notice a second one that is
// on as well.
int selectedIndex (const std::vector<juce::Button*>& buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getToggleState())
            return (int) i;
    return -1;
}

// An oscillator page with its link. The two button lists differ: the first oscillator ends with
// the pulse at index 3, the second has a square there and noise at index 4.
struct OscRig
{
    OscRig() { page.setSize (400, 260); }
    std::vector<juce::Button*> osc1Buttons() { return buttonsOf (page, { "OSC-1 SINE", "OSC-1 TRIANGLE", "OSC-1 SAW", "OSC-1 PULSE" }); }
    std::vector<juce::Button*> osc2Buttons()
    {
        return buttonsOf (page, { "OSC-2 SINE", "OSC-2 TRIANGLE", "OSC-2 SAW", "OSC-2 SQUARE", "OSC-2 NOISE" });
    }
    RecordingWexenSynthPageLink link;
    WexenSynthOscSection page{ link, 0 };
};

struct LfoRig
{
    LfoRig() { page.setSize (400, 260); }
    std::vector<juce::Button*> shapeButtons() { return buttonsOf (page, { "SINE", "TRIANGLE", "SAW", "SQUARE" }); }
    // The vector is a temporary, but the button belongs to the page, so the reference stays good.
    // The cast is unchecked and relies on the shape buttons being of this class.
    WexenCircleImageButton& shapeButton (int i) { return static_cast<WexenCircleImageButton&> (*shapeButtons()[(size_t) i]); }
    std::vector<juce::Button*> destinationButtons()
    {
        std::vector<juce::Button*> buttons;
        // These buttons are named by number, from DESTINATION=0 to DESTINATION=5, so the index is
        // also the end of the name.
        for (int i = 0; i < 6; ++i)
            buttons.push_back (&control<juce::Button> (page, "DESTINATION=" + juce::String (i)));
        return buttons;
    }
    RecordingWexenSynthPageLink link;
    WexenSynthLfoSection page{ link, 0 };
};
} // namespace

TEST (WexenSynthOscPage, receivedWavesSelectTheirButtonsAndThePulseWidth)
{
    // A pulse width of -1 marks the rows for controller 17, where the width is not compared.
    struct Case
    {
        int controller, value, wave, pulseWidth;
        bool noiseFilterShown;
    };
    // In the pulse range the controller value and the width add up to 204: 127 gives 77 and 100
    // gives 104. 70 would give 134, beyond the slider's 127. Rows 21 and 22 stand on either side
    // of the step from sine to triangle, rows 85 and 86 on either side of the step from square to
    // noise.
    const Case cases[] = {
        { 16, 21, 0, 127, false },
        { 16, 22, 1, 127, false },
        { 16, 63, 2, 127, false },
        { 16, 70, 3, 127, false }, // a width above the range shows the widest pulse
        { 16, 127, 3, 77, false },
        { 16, 100, 3, 104, false },
        { 17, 85, 3, -1, false },
        { 17, 86, 4, -1, true },
        { 17, 0, 0, -1, false },
    };

    // One page takes the rows in turn, so each row also has to undo what the one before it
    // selected.
    OscRig rig;
    for (const auto& c : cases)
    {
        rig.page.handleIncomingMidiMessage (cc (c.controller, c.value), 3);
        if (c.controller == 16)
        {
            EXPECT_EQ (selectedIndex (rig.osc1Buttons()), c.wave) << c.value;
            EXPECT_EQ ((int) control<WexenPWSlider> (rig.page, "PULSE WIDTH").getValue(), c.pulseWidth) << c.value;
            // The width takes the mouse only while the pulse is the wave.
            bool takesClicks = false, childrenTakeClicks = false;
            // JUCE returns both flags through the reference arguments. Only the first, about the
            // slider itself, is compared.
            control<WexenPWSlider> (rig.page, "PULSE WIDTH").getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
            EXPECT_EQ (takesClicks, c.wave == 3) << c.value;
        }
        else
        {
            EXPECT_EQ (selectedIndex (rig.osc2Buttons()), c.wave) << c.value;
            // The two controls take turns: noise shows the filter and hides the detune, and any
            // other wave in these rows does the opposite.
            EXPECT_EQ (control<WexenBoxSlider> (rig.page, "NOISE FILTER").isVisible(), c.noiseFilterShown) << c.value;
            EXPECT_EQ (control<WexenDetuneSlider> (rig.page, "DETUNE").isVisible(), ! c.noiseFilterShown) << c.value;
        }
    }
    EXPECT_TRUE (rig.link.sent.empty());
}

TEST (WexenSynthOscPage, waveButtonsSendTheirValuesAndThePulseItsWidth)
{
    OscRig rig;
    // Each wave button sends a fixed value, 30 for the triangle. A click on the wave already
    // selected sends it again.
    clickButton (*rig.osc1Buttons()[1]);
    clickButton (*rig.osc1Buttons()[1]); // the selected wave again
    clickButton (*rig.osc2Buttons()[3]);
    clickButton (*rig.osc2Buttons()[4]);
    // The first click on the pulse selects it without changing its width.
    rig.page.handleIncomingMidiMessage (cc (16, 114), 3);
    clickButton (*rig.osc1Buttons()[0]);
    clickButton (*rig.osc1Buttons()[3]);
    EXPECT_EQ (control<WexenPWSlider> (rig.page, "PULSE WIDTH").getValue(), 90.0);
    userSets (control<WexenPWSlider> (rig.page, "PULSE WIDTH"), 127);

    // Seven user actions, six clicks and one slider move, give seven messages. The received 114 is
    // not among them. The last value is 77 because the width was set to 127.
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (16, 30), ccHex (16, 30), ccHex (17, 65), ccHex (17, 110), ccHex (16, 10), ccHex (16, 114), ccHex (16, 77)));
    EXPECT_EQ (rig.link.senders(), std::vector<int>{ WexenSynthSender::osc });
}

TEST (WexenSynthOscPage, fineTuningComesBackFromTheInstrumentAsItWasSent)
{
    struct Case
    {
        int fine, sent;
    };
    // The two halves do not scale alike: -50 to 0 covers 0 to 64, while 0 to 50 covers 64 to 127.
    // That is why -1 is sent as 62 but 1 as 65.
    const Case cases[] = { { -50, 0 }, { -1, 62 }, { 0, 64 }, { 1, 65 }, { 2, 66 }, { 50, 127 } };
    for (const auto& c : cases)
        EXPECT_EQ (WexenSynthOscSection::fineToController (c.fine), c.sent) << c.fine;

    // Every setting survives the round trip, the positive ones too.
    for (int fine = -50; fine <= 50; ++fine)
        EXPECT_EQ (WexenSynthOscSection::controllerToFine (WexenSynthOscSection::fineToController (fine)), fine) << fine;

    // The static functions are tested above without a page; here the same conversion is checked
    // through the FINE box, first sending and then receiving.
    OscRig rig;
    userSets (control<WexenBoxSlider> (rig.page, "FINE"), 1);
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (31, 65)));
    rig.page.handleIncomingMidiMessage (cc (31, 65), 3);
    EXPECT_EQ (control<WexenBoxSlider> (rig.page, "FINE").getValue(), 1.0);
    rig.page.handleIncomingMidiMessage (cc (31, 0), 3);
    EXPECT_EQ (control<WexenBoxSlider> (rig.page, "FINE").getValue(), -50.0);
    // Still one message, the user's own, so the two received values were not sent back.
    EXPECT_EQ (rig.link.sent.size(), 1u);
}

TEST (WexenSynthOscPage, detuneAndNoiseFilterAreOneControllerShownTwice)
{
    OscRig rig;
    // Either control can make the change and the other follows, but each change is sent once. 52
    // falls on a named interval, so the value label shows the name and the interval label stays
    // empty.
    userSets (control<WexenDetuneSlider> (rig.page, "DETUNE"), 52);
    EXPECT_EQ (control<WexenBoxSlider> (rig.page, "NOISE FILTER").getValue(), 52.0);
    EXPECT_EQ (control<WexenDetuneSlider> (rig.page, "DETUNE").getValueLabel().getText(), "-MIN3");
    EXPECT_EQ (control<WexenDetuneSlider> (rig.page, "DETUNE").getIntervalLabel().getText(), "");
    userSets (control<WexenBoxSlider> (rig.page, "NOISE FILTER"), 90);
    EXPECT_EQ (control<WexenDetuneSlider> (rig.page, "DETUNE").getValue(), 90.0);
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (30, 52), ccHex (30, 90)));

    rig.link.clear();
    rig.page.handleIncomingMidiMessage (cc (30, 64), 3);
    EXPECT_EQ (control<WexenDetuneSlider> (rig.page, "DETUNE").getValue(), 64.0);
    EXPECT_EQ (control<WexenBoxSlider> (rig.page, "NOISE FILTER").getValue(), 64.0);
    // Controller 20 is the keyboard page's spread, and the second message is a note and not a
    // controller. Neither may move a control here, so MIX keeps its initial 0.
    rig.page.handleIncomingMidiMessage (cc (20, 10), 3);
    rig.page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, 18, (juce::uint8) 10), 3);
    EXPECT_EQ (control<WexenBoxSlider> (rig.page, "MIX").getValue(), 0.0);
    EXPECT_TRUE (rig.link.sent.empty());

    StderrCapture log;
    rig.page.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (100, { 0x03 }), 7);
    EXPECT_EQ (log.lines(), juce::StringArray ("[WexenSynthOscSection] Got Sysex."));
}

//==============================================================================
TEST (WexenSynthLfoPage, theShapeControllerCarriesTheWaveAndItsInversion)
{
    struct Case
    {
        int value, wave;
        bool inverted;
    };
    // In these rows the wave is the value divided by 32, rounded down, and each wave has an
    // upright and an inverted part: 14 and 15, or 120 and 121, stand on either side of that step.
    // The final 0 follows an inverted row, so it also shows that the inversion is cleared.
    const Case cases[] = { { 14, 0, false }, { 15, 0, true }, { 32, 1, false }, { 63, 1, true }, { 64, 2, false }, { 95, 2, true }, { 96, 3, false }, { 120, 3, false }, { 121, 3, true }, { 0, 0, false } };

    LfoRig rig;
    for (const auto& c : cases)
    {
        rig.page.handleIncomingMidiMessage (cc (39, c.value), 3);
        EXPECT_EQ (selectedIndex (rig.shapeButtons()), c.wave) << c.value;
        EXPECT_EQ (control<juce::TextButton> (rig.page, "INV").getToggleState(), c.inverted) << c.value;
        // The shape index joins both parts: 95 is the inverted sawtooth, 2 * 2 + 1 = 5.
        EXPECT_EQ (rig.page.getShapeIndex(), 2 * c.wave + (c.inverted ? 1 : 0)) << c.value;
        // The sawtooth's picture is a falling ramp: it is the one drawn flipped while not inverted.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ (rig.shapeButton ((int) i).isFlippedVertically(), (i == 2) != c.inverted) << c.value << " button " << i;
    }
    EXPECT_TRUE (rig.link.sent.empty());
}

// A click on a wave or on INV sends one value for the combination. The inversion belongs to the
// page and not to a wave, so it carries over when another wave is chosen: the sawtooth first sends
// 85, and 70 once INV is off again.
TEST (WexenSynthLfoPage, shapeAndInvertClicksSendTheShapeValue)
{
    LfoRig rig;
    clickButton (rig.shapeButton (1)); // triangle: 40
    clickButton (control<juce::TextButton> (rig.page, "INV")); // inverted triangle: 50
    clickButton (control<juce::TextButton> (rig.page, "INV")); // back: 40
    clickButton (control<juce::TextButton> (rig.page, "INV")); // inverted again: 50
    clickButton (rig.shapeButton (2)); // inverted sawtooth: 85
    clickButton (control<juce::TextButton> (rig.page, "INV")); // sawtooth: 70
    clickButton (rig.shapeButton (3)); // square: 100
    clickButton (rig.shapeButton (3)); // again: 100
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (39, 40), ccHex (39, 50), ccHex (39, 40), ccHex (39, 50), ccHex (39, 85), ccHex (39, 70), ccHex (39, 100), ccHex (39, 100)));
    EXPECT_EQ (rig.link.senders(), std::vector<int>{ WexenSynthSender::lfo });
}

TEST (WexenSynthLfoPage, destinationsAndRateShowTheirRanges)
{
    LfoRig rig;
    // The pairs stand on either side of a step, 21 and 22, 64 and 65, 106 and 107, and together
    // they reach each of the six buttons once.
    const std::pair<int, int> destinations[] = { { 21, 0 }, { 22, 1 }, { 64, 2 }, { 65, 3 }, { 106, 4 }, { 107, 5 } };
    for (auto [value, button] : destinations)
    {
        rig.page.handleIncomingMidiMessage (cc (38, value), 3);
        EXPECT_EQ (selectedIndex (rig.destinationButtons()), button) << value;
    }

    // From 64 up the rate shows a name and a click moves it by 8; at 63 it shows the plain number
    // and a click moves it by 1. The step has to be updated with each received value, in both
    // directions.
    rig.page.handleIncomingMidiMessage (cc (36, 64), 3);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getValueLabel().getText(), "RT/8");
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getClickStep(), 8);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getTextHeightFactor(), 0.2);
    rig.page.handleIncomingMidiMessage (cc (36, 63), 3);
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getValueLabel().getText(), "63");
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getClickStep(), 1);
    EXPECT_TRUE (rig.link.sent.empty());

    // The second click lands on the destination already selected and still sends 90 again.
    clickButton (*rig.destinationButtons()[4]);
    clickButton (*rig.destinationButtons()[4]);
    userSets (control<WexenTextSlider> (rig.page, "RATE"), 120);
    userSets (control<WexenBoxSlider> (rig.page, "DEPTH"), 33);
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (38, 90), ccHex (38, 90), ccHex (36, 120), ccHex (37, 33)));
    // The user moved the rate from 63 to 120, so the click step has to follow the user's changes
    // as well as received ones.
    EXPECT_EQ (control<WexenTextSlider> (rig.page, "RATE").getClickStep(), 8);
}

TEST (WexenSynthLfoPage, theSyncSwitchKeepsTheEffectsPagesSwitchInItsValue)
{
    LfoRig rig;
    // 80 stands for the effects switch on and the LFO switch off, and the page has to remember the
    // half it does not show. Its own switch then moves between 110 and 80, never to 50 or 20,
    // which would turn the effects switch off.
    rig.page.handleIncomingMidiMessage (cc (86, 80), 3); // the effects page's on, this one's off
    EXPECT_TRUE (rig.page.isFxSyncOn());
    EXPECT_FALSE (control<juce::TextButton> (rig.page, "SYNC").getToggleState());
    clickButton (control<juce::TextButton> (rig.page, "SYNC"));
    EXPECT_EQ (control<juce::TextButton> (rig.page, "SYNC").getButtonText(), "AUTO");
    clickButton (control<juce::TextButton> (rig.page, "SYNC"));
    EXPECT_EQ (control<juce::TextButton> (rig.page, "SYNC").getButtonText(), "OFF");
    EXPECT_EQ (rig.link.hex(), juce::StringArray (ccHex (86, 110), ccHex (86, 80)));

    // These values stand for none of the four combinations. Had one been read as off, the effects
    // switch would no longer be on below.
    for (int ignored : { 21, 0, 127 })
        rig.page.handleIncomingMidiMessage (cc (86, ignored), 3);
    EXPECT_TRUE (rig.page.isFxSyncOn());
    // 50 sets both halves at once, the LFO switch on and the effects switch off.
    rig.page.handleIncomingMidiMessage (cc (86, 50), 3);
    EXPECT_TRUE (control<juce::TextButton> (rig.page, "SYNC").getToggleState());
    EXPECT_FALSE (rig.page.isFxSyncOn());
}
} // namespace korvane::test
