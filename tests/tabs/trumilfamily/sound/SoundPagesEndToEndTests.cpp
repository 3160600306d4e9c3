// The oscillator, filter and LFO pages in the real window, against a simulated Trumil and WS2 on
// in-process ports: a patch the instrument dumps sets every control of them and the pictures
// follow, a bank the WS2 reports switches its wave pictures, and an edit reaches the instrument.

#include "SoundPageControls.h"
#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "parameters/TuningOffsetConverters.h"
#include "support/sim/SimulatedTrumilFamilyMemory.h"
#include "tabs/trumilfamily/sound/TrumilSoundPages.h"
#include "tabs/trumilfamily/sound/WexenSynth2SoundPages.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using C = Control;

// Runs each test once per family model. A test calls open() first, since page() needs the tab it
// sets; dumped() then supplies the expected values straight from the simulated memory,
// independently of what the window shows.
class SoundPagesEndToEndTest : public ModelTabFixture,
                               public ::testing::WithParamInterface<FamilyModel>
{
protected:
    // Any other code is treated as the WS2, so a third model in the list would need its own
    // branches.
    bool trumil() const { return GetParam().code == 120; }

    // Adds the instrument before connecting its tab, then fetches the simulated memory. Returns
    // null when either the tab or the memory is missing, which the tests assert on before going
    // further.
    TrumilFamilyTab* open()
    {
        addModel (GetParam().code, 2);
        if (trumil())
            tab = connectTab<TrumilSection>();
        else
            tab = connectTab<WexenSynth2Section>();
        memory = synth->modelState<SimulatedTrumilFamilyMemory>();
        if (tab != nullptr && memory != nullptr)
        {
            // Drops what connecting sent, so that received() later holds only what the test itself
            // caused.
            synth->clearReceived();
            return tab;
        }
        return nullptr;
    }

    // Page must be the class that sits in that slot; a mismatch is reported with the slot's
    // number.
    template <class Page>
    Page& page (PageSlot slot) const
    {
        auto* p = dynamic_cast<Page*> (tab->getPage (slot));
        EXPECT_NE (p, nullptr) << (int) slot;
        return *p;
    }

    /** The value patch `number` of the simulated memory holds for a controller. */
    int dumped (int number, int controller) const
    {
        // The values and the map run in parallel: map[i] is the controller that values[i] belongs
        // to.
        const auto values = SimulatedTrumilFamilyMemory::patchValues (GetParam().code, number);
        const auto* map = trumil() ? PatchMaps::trumil : PatchMaps::ws2;
        for (int i = 0; i < values.size(); ++i)
            if (map[i] == controller)
                return values[i];
        ADD_FAILURE() << "controller " << controller << " is not in the dump";
        return -1;
    }

    TrumilFamilyTab* tab = nullptr;
    SimulatedTrumilFamilyMemory* memory = nullptr;
};
} // namespace

