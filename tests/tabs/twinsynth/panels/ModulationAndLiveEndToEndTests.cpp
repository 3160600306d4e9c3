// The LFO panels, the modulation matrix and the live page in the real Zarnel8, Ostral8 and
// Ostral5 tabs, through the real window, processor and device manager, against the simulated
// instruments: what the instrument reports reaches the panels through the tab's routing, and the
// panels' edits reach the instrument on its channel.

#include "PanelControls.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;

juce::StringArray lines (std::initializer_list<juce::String> texts)
{
    juce::StringArray all;
    for (const auto& t : texts)
        all.add (t);
    return all;
}

class PanelsEndToEnd : public ModelTabFixture, public ::testing::WithParamInterface<std::tuple<TwinModel, int>>
{
protected:
    int model() const { return std::get<0> (GetParam()).code; }
    int channel() const { return std::get<1> (GetParam()); }
    bool isZarnel() const { return model() == 24; }

    void connect()
    {
        addModel (model(), channel());
        tab = connectTab<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        synth->clearReceived();
    }

    /** What the instrument heard, apart from SysEx. */
    juce::StringArray heard()
    {
        juce::StringArray hex;
        for (const auto& m : synth->received())
            if (! m.isSysEx())
                hex.add (toHex (m));
        return hex;
    }

    juce::StringArray heardAfter (int count)
    {
        waitFor ([&] { return heard().size() >= count; });
        pumpFor (50);
        return heard();
    }

    /** A channel message as the instrument hears it: the status nibble is its channel. */
    juce::String onChannel (int status, int a, int b) const
    {
        return toHex (juce::MidiMessage (status | (channel() - 1), a, b));
    }

    void instrumentSends (int controller, int value) { synth->send (juce::MidiMessage::controllerEvent (channel(), controller, value)); }

    template <typename Panel>
    Panel& panel (S slot)
    {
        auto* p = dynamic_cast<Panel*> (tab->getPanel (slot));
        EXPECT_NE (p, nullptr);
        return *p;
    }

    TwinSynthTab* tab = nullptr;
};

TEST_P (PanelsEndToEnd, theLfosFollowTheInstrumentsSyncAndSendItBack)
{
    connect();
    auto& lfo1 = panel<TwinSynthLfoPanel> (S::lfo1);
    auto& lfo2 = panel<TwinSynthLfoPanel> (S::lfo2);

    instrumentSends (36, 30);
    instrumentSends (47, 30);
    instrumentSends (52, isZarnel() ? 127 : 1);
    ASSERT_TRUE (waitFor ([&] { return lfo1.isSynced(); }));
    EXPECT_EQ ((int) LfoControls (lfo1).rateSlider.getValue(), 97);
    EXPECT_EQ (LfoControls (lfo1).rateSlider.getValueLabel().getText(), isZarnel() ? "1 Bar" : "1T");
    EXPECT_FALSE (lfo2.isSynced()) << "the other LFO's sync is its own";
    EXPECT_EQ ((int) LfoControls (lfo2).rateSlider.getValue(), 158);
    if (! isZarnel())
    {
        EXPECT_EQ (tab->getClockSyncBits(), 1u);
    }
    pumpFor (50);
    EXPECT_TRUE (heard().isEmpty()) << "nothing is echoed";

    // Back into the free half: the instrument is synchronised, so it must hear the change.
    LfoControls (lfo1).rateSlider.setValue (200, juce::sendNotificationSync);
    EXPECT_EQ (heardAfter (2), juce::StringArray (onChannel (0xb0, 52, 0), onChannel (0xb0, 36, 72)));

    synth->clearReceived();
    LfoControls (lfo2).rateSlider.setValue (100, juce::sendNotificationSync);
    EXPECT_EQ (heardAfter (2), juce::StringArray (onChannel (0xb0, isZarnel() ? 54 : 52, isZarnel() ? 127 : 2), onChannel (0xb0, 47, 27)));

    if (model() == 25)
    {
        auto& lfo3 = panel<TwinSynthLfoPanel> (S::lfo3);
        instrumentSends (3, 10);
        instrumentSends (52, 4);
        ASSERT_TRUE (waitFor ([&] { return lfo3.isSynced(); }));
        EXPECT_EQ ((int) LfoControls (lfo3).rateSlider.getValue(), 117);
        EXPECT_FALSE (lfo2.isSynced());
    }
}

