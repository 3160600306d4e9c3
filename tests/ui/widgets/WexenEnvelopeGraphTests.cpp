/*
 * Tests two envelope graphs that draw the values of sliders as a line through nodes and write
 * mouse drags back to those sliders. A graph refers to sliders it does not own: computeNodes()
 * turns their proportions into positions, hovering picks a handle near the pointer, and a drag
 * changes the sliders, whose listeners hear of it asynchronously. The tests therefore mostly set
 * sliders silently and call updatePath(), hover before they press, and call settle() before
 * counting reports. Both fixtures use a graph of 240 x 140, so node positions can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/WexenAHDEnvelopeGraph.h"
#include "ui/widgets/WexenEnvelopeGraph.h"

#include <memory>

using namespace korvane::test;

namespace
{
double proportion (juce::Slider& s) { return s.valueToProportionOfLength (s.getValue()); }

void prepare (std::initializer_list<juce::Slider*> sliders)
{
    for (auto* s : sliders)
    {
        // An interval of 0 lets a drag leave fractions such as 0.8 x 127 = 101.6, which whole
        // steps would round and so shift the nodes.
        s->setRange (0.0, 127.0, 0.0);
        s->setValue (0.0, juce::dontSendNotification);
    }
}

/** A graph of 240 x 140: its area is (20, 20, 200, 100), so each envelope segment spans up to 50
    pixels and the sustain plateau ends at x = 170. */
class WexenEnvelopeGraphTest : public ::testing::Test
{
protected:
    WexenEnvelopeGraphTest()
    {
        prepare ({ &attack, &decay, &sustain, &release });
        graph.setAttackSlider (&attack);
        graph.setDecaySlider (&decay);
        graph.setSustainSlider (&sustain);
        graph.setReleaseSlider (&release);
        graph.setInverted (false);
        graph.setSize (240, 140);
    }

    // Declared before graph so that they outlive it, since the graph refers to them.
    juce::Slider attack, decay, sustain, release;
    WexenEnvelopeGraph graph;
};

TEST_F (WexenEnvelopeGraphTest, theMarginTakesNoMouseAndHandlesAreGrabbedWithinSixteenPixels)
{
    EXPECT_EQ (graph.getGraphArea(), juce::Rectangle<float> (20.0f, 20.0f, 200.0f, 100.0f));
    EXPECT_FALSE (graph.hitTest (10, 70));
    EXPECT_FALSE (graph.hitTest (120, 125));
    EXPECT_TRUE (graph.hitTest (21, 21));

    attack.setValue (63.5, juce::dontSendNotification); // attack node at x = 45
    decay.setValue (127.0, juce::dontSendNotification); // decay node at x = 95
    graph.updatePath();
    // 58 is 13 pixels from the attack line at 45 and 37 from the decay node at 95; the 62 used
    // below is 17 away, one past the reach of 16.
    move (graph, { 58.0f, 30.0f });
    EXPECT_TRUE (graph.isAttackTimeHovered()) << "13 pixels away grabs it here";
    EXPECT_TRUE (graph.isAttackNodeHovered());
    move (graph, { 62.0f, 70.0f });
    EXPECT_FALSE (graph.isAttackTimeHovered());

    graph.mouseExit (mouseEventAt (graph, { 5.0f, 5.0f }, {}, { 5.0f, 5.0f }));
    EXPECT_FALSE (graph.isAttackNodeHovered());
}

