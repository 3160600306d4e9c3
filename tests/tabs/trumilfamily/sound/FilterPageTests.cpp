// The filter pages of the Trumil and WS2 tabs, driven offscreen through a recording tab: the
// boxes' bytes, the graph's own edits, what received controllers move and the two layouts.

#include "SoundPageTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using FilterRig = SoundPageRig<TrumilFamilyFilterPage>;

// One row per tab, and the parameter of the tests below. The model is held as a function, so it is
// fetched when the rig is built and not while this static table is being initialised.
struct FilterModel
{
    const char* name;
    const TabModel& (*tab)();
    const FilterPageModel* page;
    /** Controller 74 also moves CUTOFF. */
    bool takes74;
};

const FilterModel filterModels[] = {
    { "Trumil", &trumilModel, &trumilFilterPage, true },
    { "WS2", &ws2Model, &ws2FilterPage, false },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterModel; without it a failing test would print the row as raw bytes.
void PrintTo (const FilterModel& m, std::ostream* out) { *out << m.name; }

class FilterPageTest : public ::testing::TestWithParam<FilterModel>
{
protected:
    // Declared before page, because members are initialised in this order and page refers into the
    // rig. The layout test's numbers are derived from the 420 by 320 size.
    std::unique_ptr<FilterRig> rig = std::make_unique<FilterRig> (GetParam().tab(), false, 420, 320, *GetParam().page);
    TrumilFamilyFilterPage& page = rig->page;
};
} // namespace

TEST_P (FilterPageTest, eachBoxSendsItsControllerOnceAndTheCurveFollows)
{
    // Each value has to differ from where its box stands: a JUCE slider sends no notification when
    // setValue leaves it unchanged.
    const std::tuple<TrumilBoxSlider*, int, juce::String> cases[] = {
        { &controlsOf (page).cutoffSlider, 90, sentCc (8, 34, 90) },
        { &controlsOf (page).resonanceSlider, 40, sentCc (8, 35, 40) },
        { &controlsOf (page).morphSlider, 127, sentCc (8, 33, 127) },
    };
    for (auto& [box, value, bytes] : cases)
    {
        box->setValue (value, juce::sendNotificationSync);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), bytes);
    }
    EXPECT_EQ (controlsOf (page).filterGraph.getCutoff(), 90);
    EXPECT_EQ (controlsOf (page).filterGraph.getResonance(), 40);
}

