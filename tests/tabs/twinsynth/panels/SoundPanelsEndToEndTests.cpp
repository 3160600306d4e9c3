// The envelope, depth, keyboard and joystick panels in the real Zarnel8, Ostral8 and Ostral5
// tabs, through the real window, processor and device link, against the simulated instruments:
// a patch dump sets every control of these panels, edits reach the instrument on its channel,
// and the instrument's lock release answers with the joystick's centre.

#include "PanelControls.h"
#include "SoundPanelTestSupport.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "parameters/NrpnMap.h"
#include "support/SyntheticMouse.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"

#include <map>
#include <tuple>

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
constexpr int panelInstrumentChannel = 6; // the panels build on channel 1 or 2; the instrument hears B5

/** What a patch dump means, read from the model's patch map: controller values and NRPN values
    by (parameter MSB, LSB, data MSB). */
struct PatchMeaning
{
    // Controller number to value, filled from map entries 1 to 127. If two patch positions name
    // the same controller, the later one wins.
    std::map<int, int> controllers;
    std::map<std::tuple<int, int, int>, int> nrpns;

    // Walks the patch map and the dump's values side by side, position by position. Entries below
    // 1 carry no meaning here and are skipped, 1 to 127 are plain controllers, and entries from
    // 128 up go through the NRPN conversion, which may yield no address and then adds nothing.
    PatchMeaning (int model, const juce::Array<juce::uint8>& values)
    {
        const auto* map = PatchMaps::patchMap (model);
        for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
        {
            const int entry = map[i], value = values[i];
            if (entry > 0 && entry < 128)
                controllers[entry] = value;
            else if (entry >= 128)
                if (auto a = NrpnMap::addressFor (NrpnMap::patchConversion, model, entry, value))
                    nrpns[{ a->parameterMsb, a->parameterLsb, a->dataMsb }] = a->dataLsb;
        }
    }
    // Throws std::out_of_range for a controller the patch map doesn't contain, so ask hasCc()
    // first where its presence isn't certain.
    int cc (int number) const { return controllers.at (number); }
    bool hasCc (int number) const { return controllers.count (number) != 0; }
    // Returns null when the dump has no such NRPN, which lets a test tell an absent value from a
    // zero. The pointer refers into the map and is good only as long as this object lives.
    const int* nrpn (int msb, int lsb, int dataMsb) const
    {
        auto it = nrpns.find ({ msb, lsb, dataMsb });
        return it == nrpns.end() ? nullptr : &it->second;
    }
};

class SoundPanelsEndToEnd : public ModelTabFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The layout helper is a shared instance, so the wide layout is put back here for whichever
    // test runs next.
    ~SoundPanelsEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }

    // Call this first in each test. The model has to be known and its command accepted before the
    // tab connects, and the final clear drops the connection's own traffic so that tests compare
    // only what they cause. It returns void because the ASSERT macros need that.
    void connect()
    {
        addModel (model(), panelInstrumentChannel);
        acceptCommands ({ 0x22 }); // the joystick's range
        tab = connectTab<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        tab->showWidePage (1); // the modulation page: joystick, envelope, depths
        editor->resized();
        settle (50);
        synth->clearReceived();
    }

    template <typename Panel>
    Panel& panel (S slot)
    {
        auto* p = dynamic_cast<Panel*> (tab->getPanel (slot));
        EXPECT_NE (p, nullptr) << TwinSynth::slotTitle (slot);
        return *p;
    }

    /** The controllers the instrument heard, as hex, after waiting for at least `count`. */
    juce::StringArray heard (int count)
    {
        // The result of the wait is not checked: if too few messages come, the caller's comparison
        // fails and shows what did arrive. The settling time afterwards gives surplus messages a
        // chance to turn up, so an exact comparison catches those too.
        waitFor ([&] { return controllersHeard().size() >= count; });
        settle (60);
        return controllersHeard();
    }
    juce::StringArray controllersHeard()
    {
        // Keeps the order of arrival, which the NRPN checks depend on, and leaves out anything
        // that is neither a controller nor a SysEx message.
        juce::StringArray hex;
        for (const auto& m : synth->received())
            if (m.isController() || m.isSysEx())
                hex.add (toHex (m));
        return hex;
    }
    // The status byte of a controller message holds the channel counted from zero, so channel 6
    // gives "B5".
    juce::String status() const { return "B" + juce::String::toHexString (panelInstrumentChannel - 1).toUpperCase(); }

    // Null until connect() has run; panel() reads it.
    TwinSynthTab* tab = nullptr;
};