TEST_F (WexenEnvelopeGraphTest, draggingTheAttackNodeKeepsTheDecayNodeInPlaceAndReachesTheOwnerLater)
{
    attack.setValue (63.5, juce::dontSendNotification); // node at 45
    decay.setValue (63.5, juce::dontSendNotification); // decay node at 70
    graph.updatePath();
    SliderReports reports;
    attack.addListener (&reports);

    move (graph, { 45.0f, 22.0f });
    ASSERT_TRUE (graph.isAttackNodeHovered());
    dragThrough (graph, { 45.0f, 22.0f }, { { 60.0f, 22.0f } });
    EXPECT_EQ (reports.changes, 0) << "asynchronous, like a knob turn";
    settle();
    EXPECT_EQ (reports.changes, 1);
    // The attack becomes (60 - 20) / 50 = 0.8. The decay node stays at 70, so the decay gives up
    // what the attack gained: (70 - 60) / 50 = 0.2.
    EXPECT_NEAR (proportion (attack), 0.8, 1e-6);
    EXPECT_NEAR (proportion (decay), 0.2, 1e-6);
    EXPECT_NEAR (graph.computeNodes().decayX, 70.0f, 1e-3f);
    // reports is local while attack belongs to the fixture, so the listener has to go before the
    // test body ends.
    attack.removeListener (&reports);
}

TEST_F (WexenEnvelopeGraphTest, theFillClosesAlongTheBottomWhenTheReleaseEndsThere)
{
    attack.setValue (63.5, juce::dontSendNotification);
    sustain.setValue (63.5, juce::dontSendNotification);
    release.setValue (127.0, juce::dontSendNotification);
    graph.setLineColours (juce::Colours::white, juce::Colour (0xFFFF0000));
    graph.setAreaColour (juce::Colour (0xFF000010));
    graph.setGridColour (juce::Colour (0xFF000020));

    // Inverted, the outline ends on the top edge: the fill is the region above it.
    graph.setInverted (true);
    auto picture = paintControl (graph);
    // x = 150 lies on the sustain plateau, which runs from 45 to 170 at half height, y = 70. The
    // pixels at y = 30 and y = 110 therefore sit clearly above and below the outline.
    EXPECT_EQ (picture.getPixelAt (150, 30), juce::Colour (0xFFFF0000));
    EXPECT_EQ (picture.getPixelAt (150, 110), juce::Colour (0xFF000010));

    // Released to the bottom, the fill closes along the bottom edge back to the left end.
    graph.setReleaseToBottom (true);
    picture = paintControl (graph);
    EXPECT_EQ (picture.getPixelAt (150, 110), juce::Colour (0xFFFF0000));
    EXPECT_EQ (picture.getPixelAt (5, 70), juce::Colour (0xFF808080)) << "the margin is not painted";
}

TEST_F (WexenEnvelopeGraphTest, aGraphWithNoAreaDrawsNothingAndADragChangesNothing)
{
    // The margins take 20 pixels on each side, so 30 x 30 leaves no area, and dividing a drag
    // distance by its width would give infinity or NaN. The unchanged 40 and the isnan check cover
    // that.
    graph.setSize (30, 30);
    EXPECT_TRUE (graph.getGraphArea().isEmpty());
    attack.setValue (40.0, juce::dontSendNotification);
    // The pointer on the nodes, which all lie at the area's corner, and the button held.
    graph.mouseMove (mouseEventAt (graph, { 20.0f, 20.0f }, {}, { 20.0f, 20.0f }));
    graph.mouseDown (mouseEventAt (graph, { 20.0f, 20.0f }, leftButton(), { 20.0f, 20.0f }));
    graph.mouseDrag (mouseEventAt (graph, { 25.0f, 20.0f }, leftButton(), { 20.0f, 20.0f }, 1, true));
    settle();
    EXPECT_EQ (attack.getValue(), 40.0);
    EXPECT_FALSE (std::isnan (graph.computeNodes().attackX));

    const auto picture = paintControl (graph);
    EXPECT_EQ (countDistinctColours (picture), 1) << "nothing drawn";
}

