// The amp, filter and modulation envelope panels of the Zarnel8, Ostral8 and Ostral5: the bytes
// of every control, what the instrument's controllers set, the graph's orientation and layout.

#include "PanelControls.h"
#include "SoundPanelTestSupport.h"
#include "support/TestSupport.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"

namespace korvane::test
{
namespace
{
namespace E = TwinSynth::Envelopes;

// Pairs an envelope's spec with the model code its tab link needs. The nine rows cover three
// envelopes on three models, so a rule that depends on the spec, such as a bipolar depth, is
// tested on both sides wherever the specs differ.
struct EnvelopeCase
{
    const char* name;
    const TwinSynth::EnvelopeSpec* spec;
    int model;
};

const EnvelopeCase envelopeCases[] = {
    { "ZarnelAeg", &E::zarnelAeg, 24 },
    { "ZarnelFeg", &E::zarnelFeg, 24 },
    { "ZarnelMeg", &E::zarnelMeg, 24 },
    { "OstralAeg", &E::ostralAeg, 25 },
    { "OstralFeg", &E::ostralFeg, 25 },
    { "OstralMeg", &E::ostralMeg, 25 },
    { "Ostral5Aeg", &E::ostral5Aeg, 26 },
    { "Ostral5Feg", &E::ostral5Feg, 26 },
    { "Ostral5Meg", &E::ostral5Meg, 26 },
};

void PrintTo (const EnvelopeCase& c, std::ostream* out) { *out << c.name; }

// Pads to two digits, so 5 becomes "05" and matches the way the link's record prints a byte.
juce::String hex2 (int value) { return juce::String::toHexString (value).paddedLeft ('0', 2).toUpperCase(); }

class EnvelopePanelTest : public ::testing::TestWithParam<EnvelopeCase>
{
protected:
    const TwinSynth::EnvelopeSpec& spec() const { return *GetParam().spec; }
    // Builds the one line a control should leave in the record: the sender code in hex, then a
    // control change on channel 1. Controller 22 at 100 ends in "B0 16 64".
    juce::String expected (int controller, int value) const
    {
        return juce::String::toHexString (spec().senderCode).toUpperCase() + ": B0 " + hex2 (controller) + " " + hex2 (value);
    }
    // The order attack, decay, sustain, release has to match the spec's stageControllers, because
    // the tests use one index for both.
    std::array<ZarnelRotarySlider*, 4> stages() { return { &c.attackKnob, &c.decayKnob, &c.sustainKnob, &c.releaseKnob }; }