TEST_P (FilterPageTest, receivedControllersMoveTheBoxesAndRedrawOnlyOnAChange)
{
    rig->receive (Cc::cutoff, 70);
    EXPECT_EQ ((int) controlsOf (page).cutoffSlider.getValue(), 70);
    EXPECT_EQ (controlsOf (page).filterGraph.getCutoff(), 70);

    // The same value again: the curve is not rebuilt (the graph keeps what it was left with, a
    // value its box no longer shows).
    controlsOf (page).cutoffSlider.setValueAndText (5, juce::dontSendNotification);
    rig->receive (Cc::cutoff, 5);
    EXPECT_EQ (controlsOf (page).filterGraph.getCutoff(), 70);
    // Box and graph are brought back into step at 70 by hand, since the silent change above tells
    // the graph nothing. The WS2's check further down expects to find that 70 still there.
    controlsOf (page).cutoffSlider.setValueAndText (70, juce::dontSendNotification);
    controlsOf (page).filterGraph.refreshFromSliders();

    rig->receive (juce::MidiMessage::controllerEvent (9, Cc::resonance, 100)); // any channel
    EXPECT_EQ (controlsOf (page).filterGraph.getResonance(), 100);

    // Taken after the resonance change, so that only the morph can account for a different
    // outline.
    const auto lowPass = controlsOf (page).filterGraph.getResponsePath().getBounds();
    rig->receive (Cc::morph, 127);
    EXPECT_EQ ((int) controlsOf (page).morphSlider.getValue(), 127);
    EXPECT_NE (controlsOf (page).filterGraph.getResponsePath().getBounds(), lowPass) << "the morph changes the curve's shape";

    rig->receive (Cc::filterCutoff, 20);
    // The Trumil goes from 70 to 20, while the WS2 must ignore this second cutoff controller and
    // stay at 70.
    EXPECT_EQ ((int) controlsOf (page).cutoffSlider.getValue(), GetParam().takes74 ? 20 : 70);
    EXPECT_EQ (controlsOf (page).filterGraph.getCutoff(), GetParam().takes74 ? 20 : 70);

    // None of these belongs to this page. If one were taken for resonance or morph, its 5 would
    // replace the 100 or the 127 checked below.
    for (int controller : { 6, 38, 98, 99, 36 })
        rig->receive (controller, 5);
    rig->receive (juce::MidiMessage::programChange (1, 3));
    rig->receive (SimulatedInstrument::makerSysEx (GetParam().tab().modelCode, { 0x02, 0x22 }));
    EXPECT_EQ ((int) controlsOf (page).resonanceSlider.getValue(), 100);
    EXPECT_EQ ((int) controlsOf (page).morphSlider.getValue(), 127);
    // An echo could be queued on the message loop instead of going out at once, so the loop runs
    // before the record is checked.
    pumpFor (30);
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

TEST_P (FilterPageTest, aGraphEditSendsCutoffThenResonanceFromTheFilterPageAndTheBoxesFollowSilently)
{
    const auto area = controlsOf (page).filterGraph.getGraphArea();
    ASSERT_FALSE (area.isEmpty());
    // The point lies three quarters across and a tenth down from the top. Since y grows downwards,
    // that asks for a high cutoff and a high resonance, both past 63.
    controlsOf (page).filterGraph.setFromMouse (area.getRelativePoint (0.75f, 0.1f).toInt());
    const auto sent = rig->takeSent();
    ASSERT_EQ (sent.size(), 2) << sent.joinIntoString ("|");
    EXPECT_TRUE (sent[0].startsWith ("8: B0 22 ")) << sent[0];
    EXPECT_TRUE (sent[1].startsWith ("8: B0 23 ")) << sent[1];
    // The value is the last hex field of the recorded line: one ending in 5F would mean 95.
    // Comparing with what was sent keeps the test independent of how the point was rounded to a
    // pixel.
    EXPECT_EQ ((int) controlsOf (page).cutoffSlider.getValue(), sent[0].fromLastOccurrenceOf (" ", false, false).getHexValue32());
    EXPECT_EQ ((int) controlsOf (page).resonanceSlider.getValue(), sent[1].fromLastOccurrenceOf (" ", false, false).getHexValue32());
    EXPECT_GT (controlsOf (page).cutoffSlider.getValue(), 63);
    EXPECT_GT (controlsOf (page).resonanceSlider.getValue(), 63);
    pumpFor (30);
    EXPECT_TRUE (rig->takeSent().isEmpty()) << "the page sends nothing more for the graph's edit";
}

TEST_P (FilterPageTest, theBoxesTakeTheBottomHalfOrInTheCompactLayoutTheBottomThird)
{
    auto& spacing = WexenAppLayoutHelper::getInstance()->sectionSpacing;
    // The spacing belongs to a shared helper, so the old value is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the function and so cannot skip that
    // step. The graph's x of 5 and width of 420 - 2 * 5 = 410 rest on this value.
    const float before = std::exchange (spacing, 5.0f);
    for (bool compact : { false, true })
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        page.resized();
        // Wide, the boxes start 4 of 8 units down, at 160; compact, 8 of 12 units down, at 213.
        // The graph then spans y 20 to 180, or 7 to 233.
        const int boxTop = compact ? 213 : 160, unit = compact ? 27 : 40; // 320 / 12 and 320 / 8, rounded
        EXPECT_EQ (controlsOf (page).cutoffSlider.getBounds(), juce::Rectangle<int> (0, boxTop, 140, 320 - boxTop)) << compact;
        EXPECT_EQ (controlsOf (page).resonanceSlider.getBounds(), juce::Rectangle<int> (140, boxTop, 140, 320 - boxTop));
        EXPECT_EQ (controlsOf (page).morphSlider.getBounds(), juce::Rectangle<int> (280, boxTop, 140, 320 - boxTop));
        // The plot runs from one unit down to the boxes, inside the graph's 20-pixel margins.
        EXPECT_EQ (controlsOf (page).filterGraph.getBounds(), juce::Rectangle<int> (5, unit - 20, 410, boxTop - unit + 40)) << compact;
        EXPECT_EQ (controlsOf (page).mask.getBounds(), page.getLocalBounds());
    }
    spacing = before;
}

INSTANTIATE_TEST_SUITE_P (BothTabs, FilterPageTest, ::testing::ValuesIn (filterModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
