// The envelope, effects, keyboard and modulation pages of both tabs in the real window, against a
// simulated instrument: a patch dump, through the tab's inbox, sets every control of the pages,
// and an edit on a page reaches the instrument on its channel.

#include "SoundPageControls.h"
#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "tabs/trumilfamily/sound/TrumilFamilyEnvelopePage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFxPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyKeyboardPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyModPage.h"

#include <map>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

// Runs the synth pages of both family tabs inside the real window and checks them from two sides.
// open() adds the model on a channel, connects the matching tab type and stores it in the shared
// tab pointer, which page() then reads, so open() has to come first. patch() is the single source
// of controller values: dump() packs them into a SysEx in the order of the model's patch map, and
// the first test compares the controls with the same numbers. The other two tests go the opposite
// way, from an edit or a header click to the pages and the instrument.
class SynthPagesEndToEndTest : public ModelTabFixture,
                               public ::testing::WithParamInterface<FamilyModel>
{
protected:
    bool trumil() const { return GetParam().code == 120; }

    // Returns null when the tab does not connect, so callers wrap it in ASSERT_NE before touching
    // a page.
    TrumilFamilyTab* open (int channel)
    {
        addModel (GetParam().code, channel);
        if (trumil())
            tab = connectTab<TrumilSection>();
        else
            tab = connectTab<WexenSynth2Section>();
        // Connecting causes traffic of its own. Dropping it here means that what the tests later
        // read from the instrument was sent after the tab was up.
        if (tab != nullptr)
            synth->clearReceived();
        return tab;
    }

    template <class Page>
    Page& page (PageSlot slot) const
    {
        // The cast also checks that the slot holds the page type the test asks for. A reference
        // return rules out ASSERT here, so a mismatch is reported with the slot number.
        auto* p = dynamic_cast<Page*> (tab->getPage (slot));
        EXPECT_NE (p, nullptr) << (int) slot;
        return *p;
    }

    /** The value each controller of the dump carries. */
    std::map<int, int> patch() const
    {
        // Nearly every value is distinct, so a control wired to the wrong controller shows a wrong
        // number. Depths are stored with 63 as their zero: 20 reads as -43, 100 as 37.
        std::map<int, int> values{
            // Envelopes: stages, then depths (49 is the MOD-EG source depth as well).
            { 22, 1 },
            { 23, 2 },
            { 24, 3 },
            { 25, 4 },
            { 26, 5 },
            { 27, 6 },
            { 28, 7 },
            { 29, 8 },
            { 43, 9 },
            { 44, 10 },
            { 45, 11 },
            { 46, 12 },
            { 32, 20 },
            { 51, 100 },
            { 49, 70 },
            // Effects, with the delay following the clock.
            { 12, 30 },
            { 13, 31 },
            { 14, 60 },
            { 15, 33 },
            { 55, 127 },
            // Keyboard.
            { 5, 73 },
            { 9, 63 },
            { 20, 66 },
            { 40, 90 },
            // Source depths.
            { 37, 50 },
            { 48, 51 },
            { 63, 52 },
            { 62, 53 },
            { 96, 54 },
            { 66, 55 },
            { 65, 56 },
        };
        // The eight modulation slots use three runs of controllers: sources 101 to 108,
        // destinations 109 to 116 and depths 88 to 95. The last run ends just below 96, which is a
        // source depth above, so no entry overwrites another.
        for (int slot = 0; slot < 8; ++slot)
        {
            values[101 + slot] = slot;
            values[109 + slot] = destinations()[(size_t) slot];
            values[88 + slot] = 80 + slot;
        }
        return values;
    }

    /** Destinations every source and every slot may drive. */
    std::array<int, 8> destinations() const
    {
        // The two models number some destinations differently, hence two lists. The test turns
        // these values into combo rows with rowOf() rather than assuming that value and row agree.
        if (trumil())
            return { 13, 14, 0, 1, 2, 3, 5, 29 };
        return { 11, 12, 0, 1, 2, 3, 5, 27 };
    }

    juce::MidiMessage dump() const
    {
        const auto values = patch();
        const auto* map = trumil() ? PatchMaps::trumil : PatchMaps::ws2;
        const int size = trumil() ? PatchMaps::trumilPatchSize : PatchMaps::ws2PatchSize;
        juce::Array<juce::uint8> bytes{ 0x02, 1, 4 };
        // The map gives the controller for each byte position of the patch, so the loop follows
        // the map and not the order of patch(). A position whose controller has no entry in
        // patch() is sent as 0.
        for (int i = 0; i < size; ++i)
        {
            const auto found = values.find (map[i]);
            bytes.add ((juce::uint8) (found != values.end() ? found->second : 0));
        }
        return SimulatedInstrument::makerSysEx (GetParam().code, bytes);
    }

    TrumilFamilyTab* tab = nullptr;
};

