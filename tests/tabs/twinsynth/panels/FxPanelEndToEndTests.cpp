// The FX panels in the real Zarnel8, Ostral8 and Ostral5 tabs, through the real window, processor
// and device manager, against the simulated instruments: the instrument's FX preset fills the
// panel, its firmware chooses the Ostral8's type list, and an edit reaches the instrument on its
// channel.

#include "PanelControls.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/ostral5/Ostral5FxSection.h"
#include "tabs/twinsynth/panels/TwinFxSection.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
// JUCE counts channels from 1, so channel 5 goes out as status byte B4 (B0 + 5 - 1), the first
// byte of each message expected below.
constexpr int channel = 5;

// A test calls connect() with content from contentFor(), which opens the tab on a simulated
// instrument holding that content. It then changes a control and reads the result through
// controllersReceived(), or sends from the instrument and reads the controls.
class FxEndToEnd : public ModelTabFixture
{
protected:
    // The layout helper is one shared instance that outlives the test. Resetting the flag in the
    // destructor also covers a test that stops early at an ASSERT.
    ~FxEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    /** Connects an instrument whose device data carries the given content. */
    void connect (const InstrumentContent& content)
    {
        // The device data has to be in place before connectTab(), so that the tab finds this
        // content when it connects.
        addModel (content.modelCode, channel).setDeviceData (content.fullSet());
        tab = connectTab<TwinSynthTab> (150);
        // ASSERT_NE compiles only in a function returning void, so the tab is handed over through
        // the member and not as a return value.
        ASSERT_NE (tab, nullptr);
        tab->showWidePage (2);
        editor->resized();
        settle (50);
    }

    // Being static and free of side effects, it also builds the content of later preset loads,
    // where a test overwrites just the fields that differ. The 22 FX values are one delay mode
    // followed by three groups of seven, so the type of slot s (from 0) is at index 1 + 7 * s and
    // its six values follow it.
    static InstrumentContent contentFor (int model, int major, int minor)
    {
        auto c = InstrumentContent::makeRealistic (model, 3);
        c.channel = channel;
        c.firmwareMajor = major;
        c.firmwareMinor = minor;
        c.fxPresetNumber = 7;
        c.fxPresetName = "Big Hall";
        c.useAlternateChannel = false;
        // Delay mode, then each slot's type and six values.
        c.fxValues = { 2, 12, 10, 20, 30, 40, 50, 60, 8, 1, 2, 3, 4, 5, 6, 0, 7, 7, 7, 7, 7, 7 };
        return c;
    }

    // Keeps only controller messages, so SysEx or notes arriving in between change neither the
    // count a test waits for nor the text it compares. It covers what came in since the last
    // clearReceived().
    juce::StringArray controllersReceived()
    {
        juce::StringArray hex;
        for (const auto& m : synth->received())
            if (m.isController())
                hex.add (toHex (m));
        return hex;
    }

    // Null until connect() has succeeded.
    TwinSynthTab* tab = nullptr;
};

// The parameter is the model code passed on to contentFor(): 24 or 25, the two models whose FX
// panel is a TwinFxSection.
class ThreeSlotFxEndToEnd : public FxEndToEnd, public ::testing::WithParamInterface<int>
{
};