    RecordingTabLink link{ GetParam().model };
    // Built after the link it is given and before the controls, which are looked up inside it.
    TwinSynthEnvelopePanel panel{ link, 0, spec() };
    EnvelopeControls c{ panel };
};

TEST_P (EnvelopePanelTest, everyControlSendsItsOwnControllerWithThePanelsSenderCode)
{
    EXPECT_TRUE (link.sent.empty()) << "building the panel sends nothing";

    auto knobs = stages();
    for (int i = 0; i < 4; ++i)
    {
        knobs[(size_t) i]->setValue (100, juce::sendNotificationSync);
        EXPECT_EQ (takeSent (link), juce::StringArray (expected (spec().stageControllers[(size_t) i], 100)));
    }

    // The depth's ends and its centre; a bipolar depth goes out offset by 63.
    c.depthKnob.setValue (1, juce::dontSendNotification);
    struct DepthStep
    {
        int value, bipolarByte;
    };
    // A slider reports only a change, which is why the knob was first set to 1 silently: a plain
    // depth starts this run at 0, and a knob already standing there would send nothing.
    for (auto step : { DepthStep{ -63, 0 }, DepthStep{ -1, 62 }, DepthStep{ 0, 63 }, DepthStep{ 64, 127 }, DepthStep{ 127, 127 } })
    {
        // A plain depth has no negative half, so its run starts at 0.
        if (! spec().bipolarDepth && step.value < 0)
            continue;
        c.depthKnob.setValue (step.value, juce::sendNotificationSync);
        // On a bipolar depth 64 goes out as 64 + 63 = 127; on a plain depth it goes out as 64.
        const int wire = spec().bipolarDepth ? step.bipolarByte : step.value;
        EXPECT_EQ (takeSent (link), juce::StringArray (expected (spec().depthController, wire))) << step.value;
        if (step.value == 64 && spec().bipolarDepth)
            break; // 64 is the bipolar knob's top
    }

    // Item ids start at 1 and the wire value at 0, so id 8 sends 7. Id 1, the item a new panel
    // shows, comes last so that selecting it is a change and sends.
    for (int id : { 8, 3, 1 })
    {
        c.curveSelector.setSelectedId (id, juce::sendNotificationSync);
        EXPECT_EQ (takeSent (link), juce::StringArray (expected (spec().curveController, id - 1)));
    }
    // Index 7 is the item with id 8, the last curve.
    EXPECT_EQ (c.curveSelector.getItemText (7), "LinL");
}

TEST_P (EnvelopePanelTest, theGraphIsUpsideDownExactlyWhileABipolarDepthIsNegative)
{
    EXPECT_FALSE (c.envelopeGraph.isInverted());

    // A plain depth can't go below 0, so it is moved to 1 instead, and the graph has to stay
    // upright there.
    c.depthKnob.setValue (spec().bipolarDepth ? -1 : 1, juce::sendNotificationSync);
    EXPECT_EQ (c.envelopeGraph.isInverted(), spec().bipolarDepth);
    c.depthKnob.setValue (0, juce::sendNotificationSync);
    EXPECT_FALSE (c.envelopeGraph.isInverted());

    // From the instrument: 62 is -1 on a bipolar depth, 63 its centre.
    panel.handleIncomingMidiMessage (cc (spec().depthController, 62), 3);
    // The same byte is 62 - 63 = -1 on a bipolar depth but plain 62 otherwise, so the graph turns
    // over only in the first case.
    EXPECT_EQ (c.envelopeGraph.isInverted(), spec().bipolarDepth);
    panel.handleIncomingMidiMessage (cc (spec().depthController, 63), 3);
    EXPECT_FALSE (c.envelopeGraph.isInverted());
    link.clear();
}

TEST_P (EnvelopePanelTest, theInstrumentsControllersSetTheControlsAndNothingIsSentBack)
{
    auto knobs = stages();
    for (int i = 0; i < 4; ++i)
    {
        panel.handleIncomingMidiMessage (cc (spec().stageControllers[(size_t) i], 10 + i, 7), 3);
        // Values 10 to 13 differ per stage, so two swapped stages would show.
        EXPECT_EQ ((int) knobs[(size_t) i]->getValue(), 10 + i);
        // The controllers every envelope of the tab shares.
        panel.handleIncomingMidiMessage (cc (84 + i, 90 + i), 3);
        // Controllers 84 to 87 reach attack, decay, sustain and release in that order, on top of
        // the envelope's own four. The new values 90 to 93 prove that the second message took
        // effect.
        EXPECT_EQ ((int) knobs[(size_t) i]->getValue(), 90 + i);
    }

    const int offset = spec().bipolarDepth ? 63 : 0;
    // With the offset of 63 these bytes give -63, 0 and 64: the bottom, the centre and the top of
    // a bipolar depth.
    for (int byte : { 0, 63, 127 })
    {
        panel.handleIncomingMidiMessage (cc (spec().depthController, byte), 3);
        EXPECT_EQ ((int) c.depthKnob.getValue(), byte - offset);
        // The label is checked as well as the value, since a silent change must still redraw the
        // number.
        EXPECT_EQ (c.depthKnob.getValueLabel().getText(), juce::String (byte - offset));
    }

    panel.handleIncomingMidiMessage (cc (spec().curveController, 3), 3);
    // Wire value 3 selects item id 4.
    EXPECT_EQ (c.curveSelector.getText(), "Lin");
    panel.handleIncomingMidiMessage (cc (spec().curveController, 8), 3);
    EXPECT_EQ (c.curveSelector.getText(), "") << "a curve past the last shows no item";

    EXPECT_TRUE (link.sent.empty());
}

TEST_P (EnvelopePanelTest, messagesThatAreNotThreeByteControllersOfThePanelChangeNothing)
{
    // Sets the attack to 50 first, so that it differs from the 20 which the messages below carry.
    panel.handleIncomingMidiMessage (cc (spec().stageControllers[0], 50), 3);
    const auto before = c.attackKnob.getValue();

    // The bytes are those of a valid attack controller; only the stated length of 2 is wrong, so
    // the panel has to go by the length it is given.
    panel.handleIncomingMidiMessage (cc (spec().stageControllers[0], 20), 2);
    // The note number equals the attack's controller number, which leaves the status byte as the
    // only thing that tells them apart.
    panel.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, spec().stageControllers[0], (juce::uint8) 20), 3);
    panel.handleIncomingMidiMessage (juce::MidiMessage::programChange (1, 20), 2);
    panel.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (GetParam().model, { 0x02, spec().stageControllers[0], 20 }), 3);
    // Another controller redraws only.
    panel.handleIncomingMidiMessage (cc (spec().stageControllers[0] == 26 ? 22 : 26, 20), 3);

    // The controller sent last is 26, or 22 where 26 is the attack's own, so it can't move the
    // attack by design.
    EXPECT_EQ (c.attackKnob.getValue(), before);
    EXPECT_EQ (c.curveSelector.getSelectedId(), 1);
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (EnvelopePanelTest, theGraphFollowsItsKnobsWhetherTheUserOrTheInstrumentMovesThem)
{
    // The nodes are positions inside the graph, so it needs an area before they can be compared.
    panel.setBounds (0, 0, 400, 120);
    const auto start = c.envelopeGraph.computeNodes();

    c.attackKnob.setValue (127, juce::sendNotificationSync);
    const auto afterUser = c.envelopeGraph.computeNodes();
    EXPECT_GT (afterUser.attackX, start.attackX);

    panel.handleIncomingMidiMessage (cc (86, 127), 3); // sustain to the top, silently
    // Compared with the state after the user's move, so the difference comes from the instrument's
    // message alone. The test asks that the node moved, not in which direction.
    EXPECT_NE (c.envelopeGraph.computeNodes().sustainY, afterUser.sustainY);
    link.clear();
}

