/*
 * Checks how WexenFilterGraph turns mouse gestures into knob values and knob values into a drawn
 * curve. FilterGraphRig joins a graph to three knobs, a counter of the knobs' own change reports
 * and a log of the edits the graph hands on. The tests keep those two channels apart: a click for
 * cutoff and resonance goes to the log and leaves the knobs silent, while the wheel changes the
 * morph knob, which reports it itself. For the curve, values are set silently, the graph is
 * refreshed, and points of its path are compared with calculated positions.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/WexenFilterGraph.h"

#include <memory>

using namespace korvane::test;
using Value = WexenFilterGraph::Value;

namespace
{
// The iterator holds no element until next() has been called; the first element then gives the
// path's starting point.
juce::Point<float> firstPoint (const juce::Path& path)
{
    juce::Path::Iterator it (path);
    it.next();
    return { it.x1, it.y1 };
}

/** The end points of the path's segments. */
std::vector<juce::Point<float>> endPoints (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    for (juce::Path::Iterator it (path); it.next();)
    {
        // A cubic segment keeps its end in x3, y3, behind two control points, while a move or a
        // line has it in x1, y1. Closing a path adds no point of its own.
        if (it.elementType == juce::Path::Iterator::cubicTo)
            points.emplace_back (it.x3, it.y3);
        else if (it.elementType != juce::Path::Iterator::closePath)
            points.emplace_back (it.x1, it.y1);
    }
    return points;
}

// Allows 0.01 pixel for rounding in the float arithmetic. Order plays no part here; a test that
// cares where the path starts uses firstPoint().
bool hasPoint (const juce::Path& path, juce::Point<float> point)
{
    for (auto p : endPoints (path))
        if (p.getDistanceFrom (point) < 0.01f)
            return true;
    return false;
}

/** What a graph hands its page, in order. */
struct FilterEditLog
{
    struct Edit
    {
        Value value;
        int newValue;
        bool operator== (const Edit& other) const { return value == other.value && newValue == other.newValue; }
    };

    // The callback captures this log's address, so the log must not be moved and must live for as
    // long as the graph can still hand on edits.
    explicit FilterEditLog (WexenFilterGraph& graph)
    {
        graph.setOnEdit ([this] (Value value, int newValue) { edits.push_back ({ value, newValue }); });
    }

    std::vector<Edit> edits;
};

/** A graph of 200 x 140: its area is (0, 20, 200, 100), the middle at y = 70. */
struct FilterGraphRig
{
    explicit FilterGraphRig (bool withMorph = true)
    {
        for (auto* knob : { &cutoff, &resonance, &morph })
        {
            knob->setRange (0.0, 127.0, 1.0);
            knob->addListener (&knobReports);
        }
        graph.setCutoffSlider (&cutoff);
        graph.setResonanceSlider (&resonance);
        if (withMorph)
            graph.setMorphSlider (&morph);
        graph.setSize (200, 140);
    }

    // The counter is declared after the knobs and so is destroyed before them. Taking it off their
    // listener lists first keeps the knobs from holding a pointer to a destroyed listener.
    ~FilterGraphRig()
    {
        for (auto* knob : { &cutoff, &resonance, &morph })
            knob->removeListener (&knobReports);
    }

    TrumilBoxSlider cutoff, resonance, morph;
    SliderReports knobReports;
    WexenFilterGraph graph;
    // Has to be declared after the graph, because its initialiser registers a callback there.
    FilterEditLog log{ graph };
};

TEST (WexenFilterGraph, aClickHandsCutoffThenResonanceToItsPageAndShowsThemSilently)
{
    FilterGraphRig rig;
    click (rig.graph, { 100.0f, 20.0f }); // cutoff halfway, resonance at the top
    settle();

    using Edit = FilterEditLog::Edit;
    // x = 100 is half of 200, and 0.5 * 127 = 63.5 rounds to 64; y = 20 is the top edge of the
    // area and gives the full 127.
    EXPECT_EQ (rig.log.edits, (std::vector<Edit>{ { Value::cutoff, 64 }, { Value::resonance, 127 } }));
    EXPECT_EQ (rig.cutoff.getValue(), 64.0);
    EXPECT_EQ (rig.cutoff.getValueLabel().getText(), "64");
    EXPECT_EQ (rig.resonance.getValue(), 127.0);
    // Counted after settle(), so a report sent later than the click would show up as well.
    EXPECT_EQ (rig.knobReports.changes, 0) << "the page does not hear of the edit a second time";

    click (rig.graph, { 100.0f, 20.0f });
    EXPECT_EQ (rig.log.edits.size(), 2u) << "the same values hand nothing on";

    // A graph no page listens to still edits its knobs.
    rig.graph.setOnEdit (nullptr);
    click (rig.graph, { 0.0f, 70.0f });
    // The left edge means cutoff 0, and y = 70, the middle of the area, means resonance 0.
    EXPECT_EQ (rig.cutoff.getValue(), 0.0);
    EXPECT_EQ (rig.resonance.getValue(), 0.0);
}

TEST (WexenFilterGraph, aGraphMissingAKnobOrItsAreaHandsOnAndDrawsNothing)
{
    TrumilBoxSlider cutoff;
    cutoff.setRange (0.0, 127.0, 1.0);
    WexenFilterGraph graph;
    FilterEditLog log (graph);
    // Only the cutoff role is filled. The drag would move this knob if it were enough by itself,
    // so a value still at 0 shows that the graph needs the resonance knob too.
    graph.setCutoffSlider (&cutoff);
    graph.setSize (200, 140);
    drag (graph, { 0.0f, 30.0f }, { 190.0f, 30.0f });
    graph.refreshFromSliders();
    EXPECT_TRUE (log.edits.empty());
    EXPECT_EQ (cutoff.getValue(), 0.0);
    // A single colour means that nothing stands out from the background, so neither curve nor grid
    // was painted.
    EXPECT_EQ (countDistinctColours (paintControl (graph)), 1);

    FilterGraphRig rig;
    // The bands take 20 at the top and 20 at the bottom, and 40 - 20 - 20 leaves 0.
    rig.graph.setSize (200, 40); // no height left between the bands
    drag (rig.graph, { 10.0f, 20.0f }, { 150.0f, 20.0f });
    EXPECT_TRUE (rig.log.edits.empty());
    EXPECT_EQ (countDistinctColours (paintControl (rig.graph)), 1);
}