TEST_P (SoundPanelsEndToEnd, aPatchDumpSetsEveryControlOfTheEnvelopeDepthKeyboardAndJoystickPanels)
{
    connect();
    auto& aeg = panel<TwinSynthEnvelopePanel> (S::aeg);
    auto& joystick = panel<TwinSynthJoystickPanel> (S::joystick);
    const JoystickControls stick (joystick);
    // The lock is switched on first so that the dump has something to release. What the switch
    // itself sends is cleared before the dump goes out.
    stick.lockButton.setToggleState (true, juce::sendNotificationSync);
    settle (50);
    synth->clearReceived();

    auto content = InstrumentContent::makeRealistic (model(), 11);
    content.channel = panelInstrumentChannel;
    // Decodes the same values that the dump below carries, so the expectations follow the patch
    // map and not a second hand-written table.
    const PatchMeaning patch (model(), content.patchValues);
    ASSERT_TRUE (patch.hasCc (aeg.getSpec().stageControllers[0]));
    synth->send (content.patchDump());
    // Waits for two separate effects of the dump, the attack value and the released lock, because
    // the knob alone might already stand at the expected value before the dump arrives.
    ASSERT_TRUE (waitFor ([&] { return (int) EnvelopeControls (aeg).attackKnob.getValue() == patch.cc (aeg.getSpec().stageControllers[0]) && ! joystick.isLocked(); }));
    settle (100);

    for (auto slot : { S::aeg, S::feg, S::meg })
    {
        auto& env = panel<TwinSynthEnvelopePanel> (slot);
        const EnvelopeControls ec (env);
        // The order must match stageControllers: attack, decay, sustain, release.
        const ZarnelRotarySlider* stages[] = { &ec.attackKnob, &ec.decayKnob, &ec.sustainKnob, &ec.releaseKnob };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ ((int) stages[i]->getValue(), patch.cc (env.getSpec().stageControllers[(size_t) i])) << env.getSpec().title << i;
        // A bipolar depth travels with 63 as its zero: 40 on the wire shows as -23 and turns the
        // graph upside down. A depth that isn't bipolar is shown as sent and never inverts the
        // graph.
        const int depth = patch.cc (env.getSpec().depthController) - (env.getSpec().bipolarDepth ? 63 : 0);
        EXPECT_EQ ((int) ec.depthKnob.getValue(), depth) << env.getSpec().title;
        EXPECT_EQ (ec.envelopeGraph.isInverted(), env.getSpec().bipolarDepth && depth < 0) << env.getSpec().title;
        // Item ids start at 1 because 0 stands for no selection. Curve 3 therefore selects id 4,
        // and a value above 7 leaves the selector without a selection.
        const int curve = patch.cc (env.getSpec().curveController);
        EXPECT_EQ (ec.curveSelector.getSelectedId(), curve <= 7 ? curve + 1 : 0) << env.getSpec().title << " curve " << curve;
    }

    auto& depths = panel<TwinSynthDepthPanel> (S::depth);
    juce::Array<int> absentSources;
    for (int source = 0; source < TwinSynth::numDepthSources; ++source)
    {
        // All depth sources share NRPN 32/12. The data MSB picks the source and the data LSB holds
        // the amount.
        if (const auto* v = patch.nrpn (32, 12, depths.getSpec().sourceNumbers[(size_t) source]))
        {
            // Zero is 63 on the wire, so 127 would come out as 64. The cap at the panel's maximum
            // covers panels that end below that.
            EXPECT_EQ ((int) depthKnob (depths, (TwinSynth::DepthSource) source).getValue(), juce::jmin (*v - 63, depths.getSpec().maximum)) << source;
        }
        else
        {
            absentSources.add (depths.getSpec().sourceNumbers[(size_t) source]);
        }
    }
    // Every source the panel shows comes with the dump, the Ostral5's "Note" (3) among them.
    EXPECT_TRUE (absentSources.isEmpty()) << "first absent source: " << absentSources[0];

    auto& keyboard = panel<TwinSynthKeyboardPanel> (S::keyboard);
    const KeyboardControls keys (keyboard);
    const auto& k = keyboard.getSpec();
    // The wire value is divided down to a mode index and held at the last mode, so a high value
    // can't point past the list.
    EXPECT_EQ (keyboard.voiceMode(), juce::jmin ((int) (patch.cc (9) / k.receiveDivisor), k.voiceModes.size() - 1));
    // The two forms read the same controller differently: a value of 64 is off for the toggle box,
    // which wants exactly 127, but on for the other form.
    EXPECT_EQ (keyboard.arpIsOn(), k.arpAsToggleBox ? patch.cc (58) == 127 : patch.cc (58) != 0);
    if (k.hasGlide)
    {
        EXPECT_EQ ((int) keys.glideKnob->getValue(), patch.cc (5) - 63);
    }
    struct Knob
    {
        bool present;
        juce::Slider* slider;
        int lsb;
    };
    // These three share NRPN 36 with data MSB 0 and differ in the parameter LSB. The presence flag
    // is tested before the slider is touched, since a model may lack the control.
    for (const Knob& knob : { Knob{ k.hasWidth, keys.widthSlider, 2 }, Knob{ k.hasDrift, keys.driftKnob, 0 },
                              Knob{ k.vintageFrom != nullptr, keys.vintageKnob, 10 } })
        if (knob.present)
        {
            const auto* v = patch.nrpn (36, knob.lsb, 0);
            ASSERT_NE (v, nullptr) << knob.lsb;
            EXPECT_EQ ((int) knob.slider->getValue(), *v) << knob.lsb;
        }

    // The loaded patch released the lock, on the button and in the graph, and nothing went back.
    EXPECT_FALSE (stick.joystickGraph.isLatched());
    // Data MSB 0 of NRPN 36/1 is the pitch bend switch on some models and the patch mode on
    // others; the lock uses data MSB 1 of the same parameter. The switch is on only at 127, and
    // the mode slider stops at 5.
    if (const auto* v = patch.nrpn (36, 1, 0))
    {
        if (joystick.getSpec().pitchBendSwitch)
        {
            EXPECT_EQ (stick.pitchBendButton->getToggleState(), *v == 127);
        }
        else
        {
            EXPECT_EQ ((int) stick.patchModeSlider->getValue(), juce::jmin (*v, 5));
        }
    }
    EXPECT_TRUE (controllersHeard().isEmpty()) << controllersHeard().joinIntoString (", ");
}

