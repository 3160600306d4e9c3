// The live pages of the Trumil and WS2 tabs in the real window against a simulated instrument of
// each model on in-process ports: the keyboard plays on the instrument's channel (or its
// alternate one), a live knob reaches the instrument and follows it, the tempo follows it, and
// the Trumil's PLAY and the WS2's scales round-trip.

#include "LivePageTestSupport.h"
#include "support/sim/SimulatedTrumilFamilyMemory.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

class LivePageEndToEndTest : public ModelTabFixture,
                             public ::testing::WithParamInterface<FamilyModel>
{
protected:
    // The layout flag sits in a shared singleton, so it is put back to wide here for whatever test
    // runs next, even when this one stopped at a failed assertion.
    ~LivePageEndToEndTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    bool trumil() const { return GetParam().code == 120; }

    // Adds the simulated instrument, connects the tab of the matching type and presses its
    // controller button in the header. The result is null when the connection fails or the live
    // page is not of the expected type, so each test asserts on it before going on. Both tab and
    // memory are set only here.
    TrumilFamilyLivePage* open (int channel = 1)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        addModel (GetParam().code, channel);
        tab = trumil() ? (TrumilFamilyTab*) connectTab<TrumilSection>() : (TrumilFamilyTab*) connectTab<WexenSynth2Section>();
        if (tab == nullptr)
            return nullptr;
        dynamic_cast<juce::Button&> (tab->getHeader().get (Control::controllerButton)).triggerClick();
        settle (50);
        memory = synth->modelState<SimulatedTrumilFamilyMemory>();
        // The traffic of connecting is dropped, so the counts and joined strings in the tests
        // cover only what they cause themselves.
        synth->clearReceived();
        return dynamic_cast<TrumilFamilyLivePage*> (tab->getPage (PageSlot::live));
    }

    juce::StringArray heard() const
    {
        juce::StringArray lines;
        // The SysEx check comes first because channel messages are too short to have a byte 5. In
        // a SysEx such as F0 00 21 07 78 24 01 F7 that is the byte after the model code, here 24,
        // so this one would be kept.
        for (const auto& m : synth->received())
            if (! m.isSysEx() || m.getRawData()[5] != 0x01) // not the session's keep-alives
                lines.add (toHex (m));
        return lines;
    }

    TrumilFamilyTab* tab = nullptr;
    SimulatedTrumilFamilyMemory* memory = nullptr;
};
} // namespace

TEST_P (LivePageEndToEndTest, theKeyboardPlaysOnTheInstrumentsChannelOrItsAlternateOne)
{
    auto* page = open (16);
    ASSERT_NE (page, nullptr);
    // The key goes down on channel 1 of the keyboard state, yet the message leaves on the
    // instrument's channel 16, whose status bytes end in F.
    page->getKeyboardState().noteOn (1, 48, 1.0f);
    page->getKeyboardState().noteOff (1, 48, 0.0f);
    ASSERT_TRUE (waitFor ([&] { return heard().size() >= 2; }));
    EXPECT_EQ (heard().joinIntoString (" | "), "9F 30 7F | 8F 30 00");

    // With its alternate channel in use the notes, the bend and the controllers go there.
    tab->getLink()->setAlternateChannel (1);
    // Alternate channel 1 gives the status bytes 90, E0 and B0. The bend of 8191 is sent as 16383,
    // which is 7F 7F.
    tab->getLink()->setAlternateChannelUsed (true);
    synth->clearReceived();
    page->getKeyboardState().noteOn (1, 50, 1.0f);
    TrumilFamilyLiveControls (*page).pitchBendWheel.setValue (8191, juce::sendNotificationSync);
    TrumilFamilyLiveControls (*page).modWheel.setValue (3, juce::sendNotificationSync);
    ASSERT_TRUE (waitFor ([&] { return heard().size() >= 3; }));
    EXPECT_EQ (heard().joinIntoString (" | "), "90 32 7F | E0 7F 7F | B0 01 03");
}