TEST (WexenFilterGraph, theCurvesPeakFollowsCutoffAndResonanceAndTheMorphMovesItsShape)
{
    FilterGraphRig rig;
    // The knobs are set without notification, so the graph has to be refreshed explicitly before
    // its path is read.
    auto show = [&rig] (double c, double r, double m) {
        rig.cutoff.setValueAndText (c, juce::dontSendNotification);
        rig.resonance.setValueAndText (r, juce::dontSendNotification);
        rig.morph.setValue (m, juce::dontSendNotification);
        rig.graph.refreshFromSliders();
    };

    show (63, 127, 0); // the peak at x = 99.2, at the top of the area
    const float cx = 200.0f * 63.0f / 127.0f;
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { cx, 20.0f }));
    EXPECT_LT (firstPoint (rig.graph.getResponsePath()).getDistanceFrom ({ cx + 60.0f, 120.0f }), 0.01f) << "low-pass: falls right";

    show (63, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { cx, 70.0f })) << "resonance 0 peaks in the middle";

    show (63, 0, 62);
    // As the morph rises towards 63 the foot of the curve moves right by up to 30; at 62 it lies
    // at 99.2 + 60 + 29.5 = 188.7.
    EXPECT_NEAR (firstPoint (rig.graph.getResponsePath()).x, cx + 60.0f + 30.0f * 62.0f / 63.0f, 1e-3f);
    show (63, 0, 63);
    EXPECT_EQ (firstPoint (rig.graph.getResponsePath()), juce::Point<float> (200.0f, 120.0f)) << "band-pass from the right edge";
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { 0.0f, 120.0f }));
    show (63, 0, 64);
    // One step past the band-pass value the path starts on the other side of the peak, at 99.2 -
    // 90 = 9.2.
    EXPECT_LT (firstPoint (rig.graph.getResponsePath()).getDistanceFrom ({ cx - 90.0f, 120.0f }), 0.01f) << "high-pass: rises from the left";
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { 200.0f, 120.0f }));
    show (63, 0, 127);
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { 200.0f, 70.0f })) << "the pass band back at the middle";

    show (0, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { 0.0f, 70.0f }));
    show (127, 0, 0);
    EXPECT_TRUE (hasPoint (rig.graph.getResponsePath(), { 200.0f, 70.0f }));
}

TEST (WexenFilterGraph, theBandsPassClicksOnTheWheelStepsTheMorphAndADisabledGraphDoesNothing)
{
    FilterGraphRig rig;
    EXPECT_FALSE (rig.graph.hitTest (100, 10));
    EXPECT_FALSE (rig.graph.hitTest (100, 125));
    EXPECT_TRUE (rig.graph.hitTest (0, 20));

    rig.morph.setValueAndText (60.0, juce::dontSendNotification);
    wheel (rig.graph, { 100.0f, 70.0f }, 1.0f);
    settle();
    EXPECT_EQ (rig.morph.getValue(), 61.0);
    // Unlike a click, the wheel lets the knob notify its listeners, hence one report and an empty
    // log.
    EXPECT_EQ (rig.knobReports.changes, 1) << "the page sends the morph";
    EXPECT_TRUE (rig.log.edits.empty());

    rig.graph.setEnabled (false);
    click (rig.graph, { 150.0f, 25.0f });
    wheel (rig.graph, { 100.0f, 70.0f }, 1.0f);
    settle();
    EXPECT_TRUE (rig.log.edits.empty());
    EXPECT_EQ (rig.morph.getValue(), 61.0);
}

TEST (WexenFilterGraph, theHandleShowsUnderTheMouseNearThePeak)
{
    FilterGraphRig rig;
    rig.graph.setGridColour (juce::Colour (0xFF0000FF));
    rig.cutoff.setValueAndText (127.0, juce::dontSendNotification);
    rig.graph.refreshFromSliders(); // peak at (200, 70)

    // 10 pixels from the peak on each axis still counts as near; 20 to the left, in the next move,
    // does not.
    move (rig.graph, { 190.0f, 60.0f });
    EXPECT_TRUE (rig.graph.isHandleHovered());
    move (rig.graph, { 180.0f, 60.0f });
    EXPECT_FALSE (rig.graph.isHandleHovered());
}

TEST (WexenFilterGraph, aKnobDestroyedFirstLeavesItsRoleEmpty)
{
    WexenFilterGraph graph;
    FilterEditLog log (graph);
    auto cutoff = std::make_unique<TrumilBoxSlider>();
    TrumilBoxSlider resonance;
    graph.setCutoffSlider (cutoff.get());
    graph.setResonanceSlider (&resonance);
    graph.setSize (200, 140);
    cutoff.reset();

    // The graph has to drop the destroyed knob by itself, or the click below would reach through a
    // dangling pointer. The role then counts as missing, and the remaining resonance knob is not
    // edited alone.
    EXPECT_EQ (graph.getCutoffSlider(), nullptr);
    click (graph, { 100.0f, 30.0f });
    graph.refreshFromSliders();
    EXPECT_TRUE (log.edits.empty());
}
} // namespace