TEST_P (ThreeSlotFxEndToEnd, theInstrumentsFxPresetFillsThePanelAndAnEditReachesItOnItsChannel)
{
    {
        connect (contentFor (GetParam(), 2, 0));
        auto* fx = dynamic_cast<TwinFxSection*> (tab->getPanel (S::fx));
        ASSERT_NE (fx, nullptr);
        const FxControls controls (*fx);

        // The content arrives asynchronously, so the test waits for a visible result of it. Slot 2
        // holds type number 8, which is "Stereo Delay" in the full list of firmware 2.0.
        ASSERT_TRUE (waitFor ([&] { return controls.typeSelectors[1].getValueLabel().getText() == "Stereo Delay"; }));
        settle (100);
        EXPECT_EQ (fx->getTypeList().size(), 27u);
        // Slot 1 holds number 12. It is looked up by number and not by list position: position 12
        // of the full list would be "Ping-Pong Delay".
        EXPECT_EQ (controls.typeSelectors[0].getValueLabel().getText(), "Chorus (v2)");
        // Indices are slot, then value, both from 0: [0][5] is the sixth value of slot 1, 60, and
        // [0][3] its fourth, 40.
        EXPECT_EQ ((int) controls.parameterKnobs[0][5].getValue(), 60);
        EXPECT_EQ ((int) controls.parameterKnobs[0][3].getValue(), 40);
        // The patch's own CC 55 chose the half the time is shown in.
        EXPECT_EQ ((int) controls.timeKnobs[1].getValue(), TwinFxSection::knobValueForTime (2, fx->syncOn()));
        EXPECT_TRUE (controls.timeKnobs[1].isVisible());
        // Slot 2 holds the values 1 to 6, and the time of a delay is the second one, 2. The time
        // knob shows it in place of the ordinary knob [1][1], so just one of the two may be
        // visible.
        EXPECT_FALSE (controls.parameterKnobs[1][1].isVisible());
        EXPECT_EQ (controls.typeSelectors[2].getValueLabel().getText(), "None");
        // The first of the 22 values, 2, is the delay mode.
        EXPECT_EQ (controls.delayModeSelector.getValueLabel().getText(), "Long");
        synth->clearReceived();
        controls.parameterKnobs[1][3].setValue (5, juce::sendNotificationSync);
        ASSERT_TRUE (waitFor ([&] { return controllersReceived().size() >= 4; }));
        // An edit is one NRPN of four controllers: 99 = 34, 98 = the slot from 1 (index 1 gives
        // 02), 38 = the new value 5, and 6 = the parameter from 1 (index 3 gives 04). The value
        // therefore travels in the data entry LSB and the parameter in the MSB.
        EXPECT_EQ (controllersReceived().joinIntoString (" | "), "B4 63 22 | B4 62 02 | B4 26 05 | B4 06 04");

        // A type change the rules allow goes out by its number once the drag ends.
        synth->clearReceived();
        auto& selector = controls.typeSelectors[2];
        // setValue() makes no mouse drag, so the test calls the panel's drag callbacks itself,
        // around the change.
        fx->sliderDragStarted (&selector);
        // The selector holds list positions while the instrument wants type numbers. Type 24,
        // "Utility", is at position 18, and the message below carries 18 hex, which is 24.
        // Parameter 00 stands for the type itself.
        selector.setValue (FxTypes::fxDisplayPosition[24], juce::sendNotificationSync);
        fx->sliderDragEnded (&selector);
        ASSERT_TRUE (waitFor ([&] { return controllersReceived().size() >= 4; }));
        EXPECT_EQ (controllersReceived().joinIntoString (" | "), "B4 63 22 | B4 62 03 | B4 26 18 | B4 06 00");
    }
}

// Covers both sides of one rule: values that belong to a preset load keep its name on the strip,
// and a later value from the instrument removes it.
TEST_P (ThreeSlotFxEndToEnd, anFxPresetLoadedOnTheInstrumentStaysShownUntilTheInstrumentReportsAnEdit)
{
    connect (contentFor (GetParam(), 2, 0));
    auto* fx = dynamic_cast<TwinFxSection*> (tab->getPanel (S::fx));
    ASSERT_NE (fx, nullptr);
    const FxControls controls (*fx);
    // A reference to the label itself, so each getText() below reads what is shown at that moment.
    const auto& strip = controls.presetStrip.nameLabel;
    ASSERT_TRUE (waitFor ([&] { return strip.getText() == "Big Hall"; }));

    // The user loads another FX preset on the instrument: its report, then its values.
    auto load = contentFor (GetParam(), 2, 0);
    load.fxPresetNumber = 5;
    load.fxPresetName = "Warm Room";
    // Slot 1's first value goes from 10 to 33 and its sixth from 60 to 61, so waiting for 33 can
    // succeed only after the new values have been taken.
    load.fxValues = { 1, 12, 33, 20, 30, 40, 50, 61, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, 7 };
    // The report carries the preset's number and name and has to come before the dump, whose
    // values would otherwise count as edits of the old preset.
    synth->send (load.fxPresetReport());
    synth->send (load.fxPresetDump());
    ASSERT_TRUE (waitFor ([&] { return (int) controls.parameterKnobs[0][0].getValue() == 33; }));
    // Gives a wrongly dropped name time to show before the strip is read.
    settle (100);
    EXPECT_EQ ((int) controls.parameterKnobs[0][5].getValue(), 61);
    EXPECT_EQ (strip.getText(), "Warm Room") << "the preset's own values are no edit";
    EXPECT_EQ (controls.presetEditor.getCurrentBank(), 0);
    EXPECT_EQ (controls.presetEditor.getCurrentSlot(), 5);

    // An edit on the instrument drops it.
    synth->send (juce::MidiMessage::controllerEvent (channel, 73, 90));
    EXPECT_TRUE (waitFor ([&] { return strip.getText() == "No Fx Preset Loaded"; }));
    EXPECT_EQ ((int) controls.fxLevelKnob.getValue(), 90);
}