TEST (WexenGraphs, aGraphDestroyedWithADragStillOnItsWayLeavesTheSlidersUsable)
{
    juce::Slider attack, hold, decay;
    prepare ({ &attack, &hold, &decay });
    SliderReports reports;
    attack.addListener (&reports);

    auto ahd = std::make_unique<WexenAHDEnvelopeGraph>();
    ahd->setAttackSlider (&attack);
    ahd->setHoldSlider (&hold);
    ahd->setDecaySlider (&decay);
    ahd->setSize (240, 140);
    attack.setValue (63.5, juce::dontSendNotification); // attack node at 53.3
    hold.setValue (63.5, juce::dontSendNotification); // hold node at 86.6
    move (*ahd, { 53.0f, 60.0f });
    ASSERT_TRUE (ahd->isAttackTimeHovered());
    dragThrough (*ahd, { 53.0f, 60.0f }, { { 70.0f, 60.0f } });
    // The graph goes while the slider's change is still pending. The slider must deliver it all
    // the same, and the synchronous change afterwards would reach a dead object if the graph had
    // stayed attached.
    ahd.reset(); // the change is still on its way to the listeners
    settle();
    EXPECT_EQ (reports.changes, 1) << "the owner still hears it";
    attack.setValue (10.0, juce::sendNotificationSync);
    EXPECT_EQ (reports.changes, 2);

    // The other order: a slider that goes first leaves its role empty.
    auto graph = std::make_unique<WexenAHDEnvelopeGraph>();
    {
        juce::Slider shortLived;
        graph->setDecaySlider (&shortLived);
    }
    EXPECT_EQ (graph->getDecaySlider(), nullptr);
    EXPECT_EQ (graph->decayEndX(), 0.0f);
    attack.removeListener (&reports);
}

/** An AHD graph of 240 x 140 over the area (20, 20, 200, 100): each segment spans up to 66.6
    pixels. */
class AhdGraphTest : public ::testing::Test
{
protected:
    AhdGraphTest()
    {
        prepare ({ &attack, &hold, &decay });
        graph.setAttackSlider (&attack);
        graph.setHoldSlider (&hold);
        graph.setDecaySlider (&decay);
        graph.setSize (240, 140);
    }

    // Takes proportions from 0 to 1 and not slider values. The sliders change silently, so
    // updatePath() brings the graph up to date.
    void set (double a, double h, double d)
    {
        attack.setValue (a * 127.0, juce::dontSendNotification);
        hold.setValue (h * 127.0, juce::dontSendNotification);
        decay.setValue (d * 127.0, juce::dontSendNotification);
        graph.updatePath();
    }

    void dragHandle (juce::Point<float> from, juce::Point<float> to)
    {
        move (graph, from);
        dragThrough (graph, from, { to });
        settle();
    }

    juce::Slider attack, hold, decay;
    WexenAHDEnvelopeGraph graph;
};

TEST_F (AhdGraphTest, theNodesSitAtAThirdOfTheWidthPerSegmentAndAZeroSegmentVanishes)
{
    set (1.0, 1.0, 1.0);
    auto n = graph.computeNodes();
    // A full segment spans 0.333 x 200 = 66.6, so three of them end at 219.8, just inside the
    // right edge at 220.
    EXPECT_NEAR (n.attackX, 20.0f + 66.6f, 1e-3f);
    EXPECT_NEAR (n.holdX, 20.0f + 133.2f, 1e-3f);
    EXPECT_NEAR (n.decayX, 20.0f + 199.8f, 1e-3f);

    set (0.0, 0.0, 0.0);
    n = graph.computeNodes();
    EXPECT_EQ (n.attackX, 20.0f) << "the attack rises vertically at the left edge";
    EXPECT_EQ (n.holdX, n.attackX);
    EXPECT_EQ (n.decayX, n.holdX) << "the decay drops straight down";

    juce::Path::Iterator it (graph.getEnvelopePath());
    ASSERT_TRUE (it.next());
    EXPECT_EQ (juce::Point<float> (it.x1, it.y1), juce::Point<float> (20.0f, 120.0f)) << "from the bottom-left corner";
}

