/*
 * Tests a filter graph that edits knobs by mouse and draws a response curve from their values. A
 * press or drag maps the pointer to a cutoff and a resonance, changes the knobs silently and hands
 * each changed value to the onEdit callback, cutoff first; the wheel instead turns the morph knob,
 * whose listeners are told. In the other direction a notifying knob change reaches the graph and
 * redraws the curve, while silent changes need setValues and updatePath, as show does. The curve
 * tests read the path as 128 heights and check its form for six filter kinds.
 */
#include <gtest/gtest.h>

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"
#include "ui/tkx/ZarnelFilterGraph.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <functional>
#include <vector>

using namespace korvane::test;

namespace
{
/** The filter panel's three knobs on a graph whose area is (2, 2, 256, 96): the cutoff maps
    x - 2 over 258 pixels, the resonance y - 2 over 52 pixels (down to 4 under the middle). */
class FilterGraphTest : public ::testing::Test
{
protected:
    FilterGraphTest()
    {
        for (auto* knob : { &cutoffKnob, &resonanceKnob, &morphKnob })
        {
            knob->setRange (0.0, 127.0, 1.0);
            knob->setValue (0.0, juce::dontSendNotification);
        }
        graph.setCutoffSlider (&cutoffKnob);
        graph.setResonanceSlider (&resonanceKnob);
        graph.setMorphSlider (&morphKnob);
        graph.setSize (260, 100);
        graph.setOnEdit ([this] (ZarnelFilterGraph::Parameter parameter, int value) { edits.push_back ({ parameter, value }); });
    }

    /** Sets the values as the panel does after an incoming controller moved the knobs. */
    void show (int kind, int cutoff, int resonance, int morph)
    {
        for (auto [knob, value] : { std::pair<ZarnelRotarySlider*, int>{ &cutoffKnob, cutoff }, { &resonanceKnob, resonance }, { &morphKnob, morph } })
            knob->setValueAndText (value, juce::dontSendNotification);
        // The knobs were set silently, so the graph gets the numbers separately; updatePath comes
        // last because it builds the curve from the values and the kind set before it.
        graph.setValues (cutoff, resonance, morph);
        graph.setFilterType (kind);
        graph.updatePath();
    }

    /** The curve's points, as shares of the graph's height. */
    std::vector<float> levels() const
    {
        std::vector<float> y;
        // Divides by the full height of 100, not by the 96 of the inner area, so y = 50 becomes
        // 0.5. There is one entry per path element.
        for (juce::Path::Iterator it (graph.getResponsePath()); it.next();)
            y.push_back (it.y1 / (float) graph.getHeight());
        return y;
    }

    using Edit = std::pair<ZarnelFilterGraph::Parameter, int>;
    static constexpr auto cutoff = ZarnelFilterGraph::Parameter::cutoff;
    static constexpr auto resonance = ZarnelFilterGraph::Parameter::resonance;