// Feeds the messages straight into the tab to fix an order that timing would otherwise decide:
// report, value, dump, then the same again for the second load.
TEST_P (ThreeSlotFxEndToEnd, twoLoadsThatReachTheTabTogetherEachShowWholeAndAnEditAfterThemStillDrops)
{
    connect (contentFor (GetParam(), 2, 0));
    auto* fx = dynamic_cast<TwinFxSection*> (tab->getPanel (S::fx));
    ASSERT_NE (fx, nullptr);
    const FxControls controls (*fx);
    const auto& strip = controls.presetStrip.nameLabel;
    ASSERT_TRUE (waitFor ([&] { return strip.getText() == "Big Hall"; }));

    auto first = contentFor (GetParam(), 2, 0);
    first.fxPresetNumber = 5;
    first.fxPresetName = "Warm Room";
    auto second = first;
    second.fxPresetNumber = 6;
    second.fxPresetName = "Dark Plate";

    // Both loads were read before the tab takes the first: each report raised the device
    // object's flag there. The tab then takes them in their order, an FX value inside each load.
    auto* object = device()->getTwinSynthDevice();
    ASSERT_NE (object, nullptr);
    object->fxPresetNameReceived = true;
    // Calls the tab directly and not through the device manager, so each expectation can follow at
    // once without waiting.
    const auto take = [&] (const juce::MidiMessage& m) { tab->handleIncomingMidiMessage (m, m.getRawDataSize()); };
    take (first.fxPresetReport());
    take (juce::MidiMessage::controllerEvent (channel, 73, 40));
    take (first.fxPresetDump());
    // The first dump has ended the first load. This report must open a new one, or the value 50
    // that follows would be taken for an edit and clear the name.
    take (second.fxPresetReport());
    take (juce::MidiMessage::controllerEvent (channel, 73, 50));
    EXPECT_EQ (strip.getText(), "Dark Plate") << "the second load's value is no edit";
    take (second.fxPresetDump());
    EXPECT_EQ (strip.getText(), "Dark Plate");
    EXPECT_EQ (controls.presetEditor.getCurrentSlot(), 6);
    // A value inside a load still moves its knob, and the dump after it leaves the level alone, so
    // 50 stays.
    EXPECT_EQ ((int) controls.fxLevelKnob.getValue(), 50);

    // After the last dump a value from the instrument is an edit again.
    take (juce::MidiMessage::controllerEvent (channel, 73, 60));
    EXPECT_EQ (strip.getText(), "No Fx Preset Loaded");
    EXPECT_EQ ((int) controls.fxLevelKnob.getValue(), 60);
}

// The last argument turns the model code into a readable test name. GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P (ThreeSlotTwins, ThreeSlotFxEndToEnd, ::testing::Values (24, 25),
                          [] (const auto& info) { return info.param == 24 ? std::string ("Zarnel8") : std::string ("Ostral8"); });