TEST_P (SynthPagesEndToEndTest, aPatchDumpThroughTheInboxSetsEveryControlOfThePages)
{
    ASSERT_NE (open (3), nullptr);
    synth->send (dump());

    auto& mod = page<TrumilFamilyModPage> (PageSlot::mod);
    // The dump is applied asynchronously. Slot 8 carries 87 on controller 95, shown as 87 - 63 =
    // 24, and reaching that value is the sign that the dump has arrived.
    ASSERT_TRUE (pumpUntil ([&] { return controlsOf (mod).depthSliders[7].getValue() == 80 + 7 - 63; }, 5000))
        << "slot 8's depth: " << controlsOf (mod).depthSliders[7].getValue();
    // Gives the remaining controls, and anything wrongly echoed to the instrument, time to arrive
    // before the checks.
    settle (100);

    struct Stage
    {
        PageSlot slot;
        std::array<int, 4> values;
        // A seven-bit value less 63 lies between -63 and 64, so 99 cannot be mistaken for a real
        // depth.
        int depth; // shown; 99: no depth control
    };
    const Stage envelopes[] = {
        { PageSlot::feg, { 1, 2, 3, 4 }, 20 - 63 },
        { PageSlot::aeg, { 5, 6, 7, 8 }, 100 - 63 },
        { PageSlot::meg, { 9, 10, 11, 12 }, trumil() ? 70 - 63 : 99 },
    };
    for (const auto& e : envelopes)
    {
        auto& env = page<TrumilFamilyEnvelopePage> (e.slot);
        const TrumilBoxSlider* boxes[] = { &controlsOf (env).attackSlider, &controlsOf (env).decaySlider, &controlsOf (env).sustainSlider, &controlsOf (env).releaseSlider };
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ (boxes[i]->getValue(), e.values[i]) << env.getData().title << " " << i;
        if (e.depth != 99)
        {
            EXPECT_EQ (controlsOf (env).depthSlider->getValue(), e.depth) << env.getData().title;
            // The graph flips for a negative depth: -43 is drawn inverted, 37 and 7 are not.
            EXPECT_EQ (controlsOf (env).envelopeGraph.isInverted(), e.depth < 0) << env.getData().title;
        }
    }

    auto& fx = page<TrumilFamilyFxPage> (PageSlot::fx);
    EXPECT_EQ (controlsOf (fx).distortSlider.getValue(), 30);
    EXPECT_EQ (controlsOf (fx).delaySlider.getValue(), 31);
    EXPECT_EQ (controlsOf (fx).timeSlider.getValue(), 60);
    // The dump holds one delay time, 60. It reads as a plain number on the free-running slider and
    // as a note division on the synced one.
    EXPECT_EQ (controlsOf (fx).timeDivSlider.getValueLabel().getText(), "1/4");
    EXPECT_EQ (controlsOf (fx).feedbackSlider.getValue(), 33);
    // Only a model whose header has a control for controller 55 can pass the sync state on to the
    // page, so the visibility checks depend on it.
    if (tab->getModel().findHeaderControl (55) != nullptr)
    {
        EXPECT_TRUE (fx.isDelayClockSynced()) << "CC 55 of the dump reaches the page through the header";
        EXPECT_TRUE (controlsOf (fx).timeDivSlider.isVisible());
        EXPECT_FALSE (controlsOf (fx).timeSlider.isVisible());
    }

    auto& keys = page<TrumilFamilyKeyboardPage> (PageSlot::keyboard);
    // 73 - 63 = 10, the same centring as the depths.
    EXPECT_EQ (controlsOf (keys).glideSlider.getValue(), 10);
    EXPECT_EQ (controlsOf (keys).spreadSlider.getValueLabel().getText(), "MAJOR");
    // Octaves lie 18 steps apart around 36: 36 + 3 * 18 = 90 gives 3.
    EXPECT_EQ (controlsOf (keys).octaveSlider.getValue(), 3);
    if (trumil())
    {
        EXPECT_TRUE (controlsOf (keys).duoButton->getToggleState());
    }

    for (int slot = 0; slot < 8; ++slot)
    {
        const auto i = (size_t) slot;
        if (trumil())
        {
            EXPECT_EQ (controlsOf (mod).sourceCombos[i].getText(), TrumilFamilyModPage::sourceNames[slot]) << slot;
        }
        // JUCE keeps item ID 0 for "nothing selected", so row 0 has ID 1 and the expected ID is
        // the row plus one.
        const int row = mod.rowOf (destinations()[i]);
        EXPECT_EQ (controlsOf (mod).destinationCombos[i].getSelectedId(), row + 1) << slot << " " << controlsOf (mod).destinationCombos[i].getText();
        EXPECT_EQ (controlsOf (mod).depthSliders[i].getValue(), 80 + slot - 63) << slot;
    }
    // In the page's order, which is not the controller order: controllers 37, 48, 49, 63, 62, 96,
    // 66 and 65. Index 2 is MOD-EG, whose 70 is the same byte the modulation envelope's depth was
    // checked against.
    const int sourceDepths[] = { 50, 51, 70, 52, 53, 54, 55, 56 };
    // A WS2 patch holds no depths of NOTE to AFTT, and its tab gives the LFO depths to the LFO
    // pages alone (the WS2's DEPTHS view is out of the user's reach): only MOD-EG's reaches it.
    for (size_t k = 0; k < 8; ++k)
        if (trumil() || k == 2)
        {
            EXPECT_EQ (controlsOf (mod).sourceDepthSliders[k].getValue(), sourceDepths[k] - 63) << k;
        }

    // Nothing the dump set went back to the instrument.
    for (const auto& m : synth->received())
        EXPECT_FALSE (m.isController()) << toHex (m);
}