TEST_P (SoundPanelsEndToEnd, editsOnThePanelsReachTheInstrumentOnItsChannel)
{
    connect();
    auto& aeg = panel<TwinSynthEnvelopePanel> (S::aeg);
    EnvelopeControls (aeg).decayKnob.setValue (100, juce::sendNotificationSync);
    EXPECT_EQ (heard (1), juce::StringArray (status() + " 1B 64"));
    synth->clearReceived();

    auto& depths = panel<TwinSynthDepthPanel> (S::depth);
    // -10 is sent as -10 + 63 = 53, hex 35. The four controllers are 99 and 98 to choose NRPN
    // 32/12, then 38 with the amount, and last 6 with the source.
    depthKnob (depths, TwinSynth::velocity).setValue (-10, juce::sendNotificationSync);
    const auto source = juce::String::toHexString (depths.getSpec().sourceNumbers[TwinSynth::velocity]).paddedLeft ('0', 2).toUpperCase();
    EXPECT_EQ (heard (4), lines ({ status() + " 63 20", status() + " 62 0C", status() + " 26 35", status() + " 06 " + source }));
    synth->clearReceived();

    auto& joystick = panel<TwinSynthJoystickPanel> (S::joystick);
    const JoystickControls stick (joystick);
    // Each half of the x axis has its own controller and sends the distance from the centre: the
    // left half uses 117 (hex 75), so -20 goes out as 14, and the right half uses 116 (hex 74).
    stick.xSlider.setValue (-20, juce::sendNotificationSync);
    EXPECT_EQ (heard (1), juce::StringArray (status() + " 75 14"));
    synth->clearReceived();

    // Dragged to the top right and let go: the graph springs back and the centre goes out.
    auto area = stick.joystickGraph.getGraphArea();
    ASSERT_FALSE (area.isEmpty());
    // Back to the centre without a notification, so that the -20 from above adds no message to the
    // drag.
    stick.xSlider.setValue (0, juce::dontSendNotification);
    SyntheticMouse mouse (stick.joystickGraph);
    // The corner is full deflection on both axes, hence 7F on 116 for x and 7F on controller 1 for
    // y.
    mouse.press (area.getRight(), area.getY());
    EXPECT_EQ (heard (2), lines ({ status() + " 74 7F", status() + " 01 7F" }));
    synth->clearReceived();
    mouse.release();
    EXPECT_EQ (heard (2), lines ({ status() + " 74 00", status() + " 01 00" }));
    synth->clearReceived();

    stick.rangeSelector.setValue (joystick.getSpec().rangeMinimum + 4, juce::sendNotificationSync);
    // The wire offset turns the selector's value into the byte sent. The expected text writes that
    // byte as a zero and one decimal digit, which works only while it stays below 10.
    const int rangeByte = joystick.getSpec().rangeMinimum + 4 + joystick.getSpec().rangeWireOffset;
    const auto modelHex = juce::String::toHexString (model()).toUpperCase();
    EXPECT_EQ (heard (1), juce::StringArray ("F0 00 21 07 " + modelHex + " 22 0" + juce::String (rangeByte) + " F7"));
}