TEST_F (FxEndToEnd, theOstral8sFirmwareChoosesItsTypeListAndTheInstrumentsNumbersFollowIt)
{
    // The same FX values as in the tests above, but with firmware 1.3, so any difference in the
    // names comes from the type list alone.
    connect (contentFor (25, 1, 3));
    auto* fx = dynamic_cast<TwinFxSection*> (tab->getPanel (S::fx));
    ASSERT_NE (fx, nullptr);
    const FxControls controls (*fx);
    ASSERT_TRUE (waitFor ([&] { return fx->getTypeList().size() == 13u; }));
    ASSERT_TRUE (waitFor ([&] { return controls.typeSelectors[1].getValueLabel().getText() == "Rotary"; }));
    // At this firmware 12 is "Reverb" and 8 "Rotary".
    EXPECT_EQ (controls.typeSelectors[0].getValueLabel().getText(), "Reverb");
    // Number 8 is no delay in this list, so slot 2 has no time to show.
    EXPECT_FALSE (controls.timeKnobs[1].isVisible());

    // The NRPN for slot 3's type, from the instrument this time. Number 2 means "Chorus (v2)" in
    // the list of 13, while the full list gives that effect number 12.
    synth->send (juce::MidiMessage::controllerEvent (channel, 99, 34));
    synth->send (juce::MidiMessage::controllerEvent (channel, 98, 3));
    synth->send (juce::MidiMessage::controllerEvent (channel, 38, 2));
    synth->send (juce::MidiMessage::controllerEvent (channel, 6, 0));
    EXPECT_TRUE (waitFor ([&] { return controls.typeSelectors[2].getValueLabel().getText() == "Chorus (v2)"; }));
}

TEST_F (FxEndToEnd, theOstral5sEffectsFollowTheInstrumentAndSendOnItsChannel)
{
    connect (contentFor (26, 1, 0));
    tab->showWidePage (2);
    editor->resized();
    auto* fx = dynamic_cast<Ostral5FxSection*> (tab->getPanel (S::fx));
    ASSERT_NE (fx, nullptr);
    const Ostral5FxControls o5 (*fx);
    EXPECT_TRUE (fx->isVisible());

    // Two NRPNs in a row. With 98 = 2 the delay gets value 3 for parameter 0, its type. With 98 =
    // 1 the chorus gets 90 for parameter 4, which is slider index 3.
    for (auto [controller, value] : { std::pair (99, 34), std::pair (98, 2), std::pair (38, 3), std::pair (6, 0),
                                      std::pair (99, 34), std::pair (98, 1), std::pair (38, 90), std::pair (6, 4) })
        synth->send (juce::MidiMessage::controllerEvent (channel, controller, value));
    // Controller 55 at 127 turns clock sync on, which also renames the first delay slider to
    // "Clock-Div".
    synth->send (juce::MidiMessage::controllerEvent (channel, 55, 127));
    ASSERT_TRUE (waitFor ([&] { return o5.clockSyncButton.getToggleState() && (int) o5.chorusSliders[3].getValue() == 90; }));
    EXPECT_EQ (o5.delayTypeSelector.getSelectedId(), 3);
    EXPECT_EQ (o5.delaySliders[0].getNameLabel().getText(), "Clock-Div");
    // The pad's X shows the same chorus value as slider 3, scaled from 0..127 to 0..1.
    EXPECT_DOUBLE_EQ ((double) o5.xyPad.getTree().getProperty ("X"), 90.0 / 127.0);

    // Lets messages still under way arrive before the list is cleared, so that only the edit is
    // counted.
    settle (60);
    synth->clearReceived();
    o5.chorusSliders[1].setValue (100, juce::sendNotificationSync);
    ASSERT_TRUE (waitFor ([&] { return controllersReceived().size() >= 4; }));
    // Slider index 1 is parameter 2, and 100 is 64 hex.
    EXPECT_EQ (controllersReceived().joinIntoString (" | "), "B4 63 22 | B4 62 01 | B4 26 64 | B4 06 02");
}
} // namespace
} // namespace korvane::test
