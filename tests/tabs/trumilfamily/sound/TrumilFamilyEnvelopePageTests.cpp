// The amp, filter and modulation envelope pages of both tabs, each built against a recording tab.

#include "TrumilFamilyPageTestSupport.h"
#include "tabs/trumilfamily/sound/TrumilFamilyEnvelopePage.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

// Checks the amp, filter and modulation envelope pages of both models: an edit must send one
// controller message with the page's sender code, and a value from the instrument must reach the
// controls without being echoed. The case table drives a parameterised fixture, which makes one
// page inside a PageRig, gives it a size and keeps a typed pointer to it. Tests act through
// controlsOf() or rig.receive() and then compare the messages recorded by rig.tab with the text
// built by cc(). Recorded messages add up, so rig.clear() has to come before a step that expects
// exactly one. Pages without a depth control take shorter paths.
struct EnvelopeCase
{
    const char* name;
    // Model code handed to the rig: 120 makes rig.trumil() true, 104 selects the WS2.
    int code;
    const EnvelopePageData* data;
    // A plain function pointer lets one table hold pages of different classes, because each
    // makePage instance has the same signature and returns the base type.
    std::unique_ptr<TabPanel> (*make) (const PageContext&);
};

// Only addresses are stored for the page data, so the expectations are read from the same tables
// the pages are described by.
const EnvelopeCase envelopeCases[] = {
    { "TrumilAmp", 120, &EnvelopePages::trumilAeg, &makePage<TrumilAegSection> },
    { "TrumilFilter", 120, &EnvelopePages::trumilFeg, &makePage<TrumilFegSection> },
    { "TrumilMod", 120, &EnvelopePages::trumilMeg, &makePage<TrumilMegSection> },
    { "WS2Amp", 104, &EnvelopePages::ws2Aeg, &makePage<WexenSynth2AegSection> },
    { "WS2Filter", 104, &EnvelopePages::ws2Feg, &makePage<WexenSynth2FegSection> },
    { "WS2Mod", 104, &EnvelopePages::ws2Meg, &makePage<WexenSynth2MegSection> },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EnvelopeCase. Without it a failure would print the parameter as raw bytes.
void PrintTo (const EnvelopeCase& c, std::ostream* out) { *out << c.name; }

class TrumilFamilyEnvelopePageTest : public ::testing::TestWithParam<EnvelopeCase>
{
protected:
    // GetParam() already works here, because GoogleTest sets the parameter before it constructs
    // the fixture. The rig is initialised first since the body takes the model, link and tab from
    // it.
    TrumilFamilyEnvelopePageTest() : rig (GetParam().code)
    {
        const auto& model = rig.trumil() ? trumilModel() : ws2Model();
        const PageContext context{ { rig.link, 0, *WexenAppLayoutHelper::getInstance(), nullptr }, model, rig.tab };
        rig.page = GetParam().make (context);
        rig.page->setBounds (0, 0, 800, 400);
        // make() returns the base type, so a page of another class would leave this pointer null.
        // That is why the tests start with ASSERT_NE, which ends them before the pointer is used.
        // The rig keeps the ownership.
        page = dynamic_cast<TrumilFamilyEnvelopePage*> (rig.page.get());
    }

    const EnvelopePageData& data() const { return *GetParam().data; }

    // Builds the expected text on channel 1: controller 84 with value 40 gives "B0 54 28 @"
    // followed by the sender code in upper-case hex.
    juce::String cc (int controller, int value) const
    {
        return toHex (juce::MidiMessage::controllerEvent (1, controller, value)) + " @"
            + juce::String::toHexString (data().senderCode).toUpperCase();
    }

    PageRig rig;
    TrumilFamilyEnvelopePage* page = nullptr;
};

TEST_P (TrumilFamilyEnvelopePageTest, eachEditSendsItsControllerOnceWithThePageSender)
{
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (rig.tab.sent.empty()) << "building a page sends nothing";

    TrumilBoxSlider* stages[] = { &controlsOf (*page).attackSlider, &controlsOf (*page).decaySlider, &controlsOf (*page).sustainSlider, &controlsOf (*page).releaseSlider };
    for (int i = 0; i < 4; ++i)
    {
        rig.clear();
        // The four values differ, 100 to 103, so a stage wired to its neighbour's controller shows
        // up in the value as well as in the number.
        stages[i]->setValue (100 + i, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (data().stageControllers[(size_t) i], 100 + i)) << i;
    }

    if (! page->hasDepth())
        return;

    // The wire value is the depth plus 63: -63 goes out as 0, 0 as 63 and 63 as 126. The pair -1
    // and 0 marks the border where the graph stops being inverted.
    const struct
    {
        int depth, wire;
    } depths[] = { { -63, 0 }, { -1, 62 }, { 0, 63 }, { 63, 126 } };
    for (const auto& d : depths)
    {
        rig.clear();
        controlsOf (*page).depthSlider->setValue (d.depth, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (data().depthController, d.wire)) << d.depth;
        EXPECT_EQ (controlsOf (*page).depthBar->getValue(), d.depth);
        EXPECT_EQ (controlsOf (*page).envelopeGraph.isInverted(), d.depth < 0) << d.depth;
    }
}

TEST_P (TrumilFamilyEnvelopePageTest, theInstrumentSetsTheControlsAndNothingGoesBack)
{
    ASSERT_NE (page, nullptr);
    TrumilBoxSlider* stages[] = { &controlsOf (*page).attackSlider, &controlsOf (*page).decaySlider, &controlsOf (*page).sustainSlider, &controlsOf (*page).releaseSlider };
    for (int i = 0; i < 4; ++i)
    {
        // The stage is set twice, first by the page's own controller and then by the shared one.
        // The values 20 + i and 40 + i differ, so the second check can't pass on what the first
        // message left behind.
        rig.receive (data().stageControllers[(size_t) i], 20 + i);
        EXPECT_EQ (stages[i]->getValue(), 20 + i);
        // 84 to 87 reach every envelope page's stages.
        rig.receive (84 + i, 40 + i);
        EXPECT_EQ (stages[i]->getValue(), 40 + i);
        EXPECT_EQ (stages[i]->getValueLabel().getText(), juce::String (40 + i));
    }

    if (page->hasDepth())
    {
        // Decoding subtracts 63. 127 would give 64, which is past the end of the range, so 63 is
        // expected.
        const struct
        {
            int wire, shown;
        } depths[] = { { 0, -63 }, { 62, -1 }, { 63, 0 }, { 127, 63 } };
        for (const auto& d : depths)
        {
            rig.receive (data().depthController, d.wire, 3);
            EXPECT_EQ (controlsOf (*page).depthSlider->getValue(), d.shown) << d.wire;
            EXPECT_EQ (controlsOf (*page).depthBar->getValue(), d.shown) << d.wire;
            EXPECT_EQ (controlsOf (*page).envelopeGraph.isInverted(), d.shown < 0) << d.wire;
        }
    }
    else
    {
        // The WS2's CC 49 is the modulation page's MOD-EG depth: it only redraws this graph.
        rig.receive (49, 0);
        // On a page with a depth, wire value 0 means -63 and inverts the graph. Here the same
        // value has to leave the curve upright.
        EXPECT_FALSE (controlsOf (*page).envelopeGraph.isInverted());
    }

    // A controller the page doesn't use and a SysEx message must both leave the stages alone.
    // Attack still holds the 40 that controller 84 gave it in the first round of the loop.
    rig.receive (16, 99);
    rig.page->handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (rig.code, { 0x02, 1, 2 }), 9);
    EXPECT_EQ (controlsOf (*page).attackSlider.getValue(), 40);
    // Pending edits are settled before the check, so a reply that goes out late is caught too.
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (TrumilFamilyEnvelopePageTest, theDepthBarSendsThroughTheBoxAndALayoutSwitchKeepsTheDepth)
{
    ASSERT_NE (page, nullptr);
    if (! page->hasDepth())
    {
        rig.arrange (true);
        // A page without a depth has no depth control to show.
        EXPECT_FALSE (visible (controlsOf (*page).depthSlider));
        EXPECT_FALSE (visible (controlsOf (*page).depthBar));
        return;
    }

    // The compact layout swaps the depth box for a bar with its own label. The box stays the
    // sender even while it is hidden.
    rig.arrange (true);
    EXPECT_FALSE (controlsOf (*page).depthSlider->isVisible());
    EXPECT_TRUE (controlsOf (*page).depthBar->isVisible());
    EXPECT_TRUE (controlsOf (*page).depthBarLabel->isVisible());

    controlsOf (*page).depthBar->setValue (-20, juce::sendNotificationSync);
    rig.settleEdits();
    // -20 + 63 = 43. Two messages here would mean that the bar sends as well as the box it moves.
    EXPECT_EQ (rig.sentText(), cc (data().depthController, 43)) << "one message, from the box";
    EXPECT_EQ (controlsOf (*page).depthSlider->getValue(), -20);
    EXPECT_TRUE (controlsOf (*page).envelopeGraph.isInverted());

    // The same value again ends the chain at once.
    rig.clear();
    controlsOf (*page).depthBar->setValue (-20, juce::sendNotificationSync);
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty());

    rig.arrange (false);
    EXPECT_TRUE (controlsOf (*page).depthSlider->isVisible());
    EXPECT_FALSE (controlsOf (*page).depthBar->isVisible());
    // The depth was changed while the box was hidden, so its label has to be up to date when the
    // normal layout shows it again.
    EXPECT_EQ (controlsOf (*page).depthSlider->getValueLabel().getText(), "-20");

    // The other direction: an edit of the box in the normal layout must already be in the bar when
    // the compact layout shows it.
    controlsOf (*page).depthSlider->setValue (5, juce::sendNotificationSync);
    rig.arrange (true);
    EXPECT_EQ (controlsOf (*page).depthBar->getValue(), 5);
    EXPECT_FALSE (controlsOf (*page).envelopeGraph.isInverted());
}