TEST_P (SoundPagesEndToEndTest, aDumpedPatchSetsEveryControlOfThePagesAndThePicturesFollow)
{
    ASSERT_NE (open(), nullptr);
    // Set before the click, so that the patch selection it makes is answered.
    memory->answerSelections();
    dynamic_cast<juce::Button&> (tab->getHeader().get (C::patchUpButton)).triggerClick();

    auto& osc = page<TrumilFamilyOscPage> (PageSlot::osc);
    auto& filter = page<TrumilFamilyFilterPage> (PageSlot::filter);
    auto& lfo1 = page<TrumilFamilyLfoPage> (PageSlot::lfo1);
    auto& lfo2 = page<TrumilFamilyLfoPage> (PageSlot::lfo2);
    const int patch = 1;
    // The patch arrives asynchronously, so this waits for one control on each of three pages to
    // show its value from patch 1, the one reached by a single click up.
    ASSERT_TRUE (waitFor ([&] { return (int) controlsOf (filter).morphSlider.getValue() == dumped (patch, Cc::morph)
                                    && (int) controlsOf (osc).waveSlider2->getValue() == dumped (patch, Cc::wave2)
                                    && (int) controlsOf (lfo2).shapeSlider.getValue() == dumped (patch, 50); }));
    settle (100);

    // These sliders show the controller value unchanged; those that convert it are checked one by
    // one below. The pointers stay valid after the controlsOf temporaries are gone, because they
    // point into the pages.
    const std::pair<juce::Slider*, int> plain[] = {
        { controlsOf (osc).waveSlider1, Cc::wave1 },
        { controlsOf (osc).waveSlider2, Cc::wave2 },
        { &controlsOf (osc).mixBar, Cc::mix },
        { &controlsOf (osc).modSlider, Cc::oscMod },
        { &controlsOf (filter).cutoffSlider, Cc::cutoff },
        { &controlsOf (filter).resonanceSlider, Cc::resonance },
        { &controlsOf (filter).morphSlider, Cc::morph },
        { &controlsOf (lfo1).rateSlider, 36 },
        { &controlsOf (lfo1).shapeSlider, 39 },
        { &controlsOf (lfo2).rateSlider, 47 },
        { &controlsOf (lfo2).shapeSlider, 50 },
    };
    for (auto [slider, controller] : plain)
        EXPECT_EQ ((int) slider->getValue(), dumped (patch, controller)) << "controller " << controller;

    // Detune and fine show a converted value, so the dumped one goes through the converter before
    // the comparison.
    EXPECT_EQ ((int) controlsOf (osc).detuneSlider.getValue(), (int) korvane::converters::detuneFromRaw (dumped (patch, Cc::detune)));
    EXPECT_EQ ((int) controlsOf (osc).fineSlider.getValue(), fineFromController (dumped (patch, Cc::fine)));
    EXPECT_EQ (controlsOf (filter).filterGraph.getCutoff(), dumped (patch, Cc::cutoff)) << "the curve follows the dump";
    EXPECT_EQ (controlsOf (filter).filterGraph.getResonance(), dumped (patch, Cc::resonance));

    for (auto* lfo : { &lfo1, &lfo2 })
    {
        // Each LFO has its own mode controller, so its number comes from the page's model.
        const int mode = modeFromController (dumped (patch, lfo->getModel().modeController));
        if (controlsOf (*lfo).modeSlider != nullptr)
            EXPECT_EQ ((int) controlsOf (*lfo).modeSlider->getValue(), mode);
        else
            EXPECT_TRUE (controlsOf (*lfo).modeButtons[mode]->getToggleState());
        EXPECT_EQ (controlsOf (*lfo).shapeSlider.currentPictureName(), "lwf" + juce::String ((int) controlsOf (*lfo).shapeSlider.getValue()) + "_png");
    }

    if (trumil())
    {
        // Depth is shown around a centre of 63: a dumped 0 gives -63 and 63 gives 0. For LFO2 the
        // expected value is capped at 63, so a dumped 127 gives 63 and not 64.
        EXPECT_EQ ((int) controlsOf (lfo1).depthSlider->getValue(), dumped (patch, 37) - 63);
        EXPECT_EQ ((int) controlsOf (lfo2).depthSlider->getValue(), juce::jmin (63, dumped (patch, 48) - 63));
        EXPECT_EQ (controlsOf (osc).ringButton->getToggleState(), dumped (patch, Cc::ring) >= 64);
        EXPECT_EQ (controlsOf (osc).waveSlider1->currentPictureName(), "wf1" + juce::String (dumped (patch, Cc::wave1)) + "_png");
        EXPECT_EQ (controlsOf (osc).waveSlider2->currentPictureName(), "wf2" + juce::String (dumped (patch, Cc::wave2)) + "_png");
    }
    else
    {
        // Bank 1 has a step every 16 values, so 32 gives bank 2, counted from 0. Bank 2 is divided
        // differently and needs its own conversion; 127 gives 8 there, as the next test shows.
        const int bank1 = dumped (patch, Cc::bank1) / 16, bank2 = bankFromController (2, dumped (patch, Cc::bank2));
        EXPECT_EQ ((int) controlsOf (osc).bankSlider1->getValue(), bank1);
        EXPECT_EQ ((int) controlsOf (osc).bankSlider2->getValue(), bank2);
        EXPECT_EQ ((int) controlsOf (osc).oscModeSlider->getValue(), dumped (patch, Cc::oscMode) / 8);
        // Picture names count bank and wave from 1: bank 2 with wave 40 is ws2_WF341_png.
        EXPECT_EQ (controlsOf (osc).waveSlider1->currentPictureName(),
                   "ws2_WF" + juce::String (bank1 + 1) + juce::String (dumped (patch, Cc::wave1) + 1) + "_png");
        EXPECT_EQ (controlsOf (osc).waveSlider2->getWaveSet(), bank2);
    }

    // Selecting the patch may leave other messages in the list, but a Control Change would mean
    // that a control sent back the value it had just been given.
    for (const auto& m : synth->received())
        EXPECT_FALSE (m.isController()) << "nothing shown is sent back: " << toHex (m);
}

TEST_P (SoundPagesEndToEndTest, aReportedBankSwitchesTheWs2WavePicturesAndAnEditReachesTheInstrument)
{
    ASSERT_NE (open(), nullptr);
    auto& osc = page<TrumilFamilyOscPage> (PageSlot::osc);
    if (! trumil())
    {
        // Channel 2 is status byte B1. Bank 127 selects set 8 and the wave is 9, which counted
        // from 1 gives the 9 and 10 in ws2_WF910_png.
        synth->send (juce::MidiMessage::controllerEvent (2, Cc::bank2, 127));
        synth->send (juce::MidiMessage::controllerEvent (2, Cc::wave2, 9));
        EXPECT_TRUE (waitFor ([&] { return controlsOf (osc).waveSlider2->getWaveSet() == 8 && (int) controlsOf (osc).waveSlider2->getValue() == 9; }));
        EXPECT_EQ (controlsOf (osc).bankSlider2->getValueLabel().getText(), "MOD-SINE/NOISE");
        EXPECT_EQ (controlsOf (osc).waveSlider2->currentPictureName(), "ws2_WF910_png");

        // Synchronous notification switches the wave set before setValue returns, so no wait is
        // needed. It also sends the bank, which is why the WS2 hears two messages below.
        controlsOf (osc).bankSlider1->setValue (4, juce::sendNotificationSync);
        EXPECT_EQ (controlsOf (osc).waveSlider1->getWaveSet(), 4);
    }

    auto& filter = page<TrumilFamilyFilterPage> (PageSlot::filter);
    controlsOf (filter).cutoffSlider.setValue (99, juce::sendNotificationSync);
    EXPECT_TRUE (waitFor ([&] { return synth->received().size() >= (trumil() ? 1 : 2); }));
    juce::StringArray heard;
    for (const auto& m : synth->received())
        heard.add (toHex (m));
    // Compares the whole list, order included. 22 63 is controller 34 with value 99, the cutoff;
    // 25 40 is controller 37 with value 64, which is bank 4 times 16.
    EXPECT_EQ (heard.joinIntoString (" | "), trumil() ? "B1 22 63" : "B1 25 40 | B1 22 63");
}

// The model's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P (BothTabs, SoundPagesEndToEndTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