TEST_P (LivePageEndToEndTest, aLiveKnobReachesTheInstrumentAndFollowsItAsTheTempoDoes)
{
    auto* page = open (3);
    ASSERT_NE (page, nullptr);
    TrumilFamilyLiveControls (*page).knobBoxes[0]->setValue (99, juce::sendNotificationSync); // CUTOFF
    ASSERT_TRUE (waitFor ([&] { return heard().contains ("B2 22 63"); })) << heard().joinIntoString (" | ");

    // Cleared so that the empty check at the end covers only what the three reports below provoke.
    synth->clearReceived();
    synth->send ({ 0xb2, 34, 12 });
    synth->send ({ 0xb2, 76, 40 });
    synth->send ({ 0xb2, 77, 64 });
    // The tempo is the last of the three reports, so once it shows, the knob's value has been
    // handled too and needs no wait of its own. Coarse 40 and fine 64 make 40 + 2 * 40 + 1 = 121.
    ASSERT_TRUE (waitFor ([&] { return (int) TrumilFamilyLiveControls (*page).tempoSlider.getValue() == 121; }));
    EXPECT_EQ ((int) TrumilFamilyLiveControls (*page).knobBoxes[0]->getValue(), 12);
    // Silence cannot be waited for, so a possible echo gets a fixed time to arrive before the
    // check.
    settle (100);
    EXPECT_TRUE (heard().isEmpty()) << "nothing the instrument reported went back: " << heard().joinIntoString (" | ");
}

TEST_P (LivePageEndToEndTest, thePlayStateAndTheScalesRoundTripWithTheInstrument)
{
    auto* page = open();
    ASSERT_NE (page, nullptr);

    if (auto* live = dynamic_cast<TrumilLiveSection*> (page))
    {
        dynamic_cast<juce::Button&> (tab->getHeader().get (Control::sequencerButton)).triggerClick();
        settle (50);
        control<juce::TextButton> (*live, "Play").triggerClick();
        ASSERT_TRUE (waitFor ([&] { return memory->liveMessages().contains ("F0 00 21 07 78 24 01 F7"); }));
        synth->send (SimulatedInstrument::makerSysEx (120, { 0x24, 0x00 }));
        EXPECT_TRUE (waitFor ([&] { return control<juce::TextButton> (*live, "Play").getButtonText() == "PLAY"; }));
    }
    else if (auto* ws2 = dynamic_cast<WexenSynth2LiveSection*> (page))
    {
        control<juce::TextButton> (*ws2, "ScaleSlot3").triggerClick();
        ASSERT_TRUE (waitFor ([&] { return heard().contains ("B0 49 20"); }));
        // The message carries seven scale numbers at once. The button numbers run one ahead of
        // them, so with ScaleSlot3 chosen, item 27 (1B) lands in the second place and the other
        // six go out with it.
        control<juce::ComboBox> (*ws2, "ScaleChoice").setSelectedItemIndex (27, juce::sendNotificationSync);
        ASSERT_TRUE (waitFor ([&] { return memory->liveMessages().contains ("F0 00 21 07 68 24 01 01 1B 03 04 05 06 07 F7"); }))
            << memory->liveMessages().joinIntoString (" | ");

        // A report replaces all seven numbers: the first, 8, names ScaleSlot2, and the last, 14,
        // names entry 7 of the header's scale list.
        synth->send (SimulatedInstrument::makerSysEx (104, { 0x24, 0x01, 8, 9, 10, 11, 12, 13, 14 }));
        ASSERT_TRUE (waitFor ([&] { return control<juce::TextButton> (*ws2, "ScaleSlot2").getButtonText() == "MAJOR PENTATONIC"; }));
        EXPECT_TRUE (header (*tab).textSlider ("Scale").getValueNames()[7].endsWith ("CHINESE")) << header (*tab).textSlider ("Scale").getValueNames()[7];
    }
}

// Runs each test once for every entry of familyModels. The names become part of the test names, so
// they have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P (BothTabs, LivePageEndToEndTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