TEST_P (PanelsEndToEnd, theMatrixTakesItsSlotsAndErrorsAndSendsItsEdits)
{
    connect();
    auto& mod = panel<TwinSynthModPanel> (S::mod);
    const ModControls matrix (mod);

    instrumentSends (100, 4); // slot 1: Velo on the Zarnel8 and Ostral5, Note on the Ostral8
    ASSERT_TRUE (waitFor ([&] { return matrix.sourceBoxes[0]->getSelectedId() == 5; }));
    instrumentSends (88, 100); // a depth counts once the slot shows a source
    ASSERT_TRUE (waitFor ([&] { return matrix.amountKnobs[0]->getValue() == 37.0; }));
    EXPECT_TRUE (matrix.destinationBoxes[0]->isEnabled());

    for (const auto& m : nrpnSeries (32, 1, 0, 1, true, channel()))
        synth->send (m);
    ASSERT_TRUE (waitFor ([&] { return mod.isErrorShowing(); }));
    EXPECT_EQ (matrix.errorLabel.getText(), "INVALID MODULATION ASSIGNMENT");
    for (const auto& m : nrpnSeries (32, 0, 2, 127, true, channel()))
        synth->send (m);
    ASSERT_TRUE (waitFor ([&] { return ! matrix.slotButtons[2]->getToggleState(); }));
    pumpFor (50);
    EXPECT_TRUE (heard().isEmpty());

    matrix.sourceBoxes[1]->setSelectedId (2, juce::sendNotificationSync);
    matrix.amountKnobs[1]->setValue (-63, juce::sendNotificationSync);
    matrix.amountKnobs[9]->setValue (90, juce::sendNotificationSync);
    EXPECT_EQ (heardAfter (6), lines ({ onChannel (0xb0, 101, 1), onChannel (0xb0, 89, 0), onChannel (0xb0, 99, 32), onChannel (0xb0, 98, 13), onChannel (0xb0, 38, 90), onChannel (0xb0, 6, 1) }));
}

TEST_P (PanelsEndToEnd, theLivePagePlaysOnTheInstrumentsChannel)
{
    connect();
    auto& live = panel<TwinSynthLivePanel> (S::live);

    live.getKeyboardState().noteOn (1, 60, 1.0f);
    live.getKeyboardState().noteOff (1, 60, 0.5f);
    LiveControls (live).modWheelSlider.setValue (100, juce::sendNotificationSync);
    LiveControls (live).pitchBendSlider.setValue (8191, juce::sendNotificationSync);
    EXPECT_EQ (heardAfter (4), lines ({ onChannel (0x90, 60, 127), onChannel (0x80, 60, 64), onChannel (0xb0, 1, 100), onChannel (0xe0, 127, 127) }));
    for (const auto& hex : heard())
        EXPECT_FALSE (hex.startsWith ("C")) << "never a program change";

    instrumentSends (60, 2);
    instrumentSends (96, 127);
    ASSERT_TRUE (waitFor ([&] { return LiveControls (live).chordLatchToggle.getToggleState(); }));
    EXPECT_EQ (LiveControls (live).directionSlider.getValue(), 2.0);
}

TEST_P (PanelsEndToEnd, aPatchLoadedOnTheInstrumentReleasesSustainAndTheJoystickLockWithoutSending)
{
    connect();
    auto& live = panel<TwinSynthLivePanel> (S::live);
    auto& joystick = panel<TwinSynthJoystickPanel> (S::joystick);

    for (int round = 0; round < 2; ++round)
    {
        LiveControls (live).sustainButton.setToggleState (true, juce::dontSendNotification);
        JoystickControls (joystick).lockButton.setToggleState (true, juce::dontSendNotification);
        synth->clearReceived();

        // The patch dump the instrument sends when a patch is loaded on it; the second holds
        // every value at its top, so no value it carries may switch the buttons on again.
        auto content = InstrumentContent::makeRealistic (model(), 3);
        if (round == 1)
            content.patchValues.fill (127);
        synth->send (content.patchDump());
        ASSERT_TRUE (waitFor ([&] { return ! LiveControls (live).sustainButton.getToggleState() && ! joystick.isLocked(); })) << round;
        pumpFor (50);
        EXPECT_TRUE (synth->received().isEmpty()) << "nothing goes back";
    }
}

INSTANTIATE_TEST_SUITE_P (ModelsAndChannels, PanelsEndToEnd, ::testing::Combine (::testing::ValuesIn (twinModels), ::testing::Values (1, 16)),
                          [] (const auto& info) {
                              return std::string (std::get<0> (info.param).name) + "Channel" + std::to_string (std::get<1> (info.param));
                          });
} // namespace
} // namespace korvane::test