TEST_P (SynthPagesEndToEndTest, anEditOnAPageReachesTheInstrumentOnItsChannel)
{
    ASSERT_NE (open (5), nullptr);
    auto& aeg = page<TrumilFamilyEnvelopePage> (PageSlot::aeg);
    // Synchronous notification makes the edit count as a user's change, so it is sent. -10 + 63 =
    // 53, which is 35 in hex, on controller 51 (hex 33).
    controlsOf (aeg).depthSlider->setValue (-10, juce::sendNotificationSync);
    auto& keys = page<TrumilFamilyKeyboardPage> (PageSlot::keyboard);
    // The connection's own patch dump has set the box already: move it to another octave.
    const int octave = controlsOf (keys).octaveSlider.getValue() == -1 ? 2 : -1;
    controlsOf (keys).octaveSlider.setValue (octave, juce::sendNotificationSync);

    juce::StringArray heard;
    pumpUntil (
        [&] {
            // received() keeps growing between polls, so the list is rebuilt each time. Without
            // the clear, earlier messages would be counted twice and the wait could end after one
            // edit.
            heard.clear();
            for (const auto& m : synth->received())
                if (m.isController())
                    heard.add (toHex (m));
            return heard.size() >= 2;
        },
        3000);
    // Channel 5 gives status B4. Octave -1 is 36 - 18 = 18 (hex 12) and octave 2 is 36 + 36 = 72
    // (hex 48), both on controller 40 (hex 28).
    EXPECT_EQ (heard.joinIntoString (" | "), octave == -1 ? "B4 33 35 | B4 28 12" : "B4 33 35 | B4 28 48");
}

TEST_P (SynthPagesEndToEndTest, theHeaderSwitchesReachThePages)
{
    ASSERT_NE (open (1), nullptr);
    auto& fx = page<TrumilFamilyFxPage> (PageSlot::fx);
    auto& mod = page<TrumilFamilyModPage> (PageSlot::mod);
    // triggerClick() only posts the click to the message queue, so the queue has to run before the
    // effect can be checked.
    const auto click = [&] (Control control) {
        dynamic_cast<juce::Button&> (tab->getHeader().get (control)).triggerClick();
        settle (30);
    };

    click (Control::delaySyncButton);
    EXPECT_TRUE (fx.isDelayClockSynced());
    EXPECT_TRUE (controlsOf (fx).timeDivSlider.isVisible());
    EXPECT_FALSE (controlsOf (fx).timeSlider.isVisible());
    tab->resized();
    EXPECT_FALSE (controlsOf (fx).timeSlider.isVisible()) << "a layout pass keeps the sync state's control";

    // The header of one model may lack this button, and get() is asked for it only where the model
    // builds it.
    if (tab->getModel().builds (Control::depthsButton))
    {
        click (Control::depthsButton);
        EXPECT_TRUE (controlsOf (mod).sourceDepthSliders[0].isVisible());
        EXPECT_FALSE (controlsOf (mod).destinationCombos[0].isVisible());
        // Mute mode needs the slot rows, so choosing it must also leave the depths view and bring
        // the destination combos back.
        click (Control::muteButton);
        EXPECT_TRUE (controlsOf (mod).destinationCombos[0].isVisible());
        EXPECT_TRUE (mod.showsMuteMode());
    }

    // The modulation page's MOD-EG depth is the modulation envelope's depth too.
    controlsOf (mod).sourceDepthSliders[2].setValue (-30, juce::sendNotificationSync);
    auto& meg = page<TrumilFamilyEnvelopePage> (PageSlot::meg);
    // A tab whose modulation envelope has no depth control has nothing to mirror the edit.
    if (meg.hasDepth())
    {
        EXPECT_EQ (controlsOf (meg).depthSlider->getValue(), -30);
    }
    EXPECT_TRUE (pumpUntil ([&] { return synth->received().size() > 0; }, 3000));
}

// GoogleTest builds the test names from this suffix, so the model names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P (BothTabs, SynthPagesEndToEndTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