INSTANTIATE_TEST_SUITE_P (AllEnvelopes, EnvelopePanelTest, ::testing::ValuesIn (envelopeCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (EnvelopePanelLayout, theZarnelWideArrangementSharesTheAreaByProportion)
{
    RecordingTabLink link (24);
    TwinSynthEnvelopePanel panel (link, 0, E::zarnelAeg);
    const EnvelopeControls c (panel);
    panel.setBounds (0, 0, 400, 120);

    EXPECT_EQ (control<juce::Label> (panel, "Title").getBounds(), juce::Rectangle<int> (0, 0, 400, 20));
    // The graph ends at x 250, where the depth knob begins. The two curve buttons start at 300 and
    // so overlap the knob's right half, and the last check of this test finds the Lin button
    // hidden.
    EXPECT_EQ (c.envelopeGraph.getBounds(), juce::Rectangle<int> (50, 10, 200, 40));
    EXPECT_EQ (c.depthKnob.getBounds(), juce::Rectangle<int> (250, 10, 100, 60));
    EXPECT_EQ (c.linButton.getBounds(), juce::Rectangle<int> (300, 15, 100, 15));
    EXPECT_EQ (c.expButton.getBounds(), juce::Rectangle<int> (300, 30, 100, 15));
    const ZarnelRotarySlider* knobs[] = { &c.attackKnob, &c.decayKnob, &c.sustainKnob, &c.releaseKnob };
    // The stage knobs fill the lower half: four columns of 100 pixels from y 60 down.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (knobs[i]->getBounds(), juce::Rectangle<int> (100 * i, 60, 100, 60));
    EXPECT_FALSE (c.linButton.isVisible());
}

TEST (EnvelopePanelLayout, theCompactArrangementIsOneGridOnEveryModel)
{
    // Has to be in place before setBounds, which runs the layout.
    LayoutFlag compact (true);
    for (const auto& c : envelopeCases)
    {
        RecordingTabLink link (c.model);
        TwinSynthEnvelopePanel panel (link, 0, *c.spec);
        const EnvelopeControls controls (panel);
        panel.setBounds (0, 0, 160, 360);

        // 36 rows of 10 pixels, 16 columns of 10.
        EXPECT_EQ (controls.depthKnob.getBounds(), juce::Rectangle<int> (0, 80, 160, 120)) << c.name;
        // In cells this is column 2, row 21, 12 wide and 6 high. The release knob below takes
        // column 12, row 29, 4 by 6.
        EXPECT_EQ (controls.envelopeGraph.getBounds(), juce::Rectangle<int> (20, 210, 120, 60)) << c.name;
        EXPECT_EQ (controls.releaseKnob.getBounds(), juce::Rectangle<int> (120, 290, 40, 60)) << c.name;
        EXPECT_EQ (control<juce::Label> (panel, "Title").getJustificationType(), juce::Justification::centredLeft) << c.name;
        EXPECT_EQ (controls.depthKnob.getSplitFactor(), 6.0);
    }
}
} // namespace
} // namespace korvane::test