TEST_P (SoundPanelsEndToEnd, theInstrumentReleasingTheLockRecentresTheJoystickWhichReportsItsCentre)
{
    connect();
    auto& joystick = panel<TwinSynthJoystickPanel> (S::joystick);
    const JoystickControls stick (joystick);
    // Value 127 at NRPN 36/1 with data MSB 1 sets the lock, and 0 further down releases it. The
    // test waits for the lock before it sends movements, so that they reach a joystick already
    // locked.
    for (const auto& m : nrpnSeries (36, 1, 1, 127, true, panelInstrumentChannel))
        synth->send (m);
    ASSERT_TRUE (waitFor ([&] { return joystick.isLocked(); }));
    // Controller 117 carries the left half, so 30 must show as -30.
    synth->send (juce::MidiMessage::controllerEvent (panelInstrumentChannel, 117, 30));
    synth->send (juce::MidiMessage::controllerEvent (panelInstrumentChannel, 1, 50));
    ASSERT_TRUE (waitFor ([&] { return (int) stick.xSlider.getValue() == -30 && (int) stick.ySlider.getValue() == 50; }));
    settle (60);
    EXPECT_TRUE (controllersHeard().isEmpty()) << "the instrument's own movements are not sent back";

    for (const auto& m : nrpnSeries (36, 1, 1, 0, true, panelInstrumentChannel))
        synth->send (m);
    // Only the release gets an answer, one message per axis. The graph and the lock are checked
    // after it, when the release has been handled.
    EXPECT_EQ (heard (2), lines ({ status() + " 74 00", status() + " 01 00" }));
    EXPECT_FALSE (joystick.isLocked());
    EXPECT_FALSE (stick.joystickGraph.isLatched());

    // The instrument's range report shows without an answer.
    synth->clearReceived();
    synth->send (SimulatedInstrument::makerSysEx (model(), { 0x22, 7 }));
    // The label shows the byte less the wire offset plus the text offset. With offsets of 1 and 0,
    // for example, the 7 would read "6".
    ASSERT_TRUE (waitFor ([&] { return stick.rangeSelector.getValueLabel().getText() == juce::String (7 - joystick.getSpec().rangeWireOffset + joystick.getSpec().rangeTextOffset); }));
    settle (60);
    EXPECT_TRUE (controllersHeard().isEmpty());
}

// The model's name becomes part of the test name, so it may hold only letters, digits and
// underscores and must differ between models.
INSTANTIATE_TEST_SUITE_P (TwinModels, SoundPanelsEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
