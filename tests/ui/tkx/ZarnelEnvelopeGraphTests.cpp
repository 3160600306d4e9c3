/*
 * Tests an envelope graph that turns four sliders into node positions and mouse drags back into
 * slider values. The fixture fixes the geometry so that positions can be worked out by hand:
 * attack and decay add up from the left edge at 2, and the release starts at the plateau's end at
 * 152. One group reads computeNodes and the drawn path for given proportions; others go the
 * opposite way through SyntheticMouse and read the sliders. A drag needs a move first, since the
 * handle hovered at the press decides what is edited. Sliders are set silently, so updateEnvelope
 * is called afterwards to make the graph read them.
 */
#include <gtest/gtest.h>

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"
#include "ui/tkx/ZarnelEnvelopeGraph.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <memory>

using namespace korvane::test;

namespace
{
/** Four envelope sliders of 0..127 on a graph whose area is (2, 2, 200, 100): each segment
    takes up to 50 pixels, the sustain plateau ends at x = 152. */
class EnvelopeGraphTest : public ::testing::Test
{
protected:
    EnvelopeGraphTest()
    {
        for (auto* s : { &attack, &decay, &sustain, &release })
        {
            // An interval of 0 keeps values continuous, so that 0.4 * 127 = 50.8 is stored as it
            // is and proportions survive the round trip.
            s->setRange (0.0, 127.0, 0.0);
            s->setValue (0.0, juce::dontSendNotification);
        }
        graph.setAttackSlider (&attack);
        graph.setDecaySlider (&decay);
        graph.setSustainSlider (&sustain);
        graph.setReleaseSlider (&release);
        graph.setInverted (false);
        graph.setSize (204, 104);
    }

    void setProportions (double a, double d, double s, double r)
    {
        attack.setValue (a * 127.0, juce::dontSendNotification);
        decay.setValue (d * 127.0, juce::dontSendNotification);
        sustain.setValue (s * 127.0, juce::dontSendNotification);
        release.setValue (r * 127.0, juce::dontSendNotification);
        graph.updateEnvelope();
    }

    static double proportion (juce::Slider& s) { return s.valueToProportionOfLength (s.getValue()); }

    juce::Slider attack, decay, sustain, release;
    ZarnelEnvelopeGraph graph;
};

juce::Point<float> firstPoint (const juce::Path& path)
{
    juce::Path::Iterator it (path);
    it.next();
    return { it.x1, it.y1 };
}

// A quadratic element holds its control point in x1, y1 and its end in x2, y2; other elements are
// taken to end at x1, y1. An empty path gives (0, 0).
juce::Point<float> lastPoint (const juce::Path& path)
{
    juce::Point<float> last;
    for (juce::Path::Iterator it (path); it.next();)
        last = it.elementType == juce::Path::Iterator::quadraticTo ? juce::Point<float> (it.x2, it.y2)
                                                                   : juce::Point<float> (it.x1, it.y1);
    return last;
}

// Slider settings go in as proportions from 0 to 1; the expected results are pixels in the graph's
// own coordinates.
struct ShapeCase
{
    const char* name;
    double a, d, s, r;
    bool inverted, releaseToBottom;
    float attackX, decayX, releaseX, sustainY, peakY, startY, endY;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo (const ShapeCase& c, std::ostream* os) { *os << c.name; }

class EnvelopeShapes : public EnvelopeGraphTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P (EnvelopeShapes, handlesSitWhereTheSlidersPutThem)
{
    const auto& c = GetParam();
    graph.setInverted (c.inverted);
    graph.setReleaseToBottom (c.releaseToBottom);
    setProportions (c.a, c.d, c.s, c.r);

    const auto n = graph.computeNodes();
    EXPECT_FLOAT_EQ (n.attackX, c.attackX);
    EXPECT_FLOAT_EQ (n.decayX, c.decayX);
    EXPECT_FLOAT_EQ (n.sustainEndX, 152.0f);
    EXPECT_FLOAT_EQ (n.releaseX, c.releaseX);
    EXPECT_FLOAT_EQ (n.sustainY, c.sustainY);
    EXPECT_FLOAT_EQ (n.peakY, c.peakY);