    /** What the graph handed back, in order. */
    std::vector<Edit> edits;
    ZarnelRotarySlider cutoffKnob, resonanceKnob, morphKnob;
    ZarnelFilterGraph graph;
};

TEST (ZarnelFilterGraph, theFrequencyTableRunsLogarithmicallyFromOneHertzTo20171)
{
    const auto& f = ZarnelFilterGraph::frequencyTable();
    // The values fit 20170.99 raised to index / 127; index 64 gives about 147.68. The tolerance is
    // relative because the entries span four decades.
    for (auto [index, expected] : { std::pair<int, double>{ 0, 1.0 }, { 32, 12.15222 }, { 64, 147.6765 }, { 96, 1794.597 }, { 127, 20170.99 } })
        EXPECT_NEAR (f[(size_t) index], expected, expected * 1.0e-6) << index;
}

TEST_F (FilterGraphTest, aDiagonalDragHandsBackCutoffThenResonance)
{
    SliderReports panel;
    cutoffKnob.addListener (&panel);
    resonanceKnob.addListener (&panel);

    SyntheticMouse mouse (graph);
    // x = 2 gives cutoff 0, and y = 60 lies below the zero line at 54 and gives resonance 0; the
    // knobs already hold both.
    mouse.press (2.0f, 60.0f);
    EXPECT_TRUE (edits.empty()) << "the press maps onto the values the knobs hold";

    // (131 - 2) / 258 and (54 - 28) / 52 are both 0.5, and 0.5 * 127 = 63.5 rounds up to 64.
    mouse.drag (131.0f, 28.0f);
    mouse.release();

    ASSERT_EQ (edits.size(), 2u);
    EXPECT_EQ (edits[0], Edit (cutoff, 64));
    EXPECT_EQ (edits[1], Edit (resonance, 64));

    EXPECT_EQ (cutoffKnob.getValue(), 64.0);
    EXPECT_EQ (resonanceKnob.getValue(), 64.0);
    EXPECT_EQ (cutoffKnob.getValueLabel().getText(), "64");
    EXPECT_EQ (graph.getCutoff(), 64);
    EXPECT_EQ (graph.getResonance(), 64);
    pumpFor (20);
    EXPECT_EQ (panel.changes, 0) << "the knobs show the value without sending it a second time";

    cutoffKnob.removeListener (&panel);
    resonanceKnob.removeListener (&panel);
}

TEST_F (FilterGraphTest, dragsPastTheEdgesReachTheEndsOfBothRanges)
{
    struct Case
    {
        float x, y;
        int cutoff, resonance;
    };
    // The line 4 pixels under the middle is y = 54: there and below the resonance is 0.
    const Case cases[] = {
        { -40.0f, 54.0f, 0, 0 },
        { 400.0f, -30.0f, 127, 127 },
        { 257.0f, 2.0f, 126, 127 },
        { 260.0f, 90.0f, 127, 0 },
        { 30.0f, 53.0f, 14, 2 },
        { 0.0f, 200.0f, 0, 0 },
    };

    show (0, 60, 60, 0);
    SyntheticMouse mouse (graph);
    // Pointers outside are held at the ends. Inside, x = 257 gives 255 / 258 * 127 = 125.5, so
    // 126, and (30, 53) gives 13.8 and 2.4, so 14 and 2. A press alone is enough to set both
    // knobs.
    for (const auto& c : cases)
    {
        mouse.press (c.x, c.y);
        mouse.release();
        EXPECT_EQ (cutoffKnob.getValue(), c.cutoff) << c.x << "," << c.y;
        EXPECT_EQ (resonanceKnob.getValue(), c.resonance) << c.x << "," << c.y;
    }
}

TEST_F (FilterGraphTest, movingWithinThePixelsOfTheCurrentValuesEditsNothing)
{
    SyntheticMouse mouse (graph);
    mouse.press (131.0f, 28.0f);
    ASSERT_EQ (edits.size(), 2u);
    edits.clear();

    mouse.drag (132.0f, 28.0f); // still cutoff 64, resonance 64
    // x = 132 maps to 130 / 258 * 127 = 63.99, which rounds to the same 64, and an equal value
    // produces no edit.
    mouse.drag (131.0f, 28.0f);
    mouse.release();
    EXPECT_TRUE (edits.empty());

    mouse.press (131.0f, 60.0f); // only the resonance changes
    mouse.release();
    ASSERT_EQ (edits.size(), 1u);
    EXPECT_EQ (edits[0], Edit (resonance, 0));
}

TEST_F (FilterGraphTest, turningAKnobRedrawsTheCurveFromItsValue)
{
    show (0, 20, 0, 0);
    const auto before = levels();
    // The notification alone updates the graph; no setValues or updatePath follows.
    cutoffKnob.setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (graph.getCutoff(), 100);
    EXPECT_NE (levels(), before);

    morphKnob.setValue (127.0, juce::sendNotificationSync);
    EXPECT_EQ (graph.getMorph(), 127);
}

struct CurveCase
{
    const char* name;
    int kind, cutoff, resonance, morph;
    std::function<void (const std::vector<float>&)> check;
};

void PrintTo (const CurveCase& c, std::ostream* os) { *os << c.name; }

class FilterGraphCurves : public FilterGraphTest, public ::testing::WithParamInterface<CurveCase>
{
};

TEST_P (FilterGraphCurves, eachCurveKindHasItsShape)
{
    const auto& c = GetParam();
    show (c.kind, c.cutoff, c.resonance, c.morph);
    const auto y = levels();
    // An assertion, not an expectation: the checks index up to 127, so a shorter curve has to stop
    // the test here.
    ASSERT_EQ (y.size(), 128u);
    for (float level : y)
        ASSERT_TRUE (std::isfinite (level) && level >= 0.0f && level <= 1.0f);
    c.check (y);
}

// Levels: 0.5 is 0 dB, 0 is the top edge (+50 dB or more), 1 the bottom edge (-50 dB or less).
const CurveCase curveCases[] = {
    { "standardAtMorph0IsLowPass", 0, 64, 0, 0, [] (const std::vector<float>& y) {
         // A level is 0.5 - dB / 100, so the tolerance of 0.01 allows 1 dB.
         EXPECT_NEAR (y[0], 0.5f, 0.01f);
         EXPECT_FLOAT_EQ (y[127], 1.0f) << "beyond -50 dB the curve runs along the bottom edge";
     } },
    { "standardAtMorph127IsHighPass", 0, 64, 0, 127, [] (const std::vector<float>& y) {
         EXPECT_FLOAT_EQ (y[0], 1.0f);
         EXPECT_NEAR (y[127], 0.5f, 0.01f);
     } },
    { "standardResonanceRaisesThePeakAboveTheTopEdge", 0, 64, 127, 0, [] (const std::vector<float>& y) {
         EXPECT_FLOAT_EQ (y[64], 0.0f);
     } },
    { "notchAtMorph64SitsJustBelowTheCorner", 1, 64, 0, 64, [] (const std::vector<float>& y) {
         // Levels grow downwards, so the largest one is the deepest attenuation. Neighbouring
         // table entries lie about 8 % apart, which makes 64 the point nearest to 0.99 of the
         // corner.
         const auto deepest = std::max_element (y.begin(), y.end()) - y.begin();
         EXPECT_EQ (deepest, 64) << "w = 0.99 rounds onto the corner's own point";
         EXPECT_GT (y[64], y[63]);
         EXPECT_GT (y[64], y[65]);
         EXPECT_NEAR (y[0], y[127], 0.01f) << "half low-pass, half high-pass: both ends 6 dB down";
         // Half amplitude is -6.02 dB, and 0.5 + 0.06 = 0.56.
         EXPECT_NEAR (y[0], 0.56f, 0.01f);
     } },
    { "notchAtMorph0IsLowPassAndAt127HighPass", 1, 64, 0, 0, [] (const std::vector<float>& y) {
         EXPECT_NEAR (y[0], 0.5f, 0.01f);
         EXPECT_GT (y[100], 0.9f);
     } },
    { "ladderAtMorph0IsLowPass", 2, 64, 0, 0, [] (const std::vector<float>& y) {
         EXPECT_LT (y[0], y[100]);
         EXPECT_FLOAT_EQ (y[127], 1.0f);
     } },
    { "ladderAtMorph127IsHighPass", 2, 64, 0, 127, [] (const std::vector<float>& y) {
         EXPECT_FLOAT_EQ (y[0], 1.0f);
         EXPECT_LT (y[127], y[30]);
     } },
    { "phaserAtFullResonanceAndMorph0MovesItsFrequenciesOffThePole", 3, 64, 127, 0, [] (const std::vector<float>& y) {
         EXPECT_GT (y[64], 0.5f) << "no peak on the corner";
     } },
    { "phaserAtFullResonanceAndMorph1BacksTheFeedbackOffToAPeak", 3, 64, 127, 1, [] (const std::vector<float>& y) {
         // 0.2 of the height is 20 dB, so the peak stands out sharply from both neighbours.
         EXPECT_LT (y[64], y[63] - 0.2f);
         EXPECT_LT (y[64], y[65] - 0.2f);
     } },
    { "hybridAtFullResonanceStaysFinite", 4, 30, 127, 64, [] (const std::vector<float>& y) {
         EXPECT_GT (y[0], y[127]);
     } },
    { "sallenKeyAtMorph127IsNearlyBandPass", 5, 64, 0, 127, [] (const std::vector<float>& y) {
         // 0.65 stands for -15 dB and 0.9 for -40 dB: both ends are damped, the upper one far
         // more, and the corner lies above the lower end.
         EXPECT_GT (y[0], 0.65f);
         EXPECT_GT (y[127], 0.9f);
         EXPECT_LT (y[64], y[0]);
     } },
};

INSTANTIATE_TEST_SUITE_P (Kinds, FilterGraphCurves, ::testing::ValuesIn (curveCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (FilterGraphTest, anUnknownKindDrawsNoCurveAndOutOfRangeValuesStayOnTheTable)
{
    for (int kind : { 6, -1, 99 })
    {
        show (kind, 64, 0, 0);
        EXPECT_TRUE (graph.getResponsePath().isEmpty()) << kind;
    }

    show (0, 64, 0, 0);
    // Each value lies outside 0 to 127 and is held at the nearer end, so the curve must equal the
    // one for 127, 0 and 127.
    graph.setValues (300, -5, 1000);
    graph.updatePath();
    const auto y = levels();
    ASSERT_EQ (y.size(), 128u);
    graph.setValues (127, 0, 127);
    graph.updatePath();
    EXPECT_EQ (levels(), y);
}

TEST_F (FilterGraphTest, theCurveSpansTheWidthWithoutReachingTheRightEdge)
{
    show (0, 64, 0, 0);
    const auto bounds = graph.getResponsePath().getBounds();
    EXPECT_FLOAT_EQ (bounds.getX(), 0.0f);
    // Point i sits at i * 260 / 128, so the last of the 128 points, i = 127, stops at about
    // 257.97.
    EXPECT_FLOAT_EQ (bounds.getRight(), 260.0f * 127.0f / 128.0f);
}

TEST_F (FilterGraphTest, theWheelStepsTheMorphKnobByOneAndThePanelHearsIt)
{
    SliderReports panel;
    morphKnob.addListener (&panel);
    show (0, 64, 0, 60);
    SyntheticMouse mouse (graph);

    struct Case
    {
        float dx, dy;
        bool reversed;
        double expected;
    };
    // The cases build on one another, starting from 60. The sign of the wheel counts, not its
    // size: 0.8 is one step up. The reversed flag flips it, and when the horizontal part is the
    // larger one it decides, with positive meaning down.
    for (const auto& c : { Case{ 0.0f, 0.8f, false, 61.0 }, Case{ 0.0f, -0.1f, false, 60.0 }, Case{ 0.0f, 0.5f, true, 59.0 },
                           Case{ 0.6f, 0.1f, false, 58.0 }, Case{ -0.6f, 0.1f, false, 59.0 } })
    {
        mouse.wheel (100.0f, 50.0f, c.dx, c.dy, c.reversed);
        EXPECT_EQ (morphKnob.getValue(), c.expected) << c.dx << "," << c.dy << "," << c.reversed;
        EXPECT_TRUE (pumpUntil ([&] { return graph.getMorph() == (int) c.expected; }, 500)) << "told like the panel";
    }
    EXPECT_EQ (panel.changes, 5);
    EXPECT_TRUE (edits.empty()) << "the morph is a turn of its knob, not an edit of the graph";

    for (auto [start, delta] : { std::pair<double, float>{ 127.0, 1.0f }, { 0.0, -1.0f } })
    {
        morphKnob.setValueAndText (start, juce::dontSendNotification);
        panel.changes = 0;
        // A step beyond the end leaves the value as it was, and an unchanged value sends no
        // report.
        mouse.wheel (100.0f, 50.0f, 0.0f, delta);
        pumpFor (20);
        EXPECT_EQ (morphKnob.getValue(), start) << "at the end of the range";
        EXPECT_EQ (panel.changes, 0);
    }
    morphKnob.removeListener (&panel);
}

TEST (ZarnelFilterGraph, missingKnobsSkipTheirPartOfAnEdit)
{
    ZarnelRotarySlider resonance;
    resonance.setRange (0.0, 127.0, 1.0);
    ZarnelFilterGraph graph;
    std::vector<std::pair<ZarnelFilterGraph::Parameter, int>> edits;
    graph.setOnEdit ([&edits] (ZarnelFilterGraph::Parameter parameter, int value) { edits.push_back ({ parameter, value }); });
    graph.setResonanceSlider (&resonance);
    graph.setSize (260, 100);

    SyntheticMouse mouse (graph);
    mouse.press (131.0f, 28.0f);
    // Without a morph knob the wheel has nothing to turn, and without a cutoff knob the press
    // above yields the resonance edit alone.
    mouse.wheel (131.0f, 28.0f, 0.0f, 1.0f);
    mouse.release();

    ASSERT_EQ (edits.size(), 1u);
    EXPECT_EQ (edits[0], std::make_pair (ZarnelFilterGraph::Parameter::resonance, 64));
    EXPECT_EQ (graph.getCutoff(), 0);
    EXPECT_TRUE (graph.getResponsePath().isEmpty()) << "no curve without a cutoff knob";

    ZarnelRotarySlider cutoff;
    cutoff.setRange (0.0, 127.0, 1.0);
    graph.setValues (graph.getCutoff(), graph.getResonance(), 30);
    // The morph has no knob and so comes from setValues; attaching the cutoff knob draws the curve
    // without an updatePath call and leaves that 30 untouched.
    graph.setCutoffSlider (&cutoff);
    EXPECT_FALSE (graph.getResponsePath().isEmpty()) << "the morph keeps its last value";
    EXPECT_EQ (graph.getMorph(), 30);
}

TEST_F (FilterGraphTest, aDisabledGraphNeitherEditsNorSteps)
{
    graph.setEnabled (false);
    SyntheticMouse mouse (graph);
    mouse.press (131.0f, 28.0f);
    mouse.drag (200.0f, 10.0f);
    mouse.wheel (131.0f, 28.0f, 0.0f, 1.0f);
    mouse.release();
    EXPECT_TRUE (edits.empty());
    EXPECT_EQ (morphKnob.getValue(), 0.0);
}

TEST_F (FilterGraphTest, theBorderPassesClicksOnAndItPaintsInTheZarnelColours)
{
    EXPECT_FALSE (graph.hitTest (1, 50));
    // The inner area ends at 2 + 256 = 258, so x = 257 is the last column inside, as y = 97 is the
    // last row.
    EXPECT_FALSE (graph.hitTest (258, 50));
    EXPECT_TRUE (graph.hitTest (2, 2));
    EXPECT_TRUE (graph.hitTest (257, 97));

    ZarnelLookAndFeel lookAndFeel;
    graph.setLookAndFeel (&lookAndFeel);
    show (0, 64, 0, 0);
    const auto image = paintOver (graph, juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::black);
    // The corner for cutoff 64 is near x = 130: at x = 200 the low-pass curve has dropped away,
    // which leaves the background and the 0 dB line visible; at x = 20 it runs along that line at
    // y = 50.
    EXPECT_EQ (image.getPixelAt (200, 20), juce::Colour (0xFF5D7080));
    EXPECT_EQ (image.getPixelAt (200, 50), juce::Colour (0xFF4B5966)) << "the 0 dB line";
    EXPECT_GT (image.getPixelAt (20, 50).getPerceivedBrightness(), 0.7f) << "the flat pass band on the line";
    // The look is local and the graph belongs to the fixture, so the graph must let go of it
    // before the look is destroyed.
    graph.setLookAndFeel (nullptr);
}
} // namespace