TEST_F (AhdGraphTest, draggingANodeKeepsTheNextNodeInPlaceUntilItsSliderRunsOut)
{
    struct Case
    {
        const char* name;
        double a, h, d;
        juce::Point<float> from, to;
        double attackAfter, holdAfter, decayAfter;
    };
    // Start: attack node at 20 + 33.3 = 53.3, hold node at 86.6, decay end at 119.9.
    const Case cases[] = {
        { "attack node right past a third", 0.5, 0.5, 0.5, { 53.0f, 21.0f }, { 150.0f, 21.0f }, 1.0, 0.0, 0.5 },
        { "attack node left of the area", 0.5, 0.5, 0.5, { 53.0f, 21.0f }, { 0.0f, 21.0f }, 0.0, 1.0, 0.5 },
        { "hold node left of the attack node", 0.5, 0.5, 0.5, { 87.0f, 21.0f }, { 30.0f, 21.0f }, 0.5, 0.0, 1.0 },
        { "decay line to the right", 0.5, 0.5, 0.5, { 120.0f, 80.0f }, { 140.0f, 80.0f }, 0.5, 0.5, 0.8 },
    };

    for (const auto& c : cases)
    {
        // First case: 150 is beyond the attack's reach, so it stops at 1.0 with its node at 86.6,
        // the hold node's place, and hold falls to 0. Third: hold stops at 0 on the attack node at
        // 53.3, and keeping the decay end at 119.9 takes 66.6 pixels, a decay of 1.0. Fourth: (140
        // - 86.6) / 66.6 is about 0.8.
        set (c.a, c.h, c.d);
        dragHandle (c.from, c.to);
        EXPECT_NEAR (proportion (attack), c.attackAfter, 0.01) << c.name;
        EXPECT_NEAR (proportion (hold), c.holdAfter, 0.01) << c.name;
        EXPECT_NEAR (proportion (decay), c.decayAfter, 0.01) << c.name;
    }
}

TEST_F (AhdGraphTest, equalDistancesGoToTheLaterLineAndTwoCloseNodesShareTheirHighlights)
{
    set (0.3, 0.0, 1.0); // no hold: both lines at x = 40
    move (graph, { 45.0f, 80.0f });
    EXPECT_FALSE (graph.isAttackTimeHovered()) << "dA equal to dH is not the attack's";
    EXPECT_TRUE (graph.isHoldTimeHovered());

    set (0.3, 0.15, 1.0); // attack node at 40, hold node at 50
    // 0.3 x 66.6 is about 20 and 0.15 x 66.6 about 10, so the pointer at 45 is 5 pixels from both
    // nodes.
    move (graph, { 45.0f, 22.0f });
    EXPECT_TRUE (graph.isAttackNodeHovered());
    EXPECT_TRUE (graph.isHoldNodeHovered());

    graph.setLineColours (juce::Colours::white, juce::Colour (0x30FFFFFF));
    graph.setGridColour (juce::Colour (0xFF0000FF));
    const auto picture = paintControl (graph);
    const juce::Colour ground (0xFF808080);
    // The two pixels mirror each other: 12 pixels left of the attack node and 12 right of the hold
    // node, both above the envelope line where the fill does not reach. A disc around the attack
    // node at 40 covers the first and is 22 pixels short of the second.
    EXPECT_NE (picture.getPixelAt (28, 26), ground) << "the highlight disc is the attack node's";
    EXPECT_EQ (picture.getPixelAt (62, 26), ground) << "not the hold node's";
}

TEST_F (AhdGraphTest, aDisabledGraphNeitherHoversNorDrags)
{
    set (0.5, 0.5, 0.5);
    graph.setEnabled (false);
    // The same drag takes the attack to 1.0 in the first case of the table above, so the 0.5 kept
    // here is due to the disabled state.
    dragHandle ({ 53.0f, 21.0f }, { 150.0f, 21.0f });
    EXPECT_FALSE (graph.isAttackNodeHovered());
    EXPECT_NEAR (proportion (attack), 0.5, 1e-6);
}
} // namespace