    EXPECT_EQ (firstPoint (graph.getEnvelopePath()), juce::Point<float> (2.0f, c.startY));
    EXPECT_EQ (lastPoint (graph.getEnvelopePath()), juce::Point<float> (c.releaseX, c.endY));
}

// Halfway values give attack 2 + 0.5 * 50 = 27, decay 27 + 25 = 52, release 152 + 25 = 177 and
// sustain 2 + 0.5 * 100 = 52. Inverting measures the sustain from the top, so 0.25 lies at 2 + 25
// = 27 instead of 77, and it swaps the heights of peak and start. In the last row releaseToBottom
// sends just the end point back to 102.
const ShapeCase envelopeShapeCases[] = {
    { "allZeroDropsStraightDown", 0, 0, 0, 0, false, false, 2, 2, 152, 102, 2, 102, 102 },
    { "allAtMaximumSpreadOverTheQuarters", 1, 1, 1, 1, false, false, 52, 102, 202, 2, 2, 102, 102 },
    { "halfwayValues", 0.5, 0.5, 0.5, 0.5, false, false, 27, 52, 177, 52, 2, 102, 102 },
    { "invertedEndsOnTheTopEdge", 0.5, 0.5, 0.25, 0.5, true, false, 27, 52, 177, 27, 102, 2, 2 },
    { "invertedAmpEnvelopeEndsOnTheBottomEdge", 0.5, 0.5, 0.25, 0.5, true, true, 27, 52, 177, 27, 102, 2, 102 },
};

INSTANTIATE_TEST_SUITE_P (Shapes, EnvelopeShapes, ::testing::ValuesIn (envelopeShapeCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (EnvelopeGraphTest, draggingTheAttackNodeKeepsTheDecayNodeInPlace)
{
    setProportions (0.4, 0.4, 0.5, 0.5); // attack node at x = 22, decay node at x = 42
    SyntheticMouse mouse (graph);
    mouse.move (22.0f, 4.0f);
    ASSERT_TRUE (graph.isAttackNodeHovered());

    mouse.press (22.0f, 4.0f);
    // The pointer leaves the graph on the left: attack stops at 0, and the decay node stays at 42
    // because decay grows to (42 - 2) / 50 = 0.8.
    mouse.drag (-30.0f, 4.0f);
    EXPECT_DOUBLE_EQ (proportion (attack), 0.0);
    EXPECT_NEAR (proportion (decay), 0.8, 1.0e-5) << "the decay takes up the 40 pixels";
    EXPECT_NEAR (graph.computeNodes().decayX, 42.0f, 1.0e-3);

    // Attack at its maximum puts its node at 52, beyond 42, so the decay node can no longer stay
    // in place and decay stops at 0.
    mouse.drag (400.0f, 4.0f);
    EXPECT_DOUBLE_EQ (proportion (attack), 1.0);
    EXPECT_DOUBLE_EQ (proportion (decay), 0.0) << "shortened to match, down to 0";
    mouse.release();

    EXPECT_DOUBLE_EQ (proportion (sustain), 0.5);
    EXPECT_DOUBLE_EQ (proportion (release), 0.5);
}

TEST_F (EnvelopeGraphTest, eachTimeLineMovesOnlyItsOwnSlider)
{
    struct Case
    {
        const char* name;
        float grabX, dragX;
        juce::Slider* moved;
        double expected;
    };
    // Attack node at 27, decay node at 52, sustain end 152, release end 177; grab at mid-height.
    const Case cases[] = {
        { "attack", 27.0f, 37.0f, &attack, 0.7 },
        { "decay", 52.0f, 47.0f, &decay, 0.4 },
        { "release", 177.0f, 192.0f, &release, 0.8 },
    };

    // Each expected value is the new segment length over 50: (37 - 2) / 50 = 0.7, (47 - 27) / 50 =
    // 0.4 and (192 - 152) / 50 = 0.8.
    for (const auto& c : cases)
    {
        setProportions (0.5, 0.5, 0.9, 0.5);
        SyntheticMouse mouse (graph);
        mouse.move (c.grabX, 60.0f);
        mouse.press (c.grabX, 60.0f);
        mouse.drag (c.dragX, 70.0f);
        mouse.release();

        // Grabbed by its line rather than its node, the attack leaves the decay slider alone, so
        // the decay node moves along with it.
        for (auto* s : { &attack, &decay, &sustain, &release })
        {
            const double before = s == &sustain ? 0.9 : 0.5;
            EXPECT_NEAR (proportion (*s), s == c.moved ? c.expected : before, 1.0e-9) << c.name;
        }
    }
}

TEST_F (EnvelopeGraphTest, draggingTheSustainLinePastAnEdgePinsItUprightOrInverted)
{
    struct Case
    {
        bool inverted;
        float dragY;
        double expected;
    };
    // At y = 27 the share from the top is (27 - 2) / 100 = 0.25, which is 0.75 upright and 0.25
    // inverted. Positions beyond an edge count as that edge.
    for (const auto& c : { Case{ false, -40.0f, 1.0 }, Case{ false, 300.0f, 0.0 }, Case{ true, -40.0f, 0.0 }, Case{ true, 300.0f, 1.0 },
                           Case{ false, 27.0f, 0.75 }, Case{ true, 27.0f, 0.25 } })
    {
        graph.setInverted (c.inverted);
        // A sustain of 0.5 lies at y = 52 in both orientations, so one grab point serves all six
        // cases; x = 100 is on the plateau between 22 and 152.
        setProportions (0.2, 0.2, 0.5, 0.2);
        SyntheticMouse mouse (graph);
        mouse.move (100.0f, 52.0f);
        ASSERT_TRUE (graph.isSustainLevelHovered());
        mouse.press (100.0f, 52.0f);
        mouse.drag (100.0f, c.dragY);
        mouse.release();
        EXPECT_NEAR (proportion (sustain), c.expected, 1.0e-9) << c.inverted << " " << c.dragY;
        EXPECT_NEAR (proportion (attack), 0.2, 1.0e-9);
    }
}

TEST_F (EnvelopeGraphTest, anEqualDistanceGoesToTheDecayTimeLine)
{
    graph.setSize (164, 104); // segments of up to 40 pixels: attack node 12, decay node 22
    setProportions (0.25, 0.25, 0.5, 0.5);
    SyntheticMouse mouse (graph);
    // 17 is 5 pixels from either line and the decay wins; one pixel to the left it is 4 against 6
    // and the attack wins.
    mouse.move (17.0f, 80.0f);
    EXPECT_FALSE (graph.isAttackTimeHovered());
    EXPECT_TRUE (graph.isDecayTimeHovered());

    mouse.move (16.0f, 80.0f);
    EXPECT_TRUE (graph.isAttackTimeHovered());
    EXPECT_FALSE (graph.isDecayTimeHovered());
}

TEST_F (EnvelopeGraphTest, aPressWithoutAHoveredHandleChangesNothing)
{
    setProportions (0.3, 0.3, 0.3, 0.3);
    SyntheticMouse mouse (graph);
    // The decay line stands at 2 + 15 + 15 = 32, only 5 pixels away, but without a move nothing is
    // hovered, and the press does not look for a handle itself.
    mouse.press (27.0f, 60.0f);
    mouse.drag (80.0f, 10.0f);
    mouse.release();

    for (auto* s : { &attack, &decay, &sustain, &release })
        EXPECT_NEAR (proportion (*s), 0.3, 1.0e-9);
}

TEST_F (EnvelopeGraphTest, aDragReachesTheOwnersListenerAsynchronouslyLikeAKnobTurn)
{
    struct Counter : juce::Slider::Listener
    {
        void sliderValueChanged (juce::Slider*) override { ++count; }
        int count = 0;
    } owner;
    release.addListener (&owner);

    setProportions (0.5, 0.5, 0.5, 0.5);
    SyntheticMouse mouse (graph);
    mouse.move (177.0f, 60.0f);
    mouse.press (177.0f, 60.0f);
    mouse.drag (190.0f, 60.0f);
    // The slider has moved, but its report is only posted; it arrives once messages are pumped,
    // and this single drag gives a single call.
    EXPECT_EQ (owner.count, 0);
    pumpUntil ([&] { return owner.count > 0; }, 500);
    EXPECT_EQ (owner.count, 1);
    mouse.release();
    release.removeListener (&owner);
}

TEST_F (EnvelopeGraphTest, aDisabledGraphIgnoresHoverAndDrags)
{
    setProportions (0.5, 0.5, 0.5, 0.5);
    graph.setEnabled (false);
    SyntheticMouse mouse (graph);
    mouse.move (27.0f, 60.0f);
    mouse.press (27.0f, 60.0f);
    mouse.drag (50.0f, 20.0f);
    mouse.release();

    EXPECT_FALSE (graph.isAttackTimeHovered());
    for (auto* s : { &attack, &decay, &sustain, &release })
        EXPECT_NEAR (proportion (*s), 0.5, 1.0e-9);
}

TEST_F (EnvelopeGraphTest, theEdgeColumnAndRowAreOutsideAndATinyGraphCollapsesOntoItsCorner)
{
    EXPECT_FALSE (graph.hitTest (0, 50));
    EXPECT_FALSE (graph.hitTest (50, 0));
    EXPECT_TRUE (graph.hitTest (1, 1));
    EXPECT_TRUE (graph.hitTest (100, 50));

    setProportions (1, 1, 1, 1);
    graph.setSize (3, 3);
    EXPECT_TRUE (graph.getGraphArea().isEmpty());
    const auto n = graph.computeNodes();
    for (float v : { n.attackX, n.decayX, n.sustainEndX, n.releaseX, n.sustainY, n.peakY, n.startY })
        EXPECT_FLOAT_EQ (v, 2.0f);

    SyntheticMouse mouse (graph);
    mouse.move (2.0f, 2.0f);
    mouse.press (2.0f, 2.0f);
    mouse.drag (1.0f, 1.0f);
    for (auto* s : { &attack, &decay, &sustain, &release })
        EXPECT_DOUBLE_EQ (proportion (*s), 1.0) << "no width or height to map onto";
}

TEST_F (EnvelopeGraphTest, aSliderDestroyedFirstLeavesItsRoleEmpty)
{
    auto doomed = std::make_unique<juce::Slider>();
    doomed->setRange (0.0, 127.0, 0.0);
    doomed->setValue (127.0, juce::dontSendNotification);
    // Replaces the fixture's attack slider, so the 0.0 below goes to a slider the graph no longer
    // reads, and attack stays at its maximum: 2 + 50 = 52.
    graph.setAttackSlider (doomed.get());
    setProportions (0.0, 0.5, 0.5, 0.5);
    EXPECT_FLOAT_EQ (graph.computeNodes().attackX, 52.0f);

    doomed.reset();
    // An empty role counts as 0: attack falls back to 2 and decay to 2 + 25 = 27.
    graph.updateEnvelope();
    const auto n = graph.computeNodes();
    EXPECT_FLOAT_EQ (n.attackX, 2.0f);
    EXPECT_FLOAT_EQ (n.decayX, 27.0f);
}

TEST_F (EnvelopeGraphTest, paintsInTheFamilyColoursWithABrighterBarWhileHeld)
{
    ZarnelLookAndFeel lookAndFeel;
    graph.setLookAndFeel (&lookAndFeel);
    setProportions (0.5, 0.5, 0.5, 0.5);
    const auto background = juce::Colour (0xFF5D7080), bar = juce::Colour (0xFF4B5966);

    auto image = paintOver (graph);
    EXPECT_EQ (image.getPixelAt (0, 0), background);
    EXPECT_GT (image.getPixelAt (100, 52).getPerceivedBrightness(), 0.7f) << "the off-white sustain plateau";

    SyntheticMouse mouse (graph);
    mouse.move (177.0f, 80.0f);
    image = paintOver (graph);
    // Hovering lays the bar over the background at about half opacity, 0x80 of 0xFF, and blending
    // can round, hence the tolerant comparison. While held, the bar is opaque and compared
    // exactly.
    EXPECT_TRUE (nearColour (image.getPixelAt (177, 90), background.overlaidWith (bar.withAlpha ((juce::uint8) 0x80))));

    mouse.press (177.0f, 80.0f);
    image = paintOver (graph);
    EXPECT_EQ (image.getPixelAt (177, 90), bar);
    mouse.release();
    graph.setLookAndFeel (nullptr);
}
} // namespace