TEST_P (TrumilFamilyEnvelopePageTest, placesItsChildrenByFractionsOfItsOwnSize)
{
    ASSERT_NE (page, nullptr);
    rig.page->setBounds (0, 0, 500, 240);
    rig.arrange (false);
    // The depth control takes a fifth column in the normal layout. 500 pixels then give columns of
    // 100 and release ends at 400; with four columns of 125 it ends at the right edge.
    const int columns = page->hasDepth() ? 5 : 4;
    EXPECT_EQ (controlsOf (*page).attackSlider.getBounds(), juce::Rectangle<int> (0, 120, 500 / columns, 120));
    EXPECT_EQ (controlsOf (*page).releaseSlider.getRight(), page->hasDepth() ? 400 : 500);
    EXPECT_EQ (controlsOf (*page).titleLabel.getBounds(), juce::Rectangle<int> (500 - 60, 15, 45, 45));
    // The graph reaches 20 pixels beyond the band from 30 to 120 on both sides, so it spans 10 to
    // 140 and overlaps the top of the sliders, which start at 120.
    EXPECT_EQ (controlsOf (*page).envelopeGraph.getY(), 30 - 20);
    EXPECT_EQ (controlsOf (*page).envelopeGraph.getBottom(), 120 + 20);
    EXPECT_EQ (controlsOf (*page).mask.getBounds(), rig.page->getLocalBounds());

    rig.arrange (true);
    // Compact heights are counted in units of the page's own compactUnits. The stages run from
    // unit 6 to unit 10, and both edges are rounded separately from the float, so an integer unit
    // could miss by a pixel.
    const float u = 240.0f / data().compactUnits;
    EXPECT_EQ (controlsOf (*page).attackSlider.getY(), juce::roundToInt (6 * u));
    EXPECT_EQ (controlsOf (*page).attackSlider.getBottom(), juce::roundToInt (10 * u));
    // The depth bar lies below the stages in this layout, so four columns fill the whole width
    // even on a page with a depth. The bar takes the last 40 of the 240 pixels.
    EXPECT_EQ (controlsOf (*page).releaseSlider.getRight(), 500);
    if (page->hasDepth())
    {
        EXPECT_EQ (controlsOf (*page).depthBar->getBounds(), juce::Rectangle<int> (0, 200, 500, 40));
    }
}

// The case name becomes part of the test name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P (EveryEnvelope, TrumilFamilyEnvelopePageTest, ::testing::ValuesIn (envelopeCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
